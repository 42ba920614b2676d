/*
 * Drives the rewrite window with keys, pastes and clicks, and compares what it shows, says, beeps
 * and stores with tables of expected text. A Session owns the shared state, the story's state and
 * the recorders; open() puts a window on them, and closing it leaves them for the next opening.
 * Tests and window meet in state.sentence and state.person: told() reads them to find the expected
 * answer, and an accepted answer moves the sentence on. Command1 starts a run and Enter in Text1
 * submits an answer. The last test replaces the recorded dialogs with real message boxes.
 */
#include "core/common/accent.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "ui/common/form.h"
#include "ui/common/text_box.h"
#include "ui/rewrite/rewrite_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <map>

namespace {

// Expected as the title of the message boxes and as the caption for Story4. The two leading blanks
// belong to it and are compared too.
const QString Title = QStringLiteral("  Zimbo! 9. lecke: 4.");
// The whole message when a miss has no explanation, and the first paragraph when it has one.
// Comparing a message with this text alone therefore also shows that nothing was explained.
const QString Wrong =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
// Comes before the judgement when a sentence that needs a capital is typed with a small first
// letter. The same Enter then goes on to judge the answer.
const QString Capital = QStringLiteral("Attention to capital letters!");
// The wrong-answer message with the paragraph that explains the mistake.
QString explained(const QString& paragraph)
{
    // Messages are compared without any conversion of line ends, so the empty line between the
    // paragraphs has to be spelled out as two CR LF pairs.
    return Wrong + QStringLiteral("\r\n\r\n") + paragraph;
}
// The fixed beginning of the completion message; the counts that follow depend on the run.
// answers() recognises the completion by this prefix, while completionCounts() adds its own tail.
const QString Done = QStringLiteral("The exercise has been accomplished. If you want to restart "
                                    "it, click the \"Restart\" button.");
// The completion of a run with every sentence right at the first try.
const QString DoneAtFirstTry = Done + QStringLiteral("\r\n\r\nRight at the first try: 12 of 12.");

// The text of a box with each line break as a carriage return and a line
// feed, as the lines of the rewritten text end.
QString textWithCrLf(const TextBox* box)
{
    // Turns "a\nb" into "a\r\nb". Each line feed gets a carriage return, so text that already held
    // CR LF would end up with two carriage returns.
    return box->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The drill state, the shared state and the recorders, which outlive the
// window; the window is opened and closed as the learner would.
struct Session : WindowFixture<RewriteWindow>
{
    // Kept here and not in the window, so that the sentence reached is still there when open() is
    // called again after a close.
    RewriteState state;

    // Must be set before open(), because the caption, title and instruction are chosen from it.
    // window() overrides it between these two steps.
    Session() { shared.exercise = Exercise::Story4; }
    // The body of a destructor runs before the members are destroyed, so the window goes while the
    // states and recorders it uses still exist. After a close that has already deleted the window,
    // the pointer is null and the delete does nothing.
    ~Session() { delete window; }

    // Returns false if the window does not become active in time; callers put it in QVERIFY.
    // Calling it again replaces the pointer, so the earlier window has to be closed first.
    bool open()
    {
        // The new window gets the same shared state, story state and recorders as the one before
        // it, which is what the tests of reopening depend on.
        window = new RewriteWindow(shared, state, rec.services);
        window->show();
        // Without an active window QApplication::focusWidget() would not name the focused box, and
        // the focus checks would fail for no fault of the window.
        return QTest::qWaitForWindowActive(window);
    }

    // Opened, in the first person if asked, and a run started and answered
    // right up to the sentence.
    bool openAt(bool firstPerson, int sentence)
    {
        // Stops before any click, so that the caller's QVERIFY reports the failed opening and not
        // a later mismatch.
        if (!open())
            return false;
        // Has to come before Command1: a running story hides Plus and keeps its variant even if
        // Plus is clicked.
        if (firstPerson)
            click("Plus");
        click("Command1");
        // Sentences count from 0, so the number of right answers is also the index reached:
        // openAt(true, 5) answers sentences 0 to 4 and leaves sentence 5 waiting. With 0 nothing
        // is typed.
        answerRight(sentence);
        return true;
    }

    // Types the answer on an English keyboard into the answer box and
    // presses Enter.
    void answer(const QString& text) const
    {
        // Does not empty the box first. A refused answer stays there, so a test that tries again
        // clears the box before it calls this.
        TextBox* text1 = box("Text1");
        text1->setFocus();
        // Enter follows only when typeKeys() reports success. An empty text has to count as
        // success, since the tests of an empty answer need that Enter.
        if (typeKeys(text1, text))
            QTest::keyClick(text1, Qt::Key_Return);
    }

    // The sentence Next checks, as the story tells it.
    const ToldSentence& told() const { return toldSentence(state.sentence, state.person); }

    // Types the expected answer of the current sentence.
    void answerRight() const { answer(told().answer); }
    // Reads the expected answer anew in each round, because accepting one moves state.sentence on:
    // from sentence 0, a count of 3 types answers 0, 1 and 2. Nothing is checked here; callers
    // compare the sentence or the messages afterwards.
    void answerRight(int count) const
    {
        for (int i = 0; i < count; ++i)
            answerRight();
    }

    // Pastes the text into a box, as the learner would with Ctrl+V.
    void paste(const char* name, const QString& text) const
    {
        // Goes round the key mapping of the answer box, so a test can bring in characters that no
        // key types. Existing text is not removed first; the paste lands at the caret or replaces
        // the selection.
        TextBox* target = box(name);
        target->setFocus();
        // The clipboard is shared by the whole application and keeps this text until the next
        // paste replaces it.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
};

} // namespace

// A slot with a _data partner runs once for each row, and each run makes its own Session, so no
// row depends on the sentence or variant that another one reached.
class TstRewriteWindow : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void layout_data();
    void layout();
    void looks_data();
    void looks();
    void window_data();
    void window();
    void accessibleNames_data();
    void accessibleNames();

    void completeRun_data();
    void completeRun();
    void variantAcrossRunsAndOpenings();
    void stateCarriesOverBetweenOpenings();
    void plusDuringRunKeepsVariant();
    void beforeStart_data();
    void beforeStart();

    void answers_data();
    void answers();
    void otherBoxesTakeAnything();

    void onlyTheAnswerBoxIsRemapped();
    void typedTextStaysInGrowingText();
    void caretToEndOnFocus();

    void solution_data();
    void solution();
    void otherGoodOrder_data();
    void otherGoodOrder();
    void completionCounts();
    void jumps_data();
    void jumps();
    void explanations_data();
    void explanations();
    void mistakeSelectedAfterTheRealBox();
};

// Places are given in twips, 1440 to the inch; at 96 dots to the inch 15 twips are one pixel, so
// 1215 by 495 is 81 by 33 pixels. The rows describe the window as opened, before Start or Plus.
void TstRewriteWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("hidden");
    // The caption goes into the row's name as an argument of "%s", so a percent sign in it could
    // not be read as a format. Controls count as shown unless the last argument says otherwise, as
    // it does for Image1 and Label5.
    const auto row = [](const char* name, const char* kind, int left, int top, int width,
                        int height, const QString& caption, qreal points, bool hidden = false) {
        QTest::addRow("%s", controlRowName(name, caption).constData())
            << QString::fromLatin1(name) << QString::fromLatin1(kind)
            << twipsRect(left, top, width, height) << caption << points << hidden;
    };
    // Neighbours in this row overlap by 15 twips: Command1 ends at 1215 and Command4 begins at
    // 1200. Text2, Text1 and Text3 overlap in the same way, so these numbers should not be evened
    // out.
    row("Command1", "QPushButton", 0, 0, 1215, 495, "&Start", 9.75);
    row("Command4", "QPushButton", 1200, 0, 1095, 495, "&Help", 9.75);
    row("Command3", "QPushButton", 2280, 0, 1095, 495, "&Exit", 9.75);
    row("Command8", "QPushButton", 3360, 0, 1215, 495, "So&lution", 9.75);
    row("Label4", "QLabel", 4680, 120, 1935, 375, "Go to exercise:", 12);
    row("Command5", "QPushButton", 7440, 0, 615, 495, "1&a", 13.5);
    row("Command6", "QPushButton", 8040, 0, 615, 495, "1&b", 13.5);
    row("Command7", "QPushButton", 8640, 0, 615, 495, "1&c", 13.5);
    row("Command10", "QPushButton", 7200, 480, 855, 495, "&1a-c", 13.5);
    row("Command11", "QPushButton", 8040, 480, 615, 495, "&2", 13.5);
    row("Command12", "QPushButton", 8640, 480, 615, 495, "&4", 13.5);
    // The blank at the end of the caption is part of the comparison. This is the wording for
    // Story4; window_data() has the one shown when no exercise is chosen.
    row("Label2", "QLabel", 240, 600, 6615, 375, "4. Rewrite the text. Use the modal \"akar\" ",
        12);
    row("Text4", "TextBox", 240, 960, 8775, 2295, "", 12);
    row("Label6", "QLabel", 840, 3480, 1215, 375, " +  akar", 13.5);
    // The phrase and the four text boxes are empty at the opening, even when the story's state
    // already stands at a later sentence.
    row("Label3", "QLabel", 2400, 3480, 3975, 375, "", 12);
    row("Text2", "TextBox", 0, 3960, 2175, 405, "", 12);
    row("Text1", "TextBox", 2160, 3960, 4215, 405, "", 12);
    row("Text3", "TextBox", 6360, 3960, 2775, 405, "", 12);
    // Hidden until Plus is pressed. Its 12 points are not compared, because layout() leaves the
    // font of this picture alone.
    row("Image1", "QLabel", 2160, 4440, 870, 885, "", 12, true);
    row("Command2", "QPushButton", 4080, 4440, 1215, 495, "&Next", 9.75);
    row("Label1", "QLabel", 3120, 4920, 5055, 615,
        "If you want to practise with an extended variant of the selected exercise, click the "
        "\"Plus\" button.",
        9.75);
    row("Plus", "QPushButton", 8160, 4920, 975, 495, "&Plus", 9.75);
    row("Command9", "QPushButton", 120, 5400, 855, 495, "Cha&r", 9.75);
    row("Label5", "QLabel", 960, 5505, 8175, 375, CharHint, 12, true);
}

void TstRewriteWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    Session session;
    QVERIFY(session.open());
    // Looked up by object name, so these names are part of what the tests hold fixed; a renamed
    // control fails at the next line.
    auto* control = session.window->client()->findChild<QWidget*>(name);
    QVERIFY(control);
    // inherits() also accepts a subclass. Passing it makes the casts at the end of the function
    // valid, as the table names no kind but QPushButton, QLabel and TextBox.
    QVERIFY(control->inherits(kind.toLatin1()));
    QTEST(control->geometry(), "place");
    // isHidden() tells whether the control itself was hidden, which does not depend on whether the
    // windows around it are on screen.
    QTEST(control->isHidden(), "hidden");
    // Holds for Next as well: it already judges an answer before Start, as beforeStart() shows.
    QVERIFY(control->isEnabled());
    // Image1 shows a picture and no text, so its font has no visible effect.
    if (name != QStringLiteral("Image1")) {
        QTEST(control->font().pointSizeF(), "points");
        QVERIFY(control->font().bold());
    }
    // The expected caption keeps its ampersand, because text() returns the access key's mark as
    // written: "&Start", not "Start".
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<TextBox*>(control)->text(), caption);
}

void TstRewriteWindow::looks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background"); // invalid: the window's teal shows through
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("border");
    // A default QColor is invalid and means "no colour of its own". As a text colour it makes
    // looks() skip the check; as a background it makes looks() require that the label is not
    // filled.
    const QColor none;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignHCenter;
    const int right = Qt::AlignRight;
    QTest::addRow("Label4 (Go to exercise:)") << "Label4" << white << none << centre << false;
    QTest::addRow("Label2 (instruction)") << "Label2" << white << none << left << false;
    // For the rows of text boxes the border column has no effect: looks() returns from its text
    // box branch before it compares frames.
    QTest::addRow("Text4 (rewritten text)")
        << "Text4" << black << QColor(192, 255, 192) << centre << false;
    QTest::addRow("Label6 (+ akar)") << "Label6" << QColor(192, 0, 0) << white << centre << true;
    QTest::addRow("Label3 (phrase)") << "Label3" << white << none << left << false;
    QTest::addRow("Text2 (lead-in)") << "Text2" << black << white << right << false;
    QTest::addRow("Text1 (answer)") << "Text1" << black << white << centre << false;
    QTest::addRow("Text3 (closing)") << "Text3" << black << white << left << false;
    // The picture has no text colour to compare, but its missing background, its alignment and its
    // frame are checked like those of the other labels.
    QTest::addRow("Image1 (first person)") << "Image1" << none << none << left << true;
    QTest::addRow("Label1 (Plus hint)")
        << "Label1" << QColor(255, 255, 192) << QColor(0, 0, 64) << centre << true;
    QTest::addRow("Label5 (Char hint)") << "Label5" << black << white << centre << true;
}

void TstRewriteWindow::looks()
{
    QFETCH(QString, name);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(int, alignment);
    QFETCH(bool, border);
    Session session;
    QVERIFY(session.open());
    auto* control = session.window->client()->findChild<QWidget*>(name);
    QVERIFY(control);
    // A text box paints with the Text and Base roles of the palette, a label with WindowText and
    // Window, hence the two branches. The alignment of a text box is held by its document and not
    // by the widget.
    if (auto* box = qobject_cast<TextBox*>(control)) {
        QCOMPARE(box->palette().color(QPalette::Text), text);
        QCOMPARE(box->palette().color(QPalette::Base), background);
        QCOMPARE(int(box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask),
                 alignment);
        return;
    }
    auto* label = qobject_cast<QLabel*>(control);
    QVERIFY(label);
    if (text.isValid())
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
    // With no colour expected it is not enough to skip the comparison: a label that filled itself
    // would cover the window's colour, so automatic filling must be off.
    if (background.isValid()) {
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), background);
    } else {
        QVERIFY(!label->autoFillBackground());
    }
    // The mask drops the vertical part: AlignLeft with AlignVCenter is 0x81, and 0x81 & 0x1f
    // leaves 0x01, which is AlignLeft.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    // Compares two truth values, so a row with false also fails if the label has a box frame.
    QCOMPARE(label->frameShape() == QFrame::Box, border);
}

void TstRewriteWindow::window_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("titleText");
    QTest::addColumn<QString>("instruction");
    QTest::addRow("exercise 4") << Exercise::Story4 << Title << Title
                                << "4. Rewrite the text. Use the modal \"akar\" ";
    // With no exercise the caption is just two blanks and the title loses its number. The
    // instruction differs in small ways too: two blanks after "4.", a full stop, and no blank at
    // the end.
    QTest::addRow("no exercise chosen") << Exercise::None << "  "
                                        << "  Zimbo! 9. lecke"
                                        << "4.  Rewrite the text. Use the modal \"akar\".";
}

void TstRewriteWindow::window()
{
    QFETCH(Exercise, exercise);
    Session session;
    // Replaces the Story4 that the Session's constructor set. It must come before open(), since
    // the window takes its texts from it.
    session.shared.exercise = exercise;
    QVERIFY(session.open());
    RewriteWindow* w = session.window;
    QCOMPARE(w->objectName(), QStringLiteral("h09d4"));
    QTEST(w->windowTitle(), "caption");
    // Read from the shared state and not from the window: opening leaves the title there, in a
    // form that depends on the exercise.
    QTEST(session.shared.titleText, "titleText");
    QTEST(session.label("Label2")->text(), "instruction");
    QCOMPARE(session.shared.wrongText, Wrong);

    QCOMPARE(w->client()->size(), QSize(615, 392));
    QCOMPARE(w->client()->palette().color(QPalette::Window), QColor(0, 128, 128));
    QVERIFY(w->client()->autoFillBackground());
    // Compared as images, since QPixmap offers no comparison of contents.
    QCOMPARE(w->windowIcon().pixmap(32).toImage(),
             QPixmap(QStringLiteral(":/pictures/phone.xpm")).toImage());
    QLabel* image1 = session.label("Image1");
    QCOMPARE(image1->pixmap().toImage(),
             QPixmap(QStringLiteral(":/pictures/person1.xpm")).toImage());
    QVERIFY(image1->hasScaledContents());

    // Enter in the answer box reaches Next because it is the default button. The loop checks every
    // push button of the client area, so that no second default can take that key.
    QPushButton* next = session.button("Command2");
    QVERIFY(next->isDefault());
    const auto buttons = w->client()->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        QCOMPARE(b->isDefault(), b == next);
    // Text3 takes no typing, while Text2 and Text4 do; later tests type and paste into those two
    // to show that this does not disturb the run.
    QVERIFY(session.box("Text3")->isReadOnly());
    QVERIFY(!session.box("Text4")->isReadOnly());
    QCOMPARE(session.box("Text4")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of difference is allowed because QRect::center() gives whole pixels: a rectangle
    // from 0 with a width of 800 has its centre at 399, not 400.
    const QPoint offset = w->frameGeometry().center() - screen.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, "the window is not centred");
}

void TstRewriteWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible");
    QTest::addRow("Text2 (lead-in)") << "Text2"
                                     << "Lead-in";
    QTest::addRow("Text1 (answer)") << "Text1"
                                    << "Answer";
    QTest::addRow("Text3 (closing)") << "Text3"
                                     << "Closing";
    QTest::addRow("Text4 (rewritten text)") << "Text4"
                                            << "Rewritten text";
    QTest::addRow("Image1 (first person)") << "Image1"
                                           << "First person";
    // The expected names are the captions without the ampersand, so "So&lution" is read as
    // "Solution" and "1&a" as "1a".
    const char* const buttons[][2] = {
        {"Command1", "Start"}, {"Command4", "Help"}, {"Command3", "Exit"}, {"Command8", "Solution"},
        {"Command5", "1a"},    {"Command6", "1b"},   {"Command7", "1c"},   {"Command10", "1a-c"},
        {"Command11", "2"},    {"Command12", "4"},   {"Command2", "Next"}, {"Plus", "Plus"},
        {"Command9", "Char"},
    };
    for (const auto& b : buttons)
        QTest::addRow("%s (%s)", b[0], b[1]) << b[0] << b[1];
    // No name may be set on the labels: Qt then gives assistive tools the label's own text, which
    // changes during a run in the case of Label3.
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
        QTest::addRow("%s", label) << label << "";
}

void TstRewriteWindow::accessibleNames()
{
    QFETCH(QString, name);
    Session session;
    QVERIFY(session.open());
    auto* control = session.window->client()->findChild<QWidget*>(name);
    QVERIFY(control);
    // Command1 shows why the fixed name must stay empty: its caption turns from "&Start" into
    // "Re&start" after a run, and the name read out has to follow.
    if (qobject_cast<QAbstractButton*>(control)) {
        // Named by its caption, which no fixed name may hide once it changes.
        QVERIFY(control->accessibleName().isEmpty());
        QTEST(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name),
              "accessible");
    } else {
        QTEST(control->accessibleName(), "accessible");
    }

    // The menu items are read as their captions without the access key.
    auto* options = session.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    QVERIFY(options);
    // Asks for the interface that a screen reader would use, not for the actions themselves, so
    // the number, order and spoken names of the items are checked together.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(options);
    QVERIFY(menu);
    QCOMPARE(menu->childCount(), 3);
    QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("OnTop"));
    QCOMPARE(menu->child(1)->text(QAccessible::Name), QStringLiteral("Speak"));
    QCOMPARE(menu->child(2)->text(QAccessible::Name), QStringLiteral("Listen"));
}

// The expected lines are written out in full rather than taken from the story's tables, so a wrong
// entry in those tables shows up here.
void TstRewriteWindow::completeRun_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("leadIn0");
    QTest::addColumn<QString>("closing10");
    QTest::addRow("third person")
        << false
        << QStringList{
               QStringLiteral("Ma reggel Edit korán akar felkelni.\r\n"),
               QStringLiteral(" Pontosan akar az irodába érkezni.\r\n"),
               QStringLiteral("Délelőtt három levelet akar írni.\r\n"),
               QStringLiteral("Délben le akar menni a büfébe.\r\n"),
               QStringLiteral(" Nem akar ebédelni,\r\n"),
               QStringLiteral("csak egy szendvicset akar enni,\r\n"),
               QStringLiteral("és egy kólát akar inni.\r\n"),
               QStringLiteral("Délután 5 óráig akar bent maradni az irodában.\r\n"),
               QStringLiteral("Azután haza akar menni.\r\n"),
               QStringLiteral("Este nem akar otthon maradni.\r\n"),
               QStringLiteral(" Telefonálni akar a barátnőjének.\r\n"),
               QStringLiteral(" Együtt akarnak moziba menni.\r\n"),
           }
        << "Ma reggel Edit" << "a barátnőjének.";
    // Edit's name disappears from the first lead-in, and the closing of sentence 10 changes its
    // ending. leadIn0 and closing10 check these two differences in the boxes as well as in the
    // finished lines.
    QTest::addRow("first person")
        << true
        << QStringList{
               QStringLiteral("Ma reggel korán akarok felkelni.\r\n"),
               QStringLiteral(" Pontosan akarok az irodába érkezni.\r\n"),
               QStringLiteral("Délelőtt három levelet akarok írni.\r\n"),
               QStringLiteral("Délben le akarok menni a büfébe.\r\n"),
               QStringLiteral(" Nem akarok ebédelni,\r\n"),
               QStringLiteral("csak egy szendvicset akarok enni,\r\n"),
               QStringLiteral("és egy kólát akarok inni.\r\n"),
               QStringLiteral("Délután 5 óráig akarok bent maradni az irodában.\r\n"),
               QStringLiteral("Azután haza akarok menni.\r\n"),
               QStringLiteral("Este nem akarok otthon maradni.\r\n"),
               QStringLiteral(" Telefonálni akarok a barátnőmnek.\r\n"),
               QStringLiteral(" Együtt akarunk moziba menni.\r\n"),
           }
        << "Ma reggel" << "a barátnőmnek.";
}

void TstRewriteWindow::completeRun()
{
    QFETCH(bool, plus);
    QFETCH(QStringList, lines);
    Session session;
    QVERIFY(session.open());
    TextBox* text1 = session.box("Text1");
    TextBox* text2 = session.box("Text2");
    TextBox* text3 = session.box("Text3");
    TextBox* text4 = session.box("Text4");
    QLabel* label3 = session.label("Label3");
    QPushButton* start = session.button("Command1");
    QPushButton* next = session.button("Command2");

    // Plus exchanges the hint and itself for the picture, already before the run starts.
    if (plus) {
        session.click("Plus");
        QVERIFY(session.label("Image1")->isVisible());
        QVERIFY(!session.label("Label1")->isVisible());
        QVERIFY(!session.button("Plus")->isVisible());
    }
    // After Start the picture or the hint stays according to the variant, but Plus is hidden in
    // both, so the variant cannot be changed halfway by a click of the mouse.
    session.click("Command1");
    QTEST(text2->text(), "leadIn0");
    QVERIFY(!start->isEnabled());
    QVERIFY(!session.button("Plus")->isVisible());
    QCOMPARE(session.label("Image1")->isVisible(), plus);
    QCOMPARE(session.label("Label1")->isVisible(), !plus);
    QCOMPARE(QApplication::focusWidget(), text1);

    // At the completion message the last line already stands and Next is gone.
    QString textAtMessage;
    // Starts as true so that the later check fails if the message never comes and the callback is
    // never run.
    bool nextAtMessage = true;
    // Runs while the message is being reported, and so catches the order of steps: the last line
    // must be added and Next switched off before the box appears, not after it closes.
    session.rec.dialogs.onMessage = [&](const RecordedMessage&) {
        textAtMessage = textWithCrLf(text4);
        nextAtMessage = next->isEnabled() || next->isDefault();
    };

    QStringList spoken;
    for (int i = 0; i < SentenceCount; ++i) {
        // Checked before each answer, so a sentence skipped or judged twice is found where it
        // happens and not at the end of the run.
        QCOMPARE(session.state.sentence, i);
        QCOMPARE(label3->text(), session.told().phrase);
        QCOMPARE(text2->text(), session.told().leadIn);
        // The closing box has a blank in front of the closing, which separates it from the answer
        // typed in the box to its left.
        QCOMPARE(text3->text(), QLatin1Char(' ') + session.told().closing);
        // The comparison above takes both sides from the story's data. This one uses a literal, at
        // a sentence where the two variants differ.
        if (i == 10) {
            QFETCH(QString, closing10);
            QCOMPARE(text3->text(), QLatin1Char(' ') + closing10);
        }
        session.answerRight();
        // The sentence just added is said as it reads: without the blank
        // before a sentence that has no lead-in, nor the line break.
        spoken.append(lines.at(i).trimmed());
        QCOMPARE(session.rec.speaker.said, spoken);
        // After the twelfth answer the text stands complete and the focus goes to Restart, so that
        // round is checked below the loop.
        if (i < 11) {
            QCOMPARE(textWithCrLf(text4), lines.mid(0, i + 1).join(QString()));
            QVERIFY(text1->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), text1);
        }
    }

    const QString all = lines.join(QString());
    QCOMPARE(session.messageTexts(), QStringList{DoneAtFirstTry});
    const RecordedMessage& done = session.rec.dialogs.messages.constFirst();
    QCOMPARE(done.icon, QMessageBox::Critical);
    QCOMPARE(done.title, Title);
    QCOMPARE(session.rec.bell.count, 1);
    // Holds the number of beeps counted when each message came. A single 1 means the one beep
    // sounded before the completion box and not after it.
    QCOMPARE(session.rec.dialogs.beepsAtMessage, QList<int>{1});
    QCOMPARE(textAtMessage, all);
    QVERIFY(!nextAtMessage);

    // Finished: the text stays, the boxes are cleared, Restart has the focus.
    QCOMPARE(textWithCrLf(text4), all);
    // Twelve line breaks make thirteen blocks, the last of them empty. Without the final break the
    // count would be 12.
    QCOMPARE(text4->document()->blockCount(), 13); // twelve lines, each with its break
    // Stays at the last valid index, 11 for twelve sentences, and does not move past the end;
    // told() can therefore still be called after the run.
    QCOMPARE(session.state.sentence, 11);
    QVERIFY(!next->isEnabled());
    // Disabling Next is not enough for this check: it must also give up being the default button,
    // which is what ties it to Enter.
    QVERIFY(!next->isDefault());
    QVERIFY(start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("Re&start"));
    QCOMPARE(QApplication::focusWidget(), start);
    QVERIFY(session.button("Plus")->isVisible());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(text2->text().isEmpty());
    QVERIFY(text3->text().isEmpty());
    QVERIFY(label3->text().isEmpty());

    // Enter in the answer box no longer presses Next.
    text1->setFocus();
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(session.rec.dialogs.messages.size(), 1);
    QCOMPARE(textWithCrLf(text4), all);
}

void TstRewriteWindow::variantAcrossRunsAndOpenings()
{
    Session session;
    QVERIFY(session.open());
    session.click("Plus");
    // The second pass begins from a finished run, so it checks what Restart has to undo: the full
    // text of Text4, and Next disabled and no longer the default button.
    for (int pass = 0; pass < 2; ++pass) {
        // The first run after Plus, then Restart: both first-person runs.
        session.click("Command1");
        QCOMPARE(session.state.person, StoryPerson::First);
        // A literal first-person phrase, "kelek" and not "kel", shows that the variant reached the
        // text and not just state.person.
        QCOMPARE(session.label("Label3")->text(), QStringLiteral("korán kelek fel"));
        QCOMPARE(session.box("Text2")->text(), QStringLiteral("Ma reggel"));
        QVERIFY(session.box("Text4")->text().isEmpty());
        QVERIFY(session.label("Image1")->isVisible());
        QVERIFY(!session.label("Label1")->isVisible());
        QVERIFY(session.button("Command2")->isDefault());
        QVERIFY(session.button("Command2")->isEnabled());
        session.answerRight(12);
        QCOMPARE(session.messageTexts(), QStringList{DoneAtFirstTry});
        // Lets the second pass expect exactly one message again instead of two.
        session.forgetMessages();
    }

    // Closing resets the variant; the next opening starts the third person.
    session.window->close();
    // The window is deleted by a later turn of the event loop. QTRY_VERIFY keeps that loop running
    // until the pointer has become null, which shows that the window is really gone.
    QTRY_VERIFY(!session.window);
    // Closing puts the person back but not the position: the sentence stays 11, and a reopened
    // window would judge that one until Start is pressed.
    QCOMPARE(session.state.person, StoryPerson::Third);
    QCOMPARE(session.state.sentence, 11);
    QVERIFY(session.open());
    QCOMPARE(session.button("Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(session.button("Plus")->isVisible());
    session.click("Command1");
    QCOMPARE(session.box("Text2")->text(), QStringLiteral("Ma reggel Edit"));
    QCOMPARE(session.label("Label3")->text(), QStringLiteral("korán kel fel"));
    QVERIFY(!session.label("Image1")->isVisible());
    QVERIFY(session.label("Label1")->isVisible());
    // Typed as a literal and not through told(), so the third person is proved by an answer that
    // the first-person story would refuse.
    session.answer(QStringLiteral("korán akar felkelni"));
    QCOMPARE(textWithCrLf(session.box("Text4")),
             QStringLiteral("Ma reggel Edit korán akar felkelni.\r\n"));
}

// A click of Plus that an assistive tool asked for before Start arrives
// after it, with Plus hidden: the run goes on in its own variant, and every
// right answer is still accepted.
void TstRewriteWindow::plusDuringRunKeepsVariant()
{
    Session session;
    QVERIFY(session.open());
    session.click("Command1");
    QVERIFY(!session.button("Plus")->isVisible());
    // QAbstractButton::click() works on a hidden button as long as it is enabled, which a click of
    // the mouse could not do. The window itself has to ignore it, or the answers expected would
    // change to the first person in mid-run.
    session.button("Plus")->click();
    QCOMPARE(session.state.person, StoryPerson::Third);
    QVERIFY(!session.label("Image1")->isVisible());
    session.answer(QStringLiteral("korán akar felkelni"));
    QCOMPARE(session.state.sentence, 1);
    QVERIFY(session.messageTexts().isEmpty());
}

void TstRewriteWindow::stateCarriesOverBetweenOpenings()
{
    Session session;
    QVERIFY(session.open());
    session.click("Command1");
    // Three right answers, to sentences 0, 1 and 2, leave the story waiting at sentence 3.
    session.answerRight(3);
    session.window->close();
    QCOMPARE(session.state.sentence, 3);

    // Before Start, Next already checks against the sentence reached.
    QVERIFY(session.open());
    QVERIFY(session.label("Label3")->text().isEmpty());
    QVERIFY(session.box("Text4")->text().isEmpty());
    // The unchanged verb of the phrase is a miss. Only the beginning of the message is compared
    // here; its explanation is the subject of explanations().
    session.answer(QStringLiteral("lemegy"));
    QCOMPARE(session.messageTexts().size(), 1);
    QVERIFY(session.messageTexts().constFirst().startsWith(Wrong));
    // The refused "lemegy" is still in the box, and the right answer would be typed next to it.
    session.box("Text1")->clear();
    session.answerRight();
    QCOMPARE(session.state.sentence, 4);
    // Only the sentence answered in this window appears. The three lines of the earlier window are
    // not brought back, although the position was.
    QCOMPARE(textWithCrLf(session.box("Text4")),
             QStringLiteral("Délben le akar menni a büfébe.\r\n"));
    QCOMPARE(session.label("Label3")->text(), QStringLiteral("nem ebédel"));
    session.window->close();

    // Start begins again at the first sentence.
    QVERIFY(session.open());
    // Start goes back to sentence 0 from the 4 that the state had reached, and so differs from
    // answering at once, which goes on from there.
    session.click("Command1");
    QCOMPARE(session.state.sentence, 0);
    QVERIFY(session.box("Text4")->text().isEmpty());
}

void TstRewriteWindow::beforeStart_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("sentence");   // that Next checks before Start
    QTest::addColumn<QString>("phrase"); // the right answer to it
    QTest::addColumn<QString>("line");   // that the right answer adds
    QTest::addColumn<QString>("next");   // the phrase shown after it
    QTest::addRow("first opening") << "first" << 0 << "korán akar felkelni"
                                   << "Ma reggel Edit korán akar felkelni.\r\n"
                                   << "pontosan érkezik az irodába";
    // Sentence 3 is reached by three right answers in an earlier window that is then closed. The
    // line and the next phrase show that the run goes on from there and not from the beginning.
    QTest::addRow("later opening, at the sentence reached") << "later" << 3 << "le akar menni"
                                                            << "Délben le akar menni a büfébe.\r\n"
                                                            << "nem ebédel";
    // Plus sets the person before any run, so even the answer judged before Start is the
    // first-person one.
    QTest::addRow("first opening, Plus pressed") << "plus" << 0 << "korán akarok felkelni"
                                                 << "Ma reggel korán akarok felkelni.\r\n"
                                                 << "pontosan érkezem az irodába";
}

// Before Start, Next already checks a sentence: Solution gives that one's
// answer, and a right answer to it begins a run at the next sentence, which
// the window shows, Start disabled and Plus hidden as after Start. What is
// shown, what Solution gives and what Next checks are one sentence.
void TstRewriteWindow::beforeStart()
{
    QFETCH(QString, opening);
    QFETCH(int, sentence);
    QFETCH(QString, phrase);
    Session session;
    if (opening == QLatin1String("later")) {
        QVERIFY(session.open());
        session.click("Command1");
        session.answerRight(3);
        session.window->close();
    }
    QVERIFY(session.open());
    if (opening == QLatin1String("plus"))
        session.click("Plus");
    session.forgetMessages();
    // Presses Solution and cuts the fixed words off the message, leaving the bare phrase to
    // compare or type. value(0) gives an empty string when no message came, so the comparison
    // fails without an out-of-range access.
    const auto solution = [&] {
        session.forgetMessages();
        session.click("Command8");
        return session.messageTexts().value(0).remove(QStringLiteral("The correct solution is: "));
    };

    QVERIFY(session.label("Label3")->text().isEmpty());
    // The phrase label is still empty at this point, yet Solution must already give the answer
    // that Next would accept.
    QCOMPARE(solution(), phrase);
    // Nothing typed is no answer, whatever the tables hold.
    session.forgetMessages();
    session.box("Text1")->clear();
    session.answer(QString());
    // An empty answer gets the plain message without an explanation, and the sentence does not
    // move.
    QCOMPARE(session.messageTexts(), QStringList{Wrong});
    QCOMPARE(session.state.sentence, sentence);

    session.answer(phrase);
    // In the first row this goes from 0 to 1 and the end of the test reaches 2; in the later
    // opening it goes from 3 to 4 and then to 5.
    QCOMPARE(session.state.sentence, sentence + 1);
    QTEST(textWithCrLf(session.box("Text4")), "line");
    QTEST(session.label("Label3")->text(), "next");
    QVERIFY(!session.button("Command1")->isEnabled());
    QVERIFY(!session.button("Plus")->isVisible());
    // Solution gives the answer of the sentence shown, which Next accepts.
    const QString shownAnswer = solution();
    // The expected answer is looked up by number, independently of what the window shows, so
    // phrase, solution and judgement cannot all be off by one together.
    QCOMPARE(shownAnswer, toldSentence(sentence + 1, session.state.person).answer);
    session.forgetMessages();
    session.answer(shownAnswer);
    // No message at all: the answer that Solution gives already has its capital where one is
    // needed, so not even the capital warning appears.
    QCOMPARE(session.messageTexts(), QStringList());
    QCOMPARE(session.state.sentence, sentence + 2);
}

void TstRewriteWindow::answers_data()
{
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    // In the order in which one Enter brings them up. A capital warning may be followed by a
    // wrong-answer message or by the completion.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("box"); // the answer box at the first message
    QTest::addColumn<bool>("accepted");
    const bool typed = false;
    const bool pasted = true;
    const QStringList none;
    const QStringList wrong{Wrong};
    const QStringList capital{Capital};

    // The first letter is put right in the box, the warning is shown, and the mended answer is
    // then judged by the same Enter. That is why a row with a message can still be accepted.
    QTest::addRow("capital step at 1") << 1 << "pontosan akar az irodába érkezni" << typed
                                       << capital << "Pontosan akar az irodába érkezni" << true;
    QTest::addRow("capital step at 4")
        << 4 << "nem akar ebédelni" << typed << capital << "Nem akar ebédelni" << true;
    QTest::addRow("capital step at 10")
        << 10 << "telefonálni akar" << typed << capital << "Telefonálni akar" << true;
    // At the last sentence the warning comes first and the completion after it. The correction
    // does not count as a miss: the run is still 12 of 12.
    QTest::addRow("capital step at 11")
        << 11 << "együtt akarnak moziba menni" << typed << QStringList{Capital, DoneAtFirstTry}
        << "Együtt akarnak moziba menni" << true;
    QTest::addRow("capital typed at 1")
        << 1 << "Pontosan akar az irodába érkezni" << typed << none << "" << true;
    // The capital does not end the judgement: "Telefonálni akarok" is judged next and refused. The
    // box column holds the text at the first message, when the letter has already been changed.
    QTest::addRow("capital step then wrong")
        << 10 << "telefonálni akarok" << typed
        << QStringList{Capital,
                       explained("“akarok” is the form of akar for I (1st person), but the verb "
                                 "of the phrase, “telefonál”, is the form for he or she (3rd "
                                 "person): akar takes the person of the phrase's verb.")}
        << "Telefonálni akarok" << false;
    // Sentence 0 follows the lead-in "Ma reggel Edit", so a capital is a mistake here, and it is
    // explained rather than corrected.
    QTest::addRow("capital at 0 is wrong")
        << 0 << "Korán akar felkelni" << typed
        << QStringList{explained("The word has no capital letter here: write K as a small letter.")}
        << "Korán akar felkelni" << false;
    QTest::addRow("small letter at 2 needs no capital")
        << 2 << "három levelet akar írni" << typed << none << "" << true;
    // Runs of blanks shrink to one and those at the ends do not count, so this equals "korán akar
    // felkelni" and is accepted without a message.
    QTest::addRow("blanks tidied at 0")
        << 0 << "  korán    akar  felkelni   " << typed << none << "" << true;
    // In the box each run of blanks becomes a single one, but the first and last are not removed:
    // " korán akar felkel " keeps one at either end.
    QTest::addRow("blanks tidied in a wrong answer")
        << 0 << "  korán   akar  felkel  " << typed
        << QStringList{explained("After akar the verb stands in the infinitive, with -ni: "
                                 "“felkel” is not the infinitive.")}
        << " korán akar felkel " << false;
    // Here the box is also trimmed at the ends. The first letter has to be found behind the
    // leading blanks before it can be made a capital.
    QTest::addRow("blanks tidied and trimmed at 1")
        << 1 << "   pontosan  akar az   irodába érkezni  " << typed << capital
        << "Pontosan akar az irodába érkezni" << true;
    QTest::addRow("without accents")
        << 0 << "koran akar felkelni" << typed
        << QStringList{explained(
               "Here the word has á, not a: in Hungarian they are different letters.")}
        << "koran akar felkelni" << false;
    // With no first letter there is nothing to make a capital, so just the plain message comes,
    // although sentence 4 needs one.
    QTest::addRow("empty at 4") << 4 << "" << typed << wrong << "" << false;
    QTest::addRow("only blanks at 4") << 4 << "     " << typed << wrong << "" << false;

    // Pasted, including what no key of the learner's keyboard types.
    QTest::addRow("decomposed accents")
        << 0 << "kora\u0301n akar felkelni" << pasted << none << "" << true;
    // The accents stay decomposed in the box: the capital step changes the first letter alone, and
    // the comparison with the story still treats a + U+0301 as á.
    QTest::addRow("decomposed accents at 1")
        << 1 << "pontosan akar az iroda\u0301ba e\u0301rkezni" << pasted << capital
        << "Pontosan akar az iroda\u0301ba e\u0301rkezni" << true;
    // The accent belongs to the second letter here, so N is made a capital first, and the é is
    // then reported as a mistake of its own.
    QTest::addRow("decomposed small first letter at 4")
        << 4 << "ne\u0301m akar ebe\u0301delni" << pasted
        << QStringList{Capital,
                       explained(
                           "Here the word has e, not é: in Hungarian they are different letters.")}
        << "Ne\u0301m akar ebe\u0301delni" << false;
    // A tab is not tidied like a blank. The answer is refused, with no explanation, and the tab
    // stays in the box; the line break and the control character below fare the same.
    QTest::addRow("tab") << 0 << "korán\takar felkelni" << pasted << wrong << "korán\takar felkelni"
                         << false;
    QTest::addRow("line break") << 0 << "korán akar\nfelkelni" << pasted << wrong
                                << "korán akar\nfelkelni" << false;
    QTest::addRow("control character") << 0 << "korán akar fel\u0007kelni" << pasted << wrong
                                       << "korán akar fel\u0007kelni" << false;
    QTest::addRow("letter outside Hungarian")
        << 0 << "kor\u00e3n akar felkelni" << pasted
        << QStringList{explained("Here the word has á, not ã: in Hungarian they are different "
                                 "letters.")}
        << "kor\u00e3n akar felkelni" << false;
    // U+10428 takes two UTF-16 units and its capital is U+10400. The step must change the pair as
    // one letter; handling the first unit alone would leave it unchanged or broken.
    QTest::addRow("capital outside the BMP")
        << 1 << "\U00010428" << pasted
        << QStringList{Capital,
                       explained("A form of akar (want) is missing: the story is rewritten with "
                                 "akar and the verb in the infinitive.")}
        << "\U00010400" << false;
    // 200000 blanks behind a right answer are dropped like two would be. Rows of this length also
    // show that tidying and judging finish with very long text.
    QTest::addRow("very long, right")
        << 0 << "korán akar felkelni" + QString(200000, u' ') << pasted << none << "" << true;
    // The capital step still works on the first letter of the long text, but no explanation is
    // given for it: the second message is the plain one.
    QTest::addRow("very long, wrong")
        << 4 << "nem" + QString(200000, u'x') << pasted << QStringList{Capital, Wrong}
        << "Nem" + QString(200000, u'x') << false;
    QTest::addRow("very long blanks at 1")
        << 1 << QString(200000, u' ') << pasted << wrong << "" << false;
}

void TstRewriteWindow::answers()
{
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QStringList, messages);
    QFETCH(QString, box);
    QFETCH(bool, accepted);
    Session session;
    QVERIFY(session.open());
    session.click("Command1");
    session.answerRight(sentence);
    // Reaching the sentence must not have brought up a message, because the lists compared below
    // count from the first one.
    QVERIFY(session.messageTexts().isEmpty());
    const QString before = textWithCrLf(session.box("Text4"));
    TextBox* text1 = session.box("Text1");

    QStringList boxes;
    // Notes the box at the moment of each message, since an accepted answer has emptied it by the
    // time Enter returns. Title and icon are checked here for the same reason: for each message as
    // it comes.
    session.rec.dialogs.onMessage = [&](const RecordedMessage& m) {
        boxes.append(text1->text());
        QCOMPARE(m.title, Title);
        QCOMPARE(m.icon, m.text.startsWith(Done) ? QMessageBox::Critical : QMessageBox::Warning);
    };
    if (pasted) {
        session.paste("Text1", typed);
        // Makes sure the paste itself changed nothing, so that differences found after Enter come
        // from the judging.
        QCOMPARE(text1->text(), typed);
        QTest::keyClick(text1, Qt::Key_Return);
    } else {
        session.answer(typed);
    }

    QCOMPARE(session.messageTexts(), messages);
    // A beep before the capital warning and before the wrong-answer message.
    QList<int> beeps;
    // Builds 1, 2, … up to the number of messages: each has exactly one new beep before it. For
    // the capital step at 11 the expected list is 1, 2.
    for (int i = 0; i < messages.size(); ++i)
        beeps.append(i + 1);
    QCOMPARE(session.rec.dialogs.beepsAtMessage, beeps);
    if (!messages.isEmpty())
        QCOMPARE(boxes.constFirst(), box);

    // Fetched by the row's number and not through told(), which after an accepted answer already
    // gives the next sentence.
    const ToldSentence& told = toldSentence(sentence, StoryPerson::Third);
    if (accepted) {
        const QString line = rewrittenLine(told);
        QCOMPARE(textWithCrLf(session.box("Text4")), before + line);
        // At the last sentence the index has nowhere to go: qMin(11 + 1, 11) is 11, while sentence
        // 4 gives 5.
        QCOMPARE(session.state.sentence, qMin(sentence + 1, 11));
        QVERIFY(text1->text().isEmpty());
    } else {
        QCOMPARE(session.state.sentence, sentence);
        QCOMPARE(textWithCrLf(session.box("Text4")), before);
        // Where a mistake's letters are selected, the box holds one code per
        // accented letter from then on.
        QCOMPARE(text1->text().normalized(QString::NormalizationForm_C),
                 box.normalized(QString::NormalizationForm_C));
        // The phrase of the same sentence stays on display, so the learner can try again.
        QCOMPARE(session.label("Label3")->text(), told.phrase);
    }
}

void TstRewriteWindow::otherBoxesTakeAnything()
{
    Session session;
    QVERIFY(session.open());
    session.click("Command1");
    // Mixes a control character, a tab, a no-break space and a combining accent with 100000
    // letters. None of it may be taken for part of the answer.
    const QString junk = QStringLiteral("\u0007\t\u00a0 \u0416\u0301") + QString(100000, u'q');
    session.paste("Text2", junk);
    session.paste("Text4", junk);
    // Only Text1 is judged: the answer is accepted although the lead-in box and the growing text
    // hold the junk.
    session.answerRight();
    QVERIFY(session.messageTexts().isEmpty());
    QCOMPARE(session.state.sentence, 1);
    // The lead-in box shows the next lead-in; the growing text keeps the paste.
    QVERIFY(session.box("Text2")->text().isEmpty());
    QVERIFY(session.box("Text4")->text().startsWith(QStringLiteral("\u0007\t")));
    // The line is added directly behind the paste, with no break between them: the last q is
    // followed at once by "Ma reggel".
    QVERIFY(textWithCrLf(session.box("Text4"))
                .endsWith(QString(100000, u'q') + "Ma reggel Edit korán akar felkelni.\r\n"));
}

void TstRewriteWindow::onlyTheAnswerBoxIsRemapped()
{
    Session session;
    QVERIFY(session.open());
    // The two strings correspond position by position: ' gives á, ; gives é, [ gives ő, and with
    // Shift { gives Ő. The x at the end stands for keys that keep their own letter.
    const QString keys = QStringLiteral("';`=0[]-\\\":~+){}_|x");
    const QString letters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰx");
    // Text3 is left out because it is read-only and would take none of these keys.
    for (const char* name : {"Text1", "Text2", "Text4"}) {
        TextBox* box = session.box(name);
        box->setFocus();
        QTest::keyClicks(box, keys);
        // A dead key or an input method commits the character instead.
        QInputMethodEvent commit;
        // The [ arrives here without a key press and must still become ő in the answer box. The
        // mapping therefore has to cover committed text too, not just key events.
        commit.setCommitString(QStringLiteral("["));
        QApplication::sendEvent(box, &commit);
        const bool remapped = QByteArray(name) == "Text1";
        QCOMPARE(box->text(),
                 remapped ? letters + QStringLiteral("ő") : keys + QStringLiteral("["));
    }
}

void TstRewriteWindow::typedTextStaysInGrowingText()
{
    Session session;
    QVERIFY(session.open());
    session.click("Command1");
    TextBox* text4 = session.box("Text4");
    session.answerRight();
    text4->setFocus();
    // Goes in at the caret, which the line just added has left at the end of the text, so the word
    // begins a new line.
    QTest::keyClicks(text4, QStringLiteral("Hello"));
    // Ten more answers reach sentence 11 without finishing the run. The first of them lands behind
    // "Hello", separated by the blank with which that line itself begins.
    session.answerRight(10);
    QVERIFY(textWithCrLf(text4).startsWith(QStringLiteral(
        "Ma reggel Edit korán akar felkelni.\r\nHello Pontosan akar az irodába érkezni.\r\n")));

    // Each appended line leaves the caret at the end and the newest line in view.
    QCOMPARE(text4->textCursor().position(), text4->document()->characterCount() - 1);
    QVERIFY(text4->verticalScrollBar()->value() > 0);
    QVERIFY(text4->viewport()->rect().contains(text4->cursorRect()));
    // The text ends with a line break, so the last block is empty and the newest line is in the
    // one before it.
    const QTextBlock newest = text4->document()->lastBlock().previous();
    QCOMPARE(newest.text(), QStringLiteral(" Telefonálni akar a barátnőjének."));
}

void TstRewriteWindow::caretToEndOnFocus()
{
    Session session;
    QVERIFY(session.open());
    session.click("Command1");
    TextBox* text1 = session.box("Text1");
    TextBox* text2 = session.box("Text2");
    TextBox* text4 = session.box("Text4");
    // Typed as plain keys: the apostrophe becomes á, so the box holds "korán", five characters,
    // the position expected below.
    QTest::keyClicks(text1, QStringLiteral("kor'n"));
    // Puts each caret at the start, so that the later positions can come from the focus change
    // alone.
    for (TextBox* box : {text1, text2, text4})
        box->setTextCursor(QTextCursor(box->document()));

    text2->setFocus(Qt::TabFocusReason);
    QCOMPARE(text2->textCursor().position(), int(text2->text().size()));
    text1->setFocus(Qt::TabFocusReason);
    QCOMPARE(text1->textCursor().position(), 5);
    // The focus must place the caret and not select the text, or the next key would replace the
    // whole answer.
    QVERIFY(!text1->textCursor().hasSelection());
    // The growing text follows its end on changes, not on focus.
    text4->setText(QStringLiteral("abc"));
    // Needed after setText(), which counts as a change and may move the caret. From position 0 the
    // focus alone must not move it.
    text4->setTextCursor(QTextCursor(text4->document()));
    text4->setFocus(Qt::TabFocusReason);
    QCOMPARE(text4->textCursor().position(), 0);
}

void TstRewriteWindow::solution_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    const QString nothingToShow =
        QStringLiteral("There is no solution to show yet. Click the \"Restart\" button first.");
    QTest::addRow("after Plus, the first time") << "plus"
                                                << "The correct solution is: korán akarok felkelni";
    // Sentence 3, after three right answers: the solution is for the sentence on display, not for
    // the first one.
    QTest::addRow("during a run") << "sentence 3"
                                  << "The correct solution is: le akar menni";
    // Once the story is complete no phrase is on display: nothing to show.
    QTest::addRow("after a third-person run") << "third done" << nothingToShow;
    QTest::addRow("after a first-person run") << "first done" << nothingToShow;
}

void TstRewriteWindow::solution()
{
    QFETCH(QString, situation);
    Session session;
    QVERIFY(session.open());
    if (situation == QLatin1String("plus") || situation == QLatin1String("first done"))
        session.click("Plus");
    if (situation != QLatin1String("fresh") && situation != QLatin1String("plus")) {
        session.click("Command1");
        // "sentence 3" stops in the middle of the story; the two "done" situations answer all
        // twelve and bring up the completion, which is forgotten below.
        session.answerRight(situation == QLatin1String("sentence 3") ? 3 : 12);
    }
    session.forgetMessages();
    const int idx = session.state.sentence;
    TextBox* text1 = session.box("Text1");
    // Stands for an answer half typed: looking at the solution must keep the focus on this box,
    // with the caret behind its third letter.
    text1->setText(QStringLiteral("abc"));
    session.click("Command8");
    QTEST(session.messageTexts().value(0), "message");
    QCOMPARE(session.messageTexts().size(), 1);
    QCOMPARE(session.rec.dialogs.messages.constFirst().icon, QMessageBox::Information);
    QCOMPARE(session.rec.dialogs.messages.constFirst().title, Title);
    // Solution makes no sound. A finished run has already rung once, so the check also relies on
    // forgetMessages() having set the count back to zero.
    QCOMPARE(session.rec.bell.count, 0);
    QCOMPARE(session.state.sentence, idx);
    QCOMPARE(QApplication::focusWidget(), text1);
    QCOMPARE(text1->textCursor().position(), 3);
}

void TstRewriteWindow::otherGoodOrder_data()
{
    QTest::addColumn<bool>("firstPerson");
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("story"); // the story's own phrase
    QTest::addRow("korán fel akar kelni") << false << 0 << "korán fel akar kelni"
                                          << "korán akar felkelni";
    // Typed with a small p, so two messages are due: first the capital warning, then the note that
    // this order is good as well.
    QTest::addRow("the place after the infinitive, the capital step first")
        << true << 1 << "pontosan akarok érkezni az irodába"
        << "Pontosan akarok az irodába érkezni";
    QTest::addRow("the last sentence") << false << 11 << "Együtt moziba akarnak menni"
                                       << "Együtt akarnak moziba menni";
}

// Another order that is good Hungarian is taken as right: a short box says
// so and gives the story's phrase, the rewritten text keeps the story's
// phrase, and the story goes on as after a right answer (after the last
// sentence, with the completion).
void TstRewriteWindow::otherGoodOrder()
{
    QFETCH(bool, firstPerson);
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    QFETCH(QString, story);
    Session session;
    QVERIFY(session.openAt(firstPerson, sentence));
    // Taken before the answer is given: told() would name the next sentence afterwards, while the
    // line to compare belongs to this one.
    const ToldSentence& told = session.told();
    const QString before = textWithCrLf(session.box("Text4"));
    session.forgetMessages();

    session.answer(typed);
    const QString alsoGood = QStringLiteral("Also good Hungarian. The story says: ") + story;
    QStringList expected = {alsoGood};
    // Puts the messages in the order of the steps: the capital first, then the note, then the
    // completion. The second row expects the capital and the note; the third, typed with its
    // capital, expects the note and the completion.
    if (told.beginsSentence() && typed.at(0).isLower())
        expected.prepend(Capital);
    if (sentence == SentenceCount - 1)
        expected.append(DoneAtFirstTry);
    QCOMPARE(session.messageTexts(), expected);
    // Its place in the list depends on the row: second when a capital warning comes before it,
    // first otherwise.
    const RecordedMessage& box = session.rec.dialogs.messages.at(expected.indexOf(alsoGood));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, Title);
    // The line is built from the story's own words: for "korán fel akar kelni" the text gets
    // "korán akar felkelni".
    QCOMPARE(textWithCrLf(session.box("Text4")), before + rewrittenLine(told));
    QVERIFY(session.box("Text1")->text().isEmpty());
    // The completion counts it as right at the first try.
    if (sentence == SentenceCount - 1) {
        QCOMPARE(QApplication::focusWidget(), session.button("Command1"));
        return;
    }
    QCOMPARE(session.state.sentence, sentence + 1);
    QCOMPARE(session.label("Label3")->text(), session.told().phrase);
    QCOMPARE(QApplication::focusWidget(), session.box("Text1"));
}

// The completion box counts the sentences right at the first try and the
// kinds of the run's mistakes: a look at Solution is no miss, a miss of no
// kind is one, and a kind met twice is counted twice.
void TstRewriteWindow::completionCounts()
{
    Session session;
    QVERIFY(session.open());
    session.click("Command1");
    // Each answer typed into an emptied box, as the learner would after a miss.
    const auto type = [&session](const QString& text) {
        session.box("Text1")->clear();
        session.answer(text);
    };
    const auto right = [&](int count) {
        for (int i = 0; i < count; ++i)
            type(session.told().answer);
    };
    // Both misses belong to sentence 0 and to the kind "akar missing". They take one sentence off
    // the count of first tries but add two to the mistakes.
    type(QStringLiteral("korán felkelni"));
    type(QStringLiteral("korán felkelni"));
    right(3);
    // At sentence 3, after the right answers to 0, 1 and 2: a letter is missing in "meni", the
    // second kind in the final message.
    type(QStringLiteral("le akar meni"));
    right(1);
    // At sentence 4. The right answers that follow still count as first tries, so looking at the
    // solution costs nothing in the total.
    session.click("Command8");
    right(2);
    // At sentence 6: a miss that fits no kind. It lowers the first tries but appears nowhere in
    // the list of mistakes.
    type(QStringLiteral("egy kólát akar inni egy kólát akar inni"));
    right(6);
    QCOMPARE(session.state.sentence, 11);
    // Sentences 0, 3 and 6 were missed, so 12 - 3 = 9. The last message is the one to look at,
    // since the misses and the solution brought up others before it.
    QCOMPARE(session.messageTexts().constLast(),
             Done + QStringLiteral("\r\n\r\nRight at the first try: 9 of 12. Your mistakes: akar "
                                   "missing: 2, a letter missing, too many or changed: 1."));
}

void TstRewriteWindow::jumps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("jumps");
    for (const char* name :
         {"Command3", "Command5", "Command6", "Command7", "Command10", "Command11"})
        QTest::addRow("%s", name) << name << true;
    // Command12 leads to exercise 4, which is the one already open, so it asks for no jump.
    QTest::addRow("Command12") << "Command12" << false;
}

void TstRewriteWindow::jumps()
{
    QFETCH(QString, name);
    QFETCH(bool, jumps);
    Session session;
    QVERIFY(session.open());
    // Nothing else is connected to the signal in this test, so what remains after the click is the
    // work of the button alone.
    QSignalSpy spy(session.window.data(), &RewriteWindow::jump);
    session.click(name.toLatin1().constData());
    QCOMPARE(spy.size(), jumps ? 1 : 0);
    if (jumps)
        QCOMPARE(spy.constFirst().constFirst().toString(), name);
    // The navigation closes the window; pressing the button alone does not.
    QVERIFY(session.window && session.window->isVisible());
    // The window announces the jump but does not itself change the exercise; that is left to
    // whoever receives the signal.
    QCOMPARE(session.shared.exercise, Exercise::Story4);
    QVERIFY(session.messageTexts().isEmpty());
}

void TstRewriteWindow::explanations_data()
{
    QTest::addColumn<bool>("firstPerson");
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The answer box after the message: the selection in brackets, or a bar
    // where the caret stands.
    QTest::addColumn<QString>("selected");
    // What the learner types next ("\b" for Backspace), after which the
    // answer is right; empty where no keys mend it.
    QTest::addColumn<QString>("mend");

    // Nothing can be selected for a word that is missing, so the caret stands where it belongs.
    // Typing "akar " there, with its blank, gives "korán akar felkelni".
    QTest::addRow("akar missing")
        << false << 0 << "korán felkelni"
        << explained("A form of akar (want) is missing: the story is rewritten with akar and "
                     "the verb in the infinitive.")
        << "korán |felkelni"
        << "akar ";
    QTest::addRow("akarok in the third-person story")
        << false << 2 << "három levelet akarok írni"
        << explained("“akarok” is the form of akar for I (1st person), but the verb of the "
                     "phrase, “ír”, is the form for he or she (3rd person): akar takes the person "
                     "of the phrase's verb.")
        << "három levelet [akarok] írni"
        << "akar";
    QTest::addRow("akar in the first-person story")
        << true << 0 << "korán akar felkelni"
        << explained("“akar” is the form of akar for he or she (3rd person), but the verb of "
                     "the phrase, “kelek fel”, is the form for I (1st person): akar takes the "
                     "person of the phrase's verb.")
        << "korán [akar] felkelni"
        << "akarok";
    QTest::addRow("akar felkel")
        << false << 0 << "korán akar felkel"
        << explained("After akar the verb stands in the infinitive, with -ni: “felkel” is not "
                     "the infinitive.")
        << "korán akar [felkel]"
        << "felkelni";
    // Two mistakes are explained in one message, but there is one place to mark, the gap for akar.
    // Typing there would leave "eszem" wrong, so no keys are given to mend it.
    QTest::addRow("the phrase as shown")
        << true << 5 << "egy szendvicset eszem"
        << explained("A form of akar (want) is missing: the story is rewritten with akar and "
                     "the verb in the infinitive. After akar the verb stands in the infinitive, "
                     "with -ni: “eszem” is not the infinitive.")
        << "egy szendvicset| eszem"
        << "";
    // Only the letters that differ are selected: n in place of sz turns "iszni" into "inni".
    QTest::addRow("irregular infinitive made by the rule")
        << false << 6 << "egy kólát akar iszni"
        << explained("iszik is irregular: its infinitive is not made by the rule, and the sz of "
                     "its stem changes.")
        << "egy kólát akar i[sz]ni"
        << "n";
    QTest::addRow("another order")
        << false << 9 << "nem akar maradni otthon"
        << explained("The words are right, but the story asks for them in its own order; "
                     "another order can be good Hungarian too. Look at “maradni”.")
        << "nem akar [maradni] otthon"
        << "";
    // The missing word comes first, so the caret stands at the very beginning and "haza " is typed
    // in front of "akar".
    QTest::addRow("the prefix missing")
        << false << 8 << "akar menni"
        << explained("“haza” of “hazamegy” is missing here: before akar, it stands on its own.")
        << "|akar menni"
        << "haza ";
    // Backspace removes "ma" but leaves the blanks on both sides of it. The answer is right all
    // the same, because runs of blanks are tidied before judging.
    QTest::addRow("a word too many")
        << true << 9 << "nem akarok ma otthon maradni"
        << explained("“ma” is a word too many: the rewritten phrase has no such word.")
        << "nem akarok [ma] otthon maradni"
        << "\b";
    // Two explanations again, and the selection covers the words of the closing but not the full
    // stop. Deleting the selection would leave the second mistake in place.
    QTest::addRow("the closing typed too")
        << false << 3 << "le akar menni a büfébe."
        << explained("“a büfébe” is already in the closing after the gap: type only the "
                     "rewritten phrase. The closing after the gap gives the sentence its "
                     "punctuation: leave out the “.”.")
        << "le akar menni [a büfébe]."
        << "";
    QTest::addRow("full stop")
        << false << 6 << "egy kólát akar inni."
        << explained("The closing after the gap gives the sentence its punctuation: leave out "
                     "the “.”.")
        << "egy kólát akar inni[.]"
        << "\b";
    QTest::addRow("capital")
        << false << 0 << "Korán akar felkelni"
        << explained("The word has no capital letter here: write K as a small letter.")
        << "[K]orán akar felkelni"
        << "k";
    // A single vowel is marked inside a longer word: "óraig" becomes "óráig", and the rest of the
    // answer stays as typed.
    QTest::addRow("short vowel")
        << true << 7 << "5 óraig akarok bent maradni"
        << explained("Here the word has á, not a: in Hungarian they are different letters.")
        << "5 ór[a]ig akarok bent maradni"
        << "á";
    QTest::addRow("a letter too many")
        << false << 0 << "korán akar felkelnii"
        << explained("“felkelnii” is “felkelni” with a letter too many.")
        << "korán akar felkelni[i]"
        << "\b";
    // A letter is missing inside a word, so the caret goes between men and i, where one n makes
    // "menni".
    QTest::addRow("le akar meni") << false << 3 << "le akar meni"
                                  << explained("“meni” is “menni” with a letter missing.")
                                  << "le akar men|i"
                                  << "n";
    QTest::addRow("the prefix joined to the infinitive")
        << true << 8 << "akarok hazamenni"
        << explained("In a plain sentence the prefix “haza” stands on its own before akar, and "
                     "the infinitive “menni” after it.")
        << "akarok [hazamenni]"
        << "";
    // The right phrase typed twice fits none of the kinds. The message has no second paragraph,
    // nothing is selected, and the caret stays at the end.
    QTest::addRow("no kind: today's message alone")
        << false << 0 << "korán akar felkelni korán akar felkelni" << Wrong
        << "korán akar felkelni korán akar felkelni|"
        << "";
}

// The wrong-answer message explains the mistake below today's text; when it
// closes, the letters it concerns are selected in the answer box, and what
// the learner types there mends the answer.
void TstRewriteWindow::explanations()
{
    QFETCH(bool, firstPerson);
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, selected);
    QFETCH(QString, mend);
    Session session;
    // Brings the story to the row's sentence in the row's variant, since the same words can be
    // right in one person and a mistake in the other.
    QVERIFY(session.openAt(firstPerson, sentence));
    TextBox* text1 = session.box("Text1");

    session.answer(typed);
    QCOMPARE(session.messageTexts(), QStringList{message});
    QCOMPARE(session.rec.dialogs.beepsAtMessage, QList<int>{1});
    QCOMPARE(QApplication::focusWidget(), text1);
    const QTextCursor cursor = text1->textCursor();
    const QString text = text1->text();
    // Writes the state of the box as one string, so that text and selection are compared together:
    // "felkel" selected gives "korán akar [felkel]", and a caret without a selection gives
    // "men|i".
    const QString shown = cursor.hasSelection()
                              ? text.left(cursor.selectionStart()) + u'[' + cursor.selectedText() +
                                    u']' + text.mid(cursor.selectionEnd())
                              : text.left(cursor.position()) + u'|' + text.mid(cursor.position());
    QCOMPARE(shown, selected);

    if (mend.isEmpty())
        return;
    // Each \b is a cut between two parts, and Backspace is pressed at each cut: "\b" alone gives
    // two empty parts and one Backspace, while "akar " gives one part and none.
    const QStringList parts = mend.split(u'\b');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            QTest::keyClick(text1, Qt::Key_Backspace);
        // Typed without touching the caret or clearing the box, so the keys land exactly on the
        // selection or caret that the window left there.
        QVERIFY(typeKeys(text1, parts.at(i)));
    }
    QTest::keyClick(text1, Qt::Key_Return);
    // Still the one message from the miss: the mended answer was accepted without another box.
    QCOMPARE(session.messageTexts().size(), 1);
    QCOMPARE(session.state.sentence, sentence + 1);
}

// The other tests record messages without opening a box, so they cannot show whether the selection
// survives the change of focus. This one uses real boxes and closes them through a helper.
void TstRewriteWindow::mistakeSelectedAfterTheRealBox()
{
    SharedState shared;
    shared.exercise = Exercise::Story4;
    RewriteState state;
    Dialogs dialogs;
    BellRecorder bell;
    ScriptedRandom random;
    SpeakerRecorder speaker;
    // Made of references to the locals above, which therefore have to outlive the window; it is
    // deleted in the last line, before they go out of scope.
    const Services services{dialogs, bell, random, speaker};
    // Created before the answer is given, so that it is there to close the box when Enter brings
    // it up.
    ModalBoxCloser closer;
    auto* window = new RewriteWindow(shared, state, services);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* text1 = window->findChild<TextBox*>(QStringLiteral("Text1"));
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

    // A kind of mistake: explained in the same box, and its letters selected
    // once the box has closed, so that typing replaces them. (The real box of
    // an answer of no kind is tested over both windows in tst_exercise_window.)
    QTest::keyClicks(text1, QStringLiteral("kor'n akar felkel"));
    QTest::keyClick(text1, Qt::Key_Return);
    // The selection is made after the box closes, so the checks on the answer box have to wait for
    // this.
    QVERIFY(closer.waitForClosed(1));
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.titles, QStringList{Title});
    QCOMPARE(closer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QCOMPARE(bell.count, 1);
    QCOMPARE(closer.texts.constLast(),
             explained("After akar the verb stands in the infinitive, with -ni: “felkel” is not "
                       "the infinitive."));
    // The closed box may have left no window active. The answer box gets the focus back only in an
    // active window, and the selection follows the focus.
    window->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), text1);
    // Selected again a moment after the focus came, for a screen reader.
    QTRY_COMPARE(text1->textCursor().selectedText(), QStringLiteral("felkel"));
    // Replaces the selected "felkel", so the box holds "korán akar felkelni". Had the selection
    // been lost, the word would have been added to the old text and the answer refused.
    QTest::keyClicks(text1, QStringLiteral("felkelni"));
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(state.sentence, 1);
    // There is no Session here to do it, and cleanup() checks that no window is left open.
    delete window;
}

// Supplies main() with a QApplication for the widgets. The class is declared in this .cpp file, so
// the moc output for its Q_OBJECT has to be included after it.
QTEST_MAIN(TstRewriteWindow)
#include "tst_rewrite_window.moc"
