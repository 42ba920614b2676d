// A window closed, replaced or destroyed while one of its own message boxes is
// open: through the buttons that an assistive tool presses under a modal box
// (the jumps, Exit, End), the window's close control and deleteLater. The real
// QMessageBox runs, and the whole program runs in QApplication::exec() as in
// main. Nothing may crash, the box goes with its window, what follows the box
// never runs, and the window opens again as it always does.

#include "core/drill/drill_state.h"
#include "core/rewrite/rewrite_state.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "support/window_ids.h"
#include "ui/shell/program.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

int openBoxes()
{
    int boxes = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        boxes += qobject_cast<QMessageBox*>(window) ? 1 : 0;
    return boxes;
}

// The whole program with its real message boxes; the draws step through the
// tables in order.
struct BoxRun
{
    Dialogs dialogs;
    BellRecorder bell;
    ScriptedRandom random;
    SpeakerRecorder speaker;
    Services services{dialogs, bell, random, speaker};
    Program program{services};

    BoxRun() { random.stepThrough(DrillState::NounCount); }

    QWidget* window(const char* name)
    {
        return program.slot(windowIdNamed(QString::fromLatin1(name))).window();
    }

    template <class T = QWidget> T* control(const char* window, const char* name)
    {
        QWidget* w = this->window(window);
        return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    void click(const char* window, const char* button)
    {
        auto* b = control<QAbstractButton>(window, button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Types the answer into the answer box and presses Next.
    void answer(const char* window, const QString& text)
    {
        auto* box = control<QTextEdit>(window, "Text1");
        QVERIFY(box);
        box->setPlainText(text);
        click(window, "Command2");
    }

    QString drillSolution() const
    {
        const DrillSession* drill = program.drillState()->session.get();
        return drill && drill->current() ? drill->current()->solution() : QString();
    }
    QString storyAnswer() const
    {
        const RewriteState* story = program.rewriteState();
        return toldSentence(story->sentence, story->person).answer;
    }

    // Answers the item on display right. False, with the test failed, where
    // the answer brings a box (it was judged wrong): a box that nobody
    // closes would hold the test up until its time limit.
    bool answerRight(const char* window)
    {
        const QString right = qstrcmp(window, "h09d1") == 0 ? drillSolution() : storyAnswer();
        ModalBoxCloser closer;
        answer(window, right);
        if (closer.texts.isEmpty() && openBoxes() == 0)
            return true;
        QTest::qFail(
            qPrintable(QStringLiteral("the right answer \"%1\" in %2 brought a box: %3")
                           .arg(right, QLatin1String(window), closer.texts.join(QLatin1Char('|')))),
            __FILE__, __LINE__);
        return false;
    }

    // Answers right until the run has reached the step wanted, with at most
    // as many answers as the run has items; false, with the test failed,
    // where an answer is judged wrong or the run does not get there.
    bool answerRightUntil(const char* window, const std::function<bool()>& reached, int items)
    {
        return answerUntil("where the run should be", items, reached,
                           [this, window] { answerRight(window); });
    }
};

// Runs the body inside the application's event loop, as the program runs in
// main, so that End's exit() ends that loop and nothing after it.
void inEventLoop(const std::function<void()>& body)
{
    QTimer::singleShot(0, qApp, [&] {
        struct Exit
        {
            ~Exit() { QCoreApplication::exit(0); }
        } exit;
        body();
    });
    QApplication::exec();
}

void pressAccessibly(QObject* object)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    QVERIFY(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The drill's run as far as it has gone, or none.
struct DrillRunKept
{
    bool present = false;
    bool active = false;
    int done = 0;
    int size = 0;
    bool missed = false;
    bool extended = false;
    std::optional<DrillItem> current;
    QList<DrillItem> left;
};

DrillRunKept keepDrill(const DrillState* state)
{
    DrillRunKept kept;
    const DrillSession* run = state ? state->session.get() : nullptr;
    if (!run)
        return kept;
    kept = {true,          run->isActive(),   run->done(),    run->size(),
            run->missed(), run->isExtended(), run->current(), run->itemsLeft()};
    return kept;
}

// The items of the drill's run on display, or none.
int drillDone(const Program& program)
{
    const DrillRunKept kept = keepDrill(program.drillState());
    return kept.active ? kept.done : 0;
}
int drillSize(const Program& program)
{
    const DrillRunKept kept = keepDrill(program.drillState());
    return kept.active ? kept.size : 0;
}

// What the steps keep between openings of the windows.
struct Kept
{
    DrillRunKept drill;
    RewriteState story;
    Exercise exercise = Exercise::None;
};

Kept keep(Program& program)
{
    Kept kept;
    kept.drill = keepDrill(program.drillState());
    if (program.rewriteState())
        kept.story = *program.rewriteState();
    kept.exercise = program.shared().exercise;
    return kept;
}

// Calls back when the window is hidden: closed, or ended with the program.
class OnHide : public QObject
{
public:
    OnHide(std::function<void()> callback, QObject* parent)
        : QObject(parent), m_callback(std::move(callback))
    {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_callback();
        return false;
    }

private:
    std::function<void()> m_callback;
};

void compareKept(const Kept& now, const Kept& then)
{
    QCOMPARE(now.exercise, then.exercise);
    QCOMPARE(now.drill.present, then.drill.present);
    QCOMPARE(now.drill.active, then.drill.active);
    QCOMPARE(now.drill.done, then.drill.done);
    QCOMPARE(now.drill.size, then.drill.size);
    QCOMPARE(now.drill.missed, then.drill.missed);
    QVERIFY(now.drill.current == then.drill.current);
    QCOMPARE(now.drill.extended, then.drill.extended);
    QVERIFY(now.drill.left == then.drill.left);
    QCOMPARE(now.story.sentence, then.story.sentence);
    QVERIFY(now.story.person == then.story.person);
}

} // namespace

class TstWindowUnderBox : public QObject
{
    Q_OBJECT

private slots:
    void windowGoesWhileItsBoxIsOpen_data();
    void windowGoesWhileItsBoxIsOpen();
    void drillRunAbandonedUnderItsBox_data();
    void drillRunAbandonedUnderItsBox();

private:
    // Opens the window and brings it to the step before the box; returns
    // the action that opens the box.
    std::function<void()> prepare(BoxRun& run, const QString& window, const QString& box);
    void reopen(BoxRun& run, const QString& window);
};

namespace {

const char* objectNameOf(const QString& window)
{
    if (window == QLatin1String("drill window"))
        return "h09d1";
    if (window == QLatin1String("rewrite window"))
        return "h09d4";
    return "sobre";
}

} // namespace

std::function<void()> TstWindowUnderBox::prepare(BoxRun& run, const QString& window,
                                                 const QString& box)
{
    if (window == QLatin1String("splash")) {
        run.program.start();
        return [&run] { run.click("sobre", "Image2"); };
    }
    run.program.slot(WindowId::MainMenu).show();
    if (window == QLatin1String("About")) {
        run.window("alap")->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
        return [&run] { run.click("sobre", "Image2"); };
    }
    if (window == QLatin1String("drill window")) {
        run.click("alap", "AniPushButton3"); // exercise 2, eighteen verbs
        destroyClosed();
        if (box == QLatin1String("Help"))
            return [&run] { run.click("h09d1", "Command12"); };
        run.click("h09d1", "Command1");
        if (box == QLatin1String("Solution"))
            return [&run] { run.click("h09d1", "Command4"); };
        if (box == QLatin1String("wrong answer"))
            return [&run] { run.answer("h09d1", QStringLiteral("tanulnii")); };
        const Program& program = run.program;
        if (!run.answerRightUntil(
                "h09d1", [&program] { return drillDone(program) >= drillSize(program) - 1; },
                drillSize(program)))
            return {};
        return [&run] { run.answer("h09d1", run.drillSolution()); };
    }
    run.click("alap", "AniPushButton2");
    destroyClosed();
    if (box == QLatin1String("Help"))
        return [&run] { run.click("h09d4", "Command4"); };
    run.click("h09d4", "Command1");
    if (box == QLatin1String("Solution"))
        return [&run] { run.click("h09d4", "Command8"); };
    if (box == QLatin1String("wrong answer"))
        return [&run] { run.answer("h09d4", QStringLiteral("nem akar")); };
    if (box == QLatin1String("capital letter")) {
        // At the first sentence that begins with its phrase, in small letters.
        const RewriteState* story = run.program.rewriteState();
        if (!run.answerRightUntil(
                "h09d4",
                [story] { return toldSentence(story->sentence, story->person).beginsSentence(); },
                SentenceCount))
            return {};
        return [&run] { run.answer("h09d4", run.storyAnswer().toLower()); };
    }
    const RewriteState* story = run.program.rewriteState();
    if (!run.answerRightUntil(
            "h09d4", [story] { return story->sentence >= SentenceCount - 1; }, SentenceCount))
        return {};
    return [&run] { run.answer("h09d4", run.storyAnswer()); };
}

// The window opens again from the main menu with its load, and a run works.
void TstWindowUnderBox::reopen(BoxRun& run, const QString& window)
{
    for (const char* name : {"sobre", "alap", "h09d1", "h09d4"})
        run.program.slot(windowIdNamed(QString::fromLatin1(name))).close();
    destroyClosed();
    run.program.slot(WindowId::MainMenu).show();
    if (window == QLatin1String("splash") || window == QLatin1String("About")) {
        run.window("alap")->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
        QVERIFY(run.control<QAbstractButton>("sobre", "Command1")->isVisible());
        return;
    }
    const bool drill = window == QLatin1String("drill window");
    const char* name = drill ? "h09d1" : "h09d4";
    ModalBoxCloser closer; // a box here would be a fault; it must not hold the test up
    run.click("alap", drill ? "AniPushButton3" : "AniPushButton2");
    destroyClosed();
    QVERIFY(run.window(name) && run.window(name)->isVisible());
    auto* start = run.control<QAbstractButton>(name, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Start"));
    QVERIFY(start->isEnabled());
    run.click(name, "Command1");
    const QString answer = drill ? run.drillSolution() : run.storyAnswer();
    run.answer(name, answer);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(closer.texts, QStringList());
    if (drill) {
        QCOMPARE(run.control<QTextEdit>(name, "Text3")->toPlainText(),
                 answer + QStringLiteral("; "));
        QCOMPARE(drillDone(run.program), 1);
    } else {
        QVERIFY(run.control<QTextEdit>(name, "Text4")->toPlainText().contains(answer));
        QCOMPARE(run.program.rewriteState()->sentence, 1);
    }
}

void TstWindowUnderBox::windowGoesWhileItsBoxIsOpen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    // The way of closing: a button of a window pressed through its
    // accessible action (window/objectName), "End", "close control" or
    // "deleteLater".
    const QStringList drillWays = {QStringLiteral("h09d1/Command15"), // &4
                                   QStringLiteral("h09d1/Command3"),  // Exit
                                   QStringLiteral("End"), QStringLiteral("close control"),
                                   QStringLiteral("deleteLater")};
    const QStringList rewriteWays = {QStringLiteral("h09d4/Command5"),  // 1a
                                     QStringLiteral("h09d4/Command11"), // 2
                                     QStringLiteral("h09d4/Command3"),  // Exit
                                     QStringLiteral("End"),
                                     QStringLiteral("close control"),
                                     QStringLiteral("deleteLater")};
    const QStringList aboutWays = {QStringLiteral("sobre/Command1"), // OK
                                   QStringLiteral("alap/Command1"),  // End
                                   QStringLiteral("close control"), QStringLiteral("deleteLater")};
    const QStringList splashWays = {QStringLiteral("close control"), QStringLiteral("deleteLater")};
    const auto rows = [](const char* window, const QStringList& boxes, const QStringList& ways) {
        for (const QString& box : boxes) {
            for (const QString& way : ways) {
                QTest::addRow("%s, %s, %s", window, qPrintable(box), qPrintable(way))
                    << QString::fromLatin1(window) << box << way;
            }
        }
    };
    rows("drill window",
         {QStringLiteral("Help"), QStringLiteral("Solution"), QStringLiteral("wrong answer"),
          QStringLiteral("completion")},
         drillWays);
    rows("rewrite window",
         {QStringLiteral("Help"), QStringLiteral("Solution"), QStringLiteral("wrong answer"),
          QStringLiteral("capital letter"), QStringLiteral("completion")},
         rewriteWays);
    rows("About", {QStringLiteral("information")}, aboutWays);
    rows("splash", {QStringLiteral("information")}, splashWays);
}

void TstWindowUnderBox::windowGoesWhileItsBoxIsOpen()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, way);
    BoxRun run;
    const char* name = objectNameOf(window);

    inEventLoop([&] {
        const std::function<void()> openBox = prepare(run, window, box);
        QVERIFY(!QTest::currentTestFailed());
        QPointer<QWidget> opener = run.window(name);
        QVERIFY(opener);

        bool done = false;
        bool tookKept = false;
        Kept kept;
        QElapsedTimer sinceDone;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            if (done) {
                // An accessible press clicks a moment later, as a button
                // shows that it is pressed; after that a box is left over,
                // and its OK lets the test go on to find the fault.
                if (sinceDone.elapsed() > 1000)
                    shown->button(QMessageBox::Ok)->click();
                return;
            }
            done = true;
            sinceDone.start();
            // What the window's going leaves; the step must add nothing to it.
            const auto takeKept = [&] {
                if (!tookKept)
                    kept = keep(run.program);
                tookKept = true;
            };
            connect(opener, &QObject::destroyed, &poll, takeKept);
            opener->installEventFilter(new OnHide(takeKept, opener));
            QCOMPARE(shown->parentWidget(), opener.data());
            if (way == QLatin1String("End")) {
                run.program.end();
            } else if (way == QLatin1String("close control")) {
                opener->close();
            } else if (way == QLatin1String("deleteLater")) {
                opener->deleteLater();
            } else {
                const QStringList where = way.split(u'/');
                pressAccessibly(run.control(qPrintable(where.at(0)), qPrintable(where.at(1))));
            }
        });
        poll.start(5);
        openBox();
        QTRY_VERIFY_WITH_TIMEOUT(done && !QApplication::activeModalWidget(), 5000);
        poll.stop();
        QVERIFY(tookKept);
        destroyClosed();
        // The box went with its window, and the step stopped there.
        QVERIFY(!opener);
        QCOMPARE(openBoxes(), 0);
        compareKept(keep(run.program), kept);
        if (way.contains(u'/') && !way.startsWith(QLatin1String("sobre")) &&
            !way.startsWith(QLatin1String("alap"))) {
            // A jump or Exit opened its target.
            const QString target = way.endsWith(QLatin1String("Command3")) ? QStringLiteral("alap")
                                   : way.startsWith(QLatin1String("h09d1"))
                                       ? QStringLiteral("h09d4")
                                       : QStringLiteral("h09d1");
            QVERIFY(run.program.slot(windowIdNamed(target)).isOpen());
        }
    });
    if (QTest::currentTestFailed())
        return;
    inEventLoop([&] { reopen(run, window); });
}

void TstWindowUnderBox::drillRunAbandonedUnderItsBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    for (const char* box : {"Help", "Solution", "wrong answer", "completion"}) {
        QTest::addRow("%s, 1b", box) << QString::fromLatin1(box) << QStringLiteral("Command5");
        QTest::addRow("%s, Plus", box) << QString::fromLatin1(box) << QStringLiteral("Command9");
    }
}

// An exercise button or Plus of the drill window, pressed under one of its
// boxes, ends the run and leaves the window waiting for Start; the step of
// the box does not go on with the run that is gone.
void TstWindowUnderBox::drillRunAbandonedUnderItsBox()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    BoxRun run;
    inEventLoop([&] {
        const std::function<void()> openBox = prepare(run, QStringLiteral("drill window"), box);
        QVERIFY(!QTest::currentTestFailed());
        bool done = false;
        bool clicked = false;
        Kept kept;
        QString record;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            if (!done) {
                done = true;
                auto* pressed = run.control<QAbstractButton>("h09d1", qPrintable(button));
                // After the window's own handler of the click.
                connect(pressed, &QAbstractButton::clicked, &poll, [&] {
                    kept = keep(run.program);
                    record = run.control<QTextEdit>("h09d1", "Text3")->toPlainText();
                    clicked = true;
                });
                pressAccessibly(pressed);
            }
            if (clicked)
                shown->button(QMessageBox::Ok)->click();
        });
        poll.start(5);
        openBox();
        QTRY_VERIFY_WITH_TIMEOUT(clicked && !QApplication::activeModalWidget(), 5000);
        poll.stop();
        compareKept(keep(run.program), kept);
        QCOMPARE(drillSize(run.program), 0);
        QCOMPARE(run.control<QTextEdit>("h09d1", "Text3")->toPlainText(), record);
        auto* start = run.control<QAbstractButton>("h09d1", "Command1");
        QCOMPARE(start->text(), QStringLiteral("&Start"));
        QVERIFY(start->isEnabled());
        // A new run goes as any run.
        run.click("h09d1", "Command1");
        const QString answer = run.drillSolution();
        QVERIFY(run.answerRight("h09d1"));
        QCOMPARE(drillDone(run.program), 1);
        QCOMPARE(run.control<QTextEdit>("h09d1", "Text3")->toPlainText(),
                 answer + QStringLiteral("; "));
        QCOMPARE(openBoxes(), 0);
    });
}

QTEST_MAIN(TstWindowUnderBox)
#include "tst_window_under_box.moc"
