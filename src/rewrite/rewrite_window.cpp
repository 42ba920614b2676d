/*
 * Lets the learner turn a twelve-sentence story into sentences with "akar", checking each answer
 * before the next sentence appears. The constructor creates the controls and loads the tables,
 * start resets the run, and next drives it: the answer is copied, tidied, put back and compared,
 * after which acceptRightAnswer advances or showWrongAnswer leaves everything in place. Position
 * and variant are kept in the RewriteState passed in, which also picks the matching tables. The
 * first-person variant is chosen by plus, prepared by start and dropped when the window closes.
 */
#include "rewrite/rewrite_window.h"

#include "common/accent.h"
#include "common/answer.h"
#include "common/fonts.h"
#include "common/placement.h"
#include "common/window_id.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>

namespace {

const QColor Teal(0, 128, 128);
const QColor LightGreen(192, 255, 192);
const QColor DarkRed(192, 0, 0);
const QColor LightYellow(255, 255, 192);
const QColor DarkBlue(0, 0, 64);

// Only a starting text: load puts the instruction of exercise 6 over it.
const QString LaidOutInstruction = QStringLiteral("4.  Rewrite the text. Use the modal \"akar\".");
const QString PlusHint = QStringLiteral("If you want to practise with an extended variant of the "
                                        "selected exercise, click the \"Plus\" button.");
const QString CapitalWarning = QStringLiteral("Attention to capital letters!");
const QString Accomplished =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click "
                   "the\"Restart\" button.");

// The buttons that lead to another window.
constexpr const char* JumpButtons[] = {"Command3", "Command5",  "Command6",
                                       "Command7", "Command10", "Command11"};

// Appends the line to what the box holds, whatever the learner typed there.
void appendLine(TextBox* box, const QString& line)
{
    // Moving a cursor of its own to the end keeps the story in order even if the learner has
    // clicked or selected elsewhere in the box.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(line);
}

} // namespace

// Creating the controls comes first because load uses the instruction label and the on-top action.
// The shared texts and the drill state are references, so their owner must keep them alive longer
// than the window.
RewriteWindow::RewriteWindow(SharedState& shared, RewriteState& state, const Services& services,
                             QWidget* parent)
    : Form(parent), m_shared(shared), m_state(state), m_services(services)
{
    createControls();
    load();
}

// Captions and variables may change freely, but the object names of the jump buttons may not: they
// are looked up through JumpButtons and sent out with jump.
void RewriteWindow::createControls()
{
    setObjectName(windowObjectName(WindowId::Rewrite));
    setClientSize(9225, 5880);
    setBackground(Teal);
    setWindowTitle(QStringLiteral("  "));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));
    m_onTopAction = addOnTopMenu(this);

    QWidget* area = client();
    const QFont buttonFont = formFont(Face::MsSansSerif, 9.75);
    const QFont exerciseFont = formFont(Face::MsSansSerif, 13.5);
    const QFont lineFont = formFont(Face::Arial, 12);
    const QFont textFont = formFont(Face::MsSerif, 12);

    m_startButton = makeButton(area, "Command1", QStringLiteral("&Start"),
                               twipsRect(0, 0, 1215, 495), buttonFont);
    auto* helpButton = makeButton(area, "Command4", QStringLiteral("&Help"),
                                  twipsRect(1200, 0, 1095, 495), buttonFont);
    makeButton(area, "Command3", QStringLiteral("&Exit"), twipsRect(2280, 0, 1095, 495),
               buttonFont);
    auto* solutionButton = makeButton(area, "Command8", QStringLiteral("So&lution"),
                                      twipsRect(3360, 0, 1215, 495), buttonFont);
    auto* goToLabel = makeLabel(area, "Label4", QStringLiteral("Go to exercise:"),
                                twipsRect(4680, 120, 1935, 375), lineFont, Qt::AlignHCenter);
    setColours(goToLabel, Qt::white);
    makeButton(area, "Command5", QStringLiteral("1&a"), twipsRect(7440, 0, 615, 495), exerciseFont);
    makeButton(area, "Command6", QStringLiteral("1&b"), twipsRect(8040, 0, 615, 495), exerciseFont);
    makeButton(area, "Command7", QStringLiteral("1&c"), twipsRect(8640, 0, 615, 495), exerciseFont);
    makeButton(area, "Command10", QStringLiteral("&1a-c"), twipsRect(7200, 480, 855, 495),
               exerciseFont);
    makeButton(area, "Command11", QStringLiteral("&2"), twipsRect(8040, 480, 615, 495),
               exerciseFont);
    // The button of this exercise; the opener disables it.
    makeButton(area, "Command12", QStringLiteral("&4"), twipsRect(8640, 480, 615, 495),
               exerciseFont);

    m_instruction = makeLabel(area, "Label2", LaidOutInstruction, twipsRect(240, 600, 6615, 375),
                              lineFont, Qt::AlignLeft);
    setColours(m_instruction, Qt::white);

    m_rewrittenBox = new TextBox(area, "Text4", twipsRect(240, 960, 8775, 2295), textFont);
    m_rewrittenBox->setAccessibleName(QStringLiteral("Rewritten text"));
    setColours(m_rewrittenBox, Qt::black, LightGreen);
    m_rewrittenBox->setTextAlignment(Qt::AlignHCenter);
    m_rewrittenBox->setVerticalScrollBar(true);
    m_rewrittenBox->setFollowEnd(true);

    auto* akarLabel =
        makeLabel(area, "Label6", QStringLiteral(" +  akar"), twipsRect(840, 3480, 1215, 375),
                  formFont(Face::MsSerif, 13.5), Qt::AlignHCenter);
    setColours(akarLabel, DarkRed, Qt::white);
    setSingleBorder(akarLabel);
    // Just inside its border, as the classic label stands: the default indent
    // of a framed label, half an "x", would push the line of this large face
    // one pixel through the bottom border.
    akarLabel->setIndent(1);
    m_phrase = makeLabel(area, "Label3", QString(), twipsRect(2400, 3480, 3975, 375), textFont,
                         Qt::AlignLeft);
    setColours(m_phrase, Qt::white);

    // Lead-in, answer and closing sit side by side as one sentence. The lead-in box accepts typing
    // while the closing is read-only, but neither is read back: the finished line comes from the
    // tables.
    m_leadInBox = new TextBox(area, "Text2", twipsRect(0, 3960, 2175, 405), textFont);
    m_leadInBox->setAccessibleName(QStringLiteral("Lead-in"));
    m_leadInBox->setTextAlignment(Qt::AlignRight);
    m_leadInBox->setCaretToEndOnFocus(true);
    m_answerBox = new TextBox(area, "Text1", twipsRect(2160, 3960, 4215, 405), textFont);
    m_answerBox->setAccessibleName(QStringLiteral("Answer"));
    m_answerBox->setTextAlignment(Qt::AlignHCenter);
    m_answerBox->setRemapKeys(true);
    m_answerBox->setCaretToEndOnFocus(true);
    m_closingBox = new TextBox(area, "Text3", twipsRect(6360, 3960, 2775, 405), textFont);
    m_closingBox->setAccessibleName(QStringLiteral("Closing"));
    m_closingBox->setTextAlignment(Qt::AlignLeft);
    m_closingBox->setReadOnly(true);

    m_firstPersonPicture = makePicture(area, "Image1", twipsRect(2160, 4440, 870, 885), true);
    m_firstPersonPicture->setAccessibleName(QStringLiteral("First person"));
    m_firstPersonPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/person1.xpm")));
    setSingleBorder(m_firstPersonPicture);
    m_firstPersonPicture->hide();

    m_nextButton = makeButton(area, "Command2", QStringLiteral("&Next"),
                              twipsRect(4080, 4440, 1215, 495), buttonFont);
    m_nextButton->setDefault(true);

    m_plusHint = makeLabel(area, "Label1", PlusHint, twipsRect(3120, 4920, 5055, 615), buttonFont,
                           Qt::AlignHCenter);
    m_plusHint->setWordWrap(true);
    setColours(m_plusHint, LightYellow, DarkBlue);
    setSingleBorder(m_plusHint);
    m_plusButton = makeButton(area, "Plus", QStringLiteral("&Plus"),
                              twipsRect(8160, 4920, 975, 495), buttonFont);

    auto* charButton = makeButton(area, "Command9", QStringLiteral("&Char"),
                                  twipsRect(120, 5400, 855, 495), buttonFont);
    m_charHint = makeLabel(area, "Label5", CharHint, twipsRect(960, 5520, 8175, 375), textFont,
                           Qt::AlignHCenter);
    setColours(m_charHint, Qt::black, Qt::white);
    setSingleBorder(m_charHint);
    m_charHint->hide();

    connect(m_startButton, &QPushButton::clicked, this, &RewriteWindow::start);
    connect(m_nextButton, &QPushButton::clicked, this, &RewriteWindow::next);
    connect(m_plusButton, &QPushButton::clicked, this, &RewriteWindow::plus);
    connect(helpButton, &QPushButton::clicked, this, &RewriteWindow::help);
    connect(solutionButton, &QPushButton::clicked, this, &RewriteWindow::showSolution);
    connect(charButton, &QPushButton::clicked, this, &RewriteWindow::toggleCharHint);
    // Command12 is not in the list, so pressing it emits no jump from here. A name in the list
    // without a matching button would give a null pointer, and its connection would fail.
    for (const char* name : JumpButtons) {
        auto* button = area->findChild<QPushButton*>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this,
                [this, button] { emit jump(button->objectName()); });
    }
}

void RewriteWindow::load()
{
    // Sized, and given its frame where the platform knows it before the
    // window is shown, so that the centring sees the whole window.
    adjustSize();
    // The returned id is not needed; the call forces the native window into being before the
    // window is placed.
    winId();
    centerInline(this);
    toggleOnTop(this, m_onTopAction);

    resetSharedTexts(m_shared);
    // The title is put together by appending, lesson first and exercise suffix second, and reaches
    // the window only once complete. The message boxes use the same text as their caption.
    m_shared.titleText += QStringLiteral(" 9. lecke");

    if (m_shared.exerciseNo == 6) {
        m_instruction->setText(exercise(6)->instruction);
        m_shared.titleText += exercise(6)->captionSuffix;
        setWindowTitle(m_shared.titleText);
        // Filling lead-ins and closings at each opening also undoes tellInFirstPerson, which
        // overwrites one entry in each. The first-person tables are not needed yet; start fills
        // them when that variant is chosen.
        fillLeadIns(m_state);
        fillClosings(m_state);
        fillAnswers(m_state);
        fillPhrases(m_state);
    }
}

// Returns the kept state to the third-person story for the next opening. This is the one place
// where the mode goes back to 0, so a restart within the same window keeps the variant.
void RewriteWindow::unload()
{
    m_state.plusMode = 0;
}

void RewriteWindow::closeEvent(QCloseEvent* event)
{
    unload();
    Form::closeEvent(event);
}

// Expects idx to lie between 0 and 11, as the table access is unchecked. The phrase depends on the
// variant, while lead-ins and closings come from tables common to both.
void RewriteWindow::showSentence()
{
    const int i = m_state.idx;
    m_phrase->setText(m_state.shownPhrases()[std::size_t(i)]);
    m_leadInBox->setText(m_state.leadIns[std::size_t(i)]);
    m_closingBox->setText(QLatin1Char(' ') + m_state.closings[std::size_t(i)]);
    describeAnswer();
}

// Called after the phrase label has changed, whether filled or cleared, so that the description
// matches what is on display.
void RewriteWindow::describeAnswer()
{
    const QString phrase = m_phrase->text();
    m_answerBox->setAccessibleDescription(
        phrase.isEmpty() ? QString() : QStringLiteral("Rewrite with akar: ") + phrase);
}

void RewriteWindow::start()
{
    m_nextButton->setEnabled(true);
    m_nextButton->setDefault(true);

    m_rewrittenBox->clear();
    // Runs before showSentence, which would otherwise show empty phrases on the first run in this
    // variant, along with "Ma reggel Edit" as the lead-in in place of "Ma reggel".
    if (m_state.plusMode == 1) {
        fillFirstPersonPhrases(m_state);
        fillFirstPersonAnswers(m_state);
        tellInFirstPerson(m_state);
    }
    m_state.idx = 0;
    showSentence();
    if (m_state.plusMode == 0) {
        m_plusHint->show();
        m_firstPersonPicture->hide();
    } else {
        // The hint about Plus has been hidden since Plus was pressed.
        m_firstPersonPicture->show();
    }

    m_answerBox->clear();
    // Comes before the Start button is disabled; disabling a focused button would make Qt choose
    // the next widget for the focus.
    m_answerBox->setFocus();
    m_startButton->setEnabled(false);
    m_plusButton->hide();
}

void RewriteWindow::next()
{
    // All tidying is done on this copy. Blanks are reduced before the capital is set, so trimming
    // meets single blanks only, and the caret chosen by capitaliseAnswer replaces the one from the
    // blanks.
    m_answer = {m_answerBox->text(), -1, false};
    replaceByBlankInAnswer(QStringLiteral("  "));
    if (beginsSentence(m_state.idx))
        capitaliseAnswer();
    showAnswer();
    // The text is taken from the box because showAnswer has reset m_answer. A missing capital has
    // been put in by now, so after its warning the answer is compared with the capital in place.
    if (typedAnswer(m_answerBox->text()) == m_state.expectedAnswers()[std::size_t(m_state.idx)])
        acceptRightAnswer();
    else
        showWrongAnswer();
}

// A caret below 0 means that nothing was replaced; the copy then keeps its text and the box is not
// rewritten for it.
void RewriteWindow::replaceByBlankInAnswer(const QString& search)
{
    const Replaced tidied = replaceByBlank(m_answer.text, search);
    if (tidied.caret < 0)
        return;
    m_answer.text = tidied.text;
    m_answer.caret = tidied.caret;
    m_answer.changed = true;
}

// " nem akar ebédelni" at index 4 is trimmed, "n" becomes "N" and the caret goes to 1, after the
// first letter. "Nem akar ebédelni" passes unchanged and only the caret moves. With a first
// character of two code units the caret goes to 2, since positions count units.
void RewriteWindow::capitaliseAnswer()
{
    const QString trimmed = trimBlanks(m_answer.text);
    const QString first = firstCharacter(trimmed);
    const QString capital = capitalOf(first);
    if (trimmed != m_answer.text || capital != first) {
        m_answer.text = capital + trimmed.mid(first.size());
        m_answer.changed = true;
    }
    m_answer.caret = capital.size();

    if (capital != first) {
        // The corrected text goes into the box before the warning, so the learner sees the capital
        // the message is about.
        showAnswer();
        m_services.bell.beep();
        m_services.dialogs.message(this, QMessageBox::Warning, m_shared.titleText, CapitalWarning);
    }
}

void RewriteWindow::showAnswer()
{
    if (m_answer.changed)
        m_answerBox->setText(m_answer.text);
    // The position was worked out for the new text, so it is set after that text is in the box.
    // textCursor gives a copy, which takes effect only through setTextCursor.
    if (m_answer.caret >= 0) {
        QTextCursor cursor = m_answerBox->textCursor();
        cursor.setPosition(int(m_answer.caret));
        m_answerBox->setTextCursor(cursor);
    }
    m_answer = {};
}

// Leaves the sentence and the typed text as they are for another try.
void RewriteWindow::showWrongAnswer()
{
    m_services.bell.beep();
    m_services.dialogs.message(this, QMessageBox::Warning, m_shared.titleText, m_shared.wrongText);
}

// Adds the finished line and goes on: indexes 0 to 10 lead to the next sentence, while 11 ends the
// story. At index 0 the line reads "Ma reggel Edit korán akar felkelni.".
void RewriteWindow::acceptRightAnswer()
{
    // Taken before idx is raised, so the line belongs to the sentence just answered.
    const std::size_t i = std::size_t(m_state.idx);
    const QString line =
        rewrittenLine(m_state.leadIns[i], m_state.expectedAnswers()[i], m_state.closings[i]);

    if (m_state.idx < RewriteState::SentenceCount - 1) {
        appendLine(m_rewrittenBox, line);
        ++m_state.idx;
        m_answerBox->clear();
        showSentence();
        return;
    }

    m_services.bell.beep();
    appendLine(m_rewrittenBox, line);
    m_answerBox->clear();
    // Next stays disabled from here until start enables it again and makes it the default once
    // more.
    m_nextButton->setDefault(false);
    m_nextButton->setEnabled(false);
    m_services.dialogs.message(this, QMessageBox::Critical, m_shared.titleText, Accomplished);
    m_startButton->setEnabled(true);
    m_plusButton->show();
    m_startButton->setText(QStringLiteral("&Restart"));
    m_leadInBox->clear();
    m_answerBox->clear();
    m_closingBox->clear();
    m_phrase->clear();
    // The phrase label has just been cleared, so this removes the old phrase from the answer box's
    // description.
    describeAnswer();
    m_startButton->setFocus();
}

// The button can be pressed only between runs, as start hides it and the last right answer brings
// it back. The new tables are filled by the next start.
void RewriteWindow::plus()
{
    m_state.plusMode = 1;
    m_firstPersonPicture->show();
    m_plusHint->hide();
    m_plusButton->hide();
}

void RewriteWindow::help()
{
    m_services.dialogs.message(this, QMessageBox::Information, m_shared.titleText, helpText());
    m_answerBox->setFocus();
}

// Shows the answer for the current index and variant without moving on, so the learner still has
// to type it.
void RewriteWindow::showSolution()
{
    m_services.dialogs.message(this, QMessageBox::Information, m_shared.titleText,
                               SolutionIntro + m_state.expectedAnswers()[std::size_t(m_state.idx)]);
    m_answerBox->setFocus();
}

void RewriteWindow::toggleCharHint()
{
    // Uses the label's own hidden flag, which does not depend on whether the window is shown.
    m_charHint->setHidden(!m_charHint->isHidden());
}
