#include "ui/rewrite/rewrite_window.h"

#include "core/common/accent.h"
#include "ui/common/fonts.h"
#include "ui/common/placement.h"
#include "ui/common/window_id.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>

namespace {

const QColor LightGreen(192, 255, 192);
const QColor DarkRed(192, 0, 0);
const QColor LightYellow(255, 255, 192);
const QColor DarkBlue(0, 0, 64);

// The buttons along the top: 1a, 1b, 1c, 1a-c and 2 ask for the drill window;
// "&4" is the button of this exercise, which the opener disables.
const TopButtons Buttons = {
    {"Command1", QT_TRANSLATE_NOOP("ExerciseWindow", "&Start"), 0, 0, 1215},
    {"Command4", QT_TRANSLATE_NOOP("ExerciseWindow", "&Help"), 1200, 0, 1095},
    {"Command3", QT_TRANSLATE_NOOP("ExerciseWindow", "&Exit"), 2280, 0, 1095},
    {"Command8", QT_TRANSLATE_NOOP("ExerciseWindow", "So&lution"), 3360, 0, 1215},
    1935,
    {{{"Command5", "1&a", 7440, 0, 615},
      {"Command6", "1&b", 8040, 0, 615},
      {"Command7", "1&c", 8640, 0, 615},
      {"Command10", "&1a-c", 7200, 480, 855},
      {"Command11", "&2", 8040, 480, 615},
      {"Command12", "&4", 8640, 480, 615}}},
};

} // namespace

RewriteWindow::RewriteWindow(SharedState& shared, RewriteState& state, const Services& services,
                             QWidget* parent)
    : ExerciseWindow(WindowId::Rewrite, QStringLiteral("  "), 9225, shared, services, parent),
      m_session(new StorySession(state, this))
{
    createControls();
    connect(m_session, &StorySession::itemShown, this, &RewriteWindow::showSentence);
    load();
}

void RewriteWindow::createControls()
{
    QWidget* area = client();
    const QFont lineFont = formFont(Face::Arial, 12);
    const QFont textFont = formFont(Face::MsSerif, 12);

    addTopButtons(Buttons);
    for (const Exercise exercise : AllExercises) {
        if (exercise != Exercise::Story4)
            leadsToExercise(exercise);
    }

    //: The instruction as the window is laid out; "akar" is the Hungarian
    //: verb (want), never translated.
    m_instruction = makeLabel(area, "Label2", tr("4.  Rewrite the text. Use the modal \"akar\"."),
                              twipsRect(240, 600, 6615, 375), lineFont, Qt::AlignLeft);
    setColours(m_instruction, Qt::white);

    m_rewrittenBox = new TextBox(area, "Text4", twipsRect(240, 960, 8775, 2295), textFont);
    m_rewrittenBox->setAccessibleName(tr("Rewritten text"));
    setColours(m_rewrittenBox, Qt::black, LightGreen);
    m_rewrittenBox->setTextAlignment(Qt::AlignHCenter);
    m_rewrittenBox->setVerticalScrollBar(true);
    m_rewrittenBox->setFollowEnd(true);

    auto* akarLabel =
        makeLabel(area, "Label6", QStringLiteral(" +  akar"), twipsRect(840, 3480, 1215, 375),
                  formFont(Face::MsSerif, 13.5), Qt::AlignHCenter);
    setColours(akarLabel, DarkRed, Qt::white);
    setSingleBorder(akarLabel);
    // Just inside its border: the default indent of a framed label, half an
    // "x", would push the line of this large face one pixel through the
    // bottom border.
    akarLabel->setIndent(1);
    m_phrase = makeLabel(area, "Label3", QString(), twipsRect(2400, 3480, 3975, 375), textFont,
                         Qt::AlignLeft);
    setColours(m_phrase, Qt::white);

    m_leadInBox = new TextBox(area, "Text2", twipsRect(0, 3960, 2175, 405), textFont);
    //: The box with the words of the sentence before the phrase to rewrite.
    m_leadInBox->setAccessibleName(tr("Lead-in"));
    m_leadInBox->setTextAlignment(Qt::AlignRight);
    m_leadInBox->setCaretToEndOnFocus(true);
    addAnswerBox(twipsRect(2160, 3960, 4215, 405), textFont);
    m_closingBox = new TextBox(area, "Text3", twipsRect(6360, 3960, 2775, 405), textFont);
    //: The box with the words of the sentence after the phrase to rewrite.
    m_closingBox->setAccessibleName(tr("Closing"));
    m_closingBox->setTextAlignment(Qt::AlignLeft);
    m_closingBox->setReadOnly(true);

    m_firstPersonPicture = makePicture(area, "Image1", twipsRect(2160, 4440, 870, 885), true);
    //: The picture shown while the story is rewritten in the first person (I).
    m_firstPersonPicture->setAccessibleName(tr("First person"));
    m_firstPersonPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/person1.xpm")));
    setSingleBorder(m_firstPersonPicture);
    m_firstPersonPicture->hide();

    m_nextButton = addButton(
        {"Command2", QT_TRANSLATE_NOOP("ExerciseWindow", "&Next"), 4080, 4440, 1215}, 9.75);
    m_nextButton->setDefault(true);

    //: "Plus" is the caption of the Plus button, without its access key.
    m_plusHint = makeLabel(area, "Label1",
                           tr("If you want to practise with an extended variant of the selected "
                              "exercise, click the \"Plus\" button."),
                           twipsRect(3120, 4920, 5055, 615), formFont(Face::MsSansSerif, 9.75),
                           Qt::AlignHCenter);
    m_plusHint->setWordWrap(true);
    setColours(m_plusHint, LightYellow, DarkBlue);
    setSingleBorder(m_plusHint);
    m_plusButton =
        addButton({"Plus", QT_TRANSLATE_NOOP("ExerciseWindow", "&Plus"), 8160, 4920, 975}, 9.75);

    addCharHint({{"Command9", QT_TRANSLATE_NOOP("ExerciseWindow", "Cha&r"), 120, 5400, 855},
                 "Label5",
                 twipsRect(960, 5505, 8175, 375),
                 textFont,
                 Qt::black,
                 /*wordWrap=*/false,
                 /*focusesAnswer=*/false});

    connect(m_startButton, &QPushButton::clicked, this, &RewriteWindow::start);
    connect(m_nextButton, &QPushButton::clicked, this, &RewriteWindow::next);
    connect(m_plusButton, &QPushButton::clicked, this, &RewriteWindow::plus);
    // After the box of the solution has been opened: a record of the
    // learner's answers counts the sentence as not known.
    connect(m_solutionButton, &QPushButton::clicked, this,
            [this] { m_session->solutionShown(m_answerBox->text()); });
}

void RewriteWindow::load()
{
    beginLoad();

    if (m_shared.exercise == Exercise::Story4) {
        const ExerciseInfo* story = exerciseInfo(Exercise::Story4);
        m_instruction->setText(story->instruction());
        m_shared.titleText += story->captionSuffix;
        setWindowTitle(m_shared.titleText);
    }
}

void RewriteWindow::unload()
{
    m_session->reset();
}

void RewriteWindow::closeEvent(QCloseEvent* event)
{
    // The close control does not close the window itself: it presses Exit.
    Form::closeEvent(event);
    if (event->isAccepted())
        unload();
}

void RewriteWindow::showSentence()
{
    const ToldSentence* sentence = m_session->sentenceOnDisplay();
    if (!sentence)
        return;
    m_phrase->setText(sentence->phrase);
    m_leadInBox->setText(sentence->leadIn);
    m_closingBox->setText(QLatin1Char(' ') + sentence->closing);
    describeAnswer();
}

void RewriteWindow::describeAnswer()
{
    const QString phrase = onDisplay();
    m_answerBox->setAccessibleDescription(
        //: What the answer box asks for; "akar" is the Hungarian verb (want),
        //: never translated; %1 is the Hungarian phrase to rewrite.
        phrase.isEmpty() ? QString() : tr("Rewrite with akar: %1").arg(phrase));
}

void RewriteWindow::start()
{
    m_nextButton->setEnabled(true);
    m_nextButton->setDefault(true);

    m_rewrittenBox->clear();
    runMovedOn();
    m_session->start();
    if (m_session->person() == StoryPerson::Third) {
        m_plusHint->show();
        m_firstPersonPicture->hide();
    } else {
        // The hint about Plus has been hidden since Plus was pressed.
        m_firstPersonPicture->show();
    }

    m_answerBox->clear();
    m_answerBox->setFocus();
    m_startButton->setEnabled(false);
    m_plusButton->hide();
}

void RewriteWindow::next()
{
    // The tidied answer goes back into the box in one piece before anything
    // is shown: every change makes the box lay out all of its text again,
    // which for a long paste takes far longer than the tidy-up itself.
    const StorySession::Tidied tidied = m_session->tidy(m_answerBox->text());
    showAnswer(tidied);
    if (tidied.capitalised) {
        m_services.bell.beep();
        //: The warning when the tidy-up gave the answer a capital letter.
        message(QMessageBox::Warning, tr("Attention to capital letters!"),
                [this] { checkAnswer(); });
        return;
    }
    checkAnswer();
}

void RewriteWindow::checkAnswer()
{
    const StorySession::Check result = m_session->check(m_answerBox->text());
    switch (result.outcome) {
    case StorySession::Outcome::NotChecked:
    case StorySession::Outcome::SolutionShown:
        return;
    case StorySession::Outcome::NotTried:
    case StorySession::Outcome::Wrong:
        explainWrongAnswer(m_answerBox->text(), result.mistakes);
        return;
    case StorySession::Outcome::Right:
    case StorySession::Outcome::AlsoGood:
        acceptRightAnswer(result);
        return;
    }
}

void RewriteWindow::showAnswer(const StorySession::Tidied& answer)
{
    if (answer.changed)
        m_answerBox->setText(answer.text);
    if (answer.caret >= 0) {
        QTextCursor cursor = m_answerBox->textCursor();
        cursor.setPosition(int(answer.caret));
        m_answerBox->setTextCursor(cursor);
    }
}

void RewriteWindow::acceptRightAnswer(const StorySession::Check& result)
{
    // A box still open from this sentence (Next pressed again under it) does
    // not go on with the next one.
    runMovedOn();
    // The sentence as it reads, without the line break and the blank before
    // a sentence that has no lead-in.
    speak(result.line.simplified());
    // The rewritten text keeps the story's own phrase, whatever good order
    // the learner gave.
    m_rewrittenBox->appendAtEnd(result.line);
    m_answerBox->clear();
    if (result.completed) {
        m_nextButton->setDefault(false);
        m_nextButton->setEnabled(false);
    } else {
        // Right before Start, at the sentence the last opening reached: the
        // session now shows the next one, and a run is going, as after Start.
        m_startButton->setEnabled(false);
        m_plusButton->hide();
    }
    if (result.outcome == StorySession::Outcome::AlsoGood) {
        //: Another order of the words that is good Hungarian was accepted; %1
        //: is the story's own phrase, in Hungarian.
        message(QMessageBox::Information,
                tr("Also good Hungarian. The story says: %1").arg(result.storyAnswer),
                [this, completed = result.completed] {
                    if (completed)
                        showCompletion();
                    else
                        m_answerBox->setFocus();
                });
        return;
    }
    if (result.completed)
        showCompletion();
}

void RewriteWindow::showCompletion()
{
    m_services.bell.beep();
    message(QMessageBox::Critical,
            completedText() + Gap + Gap + runSummaryText(m_session->summary()), [this] {
                m_startButton->setEnabled(true);
                m_plusButton->show();
                m_startButton->setText(ExerciseWindow::tr("Re&start"));
                m_leadInBox->clear();
                m_answerBox->clear();
                m_closingBox->clear();
                m_phrase->clear();
                describeAnswer();
                m_startButton->setFocus();
            });
}

void RewriteWindow::plus()
{
    // Plus is hidden during a run, but a click that an assistive tool asked
    // for before Start can arrive after it: the run keeps its variant.
    if (runInProgress())
        return;
    m_session->extend();
    m_firstPersonPicture->show();
    m_plusHint->hide();
    m_plusButton->hide();
}

QString RewriteWindow::solution() const
{
    // The sentence that Next checks, during a run and before Start alike;
    // nothing once the run is complete.
    return m_session->solution();
}

bool RewriteWindow::runInProgress() const
{
    return m_session->isRunning();
}

QMessageBox::Icon RewriteWindow::solutionIcon() const
{
    return QMessageBox::Information;
}

QString RewriteWindow::onDisplay() const
{
    const ToldSentence* sentence = m_session->sentenceOnDisplay();
    return sentence ? sentence->phrase : QString();
}

void RewriteWindow::showOpening(const QString& instruction)
{
    exerciseButton(Exercise::Story4)->setEnabled(false);
    m_instruction->setText(instruction);
}
