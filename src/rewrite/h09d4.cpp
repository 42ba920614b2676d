/*
 * Runs a drill of twelve sentences which the learner rewrites one at a time, while the rewritten
 * story grows in a box above. Construction lays out the controls and then loads the story; Start
 * shows the first sentence, and Next tidies the typed answer, compares it with the expected one
 * and either moves on or reports it wrong. The current sentence and the story variant live in the
 * state object handed in, and the handlers share them through it. Plus chooses the first-person
 * variant, whose lists are filled at the following Start; closing the window sets the variant
 * back.
 */
#include "rewrite/h09d4.h"

#include "common/accent.h"
#include "common/answer.h"
#include "common/fonts.h"
#include "common/placement.h"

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

// Stands in the instruction line until load replaces it with the text of exercise 6; for another
// exercise number it stays.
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
    // A separate cursor on the document makes the insertion independent of the box's own caret and
    // selection. The CR LF at the end of the line becomes a single paragraph break, so the next
    // sentence starts on a new line.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(line);
}

} // namespace

// The controls have to exist before load runs, since load writes to the instruction label and
// passes on the menu action. Both state objects are kept by reference and must outlive the window.
h09d4::h09d4(SharedState& shared, RewriteState& state, const Services& services, QWidget* parent)
    : Form(parent), m_shared(shared), m_state(state), m_services(services)
{
    buildControls();
    load();
}

// The object names are more than labels: the loop at the end finds the jump buttons by them, and
// jump hands the name on as its argument. Renaming a button here means changing JumpButtons and
// whoever receives the signal.
void h09d4::buildControls()
{
    setObjectName(QStringLiteral("h09d4"));
    setClientSize(9225, 5880);
    setBackground(Teal);
    setWindowTitle(QStringLiteral("  "));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));
    m_mnuOntop = addOnTopMenu(this);

    QWidget* area = client();
    const QFont buttonFont = formFont(Face::MsSansSerif, 9.75);
    const QFont exerciseFont = formFont(Face::MsSansSerif, 13.5);
    const QFont lineFont = formFont(Face::Arial, 12);
    const QFont textFont = formFont(Face::MsSerif, 12);

    m_command1 = makeButton(area, "Command1", QStringLiteral("&Start"), twipsRect(0, 0, 1215, 495),
                            buttonFont);
    auto* command4 = makeButton(area, "Command4", QStringLiteral("&Help"),
                                twipsRect(1200, 0, 1095, 495), buttonFont);
    makeButton(area, "Command3", QStringLiteral("&Exit"), twipsRect(2280, 0, 1095, 495),
               buttonFont);
    auto* command8 = makeButton(area, "Command8", QStringLiteral("So&lution"),
                                twipsRect(3360, 0, 1215, 495), buttonFont);
    auto* label4 = makeLabel(area, "Label4", QStringLiteral("Go to exercise:"),
                             twipsRect(4680, 120, 1935, 375), lineFont, Qt::AlignHCenter);
    setColours(label4, Qt::white);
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

    m_label2 = makeLabel(area, "Label2", LaidOutInstruction, twipsRect(240, 600, 6615, 375),
                         lineFont, Qt::AlignLeft);
    setColours(m_label2, Qt::white);

    m_text4 = new TextBox(area, "Text4", twipsRect(240, 960, 8775, 2295), textFont);
    m_text4->setAccessibleName(QStringLiteral("Rewritten text"));
    setColours(m_text4, Qt::black, LightGreen);
    m_text4->setTextAlignment(Qt::AlignHCenter);
    m_text4->setVerticalScrollBar(true);
    m_text4->setFollowEnd(true);

    auto* label6 =
        makeLabel(area, "Label6", QStringLiteral(" +  akar"), twipsRect(840, 3480, 1215, 375),
                  formFont(Face::MsSerif, 13.5), Qt::AlignHCenter);
    setColours(label6, DarkRed, Qt::white);
    setSingleBorder(label6);
    // Just inside its border, as the classic label stands: the default indent
    // of a framed label, half an "x", would push the line of this large face
    // one pixel through the bottom border.
    label6->setIndent(1);
    m_label3 = makeLabel(area, "Label3", QString(), twipsRect(2400, 3480, 3975, 375), textFont,
                         Qt::AlignLeft);
    setColours(m_label3, Qt::white);

    // Three boxes in a row read as one sentence, aligned right, centre and left so that the words
    // meet. Each starts 15 twips before its neighbour ends (2175 against 2160, then 2160 + 4215 =
    // 6375 against 6360), which is one pixel at 96 dpi.
    m_text2 = new TextBox(area, "Text2", twipsRect(0, 3960, 2175, 405), textFont);
    m_text2->setAccessibleName(QStringLiteral("Lead-in"));
    m_text2->setTextAlignment(Qt::AlignRight);
    m_text2->setCaretToEndOnFocus(true);
    m_text1 = new TextBox(area, "Text1", twipsRect(2160, 3960, 4215, 405), textFont);
    m_text1->setAccessibleName(QStringLiteral("Answer"));
    m_text1->setTextAlignment(Qt::AlignHCenter);
    m_text1->setRemapKeys(true);
    m_text1->setCaretToEndOnFocus(true);
    m_text3 = new TextBox(area, "Text3", twipsRect(6360, 3960, 2775, 405), textFont);
    m_text3->setAccessibleName(QStringLiteral("Closing"));
    m_text3->setTextAlignment(Qt::AlignLeft);
    m_text3->setReadOnly(true);

    m_image1 = makePicture(area, "Image1", twipsRect(2160, 4440, 870, 885), true);
    m_image1->setAccessibleName(QStringLiteral("First person"));
    m_image1->setPixmap(QPixmap(QStringLiteral(":/pictures/person1.xpm")));
    setSingleBorder(m_image1);
    m_image1->hide();

    m_command2 = makeButton(area, "Command2", QStringLiteral("&Next"),
                            twipsRect(4080, 4440, 1215, 495), buttonFont);
    m_command2->setDefault(true);

    m_label1 = makeLabel(area, "Label1", PlusHint, twipsRect(3120, 4920, 5055, 615), buttonFont,
                         Qt::AlignHCenter);
    m_label1->setWordWrap(true);
    setColours(m_label1, LightYellow, DarkBlue);
    setSingleBorder(m_label1);
    m_plus = makeButton(area, "Plus", QStringLiteral("&Plus"), twipsRect(8160, 4920, 975, 495),
                        buttonFont);

    auto* command9 = makeButton(area, "Command9", QStringLiteral("&Char"),
                                twipsRect(120, 5400, 855, 495), buttonFont);
    m_label5 = makeLabel(area, "Label5", CharHint, twipsRect(960, 5520, 8175, 375), textFont,
                         Qt::AlignHCenter);
    setColours(m_label5, Qt::black, Qt::white);
    setSingleBorder(m_label5);
    m_label5->hide();

    connect(m_command1, &QPushButton::clicked, this, &h09d4::start);
    connect(m_command2, &QPushButton::clicked, this, &h09d4::next);
    connect(m_plus, &QPushButton::clicked, this, &h09d4::plus);
    connect(command4, &QPushButton::clicked, this, &h09d4::help);
    connect(command8, &QPushButton::clicked, this, &h09d4::solution);
    connect(command9, &QPushButton::clicked, this, &h09d4::toggleChars);
    for (const char* name : JumpButtons) {
        auto* button = area->findChild<QPushButton*>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this,
                [this, button] { emit jump(button->objectName()); });
    }
}

void h09d4::load()
{
    // Sized, and given its frame where the platform knows it before the
    // window is shown, so that the centring sees the whole window.
    adjustSize();
    // Called for its side effect: asking for the id makes Qt create the native window, which the
    // centring below relies on.
    winId();
    centerInline(this);
    toggleOnTop(this, m_mnuOntop);

    texts(m_shared);
    m_shared.TitleText += QStringLiteral(" 9. lecke");

    // Only exercise 6 fills the lists and gives the window its title. Otherwise the two blanks set
    // in buildControls remain as the caption.
    if (m_shared.ExerciseNo == 6) {
        m_label2->setText(exercise(6)->instruction);
        m_shared.TitleText += exercise(6)->captionSuffix;
        setWindowTitle(m_shared.TitleText);
        kezdlista(m_state);
        veglista(m_state);
        kulcslista(m_state);
        kerdlista(m_state);
    }
}

// The state outlives the window, so without this reset the next opening would still be in the
// first-person variant. The sentence index needs no reset, as start sets it to 0.
void h09d4::unload()
{
    m_state.plusmode = 0;
}

void h09d4::closeEvent(QCloseEvent* event)
{
    unload();
    Form::closeEvent(event);
}

void h09d4::showSentence()
{
    const int i = m_state.idx;
    m_label3->setText(m_state.shownPhrases()[std::size_t(i)]);
    m_text2->setText(m_state.leadIns[std::size_t(i)]);
    // The blank separates the closing from the answer box on screen only; the line added to the
    // story is built from the table entry itself.
    m_text3->setText(QLatin1Char(' ') + m_state.closings[std::size_t(i)]);
    describeAnswer();
}

// Reads the phrase from the label, not from the state, so clearing the label and calling this
// again also removes the description. It has to follow each change of the label.
void h09d4::describeAnswer()
{
    const QString phrase = m_label3->text();
    m_text1->setAccessibleDescription(
        phrase.isEmpty() ? QString() : QStringLiteral("Rewrite with akar: ") + phrase);
}

void h09d4::start()
{
    m_command2->setEnabled(true);
    m_command2->setDefault(true);

    m_text4->clear();
    // The first-person lists must be in place before showSentence reads them. The mode stays 1
    // after a finished run, so Restart tells the first-person story again until the window is
    // closed.
    if (m_state.plusmode == 1) {
        kerd2lista(m_state);
        kulcs2lista(m_state);
        firstPerson(m_state);
    }
    m_state.idx = 0;
    showSentence();
    if (m_state.plusmode == 0) {
        m_label1->show();
        m_image1->hide();
    } else {
        // The hint about Plus has been hidden since Plus was pressed.
        m_image1->show();
    }

    m_text1->clear();
    // The focus moves before Start is disabled, because Qt passes the focus on by itself when the
    // widget holding it is disabled. With Start disabled and Plus hidden, the variant cannot
    // change in the middle of a story.
    m_text1->setFocus();
    m_command1->setEnabled(false);
    m_plus->hide();
}

// Double blanks go first, then sentences that open with the phrase are trimmed and given their
// capital, and only then is the answer compared. The comparison reads the box again because
// showAnswer has emptied m_answer by that time.
void h09d4::next()
{
    m_answer = {m_text1->text(), -1, false};
    sp(QStringLiteral("  "));
    if (beginsSentence(m_state.idx))
        upper();
    showAnswer();
    if (typedAnswer(m_text1->text()) == m_state.expectedAnswers()[std::size_t(m_state.idx)])
        correct();
    else
        wrong();
}

void h09d4::sp(const QString& search)
{
    const Replaced tidied = replaceByBlank(m_answer.text, search);
    if (tidied.caret < 0)
        return;
    m_answer.text = tidied.text;
    m_answer.caret = tidied.caret;
    m_answer.changed = true;
}

// For "  telefonálni akar", sp has left one leading blank; trimming removes it, "t" becomes "T",
// and the box receives "Telefonálni akar" with the caret at 1. The warning appears because the
// letter changed; trimming alone gives none. An empty answer stays empty, with the caret at 0.
void h09d4::upper()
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
        showAnswer();
        m_services.bell.beep();
        m_services.dialogs.message(this, QMessageBox::Warning, m_shared.TitleText, CapitalWarning);
    }
}

void h09d4::showAnswer()
{
    if (m_answer.changed)
        m_text1->setText(m_answer.text);
    if (m_answer.caret >= 0) {
        QTextCursor cursor = m_text1->textCursor();
        cursor.setPosition(int(m_answer.caret));
        m_text1->setTextCursor(cursor);
    }
    // Emptying the copy makes a second call harmless: when upper has already shown the answer
    // before its warning, the call in next finds nothing changed and a caret of -1.
    m_answer = {};
}

// Neither the index nor the answer box is touched, so the learner can correct the typed text and
// press Next again.
void h09d4::wrong()
{
    m_services.bell.beep();
    m_services.dialogs.message(this, QMessageBox::Warning, m_shared.TitleText, m_shared.WrongText);
}

void h09d4::correct()
{
    const std::size_t i = std::size_t(m_state.idx);
    // Built from the lists, not from the boxes, since the learner can type in the lead-in box. It
    // must come before the index moves on.
    const QString line =
        rewrittenLine(m_state.leadIns[i], m_state.expectedAnswers()[i], m_state.closings[i]);

    if (m_state.idx < RewriteState::SentenceCount - 1) {
        appendLine(m_text4, line);
        ++m_state.idx;
        m_text1->clear();
        showSentence();
        return;
    }

    m_services.bell.beep();
    appendLine(m_text4, line);
    m_text1->clear();
    m_command2->setDefault(false);
    m_command2->setEnabled(false);
    m_services.dialogs.message(this, QMessageBox::Critical, m_shared.TitleText, Accomplished);
    m_command1->setEnabled(true);
    m_plus->show();
    m_command1->setText(QStringLiteral("&Restart"));
    m_text2->clear();
    m_text1->clear();
    m_text3->clear();
    m_label3->clear();
    describeAnswer();
    // Works only after the button has been enabled above, as a disabled widget cannot take the
    // focus.
    m_command1->setFocus();
}

// Only chooses the variant; the first-person lists are filled by start, which the learner still
// has to press.
void h09d4::plus()
{
    m_state.plusmode = 1;
    m_image1->show();
    m_label1->hide();
    m_plus->hide();
}

void h09d4::help()
{
    m_services.dialogs.message(this, QMessageBox::Information, m_shared.TitleText, helpText());
    m_text1->setFocus();
}

void h09d4::solution()
{
    m_services.dialogs.message(this, QMessageBox::Information, m_shared.TitleText,
                               SolutionIntro + m_state.expectedAnswers()[std::size_t(m_state.idx)]);
    m_text1->setFocus();
}

void h09d4::toggleChars()
{
    // isHidden tells whether the label itself was hidden, whereas isVisible would also depend on
    // the window being on screen.
    m_label5->setHidden(!m_label5->isHidden());
}
