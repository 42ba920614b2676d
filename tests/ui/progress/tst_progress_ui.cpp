// The windows of the learner's progress: the keeper that opens the file (and
// what it says of one it cannot use), Review and Progress in the main menu,
// "Keep my progress" and "Forget my progress…" in the Options menus, and the
// Progress window. Each test keeps its file in a temporary folder, on a clock
// it moves by hand.

#include "core/drill/drill_state.h"
#include "core/progress/item_key.h"
#include "core/progress/progress_settings.h"
#include "core/progress/progress_store.h"
#include "core/rewrite/rewrite_state.h"
#include "core/rewrite/story_session.h"
#include "support/inspected_program.h"
#include "support/progress_fixture.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "support/window_ids.h"
#include "ui/common/services.h"
#include "ui/drill/drill_window.h"
#include "ui/progress/progress_window.h"
#include "ui/shell/program.h"

#include <QAccessible>
#include <QAction>
#include <QChartView>
#include <QCryptographicHash>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TstProgressUi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileOpensOnceTheSplashIsPainted();
    void unusableFileIsNamedOnce_data();
    void unusableFileIsNamedOnce();
    void reviewCountsTheDueForms();
    void keepUntickedTurnsProgressOff_data();
    void keepUntickedTurnsProgressOff();
    void forgetAsksFirst_data();
    void forgetAsksFirst();
    void questionOfAClosedWindowIsNotAnswered();
    void progressWindowShowsTheNumbers();
    void storyAnswersAreKept();

private:
    // The program with recorders and the fixture's file, its progress open.
    void openProgram();
    // Day 1 of a new learner: ten nouns in 1a, three of them missed.
    void tenNounsThreeMissed();

    std::unique_ptr<ProgressFixture> m_fixture;
    std::unique_ptr<RecordingServices> m_rec;
    std::unique_ptr<InspectedProgram> m_program;
};

void TstProgressUi::init()
{
    m_fixture = std::make_unique<ProgressFixture>();
    QVERIFY(m_fixture->dir.isValid());
    m_rec = std::make_unique<RecordingServices>();
}

void TstProgressUi::cleanup()
{
    m_program.reset();
    destroyClosed();
    QCOMPARE(leftOpenWindows(), QStringList());
    m_rec.reset();
    m_fixture.reset();
}

void TstProgressUi::openProgram()
{
    m_program = std::make_unique<InspectedProgram>(m_rec->services);
    m_fixture->prepare(m_program->progress());
    QVERIFY(ProgressFixture::openAndWait(m_program->progress()));
}

void TstProgressUi::tenNounsThreeMissed()
{
    ProgressStore* store = m_program->progress().store();
    QVERIFY(store);
    const QStringList keys = ProgressFixture::nounKeys(10);
    for (int i = 0; i < keys.size(); ++i) {
        const bool missed = i < 3;
        if (missed) {
            QVERIFY(store->record(
                ProgressFixture::answer(keys.at(i), Outcome::Wrong, {MistakeKind::LinkingVowel})));
        }
        QVERIFY(store->record(ProgressFixture::answer(
            keys.at(i), missed ? Outcome::RightAfterMistakes : Outcome::RightFirstTry)));
    }
}

// Start-up shows the splash first; the file opens after its first paint, and
// the main menu's Review follows it once it is open.
void TstProgressUi::fileOpensOnceTheSplashIsPainted()
{
    m_program = std::make_unique<InspectedProgram>(m_rec->services);
    m_fixture->prepare(m_program->progress());
    m_program->start();
    QVERIFY(!m_program->progress().isKeeping());
    QTRY_VERIFY(m_program->slot(WindowId::About).window());
    QWidget* splash = m_program->slot(WindowId::About).window();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTRY_VERIFY(m_program->progress().isKeeping());
    QCOMPARE(m_program->progress().store()->filePath(), m_fixture->filePath());
    QTRY_VERIFY(m_program->slot(WindowId::MainMenu).window());
    QWidget* menu = m_program->slot(WindowId::MainMenu).window();
    QVERIFY(findControl<QPushButton>(menu, "cmdProgress")->isEnabled());
    m_program->end();
}

void TstProgressUi::unusableFileIsNamedOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("keeps");
    QTest::addRow("no file yet") << QByteArray() << true;
    QTest::addRow("not a database") << QByteArray("my notes, not a database\n") << false;
    QTest::addRow("damaged database")
        << QByteArray("SQLite format 3\0garbage garbage", 32) << false;
}

// A file the store can use is kept; one it cannot gets one box naming the
// file, stays byte for byte as it was, and Review and Progress say why they
// are off.
void TstProgressUi::unusableFileIsNamedOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, keeps);
    if (!content.isEmpty()) {
        QFile file(m_fixture->filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QByteArray before = fileHash(m_fixture->filePath());
    openProgram();
    m_program->progress().open(); // a second call opens nothing again
    QWidget* menu = m_program->slot(WindowId::MainMenu).show();
    auto* review = findControl<QPushButton>(menu, "cmdReview");
    auto* progress = findControl<QPushButton>(menu, "cmdProgress");
    QVERIFY(review && progress);
    QCOMPARE(m_program->progress().isKeeping(), keeps);
    QCOMPARE(progress->isEnabled(), keeps);
    if (keeps) {
        QCOMPARE(m_rec->dialogs.messages.size(), 0);
        return;
    }
    QCOMPARE(m_rec->dialogs.messages.size(), 1);
    const QString path = QDir::toNativeSeparators(m_fixture->filePath());
    QVERIFY2(m_rec->dialogs.messages.first().text.contains(path),
             qPrintable(m_rec->dialogs.messages.first().text));
    QCOMPARE(fileHash(m_fixture->filePath()), before);
    QVERIFY(!review->isEnabled());
    QVERIFY2(review->toolTip().contains(path), qPrintable(review->toolTip()));
    QCOMPARE(progress->toolTip(), review->toolTip());
    auto* forget = menu->findChild<QAction*>(QStringLiteral("mnuForgetProgress"));
    QVERIFY(forget && !forget->isEnabled());
    QCOMPARE(forget->toolTip(), review->toolTip());
}

// Day 1: nothing due, the tooltip names the day the next forms are due;
// day 2: the three missed are due, Review says so and asks exactly those;
// day 4: the seven others.
void TstProgressUi::reviewCountsTheDueForms()
{
    openProgram();
    tenNounsThreeMissed();
    QWidget* menu = m_program->slot(WindowId::MainMenu).show();
    auto* review = findControl<QPushButton>(menu, "cmdReview");
    QCOMPARE(review->text(), QStringLiteral("&Review (0 due)"));
    QVERIFY(!review->isEnabled());
    const QString tomorrow =
        QLocale().toString(ProgressFixture::FirstDay.addDays(1), QLocale::LongFormat);
    QVERIFY2(review->toolTip().contains(tomorrow), qPrintable(review->toolTip()));

    QSignalSpy requested(m_program.get(), &Program::reviewRequested);
    m_program->slot(WindowId::MainMenu).close();
    destroyClosed();
    m_fixture->clock.advanceDays(1);
    menu = m_program->slot(WindowId::MainMenu).show();
    review = findControl<QPushButton>(menu, "cmdReview");
    QCOMPARE(review->text(), QStringLiteral("&Review (3 due)"));
    QVERIFY(review->isEnabled());
    QTest::mouseClick(review, Qt::LeftButton);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toStringList(), ProgressFixture::nounKeys(3));
    // The drill window runs the Review in the main menu's place.
    auto* drill = qobject_cast<DrillWindow*>(m_program->slot(WindowId::Drill).window());
    QVERIFY(drill && drill->isVisible() && drill->isReview());
    QCOMPARE(m_program->drillState()->session->size(), 3);
    destroyClosed();
    QVERIFY(!m_program->slot(WindowId::MainMenu).window());
    m_program->slot(WindowId::Drill).close();
    destroyClosed();

    // The caption follows the store as answers come in.
    menu = m_program->slot(WindowId::MainMenu).show();
    review = findControl<QPushButton>(menu, "cmdReview");
    ProgressStore* store = m_program->progress().store();
    AnswerRecord reviewed = ProgressFixture::answer(ProgressFixture::nounKeys(1).first(),
                                                    Outcome::RightFirstTry, {}, Exercise::None);
    reviewed.review = true;
    QVERIFY(store->record(reviewed));
    QCOMPARE(review->text(), QStringLiteral("&Review (2 due)"));

    m_program->slot(WindowId::MainMenu).close();
    destroyClosed();
    m_fixture->clock.advanceDays(2);
    menu = m_program->slot(WindowId::MainMenu).show();
    review = findControl<QPushButton>(menu, "cmdReview");
    QCOMPARE(review->text(), QStringLiteral("&Review (%1 due)").arg(store->dueCount()));
    QVERIFY(store->dueCount() >= 7);
}

void TstProgressUi::keepUntickedTurnsProgressOff_data()
{
    QTest::addColumn<QString>("window");
    QTest::addRow("main menu") << "alap";
    QTest::addRow("drill window") << "h09d1";
    QTest::addRow("rewrite window") << "h09d4";
}

// "Keep my progress" unticked in any window's Options menu closes the file:
// nothing more is kept, Review and Progress are off and say why, every
// window's item shows the choice, and it holds for the next start. Ticked
// again, the file opens again with what it had.
void TstProgressUi::keepUntickedTurnsProgressOff()
{
    QFETCH(QString, window);
    openProgram();
    tenNounsThreeMissed();
    const WindowId id = windowIdNamed(window);
    QWidget* shown = m_program->slot(id).show();
    auto* keep = shown->findChild<QAction*>(QStringLiteral("mnuKeepProgress"));
    QVERIFY(keep && keep->isCheckable() && keep->isChecked());
    keep->trigger();
    QVERIFY(!keepProgress());
    QVERIFY(!m_program->progress().isKeeping());
    QVERIFY(!keep->isChecked());
    if (id != WindowId::MainMenu) {
        m_program->slot(id).close();
        destroyClosed();
    }
    QWidget* menu = m_program->slot(WindowId::MainMenu).show();
    auto* review = findControl<QPushButton>(menu, "cmdReview");
    auto* progress = findControl<QPushButton>(menu, "cmdProgress");
    QVERIFY(!review->isEnabled() && !progress->isEnabled());
    const QString why = m_program->progress().whyOff();
    QVERIFY(!why.isEmpty());
    QCOMPARE(review->toolTip(), why);
    QCOMPARE(progress->toolTip(), why);
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("mnuKeepProgress"))->isChecked());

    // Ticked again: the same file, with its answers.
    menu->findChild<QAction*>(QStringLiteral("mnuKeepProgress"))->trigger();
    QVERIFY(keepProgress());
    QVERIFY(ProgressFixture::waitUntilOpened(m_program->progress()));
    QVERIFY(m_program->progress().isKeeping());
    QCOMPARE(m_program->progress().store()->exerciseProgress().first().seen, 10);
    QVERIFY(progress->isEnabled());
    QVERIFY(m_rec->dialogs.messages.isEmpty());
}

void TstProgressUi::forgetAsksFirst_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("yes");
    QTest::addRow("main menu, no") << "alap" << false;
    QTest::addRow("main menu, yes") << "alap" << true;
    QTest::addRow("drill window, yes") << "h09d1" << true;
}

// "Forget my progress…" asks first; No leaves everything, Yes removes every
// answer and schedule, and the counts on screen follow.
void TstProgressUi::forgetAsksFirst()
{
    QFETCH(QString, window);
    QFETCH(bool, yes);
    openProgram();
    tenNounsThreeMissed();
    m_fixture->clock.advanceDays(1);
    QWidget* shown = m_program->slot(windowIdNamed(window)).show();
    m_rec->dialogs.answerYes = yes;
    shown->findChild<QAction*>(QStringLiteral("mnuForgetProgress"))->trigger();
    QCOMPARE(m_rec->dialogs.questions.size(), 1);
    QCOMPARE(m_rec->dialogs.questions.first().icon, QMessageBox::Question);
    ProgressStore* store = m_program->progress().store();
    QVERIFY(store);
    QCOMPARE(store->dueCount(), yes ? 0 : 3);
    QCOMPARE(store->exerciseProgress().first().seen, yes ? 0 : 10);
    QCOMPARE(store->recentMistakes().isEmpty(), yes);
    if (windowIdNamed(window) == WindowId::MainMenu) {
        QCOMPARE(findControl<QPushButton>(shown, "cmdReview")->text(),
                 QStringLiteral("&Review (%1 due)").arg(yes ? 0 : 3));
    }
}

// The real question box: closed with Escape it answers No; its window
// destroyed while it is open, nothing is answered and nothing crashes.
void TstProgressUi::questionOfAClosedWindowIsNotAnswered()
{
    Dialogs dialogs;
    QList<bool> answers;
    {
        QWidget window;
        window.show();
        dialogs.question(&window, QStringLiteral("title"), QStringLiteral("sure?"),
                         [&answers](bool yes) { answers.append(yes); });
        auto* box = window.findChild<QMessageBox*>();
        QVERIFY(box);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_COMPARE(answers, QList<bool>{false});
        dialogs.question(&window, QStringLiteral("title"), QStringLiteral("sure?"),
                         [&answers](bool yes) { answers.append(yes); });
        QVERIFY(window.findChild<QMessageBox*>());
    }
    QTest::qWait(10);
    QCOMPARE(answers, QList<bool>{false});
}

// The Progress window: each exercise's forms, the days as a chart with a
// description and as a table, the kinds of mistake with their counts, and a
// "practise" button that asks for a Review run of the forms of its kind. It
// follows the store while open and closes when nothing is kept.
void TstProgressUi::progressWindowShowsTheNumbers()
{
    openProgram();
    tenNounsThreeMissed();
    ProgressStore* store = m_program->progress().store();
    // Two more kinds, made less often, on the next day.
    m_fixture->clock.advanceDays(1);
    const QString verb = exerciseItemKeys(Exercise::Verbs2).first();
    QVERIFY(store->record(
        ProgressFixture::answer(verb, Outcome::Wrong, {MistakeKind::IkKept}, Exercise::Verbs2)));
    QVERIFY(store->record(ProgressFixture::answer(ProgressFixture::nounKeys(1).first(),
                                                  Outcome::Wrong, {MistakeKind::VowelLength})));

    QWidget* menu = m_program->slot(WindowId::MainMenu).show();
    QTest::mouseClick(findControl<QPushButton>(menu, "cmdProgress"), Qt::LeftButton);
    ProgressWindow* window = m_program->progressWindow();
    QVERIFY(window && window->isVisible());

    auto* exercises = findControl<QTableWidget>(window, "exerciseTable");
    QVERIFY(!exercises->accessibleName().isEmpty());
    QCOMPARE(exercises->rowCount(), int(AllExercises.size()));
    QCOMPARE(cellText(exercises, 0, 0), QStringLiteral("Exercise 1a"));
    QCOMPARE(cellText(exercises, 0, 1),
             QString::number(exerciseItemKeys(Exercise::Nouns1a).size()));
    QCOMPARE(cellText(exercises, 0, 2), QStringLiteral("10"));
    QCOMPARE(cellText(exercises, 0, 4), QString::number(store->exerciseProgress().first().due));
    QCOMPARE(cellText(exercises, 4, 2), QStringLiteral("1")); // exercise 2: one verb seen

    // As a screen reader reads the table: its name, each cell with its
    // column's header.
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(exercises);
    QVERIFY(readable && readable->tableInterface());
    QCOMPARE(readable->text(QAccessible::Name), exercises->accessibleName());
    QAccessibleTableCellInterface* seenCell =
        readable->tableInterface()->cellAt(0, 2)->tableCellInterface();
    QVERIFY(seenCell);
    QCOMPARE(readable->tableInterface()->cellAt(0, 2)->text(QAccessible::Name),
             QStringLiteral("10"));
    // Qt makes the header's cells afresh for the asker and leaves them to it.
    const QList<QAccessibleInterface*> headers = seenCell->columnHeaderCells();
    QVERIFY(!headers.isEmpty());
    const QString header = headers.constFirst()->text(QAccessible::Name);
    for (QAccessibleInterface* cell : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    QCOMPARE(header, QStringLiteral("Seen"));

    auto* days = findControl<QTableWidget>(window, "dayTable");
    QVERIFY(!days->accessibleName().isEmpty());
    QCOMPARE(days->rowCount(), ProgressWindow::ChartDays);
    // The newest day first: today's two answers, yesterday's thirteen with
    // seven right at the first try.
    QCOMPARE(cellText(days, 0, 1), QStringLiteral("2"));
    QCOMPARE(cellText(days, 1, 1), QStringLiteral("13"));
    QCOMPARE(cellText(days, 1, 2), QStringLiteral("54%"));
    auto* chart = findControl<QChartView>(window, "dayChart");
    QVERIFY(!chart->accessibleName().isEmpty());
    QVERIFY2(chart->accessibleDescription().contains(QStringLiteral("Answers: 15 on 2 of")),
             qPrintable(chart->accessibleDescription()));

    // The kinds, most frequent first.
    auto* linking = findControl<QLabel>(window, "mistake_linking-vowel");
    QVERIFY(linking);
    QCOMPARE(linking->text(), QStringLiteral("the linking vowel: 3"));
    QCOMPARE(window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^mistake_"))).size(),
             3);
    // The first of the box's grid.
    auto* grid = qobject_cast<QGridLayout*>(linking->parentWidget()->layout());
    QVERIFY(grid && grid->itemAtPosition(0, 0)->widget() == linking);
    auto* practise = findControl<QPushButton>(window, "practise_linking-vowel");
    QCOMPARE(practise->text(), QStringLiteral("practise: the linking vowel"));
    QSignalSpy requested(m_program.get(), &Program::reviewRequested);
    // The run that the request starts records at once: the window shows the
    // new numbers while the button's click is still under way.
    const QMetaObject::Connection recording =
        connect(m_program.get(), &Program::reviewRequested, this, [store] {
            QVERIFY(store->record(ProgressFixture::answer(ProgressFixture::nounKeys(3).last(),
                                                          Outcome::RightFirstTry)));
        });
    QTest::mouseClick(practise, Qt::LeftButton);
    disconnect(recording);
    QCOMPARE(requested.size(), 1);
    QStringList keys = requested.first().first().toStringList();
    keys.sort();
    QStringList expected = ProgressFixture::nounKeys(3);
    expected.sort();
    QCOMPARE(keys, expected);
    // The Review of those forms runs in the drill window, in the main
    // menu's place; the Progress window stays.
    auto* drill = qobject_cast<DrillWindow*>(m_program->slot(WindowId::Drill).window());
    QVERIFY(drill && drill->isReview());
    QCOMPARE(m_program->drillState()->session->size(), 3);
    QVERIFY(window->isVisible());
    m_program->slot(WindowId::Drill).close();
    destroyClosed();
    menu = m_program->slot(WindowId::MainMenu).show();

    // It follows the store: another answer today.
    QVERIFY(store->record(
        ProgressFixture::answer(ProgressFixture::nounKeys(2).last(), Outcome::RightFirstTry)));
    QCOMPARE(cellText(days, 0, 1), QStringLiteral("4"));

    // Escape closes it; Progress opens it again.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    destroyClosed();
    QVERIFY(!m_program->progressWindow());
    QTest::mouseClick(findControl<QPushButton>(menu, "cmdProgress"), Qt::LeftButton);
    window = m_program->progressWindow();
    QVERIFY(window && window->isVisible());

    // Keep unticked: the window goes.
    menu->findChild<QAction*>(QStringLiteral("mnuKeepProgress"))->trigger();
    QVERIFY(!window->isVisible());
}

// The story's answers as the session judges them: a right answer after a
// miss at its sentence is no first try, the solution looked at is kept as
// such; Keep unticked keeps nothing.
void TstProgressUi::storyAnswersAreKept()
{
    openProgram();
    ProgressKeeper& keeper = m_program->progress();
    RewriteState state;
    StorySession session(state);
    keeper.keepAnswersOf(&session);
    session.start();
    session.check(QStringLiteral("nem jó"));
    session.check(session.solution());
    session.check(session.solution());
    session.solutionShown(QString());
    ProgressStore::DayActivity today = keeper.store()->recentDays(1).first();
    QCOMPARE(today.answers, 4);
    QCOMPARE(today.rightFirstTry, 1);
    QCOMPARE(keeper.store()->exerciseProgress().at(5).exercise, Exercise::Story4);
    QCOMPARE(keeper.store()->exerciseProgress().at(5).seen, 3);

    keeper.setKeep(false);
    session.check(session.solution());
    keeper.setKeep(true);
    QVERIFY(ProgressFixture::waitUntilOpened(keeper));
    QCOMPARE(keeper.store()->recentDays(1).first().answers, 4);
}

QTEST_MAIN(TstProgressUi)
#include "tst_progress_ui.moc"
