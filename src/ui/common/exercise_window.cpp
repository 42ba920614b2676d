#include "ui/common/exercise_window.h"

#include "core/common/accent.h"
#include "core/common/shared_state.h"
#include "ui/common/fonts.h"
#include "ui/common/placement.h"
#include "ui/common/speak_item.h"
#include "ui/common/text_box.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QColor Teal(0, 128, 128);

} // namespace

ExerciseWindow::ExerciseWindow(WindowId window, const QString& placeholderTitle,
                               int clientWidthTwips, SharedState& shared, const Services& services,
                               QWidget* parent)
    : Form(parent), m_shared(shared), m_services(services)
{
    setObjectName(windowObjectName(window));
    setWindowTitle(placeholderTitle);
    setClientSize(clientWidthTwips, 5880);
    setBackground(Teal);
    m_onTopAction = addOnTopMenu(this);
    m_speakItem =
        new SpeakItem(menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions")), this,
                      services.speaker, shared.speakChoice, [this] { return onDisplay(); });
    escapeMenusToWindow();
}

QMenu* ExerciseWindow::optionsMenu() const
{
    // On&Top is the menu's first item, made by the menu.
    return qobject_cast<QMenu*>(m_onTopAction->parent());
}

QPushButton* ExerciseWindow::addButton(const ButtonPlace& place, qreal points)
{
    // The captions of the tables are marked for translation in this window's
    // context; the exercises' numbers ("1&a", "&2") are the same in every
    // language and pass unchanged.
    QPushButton* button = makeButton(client(), place.name, tr(place.caption),
                                     twipsRect(place.left, place.top, place.width, 495),
                                     formFont(Face::MsSansSerif, points));
    // Keeps the buttons from acting on Enter as a dialog's default button would.
    button->setAutoDefault(false);
    return button;
}

void ExerciseWindow::addTopButtons(const TopButtons& buttons)
{
    m_startButton = addButton(buttons.start, 9.75);
    m_helpButton = addButton(buttons.help, 9.75);
    m_exitButton = addButton(buttons.exit, 9.75);
    m_solutionButton = addButton(buttons.solution, 9.75);

    QLabel* goTo = makeLabel(client(), "Label4", tr("Go to exercise:"),
                             twipsRect(4680, 120, buttons.goToWidth, 375),
                             formFont(Face::Arial, 12), Qt::AlignHCenter);
    setColours(goTo, Qt::white);

    for (std::size_t i = 0; i < buttons.exercises.size(); ++i)
        m_exerciseButtons[i] = addButton(buttons.exercises[i], 13.5);

    connect(m_helpButton, &QPushButton::clicked, this, &ExerciseWindow::help);
    connect(m_solutionButton, &QPushButton::clicked, this, &ExerciseWindow::showSolution);
    connect(m_exitButton, &QPushButton::clicked, this, &ExerciseWindow::exitChosen);
    // The main menu is not on screen while an exercise is: closing the
    // window goes back to it, as Exit does.
    setCloseControlButton(m_exitButton);
}

TextBox* ExerciseWindow::addAnswerBox(const QRect& place, const QFont& font)
{
    m_answerBox = new TextBox(client(), "Text1", place, font);
    //: The box the learner types the answer into.
    m_answerBox->setAccessibleName(tr("Answer"));
    m_answerBox->setTextAlignment(Qt::AlignHCenter);
    m_answerBox->setRemapKeys(true);
    m_answerBox->setCaretToEndOnFocus(true);
    return m_answerBox;
}

void ExerciseWindow::addCharHint(const CharHintPlace& hint)
{
    QPushButton* button = addButton(hint.button, 9.75);
    m_charHint = makeLabel(client(), hint.name, CharHint, hint.place, hint.font, Qt::AlignHCenter);
    setColours(m_charHint, hint.colour, Qt::white);
    setSingleBorder(m_charHint);
    m_charHint->setWordWrap(hint.wordWrap);
    m_charHint->hide();
    // Copied because the lambda runs long after this call, when hint may no longer exist.
    const bool focusesAnswer = hint.focusesAnswer;
    connect(button, &QPushButton::clicked, this,
            [this, focusesAnswer] { toggleCharHint(focusesAnswer); });
}

void ExerciseWindow::beginLoad()
{
    center(this);
    toggleOnTop(this, m_onTopAction);
    // The reset has to precede the line below, which appends to the title: the shared state
    // outlives the window, and the lesson would otherwise pile up with each load.
    resetSharedTexts(m_shared);
    m_shared.titleText += QStringLiteral(" 9. lecke");
}

// Returns null for an exercise that is not in AllExercises.
QPushButton* ExerciseWindow::exerciseButton(Exercise exercise) const
{
    for (std::size_t i = 0; i < AllExercises.size(); ++i) {
        if (AllExercises[i] == exercise)
            return m_exerciseButtons[i];
    }
    return nullptr;
}

void ExerciseWindow::leadsToExercise(Exercise exercise)
{
    connect(exerciseButton(exercise), &QPushButton::clicked, this,
            [this, exercise] { emit exerciseChosen(exercise); });
}

void ExerciseWindow::help()
{
    message(QMessageBox::Information, helpText(), [this] { m_answerBox->setFocus(); });
}

void ExerciseWindow::showSolution()
{
    // An empty solution means there is nothing to show yet, and the message asks for the start
    // button instead. Its name is read from the button itself, so it matches the caption on
    // screen, without the "&".
    const QString shown = solution();
    message(solutionIcon(),
            shown.isEmpty() ? pressStartFirst(withoutAccessKey(m_startButton->text()))
                            : solutionIntro() + shown,
            [this] { m_answerBox->setFocus(); });
}

void ExerciseWindow::explainWrongAnswer(const QString& checked, const Mistakes& mistakes,
                                        int answerOffset)
{
    QStringList sentences;
    for (const Mistake& mistake : mistakes)
        sentences.append(mistake.text);
    QString text = m_shared.wrongText;
    if (!sentences.isEmpty())
        text += Gap + Gap + sentences.join(u' ');
    m_services.bell.beep();
    message(QMessageBox::Warning, text, [this, checked, mistakes, answerOffset] {
        if (mistakes.isEmpty()) {
            m_answerBox->setFocus();
            return;
        }
        // The letters of the most useful explanation, the first.
        const Mistake& first = mistakes.constFirst();
        selectInAnswer(checked, answerOffset + first.start, first.length);
    });
}

void ExerciseWindow::selectInAnswer(const QString& checked, int start, int length)
{
    // The answer may have been edited since it was checked; the span would then mark the wrong
    // letters, so nothing is selected.
    if (m_answerBox->text() != checked)
        return;
    // The spans count the letters of the answer as it was compared, one code
    // per accented letter: a box that holds a letter and its accent apart
    // gets them as one letter first.
    const QString normalized = checked.normalized(QString::NormalizationForm_C);
    // With "a" and its accent stored apart, "ház" takes four codes and its "z" is at index 3;
    // composed, it takes three and "z" is at 2, where the span expects it. The text is replaced
    // only if it differs.
    if (normalized != checked)
        m_answerBox->setText(normalized);
    m_answerBox->selectLetters(start, length);
}

void ExerciseWindow::message(QMessageBox::Icon icon, const QString& text, Dialogs::Then then)
{
    // The step is copied when the message opens. If it opens at step 4 and runMovedOn() makes that
    // 5 before it is closed, the follow-up is dropped, so it cannot act on a later question. An
    // empty follow-up is allowed.
    const int step = m_runStep;
    m_services.dialogs.message(this, icon, m_shared.titleText, text,
                               [this, step, then = std::move(then)] {
                                   if (then && step == m_runStep)
                                       then();
                               });
}

// Cancels the follow-ups of messages still open, including the return of the focus after help or
// the solution. It must be called when the run advances, or an old message could still act on the
// new step.
void ExerciseWindow::runMovedOn()
{
    ++m_runStep;
}

void ExerciseWindow::speak(const QString& text)
{
    m_speakItem->speak(text);
}

void ExerciseWindow::toggleCharHint(bool focusesAnswer)
{
    // isHidden() tells whether the label itself was hidden, whatever the state of its window, so
    // each click reliably flips it.
    const bool show = m_charHint->isHidden();
    m_charHint->setVisible(show);
    // During a run the learner goes on typing the answer, and Enter checks
    // it: the focus goes back where it was, caret and all.
    if (runInProgress())
        m_answerBox->returnFocus();
    else if (show && focusesAnswer && !m_answerBox->isHidden())
        m_answerBox->setFocus();
}
