#include "core/common/accent.h"
#include "core/common/answer.h"
#include "core/common/random_source.h"
#include "core/common/shared_state.h"
#include "core/drill/drill_state.h"
#include "core/drill/word_tables.h"
#include "support/exercise_fixture.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "ui/common/form.h"
#include "ui/common/services.h"
#include "ui/common/text_box.h"
#include "ui/drill/drill_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

// The bare title, as message boxes carry it. The window's own title adds a colon, a blank and the
// exercise label, as in "  Zimbo! 9. lecke: 1a.". The two leading blanks are part of the text
// compared.
const QString Title = QStringLiteral("  Zimbo! 9. lecke");
const QString CompletedMessage =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click the "
                   "\"Restart\" button.");
const QString WrongMessage =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");

// A drill window with its state, as the program holds them, and recorders in
// place of the message boxes, the beep and the random source.
class Drill : public WindowFixture<DrillWindow>
{
public:
    // The exercise has to be set before open(), because the window takes its exercise from the
    // shared state when it loads. The empty script leaves just the stepping values; a test that
    // needs a certain item calls script() again before the draw.
    explicit Drill(Exercise exercise)
    {
        shared.exercise = exercise;
        script({});
    }
    // The window goes first, while the state and the recorders it was given are still alive:
    // members are destroyed only after this body. After a close() the pointer is null, and
    // deleting null does nothing.
    ~Drill() { delete window; }

    // Draws given by value first, then values that step through the table,
    // so that a long run draws items all over its pool.
    void script(QList<double> values)
    {
        rec.random.play(std::move(values));
        rec.random.stepThrough(DrillState::NounCount);
    }
    // Call this before open(), which picks the services once for the window it builds. Only the
    // random source is exchanged for the real one; messages, beeps and speech still reach the
    // recorders, so the same checks hold.
    void useClock()
    {
        clockServices =
            std::make_unique<Services>(Services{rec.dialogs, rec.bell, clock, rec.speaker});
    }

    // Can be called again after close() and builds a new window over the same state. A window that
    // does not become active gives only a warning here, and the test goes on to its own checks.
    DrillWindow* open()
    {
        window = new DrillWindow(shared, state, clockServices ? *clockServices : rec.services);
        window->show();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the drill window did not become active");
        return window;
    }

    TextBox* answerBox() const { return box("Text1"); }

    // The record of right answers as it reads: the box keeps each line it
    // wraps as a line of its own.
    QString record() const { return box("Text3")->text(); }

    // The word on display, as the prompt shows it.
    QString word() const { return label("Label8")->text(); }

    // The run of the window, and what it has come to: nothing before Start.
    const DrillSession* run() const { return state.session.get(); }
    bool running() const { return run() && run()->isActive(); }
    int items() const { return running() ? run()->size() : 0; }
    int done() const { return running() ? run()->done() : 0; }
    bool missed() const { return running() && run()->missed(); }
    // Whether the row of the exercise's table is still in the pool.
    bool inPool(int row) const
    {
        if (!run())
            return false;
        const QList<DrillItem> left = run()->itemsLeft();
        return std::any_of(left.begin(), left.end(),
                           [row](const DrillItem& item) { return item.row == row; });
    }

    int personShown() const { return personOfPicture(label("Image4")->pixmap()); }

    // The answer to the item on display, looked up in the tables by its word
    // and the person shown, as a learner with the key would.
    QString expectedAnswer() const
    {
        const QString shown = word();
        if (shared.exercise == Exercise::Verbs2) {
            for (const LessonVerb& verb : lessonVerbs()) {
                if (verb.dictionary == shown)
                    return verb.infinitive;
            }
            return QString();
        }
        for (const LessonNoun& noun : lessonNouns()) {
            if (noun.word == shown) {
                const int person = shared.exercise == Exercise::Nouns1aToC
                                       ? personShown()
                                       : askedPerson(shared.exercise);
                return noun.solution(*personFromNumber(person));
            }
        }
        return QString();
    }

    // Types the answer as a learner does: the rest after the pre-filled word
    // where it begins with the word, else the whole answer over it.
    bool type(const QString& answer)
    {
        TextBox* box = answerBox();
        const QString word = box->text().mid(1);
        if (answer != answer.normalized(QString::NormalizationForm_C)) {
            // An accent typed apart from its letter, as an input method
            // may send it: no key of the keyboard types it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            for (const QChar c : answer)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            return true;
        }
        if (!word.isEmpty() && answer.startsWith(word))
            return typeKeys(box, answer.mid(word.size()));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        return typeKeys(box, answer);
    }
    void enter() { QTest::keyClick(answerBox(), Qt::Key_Return); }
    void answer(const QString& text)
    {
        if (type(text))
            enter();
    }

    // Outlives any single window of this Drill, which is what the tests that close and open again
    // depend on.
    DrillState state;
    SystemRandom clock;
    // Null unless useClock() was called; open() then falls back to the recorders' services with
    // the scripted draws.
    std::unique_ptr<Services> clockServices;
};

// A selection that ends at the last letter also has its position there, so it is ruled out
// separately: the next key would replace it instead of adding to it.
bool caretAtEnd(const TextBox* box)
{
    return box->textCursor().position() == box->text().size() && !box->textCursor().hasSelection();
}

} // namespace

class TstDrillWindow : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void layout_data();
    void layout();
    void windowLooks();
    void bordersDrawnWhole_data();
    void bordersDrawnWhole();

    void completeRun_data();
    void completeRun();
    void wrongThenRight_data();
    void wrongThenRight();
    void missDoesNotCarryIntoNextRun_data();
    void missDoesNotCarryIntoNextRun();
    void personDrawnForEveryItem();
    void newItemKeepsTheFocus();
    void secondForms_data();
    void secondForms();

    void nextWaitsForStart();
    void answerBoxRemapsKeys();
    void captionAndTitleAfterReopening();
    void nextOpeningEndsTheRun();
    void exerciseButtons_data();
    void exerciseButtons();
    void exitAndFourOnlyAskForTheJump();

    void solutionOnlyOfItemOnDisplay();
    void mistakeSelectedAfterRealBox();
    void answerNeverTried_data();
    void answerNeverTried();
    void completionCountsMistakes();

    void speakItemFollowsTheVoice();

    void badInput_data();
    void badInput();
};

// ---------------------------------------------------------------- layout

void TstDrillWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // A null caption means that the text is not compared in this test; an empty one means that the
    // control must be empty.
    QTest::addColumn<QString>("caption");
    // Zero stands for a control whose font is not checked: the person frame and its picture.
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("shown");

    struct Row
    {
        const char* name;
        // In twips, as the layout gives them; twipsRect() turns them into the pixels that
        // geometry() reports. Image4 is at 0, 0 because its place counts from its parent,
        // Picture1.
        int left, top, width, height;
        // nullptr and "" differ: nullptr becomes a null QString, which layout() skips, and ""
        // becomes an empty but not null one, which it compares.
        const char* caption;
        qreal points;
        bool shown;
    };
    const Row rows[] = {
        {"Command1", 0, 0, 1215, 495, "&Start", 9.75, true},
        {"Command12", 1200, 0, 1095, 495, "&Help", 9.75, true},
        {"Command3", 2280, 0, 1095, 495, "&Exit", 9.75, true},
        {"Command4", 3360, 0, 1215, 495, "So&lution", 9.75, true},
        {"Label4", 4680, 120, 2055, 375, "Go to exercise:", 12, true},
        {"Command10", 7440, 0, 615, 495, "1&a", 13.5, true},
        {"Command5", 8040, 0, 615, 495, "1&b", 13.5, true},
        {"Command13", 8640, 0, 615, 495, "1&c", 13.5, true},
        {"Command16", 7200, 480, 855, 495, "1abc", 13.5, true},
        {"Command6", 8040, 480, 615, 495, "&2", 13.5, true},
        {"Command15", 8640, 480, 615, 495, "&4", 13.5, true},
        {"Label7", 120, 600, 615, 375, "", 12, true},
        {"Label2", 840, 600, 5295, 375, "Put in the correct possessive suffixes.", 12, true},
        {"Text3", 240, 1080, 8655, 2535, "", 12, true},
        {"Label8", 3000, 3720, 2655, 375, "", 12, true},
        {"Label5", 6120, 3720, 3015, 1095,
         " If you want to practise with an extended variant of this exercise, click the "
         "\"Plus\" button:",
         9.75, true},
        {"Picture1", 2160, 3960, 735, 735, nullptr, 0, false},
        {"Image4", 0, 0, 735, 735, nullptr, 0, true},
        {"Label3", 120, 4200, 2775, 495, "", 12, false},
        {"Text1", 3000, 4200, 3015, 495, "", 13.5, true},
        {"Command2", 3840, 4800, 1215, 495, "&Next", 9.75, true},
        {"Command9", 7320, 4800, 735, 495, "&Plus", 9.75, true},
        {"Command11", 120, 5280, 735, 495, "Cha&r", 9.75, true},
        {"Label6", 960, 5400, 8175, 375, nullptr, 12, false},
    };
    // What the controls without a caption of their own show.
    const QHash<QString, const char*> shows{
        {"Label7", "exercise label"}, {"Text3", "record"},          {"Label8", "prompt"},
        {"Picture1", "person frame"}, {"Image4", "person picture"}, {"Label3", "endings hint"},
        {"Text1", "answer"},          {"Label6", "Char hint"},
    };
    for (const Row& r : rows) {
        // Only for the name of the row. A caption with text is used as it is; for a null or an
        // empty one the table above tells what the control shows, so that a failing row can be
        // recognised.
        const char* shown = r.caption && *r.caption ? r.caption : shows.value(r.name, "");
        QTest::addRow("%s", controlRowName(r.name, shown).constData())
            << QString::fromLatin1(r.name) << twipsRect(r.left, r.top, r.width, r.height)
            << (r.caption ? QString::fromUtf8(r.caption) : QString()) << r.points << r.shown;
    }
}

void TstDrillWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    QFETCH(bool, shown);

    Drill d(Exercise::Nouns1a);
    d.open();
    auto* control = d.window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // isHidden() and not isVisible(), because it tells the control's own setting. Image4 is not
    // hidden itself although its parent Picture1 is, and isVisible() would be false for both.
    QCOMPARE(!control->isHidden(), shown);
    if (points > 0) {
        QCOMPARE(control->font().pointSizeF(), points);
        QVERIFY(control->font().bold());
    }
    // A row with a caption must name a button, a label or a text box: whatever is not one of the
    // first two is read as a TextBox.
    if (!caption.isNull()) {
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), caption);
        else if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(qobject_cast<TextBox*>(control)->text(), caption);
    }
    // Buttons are read by their captions, boxes and the picture by their
    // names; labels are read by their text.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        // The name is left unset on purpose of the check: Qt then offers the caption without its
        // access key to a screen reader, and a name set by hand could drift from a caption that
        // changes, as "&Start" does to "Re&start".
        QVERIFY(button->accessibleName().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 withoutAccessKey(button->text()));
    } else if (name == QLatin1String("Text1"))
        QCOMPARE(control->accessibleName(), QStringLiteral("Answer"));
    else if (name == QLatin1String("Text3"))
        QCOMPARE(control->accessibleName(), QStringLiteral("Right answers"));
    else if (name == QLatin1String("Picture1"))
        QCOMPARE(control->accessibleName(), QStringLiteral("Person"));
    else
        QVERIFY(control->accessibleName().isEmpty());
}

void TstDrillWindow::windowLooks()
{
    Drill d(Exercise::Nouns1a);
    DrillWindow* w = d.open();
    QCOMPARE(w->objectName(), QStringLiteral("h09d1"));
    QCOMPARE(w->client()->size(), QSize(twips(9210), twips(5880)));
    QCOMPARE(w->client()->palette().color(QPalette::Window), QColor(0, 128, 128));

    QCOMPARE(d.button("Command2")->isDefault(), true);
    QCOMPARE(w->activeDefaultButton(), d.button("Command2"));
    d.click("Command1");
    QCOMPARE(w->activeDefaultButton(), d.button("Command2"));

    const auto colours = [&](const char* name) {
        const QPalette p = d.window->findChild<QWidget*>(name)->palette();
        return qMakePair(p.color(QPalette::WindowText), p.color(QPalette::Window));
    };
    const QColor white(Qt::white), black(Qt::black), grey(64, 64, 64);
    QCOMPARE(colours("Label8"), qMakePair(white, grey));
    QCOMPARE(colours("Label5"), qMakePair(white, grey));
    QCOMPARE(colours("Label3"), qMakePair(black, white));
    QCOMPARE(colours("Label6"), qMakePair(QColor(128, 64, 0), white));
    QCOMPARE(colours("Picture1").second, white);
    for (const char* teal : {"Label4", "Label7", "Label2"}) {
        QCOMPARE(colours(teal).first, white);
        QVERIFY(!d.label(teal)->autoFillBackground()); // the teal shows through
    }
    QCOMPARE(d.label("Label6")->text(), CharHint);
    QVERIFY(d.label("Label5")->wordWrap());
    QVERIFY(d.label("Label6")->wordWrap());
    QCOMPARE(d.label("Label8")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(d.label("Label7")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(d.label("Image4")->hasScaledContents());
    QCOMPARE(d.label("Image4")->parentWidget(), d.label("Picture1"));

    TextBox* record = d.box("Text3");
    QVERIFY(record->isReadOnly());
    QCOMPARE(record->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(record->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(!d.answerBox()->isReadOnly());
    QCOMPARE(d.answerBox()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

// A label with a single border shows it round its whole edge in its text
// colour, and no line of it inside: the prompt's word stands off the middle
// by a margin, which must not move the border in with it.
void TstDrillWindow::bordersDrawnWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("the word asked for") << "Label8";
    QTest::addRow("the hint of the endings") << "Label3";
    QTest::addRow("the Plus offer") << "Label5";
}

void TstDrillWindow::bordersDrawnWhole()
{
    QFETCH(QString, name);
    Drill d(Exercise::Nouns1b);
    d.open();
    d.window->showExercise(Exercise::Nouns1b);
    d.click("Command1");
    QLabel* label = d.label(name.toLatin1().constData());
    QVERIFY(!label->text().isEmpty());
    const QImage image = label->grab().toImage();
    const QRgb border = label->palette().color(QPalette::WindowText).rgb();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const auto isBorder = [&](int x, int y) { return image.pixel(x, y) == border; };
    for (int x = 0; x <= right; ++x) {
        QVERIFY2(isBorder(x, 0) && isBorder(x, bottom), qPrintable(QString::number(x)));
    }
    for (int y = 0; y <= bottom; ++y) {
        QVERIFY2(isBorder(0, y) && isBorder(right, y), qPrintable(QString::number(y)));
    }
    for (int x = 1; x < right; ++x) {
        bool line = true;
        for (int y = 1; y < bottom && line; ++y)
            line = isBorder(x, y);
        QVERIFY2(!line, qPrintable(QStringLiteral("a line at %1").arg(x)));
    }
}

// ---------------------------------------------------------------- runs

void TstDrillWindow::completeRun_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("clock");
    // The size of the pool, which takes the first entries of the table: 59 items are the indexes 0
    // to 58, and with Plus 155 are 0 to 154. The verbs have 18 and 74.
    QTest::addColumn<int>("items");

    QTest::addRow("1a, my, standard pool") << Exercise::Nouns1a << false << false << 59;
    QTest::addRow("1b, your, standard pool") << Exercise::Nouns1b << false << false << 59;
    QTest::addRow("1c, his or her, standard pool") << Exercise::Nouns1c << false << false << 59;
    QTest::addRow("1a-c, a person each item, standard pool")
        << Exercise::Nouns1aToC << false << false << 59;
    QTest::addRow("2, infinitives, standard pool") << Exercise::Verbs2 << false << false << 18;
    QTest::addRow("1a with Plus, extended pool") << Exercise::Nouns1a << true << false << 155;
    QTest::addRow("1c with Plus, extended pool") << Exercise::Nouns1c << true << false << 155;
    QTest::addRow("2 with Plus, extended pool") << Exercise::Verbs2 << true << false << 74;
    // Real draws come in any order and may hit entries already emptied, so these two rows check
    // that a run still ends after exactly its items when nothing is scripted.
    QTest::addRow("2, clock-seeded draws") << Exercise::Verbs2 << false << true << 18;
    QTest::addRow("1a-c with Plus, clock-seeded draws")
        << Exercise::Nouns1aToC << true << true << 155;
}

void TstDrillWindow::completeRun()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, plus);
    QFETCH(bool, clock);
    QFETCH(int, items);

    Drill d(exercise);
    if (clock)
        d.useClock();
    d.open();
    QPushButton* start = d.button("Command1");
    QPushButton* next = d.button("Command2");
    if (plus) {
        d.click("Command9");
        QVERIFY(d.label("Label5")->isHidden());
        QVERIFY(d.button("Command9")->isHidden());
        QCOMPARE(QApplication::focusWidget(), start);
    }
    d.click("Command1");
    QVERIFY(!start->isEnabled());
    QVERIFY(next->isEnabled());
    QCOMPARE(d.items(), items);

    // What a learner with the key would write, item by item.
    QString record;
    QStringList spoken;
    QHash<QString, int> asked;
    for (int shown = 0; d.rec.dialogs.messages.isEmpty(); ++shown) {
        QVERIFY2(shown < items, "more items than the pool holds");
        const QString word = d.word();
        QVERIFY2(!word.isEmpty(), "no item on display");
        QCOMPARE(d.answerBox()->text(), QStringLiteral(" ") + word);
        QCOMPARE(QApplication::focusWidget(), d.answerBox());
        QVERIFY(caretAtEnd(d.answerBox()));
        QCOMPARE(d.label("Picture1")->isHidden(), exercise != Exercise::Nouns1aToC);
        QCOMPARE(d.label("Label3")->isHidden(), exercise == Exercise::Nouns1aToC);
        const QString answer = d.expectedAnswer();
        QVERIFY2(!answer.isEmpty(), qPrintable(word));
        d.answer(answer);
        spoken.append(answer);
        record += answer + QStringLiteral("; ");
        ++asked[word];
    }

    QCOMPARE(d.rec.dialogs.messages.size(), 1);
    const RecordedMessage& done = d.rec.dialogs.messages.first();
    QCOMPARE(done.icon, QMessageBox::Critical);
    QCOMPARE(done.title, Title);
    // Every item right at its first try: no mistakes to count.
    QCOMPARE(done.text, CompletedMessage +
                            QStringLiteral("\r\n\r\nRight at the first try: %1 of %1.").arg(items));
    QCOMPARE(d.rec.bell.count, 0);

    // Every item of the pool was asked as often as it stands in it.
    QHash<QString, int> inPool;
    for (int i = 0; i < items; ++i)
        ++inPool[exercise == Exercise::Verbs2 ? verbAt(i) : nounRow(i)->word];
    QCOMPARE(asked, inPool);

    // Each right answer was said as it was accepted; the completion said
    // nothing more.
    QCOMPARE(d.rec.speaker.said, spoken);

    // The record is the answers themselves, one flowing paragraph.
    QCOMPARE(d.record(), record);
    QVERIFY(caretAtEnd(d.box("Text3")));
    const QScrollBar* scroll = d.box("Text3")->verticalScrollBar();
    QCOMPARE(scroll->value(), scroll->maximum());
    QVERIFY(!next->isEnabled());
    QVERIFY(start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("Re&start"));
    QCOMPARE(QApplication::focusWidget(), start);
    QVERIFY(d.answerBox()->text().isEmpty());
    QVERIFY(d.label("Label8")->text().isEmpty());
    // The run is over, its pool empty.
    QVERIFY(!d.running());
    QVERIFY(d.run()->itemsLeft().isEmpty());

    // Restart draws from the same pool again, with an empty record.
    d.click("Command1");
    QCOMPARE(d.items(), items);
    QCOMPARE(d.run()->itemsLeft().size(), items);
    QVERIFY(d.box("Text3")->text().isEmpty());
    QVERIFY(!d.word().isEmpty());
    QVERIFY(next->isEnabled());
}

void TstDrillWindow::wrongThenRight_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("wrongAnswer");
    QTest::addColumn<QString>("rightAnswer");
    // The paragraph after today's text, and where the letters it concerns
    // are selected in the box after it (" ablakam": from 6, one letter).
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");

    // An answer that fits no kind: today's text alone, the caret at the end.
    // An answer typed over the whole box has no blank before it.
    QTest::addRow("verb, a typo") << Exercise::Verbs2 << 0 << "tanulny"
                                  << "tanulni" << QString() << 8 << 0;
    QTest::addRow("verb with a capital letter")
        << Exercise::Verbs2 << 0 << "Tanulni"
        << "tanulni"
        << "The word has no capital letter here: write T as a small letter." << 0 << 1;
    QTest::addRow("verb, -ik kept")
        << Exercise::Verbs2 << 1 << "dolgozikni"
        << "dolgozni"
        << "dolgozik is an -ik verb: leave out the -ik before -ni." << 7 << 2;
    QTest::addRow("verb, the vowel before -ni missing")
        << Exercise::Verbs2 << 9 << "tanítni"
        << "tanítani"
        << "The stem tanít ends in -ít, so a vowel comes before -ni: -ani." << 6 << 0;
    QTest::addRow("noun, the linking vowel")
        << Exercise::Nouns1a << 0 << "ablakam"
        << "ablakom"
        << "ablak has back vowels (a, o, u), so the vowel between the stem and -m is o." << 6 << 1;
    QTest::addRow("noun with its own stem")
        << Exercise::Nouns1c << 7 << "gyomora"
        << "gyomra"
        << "gyomor has a stem of its own before an ending: the o of its last syllable drops "
           "out."
        << 5 << 1;
    QTest::addRow("noun, another person's form")
        << Exercise::Nouns1b << 0 << "ablakom"
        << "ablakod"
        << "That is the 1st person (my). The 2nd person (your) is asked." << 7 << 1;
    QTest::addRow("noun, a final vowel kept short")
        << Exercise::Nouns1a << 55 << "szobam"
        << "szobám"
        << "szoba ends in a, which becomes long before an ending: á." << 5 << 1;
    QTest::addRow("noun, -ja for -a")
        << Exercise::Nouns1c << 0 << "ablakja"
        << "ablaka"
        << "ablak takes -a in the 3rd person (his, her), without j." << 6 << 1;
    // The letters count as the check compares them: an accent typed apart
    // from its letter is one letter with it, and the box gets it so.
    QTest::addRow("noun, the linking vowel, an accent typed apart")
        << Exercise::Nouns1a << 21 << "a\u0301gyom"
        << "\u00e1gyam"
        << "\u00e1gy is one of the words that take a, not o, between the stem and -m." << 3 << 1;
    QTest::addRow("noun, an accent mark missing")
        << Exercise::Nouns1a << 4 << "butorom"
        << "bútorom"
        << "Here the word has ú, not u: in Hungarian they are different letters." << 1 << 1;
}

void TstDrillWindow::wrongThenRight()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, index);
    QFETCH(QString, wrongAnswer);
    QFETCH(QString, rightAnswer);
    QFETCH(QString, explanation);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);

    Drill d(exercise);
    const int high = exercise == Exercise::Verbs2 ? 17 : 58;
    // The item; after its miss one of the others, the first of them; then
    // the item again from the pool without that one.
    const int other = index == 0 ? 1 : 0;
    d.script({ScriptedRandom::forIndex(index, 0, high), ScriptedRandom::forIndex(0, 0, high - 1),
              ScriptedRandom::forIndex(index == 0 ? 0 : index - 1, 0, high - 1)});
    d.open();
    d.click("Command1");
    const QString word = d.word();
    QCOMPARE(word, exercise == Exercise::Verbs2 ? verbAt(index) : nounRow(index)->word);

    d.answer(wrongAnswer);
    QCOMPARE(d.rec.bell.count, 1);
    QCOMPARE(d.rec.dialogs.messages.size(), 1);
    QCOMPARE(d.rec.dialogs.messages.first().icon, QMessageBox::Warning);
    QCOMPARE(d.rec.dialogs.messages.first().title, Title);
    QCOMPARE(d.rec.dialogs.messages.first().text,
             explanation.isEmpty() ? WrongMessage
                                   : WrongMessage + QStringLiteral("\r\n\r\n") + explanation);
    QCOMPARE(d.rec.dialogs.beepsAtMessage, QList<int>{1}); // the beep came first
    // The item stays, with what the learner typed, ready to be mended, the
    // letters the explanation concerns selected.
    QCOMPARE(d.word(), word);
    // The box itself, not a normalised copy: an accent typed apart from its
    // letter stands there joined to it, as the check took it.
    QCOMPARE(d.answerBox()->text().trimmed(), wrongAnswer.normalized(QString::NormalizationForm_C));
    QCOMPARE(QApplication::focusWidget(), d.answerBox());
    const QTextCursor cursor = d.answerBox()->textCursor();
    QCOMPARE(cursor.selectionStart(), selectionStart);
    QCOMPARE(cursor.selectionEnd() - cursor.selectionStart(), selectionLength);
    QCOMPARE(cursor.position(), selectionStart + selectionLength);
    QVERIFY(d.box("Text3")->text().isEmpty());

    d.answer(rightAnswer);
    QCOMPARE(d.rec.bell.count, 1);
    QCOMPARE(d.rec.dialogs.messages.size(), 1);
    QCOMPARE(d.record(), rightAnswer + QStringLiteral("*; "));
    QCOMPARE(d.done(), 0);
    QVERIFY(d.inPool(index)); // still in the pool

    // Not straight back: another item comes first.
    QCOMPARE(d.run()->current()->row, other);
    const QString otherAnswer = d.expectedAnswer();
    d.answer(otherAnswer);

    // It comes back later in the run and counts at its first right try.
    QCOMPARE(d.word(), word);
    d.answer(rightAnswer);
    QCOMPARE(d.record(), rightAnswer + QStringLiteral("*; ") + otherAnswer + QStringLiteral("; ") +
                             rightAnswer + QStringLiteral("; "));
    QCOMPARE(d.done(), 2);
    QVERIFY(!d.inPool(index));
    QCOMPARE(d.rec.bell.count, 1);
}

void TstDrillWindow::missDoesNotCarryIntoNextRun_data()
{
    // Chooses between the two ways out of a run that stands at a missed item.
    QTest::addColumn<bool>("reopen");
    QTest::addRow("exercise button") << false;
    QTest::addRow("window opened again") << true;
}

void TstDrillWindow::missDoesNotCarryIntoNextRun()
{
    QFETCH(bool, reopen);
    Drill d(Exercise::Verbs2);
    d.script({ScriptedRandom::forIndex(0, 0, 17)});
    d.open();
    d.click("Command1");
    d.answer(QStringLiteral("tanulnii"));
    QVERIFY(d.missed());
    if (reopen) {
        d.close();
        QVERIFY(!d.window);
        d.script({ScriptedRandom::forIndex(0, 0, 17)});
        d.open();
    } else {
        d.script({ScriptedRandom::forIndex(0, 0, 17)});
        d.click("Command6");
    }
    QVERIFY(!d.missed());
    d.click("Command1");
    QCOMPARE(d.word(), QStringLiteral("tanul"));
    d.answer(QStringLiteral("tanulni"));
    QCOMPARE(d.record(), QStringLiteral("tanulni; "));
    QCOMPARE(d.done(), 1);
}

void TstDrillWindow::personDrawnForEveryItem()
{
    Drill d(Exercise::Nouns1aToC);
    const auto person = [](int p) { return ScriptedRandom::forIndex(p, 1, 3); };
    const auto noun = [](int i) { return ScriptedRandom::forIndex(i, 0, 58); };
    const auto other = [](int i) { return ScriptedRandom::forIndex(i, 0, 57); };
    // Start's own person, then for each item the noun and its person: híd;
    // after its miss, of the others, ablak; then híd again of the 58 left.
    d.script({person(1), noun(29), person(3), other(0), person(1), other(28), person(2)});
    d.open();
    d.click("Command1");
    QLabel* frame = d.label("Picture1");
    QVERIFY(!frame->isHidden());
    QVERIFY(d.label("Label3")->isHidden());
    QCOMPARE(d.word(), QStringLiteral("h\u00edd"));
    QCOMPARE(d.personShown(), 3);
    QCOMPARE(frame->accessibleDescription(), QStringLiteral("3rd person singular (his, her)"));

    d.answer(QStringLiteral("hidja"));
    QCOMPARE(d.rec.bell.count, 1);
    d.answer(QStringLiteral("h\u00eddja"));
    QCOMPARE(d.word(), QStringLiteral("ablak"));
    QCOMPARE(d.personShown(), 1);
    QVERIFY(!frame->isHidden());
    QVERIFY(d.label("Label3")->isHidden());
    d.answer(QStringLiteral("ablakom"));
    // The missed noun comes back with another person, and its stem follows.
    QCOMPARE(d.word(), QStringLiteral("h\u00edd"));
    QCOMPARE(d.personShown(), 2);
    QCOMPARE(frame->accessibleDescription(), QStringLiteral("2nd person singular (your)"));
    d.answer(QStringLiteral("hidad"));
    QCOMPARE(d.record(), QStringLiteral("h\u00eddja*; ablakom; hidad; "));
    QCOMPARE(d.rec.bell.count, 1);
}

// A new item is told to a screen reader by the answer box, which keeps the
// focus: its text and its description change, and no other control takes
// the focus on the way (a screen reader would read that control out).
void TstDrillWindow::newItemKeepsTheFocus()
{
    QStringList focused; // outlives the window, whose going moves the focus
    Drill d(Exercise::Verbs2);
    d.script({ScriptedRandom::forIndex(0, 0, 17), ScriptedRandom::forIndex(0, 0, 16)});
    d.open();
    QObject::connect(qApp, &QApplication::focusChanged, d.window,
                     [&focused](QWidget*, QWidget* now) {
                         focused.append(now ? now->objectName() : QString());
                     });
    d.click("Command1");
    QCOMPARE(focused, QStringList{QStringLiteral("Text1")});
    QCOMPARE(d.answerBox()->accessibleDescription(),
             QStringLiteral("Write the infinitive of tanul"));

    focused.clear();
    d.answer(QStringLiteral("tanulni"));
    QCOMPARE(d.word(), QStringLiteral("dolgozik"));
    QCOMPARE(d.answerBox()->text(), QStringLiteral(" dolgozik"));
    QCOMPARE(d.answerBox()->accessibleDescription(),
             QStringLiteral("Write the infinitive of dolgozik"));
    QCOMPARE(focused, QStringList());
    QCOMPARE(QApplication::focusWidget(), d.answerBox());
    QVERIFY(caretAtEnd(d.answerBox()));
}

void TstDrillWindow::secondForms_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("plus");
    // The indexes 81 and 101 lie beyond the standard pool, whose last is 58, so their rows need
    // Plus.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // What the Solution button shows: the first form, also in the rows where the second is typed
    // and accepted.
    QTest::addColumn<QString>("solution");

    QTest::addRow("fotel 1a, first form")
        << Exercise::Nouns1a << false << 15 << "fotelom" << true << "fotelom";
    QTest::addRow("fotel 1a, second form")
        << Exercise::Nouns1a << false << 15 << "fotelem" << true << "fotelom";
    QTest::addRow("fotel 1b, second form")
        << Exercise::Nouns1b << false << 15 << "foteled" << true << "fotelod";
    QTest::addRow("fotel 1c, second form")
        << Exercise::Nouns1c << false << 15 << "fotelje" << true << "fotelja";
    QTest::addRow("fotel 1a, form of 1b")
        << Exercise::Nouns1a << false << 15 << "foteled" << false << "fotelom";
    QTest::addRow("vir\u00e1g 1c, second form")
        << Exercise::Nouns1c << true << 81 << "vir\u00e1ga" << true << "vir\u00e1gja";
    QTest::addRow("vir\u00e1g 1c, first form")
        << Exercise::Nouns1c << true << 81 << "vir\u00e1gja" << true << "vir\u00e1gja";
    // A second form belongs to one person and not to the noun as a whole: the same word takes two
    // forms in 1c and only one here.
    QTest::addRow("vir\u00e1g 1a, only the first")
        << Exercise::Nouns1a << true << 81 << "vir\u00e1gem" << false << "vir\u00e1gom";
    QTest::addRow("pul\u00f3ver 1c, second form")
        << Exercise::Nouns1c << true << 101 << "pul\u00f3verje" << true << "pul\u00f3vere";
    QTest::addRow("pul\u00f3ver 1b, only the first")
        << Exercise::Nouns1b << true << 101 << "pul\u00f3verjed" << false << "pul\u00f3vered";
}

void TstDrillWindow::secondForms()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, plus);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, solution);

    Drill d(exercise);
    d.script({ScriptedRandom::forIndex(index, 0, plus ? 154 : 58)});
    d.open();
    if (plus)
        d.click("Command9");
    // Each run started is announced with the session, whose judged answers a
    // record of the learner's answers takes: Solution shown among them.
    QSignalSpy started(d.window, &DrillWindow::runStarted);
    QList<DrillSession::Outcome> judged;
    QObject::connect(d.window, &DrillWindow::runStarted, d.window, [&judged](DrillSession* run) {
        QObject::connect(run, &DrillSession::answerJudged, run,
                         [&judged](const DrillItem&, const QString&,
                                   DrillSession::Outcome outcome) { judged.append(outcome); });
    });
    d.click("Command1");
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().value<DrillSession*>(), d.run());
    QCOMPARE(d.run()->current()->row, index);

    d.click("Command4");
    QCOMPARE(d.rec.dialogs.messages.size(), 1);
    QVERIFY(d.rec.dialogs.messages.last().text.startsWith(
        QStringLiteral("The correct solution is: ") + solution + QStringLiteral("\r\n\r\n")));
    QCOMPARE(judged, QList<DrillSession::Outcome>{DrillSession::Outcome::SolutionShown});

    d.answer(typed);
    QCOMPARE(judged.size(), 2);
    QCOMPARE(judged.last(),
             right ? DrillSession::Outcome::RightFirstTry : DrillSession::Outcome::Wrong);
    QCOMPARE(d.rec.bell.count, right ? 0 : 1);
    QCOMPARE(d.record(), right ? typed + QStringLiteral("; ") : QString());
    QCOMPARE(d.done(), right ? 1 : 0);
}

// ---------------------------------------------------------------- window

void TstDrillWindow::nextWaitsForStart()
{
    // Before Start there is no item: Next is enabled, as laid out, but Enter
    // in the answer box neither checks anything nor announces a completed run.
    Drill d(Exercise::Nouns1a);
    d.open();
    QVERIFY(d.button("Command2")->isEnabled());
    d.answerBox()->setFocus();
    QTest::keyClicks(d.answerBox(), QStringLiteral("ablakom"));
    d.enter();
    QVERIFY(d.rec.dialogs.messages.isEmpty());
    QCOMPARE(d.rec.bell.count, 0);
    QCOMPARE(d.answerBox()->text(), QStringLiteral("ablakom")); // no line break taken
    QVERIFY(d.record().isEmpty());

    d.click("Command1");
    QVERIFY(d.button("Command2")->isEnabled());
    d.click("Command13"); // another exercise: idle again
    QVERIFY(d.button("Command2")->isEnabled());
    d.answerBox()->setFocus(); // the switch left the focus on Start
    d.enter();
    QVERIFY(d.rec.dialogs.messages.isEmpty());
    QVERIFY(!d.run());
}

void TstDrillWindow::answerBoxRemapsKeys()
{
    Drill d(Exercise::Nouns1a);
    d.open();
    TextBox* answer = d.answerBox();
    answer->setFocus();
    QTest::keyClicks(answer, QStringLiteral("';`=0[]-\\\":~+){}_|"));
    // These must come through unchanged, digits other than 0 and common punctuation included.
    QTest::keyClicks(answer, QStringLiteral("az AZ 19.,/?"));
    QCOMPARE(answer->text(), QStringLiteral("\u00e1\u00e9\u00ed\u00f3\u00f6\u0151\u00fa\u00fc\u0171"
                                            "\u00c1\u00c9\u00cd\u00d3\u00d6\u0150\u00da\u00dc\u0170"
                                            "az AZ 19.,/?"));

    // The record box takes no typing at all, and would not remap it.
    TextBox* record = d.box("Text3");
    record->setFocus();
    QTest::keyClicks(record, QStringLiteral("[0'"));
    QVERIFY(record->text().isEmpty());
    // Read-only alone would explain the empty box. With typing allowed the keys arrive as they
    // are, which shows that the remapping belongs to the answer box and not to every TextBox.
    record->setReadOnly(false);
    QTest::keyClicks(record, QStringLiteral("[0'"));
    QCOMPARE(record->text(), QStringLiteral("[0'"));
}

void TstDrillWindow::captionAndTitleAfterReopening()
{
    Drill d(Exercise::Nouns1a);
    // As left by the rewrite window of exercise 4.
    d.shared.titleText = QStringLiteral("  Zimbo! 9. lecke: 4.");
    // Three times, because an ending added to the shared title instead of the window's would show
    // only from the second opening on.
    for (int opening = 0; opening < 3; ++opening) {
        d.open();
        QCOMPARE(d.window->windowTitle(), QStringLiteral("  Zimbo! 9. lecke: 1a."));
        // The load puts the bare title back in the shared state, whatever the window before left
        // there; message boxes take theirs from it.
        QCOMPARE(d.shared.titleText, Title);
        d.click("Command12");
        QCOMPARE(d.rec.dialogs.messages.last().title, Title);
        d.click("Command5");
        QCOMPARE(d.window->windowTitle(), QStringLiteral("  Zimbo! 9. lecke: 1b."));
        // Back to 1a, as the next opening takes its exercise from the shared state and the loop
        // expects 1a first.
        d.click("Command10");
        d.close();
        QVERIFY(!d.window);
    }
}

void TstDrillWindow::nextOpeningEndsTheRun()
{
    Drill d(Exercise::Verbs2);
    // megy, then van, the 8th of the 17 left.
    d.script({ScriptedRandom::forIndex(5, 0, 17), ScriptedRandom::forIndex(7, 0, 16)});
    d.open();
    d.click("Command1");
    d.answer(QStringLiteral("menni"));
    QCOMPARE(d.word(), QStringLiteral("van"));
    d.close();
    // The program keeps the run until the window is opened again.
    QVERIFY(d.running());
    QCOMPARE(d.run()->current()->word(), QStringLiteral("van"));

    // A fresh window over the same state: the load ends the run.
    d.shared.exercise = Exercise::Nouns1b;
    d.open();
    QCOMPARE(d.window->windowTitle(), QStringLiteral("  Zimbo! 9. lecke: 1b."));
    QCOMPARE(d.label("Label2")->text(), QStringLiteral("Put in the correct possessive suffixes."));
    QVERIFY(!d.run());
    QVERIFY(d.box("Text3")->text().isEmpty());
    QVERIFY(d.label("Image4")->pixmap().isNull()); // no noun shown in this opening
    // The last item is no longer on display: Solution does not show it.
    d.click("Command4");
    QCOMPARE(d.rec.dialogs.messages.last().text,
             QStringLiteral("There is no solution to show yet. Click the \"Start\" button first."));

    d.shared.exercise = Exercise::Verbs2;
    d.close();
    d.open();
    QCOMPARE(d.label("Label2")->text(), QStringLiteral("Write the infinitive of the verbs."));
    d.click("Command1");
    QCOMPARE(d.label("Label2")->text(), QStringLiteral("Put in the infinitive of the verb."));
    QVERIFY(d.inPool(5)); // the whole pool again, megy among it
    QCOMPARE(d.run()->itemsLeft().size(), 18);
}

void TstDrillWindow::exerciseButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    // True for the exercise that shows the person picture in place of the endings hint; only one
    // of the two is visible.
    QTest::addColumn<bool>("picture");

    QTest::addRow("Command10 (1a)") << "Command10" << Exercise::Nouns1a << "1a."
                                    << "-m/-om/-am/-em/-\u00f6m" << false;
    QTest::addRow("Command5 (1b)") << "Command5" << Exercise::Nouns1b << "1b."
                                   << "-d/-od/-ad/-ed/-\u00f6d" << false;
    QTest::addRow("Command13 (1c)") << "Command13" << Exercise::Nouns1c << "1c."
                                    << "-a/-ja/-e/-je" << false;
    QTest::addRow("Command16 (1abc)") << "Command16" << Exercise::Nouns1aToC << "1a-c."
                                      << "" << true;
    QTest::addRow("Command6 (2)") << "Command6" << Exercise::Verbs2 << "2."
                                  << "-ni/-ani/-eni" << false;
}

void TstDrillWindow::exerciseButtons()
{
    QFETCH(QString, button);
    QFETCH(Exercise, exercise);
    QFETCH(QString, label);
    QFETCH(QString, hint);
    QFETCH(bool, picture);

    // In the middle of a run of 1a with the Plus pool, one item answered.
    Drill d(Exercise::Nouns1a);
    d.script({ScriptedRandom::forIndex(0, 0, 154)});
    d.open();
    d.click("Command9");
    d.click("Command1");
    d.answer(QStringLiteral("ablakom"));
    QVERIFY(!d.box("Text3")->text().isEmpty());

    d.click(qPrintable(button));
    QCOMPARE(d.shared.exercise, exercise);
    QCOMPARE(d.window->windowTitle(), Title + QStringLiteral(": ") + label);
    QCOMPARE(d.label("Label7")->text(), label);
    QCOMPARE(d.label("Label3")->isHidden(), picture);
    QCOMPARE(d.label("Label3")->text(), hint);
    QCOMPARE(d.label("Picture1")->isHidden(), !picture);
    if (picture) // the picture of the last noun shown
        QCOMPARE(d.personShown(), 1);
    QCOMPARE(d.label("Label2")->text(),
             exercise == Exercise::Verbs2
                 ? QStringLiteral("Write the infinitive of the verbs.")
                 : QStringLiteral("Put in the correct possessive suffixes."));
    for (const char* other : {"Command10", "Command5", "Command13", "Command16", "Command6"})
        QCOMPARE(d.button(other)->isEnabled(), button != QLatin1String(other));
    QVERIFY(d.button("Command15")->isEnabled());

    // The drill is reset.
    QVERIFY(d.answerBox()->text().isEmpty());
    QVERIFY(d.label("Label8")->text().isEmpty());
    QVERIFY(d.box("Text3")->text().isEmpty());
    QVERIFY(d.button("Command1")->isEnabled());
    QCOMPARE(d.button("Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(!d.label("Label5")->isHidden());
    QVERIFY(!d.button("Command9")->isHidden());
    QVERIFY(!d.run());

    // Starting it runs the standard pool of the new exercise.
    d.click("Command1");
    QCOMPARE(d.items(), exercise == Exercise::Verbs2 ? 18 : 59);
    QVERIFY(!d.run()->isExtended());
    QCOMPARE(d.label("Label7")->text(), label);

    // Another switch enables this button again.
    d.click(button == QLatin1String("Command10") ? "Command5" : "Command10");
    QVERIFY(d.button(qPrintable(button))->isEnabled());
}

void TstDrillWindow::exitAndFourOnlyAskForTheJump()
{
    Drill d(Exercise::Nouns1c);
    DrillWindow* w = d.open();
    QSignalSpy exits(w, &DrillWindow::exitChosen);
    QSignalSpy chosen(w, &DrillWindow::exerciseChosen);
    d.click("Command3");
    QCOMPARE(exits.size(), 1);
    d.click("Command15");
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).value<Exercise>(), Exercise::Story4);
    QVERIFY(d.window && w->isVisible());
    QCOMPARE(d.shared.exercise, Exercise::Nouns1c);
}

// Solution shows the solution of the item on display only: not that of an
// item of another exercise or of a finished run.
void TstDrillWindow::solutionOnlyOfItemOnDisplay()
{
    Drill d(Exercise::Nouns1a);
    d.open();
    d.click("Command1");
    d.answer(d.expectedAnswer());
    d.click("Command4");
    const QString stale = d.rec.dialogs.messages.last().text;
    QVERIFY(stale.startsWith(QStringLiteral("The correct solution is: ")));
    QCOMPARE(stale.mid(25).section(QStringLiteral("\r\n"), 0, 0), d.expectedAnswer());

    d.click("Command13"); // 1c, idle
    d.click("Command4");
    QCOMPARE(d.rec.dialogs.messages.last().text,
             QStringLiteral("There is no solution to show yet. Click the \"Start\" button first."));
    QCOMPARE(d.rec.dialogs.messages.last().icon, QMessageBox::Warning);

    // Exercise 2 run to its end: Restart begins the next run.
    d.click("Command6");
    d.shared.exercise = Exercise::Verbs2;
    d.click("Command1");
    if (!answerUntil(
            "Next disabled", StandardVerbs, [&d] { return !d.button("Command2")->isEnabled(); },
            [&d] { d.answer(d.expectedAnswer()); }))
        return;
    QCOMPARE(d.button("Command1")->text(), QStringLiteral("Re&start"));
    d.click("Command4");
    QCOMPARE(
        d.rec.dialogs.messages.last().text,
        QStringLiteral("There is no solution to show yet. Click the \"Restart\" button first."));
}

// The real box of a mistake of a kind: once it is closed and the window is
// active again, the letter it concerns is selected, so that typing replaces it.
void TstDrillWindow::mistakeSelectedAfterRealBox()
{
    Drill d(Exercise::Verbs2);
    d.script({ScriptedRandom::forIndex(0, 0, 17)});
    Dialogs dialogs;
    Services services{dialogs, d.rec.bell, d.rec.random, d.rec.speaker};
    d.window = new DrillWindow(d.shared, d.state, services);
    d.window->show();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    ModalBoxCloser closer;
    d.click("Command1");
    d.answer(QStringLiteral("Tanulni"));
    QVERIFY(closer.waitForClosed(1));
    QCOMPARE(closer.texts.last(),
             WrongMessage + QStringLiteral("\r\n\r\nThe word has no capital letter here: write "
                                           "T as a small letter."));
    // The offscreen platform leaves giving the window back its activation
    // after a box to the test, as a window manager would.
    d.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    QCOMPARE(QApplication::focusWidget(), d.answerBox());
    QTRY_COMPARE(d.answerBox()->textCursor().selectedText(), QStringLiteral("T"));
    QTest::keyClicks(d.answerBox(), QStringLiteral("t"));
    d.enter();
    QCOMPARE(d.record(), QStringLiteral("tanulni*; "));
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    delete d.window;
}

// Enter on the item just as the program put it in the box is no attempt: no
// beep, no miss; a second Enter of a double press says nothing, a later one
// what to type.
void TstDrillWindow::answerNeverTried_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("hint");
    QTest::addRow("noun") << Exercise::Nouns1a
                          << "Type the ending after the word, then press Enter.";
    QTest::addRow("verb") << Exercise::Verbs2
                          << "Change the verb into its infinitive, then press Enter.";
}

void TstDrillWindow::answerNeverTried()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, hint);
    const int interval = QApplication::doubleClickInterval();
    const auto restore =
        qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });

    Drill d(exercise);
    d.open();
    d.click("Command1");
    // A double press: the first Enter answers the item, the second comes
    // on the next one at once.
    QApplication::setDoubleClickInterval(60000);
    const QString first = d.word();
    d.answer(d.expectedAnswer());
    const QString second = d.word();
    QVERIFY(second != first || d.done() == 1);
    d.enter();
    QCOMPARE(d.rec.bell.count, 0);
    QCOMPARE(d.rec.dialogs.messages.size(), 0);
    QVERIFY(!d.missed());
    QCOMPARE(d.answerBox()->text(), QStringLiteral(" ") + second);

    // Enter a while after the item came: a short hint, still no miss.
    QApplication::setDoubleClickInterval(0);
    d.enter();
    QCOMPARE(d.rec.bell.count, 0);
    QCOMPARE(d.rec.dialogs.messages.size(), 1);
    QCOMPARE(d.rec.dialogs.messages.last().icon, QMessageBox::Information);
    QCOMPARE(d.rec.dialogs.messages.last().text, hint);
    QVERIFY(!d.missed());
    QCOMPARE(QApplication::focusWidget(), d.answerBox());
    QVERIFY(caretAtEnd(d.answerBox()));

    // Answered now, the item counts at its first try.
    d.answer(d.expectedAnswer());
    QCOMPARE(d.done(), 2);
    QVERIFY(!d.record().contains(u'*'));
}

// The completion message counts the items right at their first try and the
// kinds of the run's mistakes, the most frequent first.
void TstDrillWindow::completionCountsMistakes()
{
    Drill d(Exercise::Nouns1a);
    d.open();
    d.click("Command1");
    // The mistakes go to the first showing of the first two items.
    QStringList words;
    for (int shown = 0; d.rec.dialogs.messages.size() < 5; ++shown) {
        QVERIFY2(shown < 70, "the run did not end");
        const QString right = d.expectedAnswer();
        QVERIFY(!right.isEmpty());
        const bool firstShowing = !words.contains(d.word());
        if (firstShowing)
            words.append(d.word());
        if (firstShowing && words.size() == 1) {
            // A capital, twice on the same item.
            QString capital = right;
            capital[0] = capital[0].toUpper();
            d.answer(capital);
            d.answer(capital);
        } else if (firstShowing && words.size() == 2) {
            // The 2nd person's form, and a typo that fits no kind (two
            // letters too many: one would be explained).
            d.answer(right.chopped(1) + u'd');
            d.answer(right + QStringLiteral("xq"));
        }
        d.answer(right);
    }
    QCOMPARE(d.rec.dialogs.messages.size(), 5);
    QCOMPARE(d.rec.dialogs.messages.last().text,
             CompletedMessage + QStringLiteral("\r\n\r\nRight at the first try: 57 of 59. Your "
                                               "mistakes: capitals: 2, another person's form: 1."));
}

// ---------------------------------------------------------------- bad input

void TstDrillWindow::badInput_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("right");

    // Item 21 of exercise 1a: "\u00e1gy", answer "\u00e1gyam".
    const QString answer = QStringLiteral("\u00e1gyam");
    QTest::addRow("decomposed accent, pasted") << "paste" << QStringLiteral("a\u0301gyam") << true;
    QTest::addRow("decomposed accent, typed") << "keys" << QStringLiteral("a\u0301gyam") << true;
    QTest::addRow("blanks around, pasted") << "paste" << QStringLiteral("   \u00e1gyam  ") << true;
    QTest::addRow("no-break spaces around")
        << "paste" << QStringLiteral("\u00a0\u00e1gyam\u00a0") << true;
    QTest::addRow("very long text") << "paste" << QString(200000, u'x') << false;
    // Blanks at both ends are dropped whatever their number, so only the six letters between them
    // are compared.
    QTest::addRow("very long text of blanks around the answer")
        << "paste" << QString(100000, u' ') + answer + QString(100000, u' ') << true;
    // Unlike blanks, these are neither dropped nor ignored: the answer is wrong and must leave the
    // tables as they were.
    QTest::addRow("control characters")
        << "paste" << QStringLiteral("\u00e1gy\u0007\u001bam\u0001") << false;
    QTest::addRow("NUL") << "paste" << QStringLiteral("\u00e1gyam") + QChar(0) << false;
    // A tab is not treated as a blank, and neither is the line break in the next row.
    QTest::addRow("tab") << "paste" << QStringLiteral("\t\u00e1gyam") << false;
    QTest::addRow("line break") << "paste" << QStringLiteral("\u00e1gyam\n") << false;
    // Letters that look like the right ones: a ring in place of the accent, and a Cyrillic "a" in
    // the ending.
    QTest::addRow("letters outside Hungarian")
        << "paste" << QStringLiteral("\u00e5gy\u0430m") << false;
    QTest::addRow("emoji") << "paste" << QStringLiteral("\u00e1gyam\U0001F600") << false;
    QTest::addRow("lone surrogate")
        << "paste" << QStringLiteral("\u00e1gyam") + QChar(0xd800) << false;
    QTest::addRow("right-to-left mark") << "paste" << QStringLiteral("\u200f\u00e1gyam") << false;
    QTest::addRow("capital") << "keys" << QStringLiteral("\u00c1gyam") << false;
}

void TstDrillWindow::badInput()
{
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(bool, right);

    Drill d(Exercise::Nouns1a);
    d.script({ScriptedRandom::forIndex(21, 0, 58)});
    d.open();
    d.click("Command1");
    QCOMPARE(d.word(), QStringLiteral("\u00e1gy"));
    TextBox* answer = d.answerBox();
    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar c : input)
            QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    const QList<DrillItem> before = d.run()->itemsLeft();
    d.enter();

    QCOMPARE(d.rec.bell.count, right ? 0 : 1);
    QCOMPARE(d.done(), right ? 1 : 0);
    // Only a right answer takes its item out of the pool, and only that one.
    QList<DrillItem> expected = before;
    if (right)
        expected.removeOne(DrillItem::noun(21, Person::First));
    QCOMPARE(d.run()->itemsLeft(), expected);
    if (right) {
        QCOMPARE(d.record(), QStringLiteral("\u00e1gyam; "));
    } else {
        QVERIFY(d.box("Text3")->text().isEmpty());
        // The learner can still mend it.
        QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(typeKeys(answer, QStringLiteral("\u00e1gyam")));
        d.enter();
        QCOMPARE(d.record(), QStringLiteral("\u00e1gyam*; "));
    }
}

// ---------------------------------------------------------------- speech

void TstDrillWindow::speakItemFollowsTheVoice()
{
    Drill d(Exercise::Nouns1a);
    // Set before open(), so that the window loads while the search for a voice is still going on.
    d.rec.speaker.currentVoice = Speaker::Voice::Unknown;
    d.open();
    QAction* speak = d.window->findChild<QAction*>(QStringLiteral("mnuSpeak"));
    QVERIFY(speak);
    auto* options = d.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    QCOMPARE(options->actions(),
             (QList<QAction*>{d.window->findChild<QAction*>(QStringLiteral("mnuOntop")), speak,
                              d.window->findChild<QAction*>(QStringLiteral("mnuListen"))}));
    // While the engine is still looking, the item offers the voice.
    QVERIFY(speak->isEnabled());
    QVERIFY(speak->isChecked());

    // The engine finds none: the item says why, and the drill goes on mute.
    d.rec.speaker.setVoice(Speaker::Voice::Missing);
    // Turned off by the lack of a voice and not by the learner, so it must not be kept as a
    // choice: the item is checked again once a voice is found.
    QVERIFY(!speak->isEnabled());
    QVERIFY(!speak->isChecked());
    QCOMPARE(speak->toolTip(),
             QStringLiteral("No Hungarian voice: install speech-dispatcher-espeak-ng"));
    QVERIFY(options->toolTipsVisible());
    d.click("Command1");
    const QString answer = d.expectedAnswer();
    d.answer(answer);
    QCOMPARE(d.record(), answer + QStringLiteral("; "));
    // The answer was accepted and recorded, yet nothing was handed to the speaker.
    QVERIFY(d.rec.speaker.said.isEmpty());

    // The learner's choice holds for the run, in every opening of the window.
    d.rec.speaker.setVoice(Speaker::Voice::Hungarian);
    QVERIFY(speak->isEnabled());
    QVERIFY(speak->isChecked());
    speak->trigger();
    // The choice is optional: it gets a value when the learner uses the item, here false.
    QCOMPARE(d.shared.speakChoice, std::optional<bool>(false));
    d.close();
    d.open();
    // Looked up again, because the action found earlier was destroyed with its window.
    speak = d.window->findChild<QAction*>(QStringLiteral("mnuSpeak"));
    QVERIFY(speak->isEnabled());
    // The voice is there and the item enabled, so the missing mark can come only from the choice
    // kept in the shared state.
    QVERIFY(!speak->isChecked());
    speak->trigger();
    QCOMPARE(d.shared.speakChoice, std::optional<bool>(true));
}

// Supplies main() with the application object the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstDrillWindow)
#include "tst_drill_window.moc"
