/*
 * Tests the pieces the windows share: the state's texts, the exercise table, the key remapping,
 * the random draw, the text box, buttons and message boxes. Qt Test runs each slot by itself and
 * feeds a test the rows of the slot named after it with _data. The tests keep their widgets local,
 * and cleanup() runs after each row to check that no top-level window is left. Tests that depend
 * on focus show their window and wait until it is active before they type, since keyboard focus
 * takes effect only in an active window. The random seed is the one setting made for the whole
 * process, and its test removes it again.
 */
#include "core/common/accent.h"
#include "core/common/random_source.h"
#include "core/common/shared_state.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "ui/common/fonts.h"
#include "ui/common/form.h"
#include "ui/common/form_style.h"
#include "ui/common/services.h"
#include "ui/common/text_box.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

// The slots are private so that Qt Test finds them through the meta-object. A new test with rows
// needs both slots declared here, and the _data name must match exactly, or the test runs without
// its rows.
class TstCommon : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void textsStartAfresh();
    void exerciseTable_data();
    void exerciseTable();

    void accentMapsEachKey_data();
    void accentMapsEachKey();
    void accentLeavesOtherCodes_data();
    void accentLeavesOtherCodes();

    void singleDrawFormula_data();
    void singleDrawFormula();
    void systemRandomDrawsEvenly();
    void systemRandomRepeatsAGivenSeed();

    void answerBoxRemapsTypedKeys();
    void answerBoxRemapsCommittedCharacter();
    void plainBoxIsNotRemapped();
    void enterPressesDefaultButton();
    void defaultButtonIsOutlined();
    void caretToEndOnFocus();
    void oneLineBoxScrollsSideways();
    void scrolledBoxShowsWholeLines_data();
    void scrolledBoxShowsWholeLines();
    void selectionStaysWhenTheFocusComes();

    void withoutAccessKey_data();
    void withoutAccessKey();

    void realMessageBox();
    void boxKeepsEndingsOnTheirLine();
    void whatFollowsABoxNeedsItsWindow_data();
    void whatFollowsABoxNeedsItsWindow();
};

// Covers the start and the reset of the shared state. A new state has an empty title;
// resetSharedTexts() gives it the base title, and a second reset must drop whatever a window has
// added to it since.
void TstCommon::textsStartAfresh()
{
    SharedState shared;
    QCOMPARE(shared.exercise, Exercise::None);
    QVERIFY(!shared.aboutSeen);
    QVERIFY(shared.titleText.isEmpty());
    resetSharedTexts(shared);
    // Makes the title "  Zimbo! 9. lecke". If the reset appended to the title or left it alone,
    // the comparison below would see the lesson name or a doubled title instead of "  Zimbo!".
    shared.titleText += QStringLiteral(" 9. lecke");
    resetSharedTexts(shared);
    QCOMPARE(shared.titleText, QStringLiteral("  Zimbo!"));
    QCOMPARE(shared.wrongText,
             QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    QCOMPARE(Gap, QStringLiteral("\r\n"));
}

// The expected table entries. The label and the caption suffix are separate values: the story has
// an empty label but still adds ": 4." to a caption. An empty hint means that the exercise shows
// no endings, and 1a-c is the row that expects the person picture.
void TstCommon::exerciseTable_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("picture");
    QTest::addRow("1a") << Exercise::Nouns1a << "1a."
                        << ": 1a."
                        << "-m/-om/-am/-em/-\u00f6m" << false;
    QTest::addRow("1b") << Exercise::Nouns1b << "1b."
                        << ": 1b."
                        << "-d/-od/-ad/-ed/-\u00f6d" << false;
    QTest::addRow("1c") << Exercise::Nouns1c << "1c."
                        << ": 1c."
                        << "-a/-ja/-e/-je" << false;
    QTest::addRow("1a-c") << Exercise::Nouns1aToC << "1a-c."
                          << ": 1a-c."
                          << "" << true;
    QTest::addRow("2") << Exercise::Verbs2 << "2."
                       << ": 2."
                       << "-ni/-ani/-eni" << false;
    QTest::addRow("4") << Exercise::Story4 << ""
                       << ": 4."
                       << "" << false;
}

// exerciseInfo() returns a pointer that is null for Exercise::None, so the pointer is checked
// before its fields are read. The exercise stored in the entry is compared too, which catches a
// lookup that returns a neighbouring row.
void TstCommon::exerciseTable()
{
    QFETCH(Exercise, exercise);
    const ExerciseInfo* info = exerciseInfo(exercise);
    QVERIFY(info);
    QCOMPARE(info->exercise, exercise);
    QTEST(info->label, "label");
    QTEST(info->captionSuffix, "suffix");
    QTEST(info->hint, "hint");
    QTEST(info->showsPersonPicture, "picture");
    QVERIFY(!exerciseInfo(Exercise::None));
}

// One row per remapped character, first the unshifted keys and then the shifted ones. The pairs
// follow the case of the letters: "'" gives "á" and its shifted partner gives "Á". A change to the
// remapping needs the matching change here and in answerBoxRemapsTypedKeys().
void TstCommon::accentMapsEachKey_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("shift");
    QTest::addRow("apostrophe") << QChar(u'\'') << QChar(u'\u00e1') << Qt::Key_Apostrophe << false;
    QTest::addRow("semicolon") << QChar(u';') << QChar(u'\u00e9') << Qt::Key_Semicolon << false;
    QTest::addRow("grave") << QChar(u'`') << QChar(u'\u00ed') << Qt::Key_QuoteLeft << false;
    QTest::addRow("equals") << QChar(u'=') << QChar(u'\u00f3') << Qt::Key_Equal << false;
    QTest::addRow("zero") << QChar(u'0') << QChar(u'\u00f6') << Qt::Key_0 << false;
    QTest::addRow("left bracket") << QChar(u'[') << QChar(u'\u0151') << Qt::Key_BracketLeft
                                  << false;
    QTest::addRow("right bracket")
        << QChar(u']') << QChar(u'\u00fa') << Qt::Key_BracketRight << false;
    QTest::addRow("hyphen") << QChar(u'-') << QChar(u'\u00fc') << Qt::Key_Minus << false;
    QTest::addRow("backslash") << QChar(u'\\') << QChar(u'\u0171') << Qt::Key_Backslash << false;
    QTest::addRow("quotation mark") << QChar(u'"') << QChar(u'\u00c1') << Qt::Key_QuoteDbl << true;
    QTest::addRow("colon") << QChar(u':') << QChar(u'\u00c9') << Qt::Key_Colon << true;
    QTest::addRow("tilde") << QChar(u'~') << QChar(u'\u00cd') << Qt::Key_AsciiTilde << true;
    QTest::addRow("plus") << QChar(u'+') << QChar(u'\u00d3') << Qt::Key_Plus << true;
    QTest::addRow("right parenthesis")
        << QChar(u')') << QChar(u'\u00d6') << Qt::Key_ParenRight << true;
    QTest::addRow("left brace") << QChar(u'{') << QChar(u'\u0150') << Qt::Key_BraceLeft << true;
    QTest::addRow("right brace") << QChar(u'}') << QChar(u'\u00da') << Qt::Key_BraceRight << true;
    QTest::addRow("underscore") << QChar(u'_') << QChar(u'\u00dc') << Qt::Key_Underscore << true;
    QTest::addRow("vertical line") << QChar(u'|') << QChar(u'\u0170') << Qt::Key_Bar << true;
}

// accent() rewrites the code in place, so the same variable holds the key before the call and the
// letter after it. The second call matters where text may pass through the remapping again: "'"
// becomes "á", and "á" must stay "á".
void TstCommon::accentMapsEachKey()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, letter);
    char16_t code = typed.unicode();
    accent(code);
    QCOMPARE(QChar(code), letter);
    // The replacement itself passes unchanged: remapping twice changes nothing.
    accent(code);
    QCOMPARE(QChar(code), letter);
}

// Codes that must come through untouched: plain letters, the digits next to the remapped 0,
// control codes such as backspace and carriage return, letters that are already accented, and
// punctuation without a mapping.
void TstCommon::accentLeavesOtherCodes_data()
{
    QTest::addColumn<QChar>("typed");
    // Rows are named by code because some of the characters cannot be printed; backspace, for
    // example, is reported as "U+0008". The cast gives %X the unsigned int it expects.
    for (const char16_t c : {u'a', u'Z', u'1', u'9', u' ', u'\b', u'\r', u'\u00e1', u'\u0151', u'.',
                             u',', u'/', u'?', u'!', u'\u20ac'})
        QTest::addRow("U+%04X", unsigned(c)) << QChar(c);
}

void TstCommon::accentLeavesOtherCodes()
{
    QFETCH(QChar, typed);
    char16_t code = typed.unicode();
    accent(code);
    QCOMPARE(QChar(code), typed);
}

// Both bounds can be drawn, and the results fit low + floor(r * (high - low + 1)). For 0 to 17 and
// r = 0.5 that is floor(9.0) = 9, whereas truncating without the + 1 would give 8. For persons 1
// to 3 and r = 0.34 it is 1 + floor(1.02) = 2. The last row passes 1.0, outside the normal range,
// where the formula alone would give 74 and the result must be held at 73.
void TstCommon::singleDrawFormula_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");
    QTest::addRow("zero gives low") << 0 << 58 << 0.0 << 0;
    QTest::addRow("just below one gives high") << 0 << 154 << 0.9999999999 << 154;
    QTest::addRow("middle") << 0 << 17 << 0.5 << 9;
    QTest::addRow("person") << 1 << 3 << 0.34 << 2;
    QTest::addRow("a bad source never reaches past high") << 0 << 73 << 1.0 << 73;
}

// The scripted source supplies the one number of the row, which makes the result exact. The count
// of draws is part of the contract: a singleDraw() that took a second number would shift every
// later value of a scripted sequence.
void TstCommon::singleDrawFormula()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(double, r);
    ScriptedRandom random({r});
    QTEST(singleDraw(random, low, high), "expected");
    QCOMPARE(random.draws, 1);
}

void TstCommon::systemRandomDrawsEvenly()
{
    // Draws in a tight loop share clock ticks; they must still differ and
    // cover the range evenly enough for the pools to drain quickly.
    SystemRandom random;
    // Holds the distinct values. Its size must equal the number of draws at the end, so a single
    // repeated value fails the test, as a source seeded anew from the clock for each draw would.
    QSet<double> seen;
    QList<int> counts(10, 0);
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        const double r = random.next();
        // This check also guards the index below: with r under 1, int(r * 10) stays between 0 and
        // 9, while r = 1.0 would index past the last count.
        QVERIFY(r >= 0.0 && r < 1.0);
        seen.insert(r);
        ++counts[int(r * 10)];
    }
    QCOMPARE(seen.size(), Draws);
    // An even source puts about 2000 of the 20000 draws in each tenth, and the limit is 1600.
    // Chance moves a count by some 42 either way, so a fair source practically never falls that
    // low.
    for (int c : counts)
        QVERIFY2(c > Draws / 10 * 8 / 10, "a tenth of the range is drawn far too seldom");
}

void TstCommon::systemRandomRepeatsAGivenSeed()
{
    // Two runs given the same seed draw the same; without one, they differ.
    auto draws = [] {
        // A new source for each run. A source kept between the runs would carry on with its
        // sequence, and the second seeded run could not be expected to repeat the first.
        SystemRandom random;
        QList<double> values;
        for (int i = 0; i < 20; ++i)
            values.append(random.next());
        return values;
    };
    qputenv("ZIMBO_RANDOM_SEED", "62");
    const QList<double> seeded = draws();
    QCOMPARE(draws(), seeded);
    // The variable belongs to the process, so it has to go before the unseeded runs, which would
    // otherwise repeat the seeded values, and so would later tests that draw.
    qunsetenv("ZIMBO_RANDOM_SEED");
    QVERIFY(draws() != seeded);
    QVERIFY(draws() != draws());
}

// Sends real key events through the box with remapping on, where the accent tests call the
// function directly. The expected text has the letters in the order of the keys, the unshifted row
// first and then the shifted one.
void TstCommon::answerBoxRemapsTypedKeys()
{
    QWidget window;
    TextBox box(&window, "Text1", QRect(0, 0, 300, 30), QFont());
    box.setRemapKeys(true);
    window.show();
    box.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Every key of the table, as an English keyboard types it, then keys that pass.
    QTest::keyClicks(&box, QStringLiteral("';`=0[]-\\\":~+){}_|"));
    // 1 and 9 are used here but not 0, which would be typed as "ö".
    QTest::keyClicks(&box, QStringLiteral("ab 19.,"));
    QCOMPARE(box.text(), QStringLiteral("\u00e1\u00e9\u00ed\u00f3\u00f6\u0151\u00fa\u00fc\u0171"
                                        "\u00c1\u00c9\u00cd\u00d3\u00d6\u0150\u00da\u00dc\u0170"
                                        "ab 19.,"));
    // Backspace must still edit rather than be taken as a character: the text ends in "19.,", and
    // removing the comma leaves "9." as its last two characters.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text().right(2), QStringLiteral("9."));
}

// Characters composed by an input method arrive as a commit string and not as a key press, so they
// reach the box by another path that has to be remapped as well. The second commit is already "é"
// and must go in unchanged.
void TstCommon::answerBoxRemapsCommittedCharacter()
{
    TextBox box(nullptr, "Text1", QRect(0, 0, 300, 30), QFont());
    box.setRemapKeys(true);
    // A dead apostrophe followed by a blank commits the apostrophe itself.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("'"));
    // The event goes straight to the box, so this test needs neither a visible window nor the
    // focus.
    QApplication::sendEvent(&box, &commit);
    QInputMethodEvent letter;
    letter.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(&box, &letter);
    QCOMPARE(box.text(), QStringLiteral("\u00e1\u00e9"));
}

// Remapping is off until setRemapKeys(true) is called. The keys chosen are ones that the remapping
// would change: with it on, "[0'" would come out as "őöá".
void TstCommon::plainBoxIsNotRemapped()
{
    QWidget window;
    TextBox box(&window, "Text3", QRect(0, 0, 300, 30), QFont());
    window.show();
    box.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(&box, QStringLiteral("[0'"));
    QCOMPARE(box.text(), QStringLiteral("[0'"));
}

// Follows Enter through three situations in one form: focus in the box with a default button,
// focus on another button, and a default button that is disabled. The click counts run on through
// the test, so each step compares with the total so far and the order of the steps matters.
void TstCommon::enterPressesDefaultButton()
{
    Form form;
    form.setClientSize(3000, 1500);
    auto* next = makeButton(form.client(), "Command2", QStringLiteral("&Next"),
                            twipsRect(0, 0, 1215, 495), QFont());
    auto* other = makeButton(form.client(), "Command1", QStringLiteral("&Start"),
                             twipsRect(1215, 0, 1215, 495), QFont());
    auto* box = new TextBox(form.client(), "Text1", twipsRect(0, 600, 3000, 495), QFont());
    next->setDefault(true);
    QSignalSpy nextClicks(next, &QPushButton::clicked);
    QSignalSpy otherClicks(other, &QPushButton::clicked);
    form.show();
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(nextClicks.size(), 1);
    QCOMPARE(box->text(), QStringLiteral("abc")); // no line break taken
    // The keypad's Enter is a different key code from Return, so a box that handled only Return
    // would pass the step above and fail here.
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(nextClicks.size(), 2);

    // A focused button takes Enter itself.
    other->setFocus();
    // The count for Start rises to 1 while the one for Next stays at 2, which shows that Enter was
    // neither passed on to the default button nor counted twice.
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(otherClicks.size(), 1);
    QCOMPARE(nextClicks.size(), 2);

    // Without an enabled default button the box takes the line break.
    next->setEnabled(false);
    // The focus is still on Start from the step before, so it has to return to the box first. The
    // key then adds "\n" to the text and leaves the count of Next alone.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(nextClicks.size(), 2);
    QCOMPARE(box->text(), QStringLiteral("abc\n"));
}

void TstCommon::defaultButtonIsOutlined()
{
    // Declared before the window on purpose: setStyle() does not take ownership, and locals are
    // destroyed in reverse order, so the buttons go while the style they use still exists.
    FormStyle style;
    QWidget window;
    auto* next = new QPushButton(QStringLiteral("&Next"), &window);
    auto* help = new QPushButton(QStringLiteral("&Help"), &window);
    for (QPushButton* button : {next, help}) {
        button->setStyle(&style);
        button->resize(81, 33);
    }
    next->setDefault(true);
    // Draws the button into an image and reads the leftmost pixel at half height, where an outline
    // crosses the edge and a corner cannot disturb the reading. grab() draws the button without
    // the window being shown.
    const auto edge = [](QPushButton* button) {
        return button->grab().toImage().pixelColor(0, button->height() / 2);
    };
    const QColor text = next->palette().color(QPalette::WindowText);
    QCOMPARE(edge(next), text);
    QVERIFY(edge(help) != text);
    // A disabled button loses the outline even though it is still set as the default, in keeping
    // with Enter no longer pressing it.
    next->setEnabled(false);
    QVERIFY(edge(next) != text);
}

// The other button takes the focus first, so that the later setFocus() really moves it to the box
// and triggers the jump of the caret.
void TstCommon::caretToEndOnFocus()
{
    QWidget window;
    auto* box = new TextBox(&window, "Text1", QRect(0, 0, 200, 30), QFont());
    auto* other = new QPushButton(QStringLiteral("x"), &window);
    other->move(0, 40);
    box->setCaretToEndOnFocus(true);
    box->setText(QStringLiteral(" ablak"));
    window.show();
    other->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    // The leading blank counts: " ablak" has six characters, so position 6 is behind the last
    // letter. The text must not be selected either, or the first key typed would replace it.
    QCOMPARE(box->textCursor().position(), 6);
    QVERIFY(!box->textCursor().hasSelection());
}

// A box one line high keeps a long answer on its one line and scrolls
// sideways with the caret, so that the end being typed is in view; a taller
// box wraps.
void TstCommon::oneLineBoxScrollsSideways()
{
    QWidget window;
    const QFont font = formFont(Face::MsSerif, 13.5);
    // Both boxes get the same width, font and text, so the height alone decides between scrolling
    // sideways and wrapping.
    auto* line = new TextBox(&window, "Text1", twipsRect(0, 0, 3015, 495), font);
    auto* tall = new TextBox(&window, "Text3", twipsRect(0, 600, 3015, 2535), font);
    const QString longAnswer = QStringLiteral("korán akar felkelni és pontosan az irodába érkezni");
    line->setCaretToEndOnFocus(true);
    line->setText(longAnswer);
    tall->setText(longAnswer);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus moves the caret to the end, and that brings the sideways scrolling about. Without
    // it the caret would stay at the start and the scroll bar at 0.
    line->setFocus();
    // lineCount() counts the lines that the paragraph is laid out in, so 1 means that nothing
    // wrapped.
    QCOMPARE(line->document()->firstBlock().layout()->lineCount(), 1);
    QVERIFY(tall->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(line->horizontalScrollBar()->value() > 0);
    QVERIFY(line->viewport()->rect().contains(line->cursorRect()));
}

// The places differ in height and the last row also in font size, so that the height of the box is
// not tied to one line height. Whole lines must come from the box's own adjustment rather than
// from a lucky size.
void TstCommon::scrolledBoxShowsWholeLines_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<qreal>("points");
    // The record of the drill window and the rewritten story.
    QTest::addRow("record") << twipsRect(240, 1080, 8655, 2535) << 12.0;
    QTest::addRow("story") << twipsRect(240, 960, 8775, 2295) << 12.0;
    QTest::addRow("large face") << twipsRect(0, 0, 4000, 2000) << 13.5;
}

// A box that scrolls up and down shows whole lines at its top, whether it
// follows its end as lines are added or the learner scrolls it line by line,
// and its last line whole at its end.
void TstCommon::scrolledBoxShowsWholeLines()
{
    QFETCH(QRect, place);
    QFETCH(qreal, points);
    QWidget window;
    // Keeps the size of the place but moves it to the corner of the test window.
    auto* box = new TextBox(&window, "Text4", place.translated(-place.topLeft()),
                            formFont(Face::MsSerif, points));
    box->setReadOnly(true);
    box->setVerticalScrollBar(true);
    box->setFollowEnd(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Finds the text position at the upper edge of the view and asks where its line begins. A
    // negative top means that the line starts above the edge and is cut off.
    const auto topLineWhole = [box] {
        const QTextCursor top = box->cursorForPosition(QPoint(4, 0));
        return box->cursorRect(top).top() >= 0;
    };
    const auto endInView = [box] {
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        return box->cursorRect(end).bottom() < box->viewport()->height();
    };
    QScrollBar* bar = box->verticalScrollBar();
    // Both conditions are checked after each sentence, from a box that is nearly empty to one that
    // overflows, and the sentence number is the failure message.
    for (int sentence = 1; sentence <= 14; ++sentence) {
        box->appendAtEnd(QStringLiteral("Mondat %1: Péter korán akar felkelni, és pontosan "
                                        "akar az irodába érkezni. ")
                             .arg(sentence));
        QVERIFY2(topLineWhole(), qPrintable(QString::number(sentence)));
        QVERIFY2(endInView(), qPrintable(QString::number(sentence)));
    }
    // Makes sure that the text really overflowed; otherwise the loop below would not run and the
    // scrolling would go untested.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    while (bar->value() > 0) {
        const int before = bar->value();
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // Each step has to move the bar. A step that was adjusted back to where it started would
        // otherwise keep this loop going for good.
        QVERIFY(bar->value() < before);
        QVERIFY2(topLineWhole(), qPrintable(QString::number(bar->value())));
    }
    // Jumps to a value that need not fall on the start of a line, as dragging the bar does: a
    // maximum of 101 gives 53. The box has to settle on a whole line by itself.
    bar->setValue(bar->maximum() / 2 + 3);
    QVERIFY(topLineWhole());
}

// The mistake's letters stay selected while the focus comes back to the box,
// however soon the learner types: the first letter typed replaces them.
void TstCommon::selectionStaysWhenTheFocusComes()
{
    QWidget window;
    auto* box = new TextBox(&window, "Text1", QRect(0, 0, 200, 30), QFont());
    auto* other = new QPushButton(QStringLiteral("x"), &window);
    other->move(0, 40);
    // With this set, the arrival of the focus normally moves the caret to the end and drops the
    // selection; the test shows that selectLetters() is exempt from that.
    box->setCaretToEndOnFocus(true);
    box->setText(QStringLiteral("Tanulni"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // As after a message box: selected while another window is active, the
    // focus arrives with the activation.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // Called while the other window is active and the button holds this window's focus. The test
    // does not focus the box itself, yet the box must have the focus once the window is active
    // again, so selectLetters() has to request it.
    box->selectLetters(0, 1);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("T"));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("T"));
    // Typing over the selected "T" gives "tanulni". Had the caret gone to the end instead, the
    // text would read "Tanulnit".
    QTest::keyClicks(box, QStringLiteral("t"));
    QCOMPARE(box->text(), QStringLiteral("tanulni"));
}

// A single ampersand marks the access key and disappears wherever it stands, while a doubled one
// stands for a real ampersand and leaves one behind. A caption without any passes unchanged.
void TstCommon::withoutAccessKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addRow("first letter") << "&Start"
                                  << "Start";
    QTest::addRow("inner letter") << "S&olution"
                                  << "Solution";
    QTest::addRow("digit") << "1&a"
                           << "1a";
    QTest::addRow("none") << "1abc"
                          << "1abc";
    QTest::addRow("escaped ampersand") << "A && B"
                                       << "A & B";
}

void TstCommon::withoutAccessKey()
{
    QFETCH(QString, caption);
    // The leading :: is needed because the test slot has the same name and would hide the function
    // under test.
    QTEST(::withoutAccessKey(caption), "name");
}

void TstCommon::realMessageBox()
{
    Dialogs dialogs;
    // In place before the box opens, so that the box is answered without a person at the screen.
    ModalBoxCloser closer;
    dialogs.message(nullptr, QMessageBox::Warning, QStringLiteral("  Zimbo! 9. lecke"),
                    QStringLiteral("Attention to capital letters!"));
    QVERIFY(closer.waitForClosed(1));
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Attention to capital letters!")});
    QCOMPARE(closer.titles, QStringList{QStringLiteral("  Zimbo! 9. lecke")});
    QCOMPARE(closer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    // The box must be gone and not merely answered, since a modal box left behind would block
    // input to the windows of later tests.
    QVERIFY(!QApplication::activeModalWidget());
}

// At whatever width the box's text is laid out, no line ends inside an
// ending ("-m"), a word with a hyphen or a quoted letter.
void TstCommon::boxKeepsEndingsOnTheirLine()
{
    Dialogs dialogs;
    ModalBoxCloser closer;
    const QString text = QStringLiteral(
        "The vowel between the stem and -m is o: ablakom. fotel takes -je as well: fotel-je. "
        "Write \u201cT\u201d as a small letter, and leave out \u201e.\u201d.");
    QString laidOut;
    QFont font;
    dialogs.message(nullptr, QMessageBox::Warning, QStringLiteral("  Zimbo! 9. lecke"), text,
                    [] {});
    // The box is read while it is open, so the text and the font are copied before waitForClosed()
    // lets it go.
    QTRY_VERIFY(QApplication::activeModalWidget());
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    laidOut = box->text();
    font = box->font();
    QVERIFY(closer.waitForClosed(1));
    // Whatever the box does to keep the endings together, the text recorded for it must equal the
    // text passed in.
    QCOMPARE(closer.texts, QStringList{text});
    QTextLayout layout(laidOut, font);
    QTextOption option;
    // Breaks lines at word boundaries only; a word wider than the line sticks out instead of being
    // split, so narrow widths bring no false breaks.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    for (int width = 30; width <= 600; ++width) {
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set first, because it decides how much text the line takes and
            // so what textLength() returns.
            line.setLineWidth(width);
            // Trimmed because a line keeps the blank it broke at, which would hide a hyphen or a
            // quotation mark at its end.
            lines.append(laidOut.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        for (const QString& line : lines) {
            // A line that ends in a hyphen or an opening quotation mark has been cut off from its
            // ending or letter. The check below covers the other side, a closing mark pushed to
            // the start of a line.
            QVERIFY2(!line.endsWith(u'-') && !line.endsWith(u'\u201c') && !line.endsWith(u'\u201e'),
                     qPrintable(QString::number(width) + u' ' + lines.join(u'|')));
            QVERIFY2(!line.startsWith(u'\u201d'), qPrintable(lines.join(u'|')));
        }
    }
}

// Each row names what happens to the window while its box is open and whether the step after the
// box may still run.
void TstCommon::whatFollowsABoxNeedsItsWindow_data()
{
    QTest::addColumn<QString>("underTheBox");
    QTest::addColumn<bool>("follows");
    QTest::addRow("nothing") << QString() << true;
    QTest::addRow("window closed") << QStringLiteral("close") << false;
    QTest::addRow("window hidden") << QStringLiteral("hide") << false;
    QTest::addRow("window destroyed") << QStringLiteral("delete") << false;
}

// The box is held open while the window goes; when it is answered, the rest
// of the step runs only for a window still on screen. A window closed
// already gets no box at all.
void TstCommon::whatFollowsABoxNeedsItsWindow()
{
    QFETCH(QString, underTheBox);
    QFETCH(bool, follows);
    DialogRecorder dialogs;
    dialogs.holdBoxes = true;
    auto* window = new QWidget;
    // Closing the window also deletes it, but later, through the event loop. The pointer therefore
    // outlives close(), which the second part of the test relies on.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    int followed = 0;
    dialogs.message(window, QMessageBox::Information, QStringLiteral("title"),
                    QStringLiteral("text"), [&] { ++followed; });
    // The box is open and unanswered, so the continuation must not have run yet.
    QCOMPARE(dialogs.heldBoxes(), 1);
    QCOMPARE(followed, 0);
    if (underTheBox == QLatin1String("close"))
        window->close();
    else if (underTheBox == QLatin1String("hide"))
        window->hide();
    else if (underTheBox == QLatin1String("delete"))
        delete window;
    dialogs.answerBoxes();
    QCOMPARE(followed, follows ? 1 : 0);

    // A destroyed window is left out because its pointer no longer refers to anything. For a
    // closed or hidden one, the count of messages stays at 1: the second box is neither recorded
    // nor held.
    if (!underTheBox.isEmpty() && underTheBox != QLatin1String("delete")) {
        dialogs.message(window, QMessageBox::Information, QStringLiteral("title"),
                        QStringLiteral("text"), [&] { ++followed; });
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.heldBoxes(), 0);
    }
    // A window that stayed open or was only hidden has to be deleted here, or cleanup() would
    // report it. A closed one is already waiting for deletion, which cleanup() carries out before
    // it counts.
    if (underTheBox != QLatin1String("delete") && underTheBox != QLatin1String("close"))
        delete window;
}

// Supplies main() with the application object that the widgets need. The include after it brings
// in the meta-object code, which is necessary because the class is declared in a source file.
QTEST_MAIN(TstCommon)
#include "tst_common.moc"
