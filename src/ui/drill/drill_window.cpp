#include "ui/drill/drill_window.h"

#include "core/common/accent.h"
#include "core/common/answer.h"
#include "core/common/shared_state.h"
#include "core/drill/drill_item.h"
#include "core/drill/drill_state.h"
#include "core/feedback/run_summary.h"
#include "ui/common/fonts.h"
#include "ui/common/notice.h"
#include "ui/common/placement.h"
#include "ui/common/window_id.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor DarkGrey(64, 64, 64);
const QColor Brown(128, 64, 0);

// The instruction line before the exercise is started.
QString instruction(Exercise exercise)
{
    return exerciseInfo(isVerbExercise(exercise) ? Exercise::Verbs2 : Exercise::Nouns1a)
        ->instruction();
}

// The person a noun item asks for, as a screen reader says it: the person
// picture's description, and part of the answer box's.
// The gloss in parentheses is the possessive the suffix stands for.
const char* const PersonMeaning[] = {
    //: The person a noun item asks for: the possessive suffix of "my".
    QT_TRANSLATE_NOOP("DrillWindow", "1st person singular (my)"),
    //: The person a noun item asks for: the possessive suffix of "your" (one
    //: person, familiar).
    QT_TRANSLATE_NOOP("DrillWindow", "2nd person singular (your)"),
    //: The person a noun item asks for: the possessive suffix of "his" or "her"
    //: (Hungarian has one form for both).
    QT_TRANSLATE_NOOP("DrillWindow", "3rd person singular (his, her)")};

QString personMeaning(Person person)
{
    return QCoreApplication::translate("DrillWindow", PersonMeaning[personIndex(person)]);
}

// The buttons along the top: 1a, 1b, 1c, 1a-c and 2 switch the window between
// its own exercises, "&4" asks for the rewrite window.
const TopButtons Buttons = {
    {"Command1", QT_TRANSLATE_NOOP("ExerciseWindow", "&Start"), 0, 0, 1215},
    {"Command12", QT_TRANSLATE_NOOP("ExerciseWindow", "&Help"), 1200, 0, 1095},
    {"Command3", QT_TRANSLATE_NOOP("ExerciseWindow", "&Exit"), 2280, 0, 1095},
    {"Command4", QT_TRANSLATE_NOOP("ExerciseWindow", "So&lution"), 3360, 0, 1215},
    2055,
    {{{"Command10", "1&a", 7440, 0, 615},
      {"Command5", "1&b", 8040, 0, 615},
      {"Command13", "1&c", 8640, 0, 615},
      {"Command16", "1abc", 7200, 480, 855},
      {"Command6", "&2", 8040, 480, 615},
      {"Command15", "&4", 8640, 480, 615}}},
};

// The exercises of this window.
constexpr Exercise OwnExercises[] = {Exercise::Nouns1a, Exercise::Nouns1b, Exercise::Nouns1c,
                                     Exercise::Nouns1aToC, Exercise::Verbs2};

} // namespace

DrillWindow::DrillWindow(SharedState& shared, DrillState& state, const Services& services,
                         QWidget* parent)
    : ExerciseWindow(WindowId::Drill, QStringLiteral(" "), 9210, shared, services, parent),
      m_state(state)
{
    createControls();
    load();
}

void DrillWindow::createControls()
{
    QWidget* area = client();
    const QFont label12 = formFont(Face::Arial, 12);

    addTopButtons(Buttons);
    for (const Exercise exercise : OwnExercises) {
        connect(exerciseButton(exercise), &QPushButton::clicked, this, [this, exercise] {
            showExercise(exercise);
            // Start is what the learner presses next; a screen reader
            // announces it with its labels, the new exercise.
            m_startButton->setFocus();
        });
    }
    leadsToExercise(Exercise::Story4);

    m_exerciseLabel = makeLabel(area, "Label7", QString(), twipsRect(120, 600, 615, 375), label12,
                                Qt::AlignRight);
    setColours(m_exerciseLabel, Qt::white);
    m_instruction = makeLabel(area, "Label2", QString(), twipsRect(840, 600, 5295, 375), label12,
                              Qt::AlignLeft);
    setColours(m_instruction, Qt::white);
    // The exercise label labels the Start button for a screen reader, which
    // says it when Start gets the focus ("1b. Start push button").
    m_exerciseLabel->setBuddy(m_startButton);

    m_recordBox =
        new TextBox(area, "Text3", twipsRect(240, 1080, 8655, 2535), formFont(Face::MsSerif, 12));
    m_recordBox->setAccessibleName(tr("Right answers"));
    m_recordBox->setReadOnly(true);
    m_recordBox->setVerticalScrollBar(true);
    m_recordBox->setFollowEnd(true);

    m_prompt = makeLabel(area, "Label8", QString(), twipsRect(3000, 3720, 2655, 375),
                         formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(m_prompt, Qt::white, DarkGrey);
    setSingleBorder(m_prompt);
    // The word stands two blanks right of the middle, as laid out; the
    // label holds the word alone. The blanks are padding inside the border:
    // a contents margin would move the frame in with the word, leaving a
    // line left of it and no border round the label.
    m_prompt->setStyleSheet(
        QStringLiteral("QLabel { padding-left: %1px; }")
            .arg(m_prompt->fontMetrics().horizontalAdvance(QStringLiteral("  "))));

    //: "Plus" is the caption of the Plus button, without its access key.
    m_plusOffer = makeLabel(area, "Label5",
                            tr(" If you want to practise with an extended variant of this "
                               "exercise, click the \"Plus\" button:"),
                            twipsRect(6120, 3720, 3015, 1095), formFont(Face::MsSansSerif, 9.75),
                            Qt::AlignHCenter);
    setColours(m_plusOffer, Qt::white, DarkGrey);
    setSingleBorder(m_plusOffer);
    m_plusOffer->setWordWrap(true);

    m_personFrame = makePicture(area, "Picture1", twipsRect(2160, 3960, 735, 735), false);
    //: The picture of the person a noun item asks for (exercise 1a-c).
    m_personFrame->setAccessibleName(tr("Person"));
    setColours(m_personFrame, Qt::black, Qt::white);
    m_personFrame->hide();
    m_personPicture = makePicture(m_personFrame, "Image4", twipsRect(0, 0, 735, 735), true);
    m_itemNotice = new Notice(area, "ItemNotice");

    m_endingsHint = makeLabel(area, "Label3", QString(), twipsRect(120, 4200, 2775, 495),
                              formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(m_endingsHint, Qt::black, Qt::white);
    setSingleBorder(m_endingsHint);
    m_endingsHint->hide();

    addAnswerBox(twipsRect(3000, 4200, 3015, 495), formFont(Face::MsSerif, 13.5));

    for (const Person person : AllPersons)
        m_personPictures[personIndex(person)] =
            QPixmap(QStringLiteral(":/pictures/person%1.xpm").arg(personNumber(person)));

    m_nextButton = addButton(
        {"Command2", QT_TRANSLATE_NOOP("ExerciseWindow", "&Next"), 3840, 4800, 1215}, 9.75);
    m_nextButton->setDefault(true);
    m_plusButton = addButton(
        {"Command9", QT_TRANSLATE_NOOP("ExerciseWindow", "&Plus"), 7320, 4800, 735}, 9.75);
    addCharHint({{"Command11", QT_TRANSLATE_NOOP("ExerciseWindow", "Cha&r"), 120, 5280, 735},
                 "Label6",
                 twipsRect(960, 5400, 8175, 375),
                 formFont(Face::MsSansSerif, 12),
                 Brown,
                 /*wordWrap=*/true,
                 /*focusesAnswer=*/true});

    connect(m_startButton, &QPushButton::clicked, this, &DrillWindow::start);
    connect(m_nextButton, &QPushButton::clicked, this, &DrillWindow::next);
    connect(m_plusButton, &QPushButton::clicked, this, &DrillWindow::plus);
    // After the box of the solution has been opened: a record of the
    // learner's answers counts the item as not known.
    connect(m_solutionButton, &QPushButton::clicked, this, [this] {
        if (itemOnDisplay())
            session()->solutionShown(m_answerBox->text());
    });
}

void DrillWindow::load()
{
    beginLoad();
    m_instruction->setText(instruction(m_shared.exercise));
    resetExercise();
}

void DrillWindow::resetExercise()
{
    m_startButton->setEnabled(true);
    m_startButton->setText(ExerciseWindow::tr("&Start"));
    m_endingsHint->clear();
    const ExerciseInfo* info = exerciseInfo(m_shared.exercise);
    setWindowTitle(m_shared.titleText + (info ? info->captionSuffix : QString()));
    m_instruction->setText(instruction(m_shared.exercise));
    m_plusOffer->show();
    m_plusButton->show();
    m_answerBox->clear();
    m_prompt->clear();
    describeItem(std::nullopt);
    m_recordBox->clear();
    m_personFrame->hide();
    // No run: a new exercise, or Plus before it extends the pool. A miss in
    // an abandoned run does not carry into the next one.
    m_state.session.reset();
    m_extended = false;
    runMovedOn();
}

void DrillWindow::start()
{
    // Restart of a Review: the same items again.
    if (isReview()) {
        beginRun(std::make_unique<DrillSession>(m_reviewItems, m_services.random), QString());
        return;
    }
    const Exercise exercise = m_shared.exercise;
    const ExerciseInfo* info = exerciseInfo(exercise);
    if (!info || (!isNounExercise(exercise) && !isVerbExercise(exercise)))
        return; // not a drill of this window
    beginRun(std::make_unique<DrillSession>(exercise, m_extended, m_services.random), info->label);
}

void DrillWindow::beginRun(std::unique_ptr<DrillSession> run, const QString& label)
{
    m_state.session = std::move(run);
    DrillSession* started = session();
    connect(started, &DrillSession::itemShown, this, &DrillWindow::showItem);
    connect(started, &DrillSession::answerChecked, this, &DrillWindow::answerChecked);
    connect(started, &DrillSession::runCompleted, this, &DrillWindow::showCompletion);
    emit runStarted(started);
    runMovedOn();

    m_nextButton->setEnabled(true);
    m_recordBox->clear();
    m_exerciseLabel->setText(label);
    // Each item shows its instruction and its hint of the endings or its
    // person picture (showItem()).
    started->start();

    m_answerBox->setFocus();
    m_startButton->setEnabled(false);
}

void DrillWindow::showReview(const QList<DrillItem>& items, std::function<QString()> nextReview)
{
    if (items.isEmpty())
        return;
    for (const Exercise own : OwnExercises)
        exerciseButton(own)->setEnabled(true);
    resetExercise();
    m_reviewItems = items;
    m_nextReview = std::move(nextReview);
    //: The drill window's caption during a Review run, after the program's
    //: name and the lesson.
    setWindowTitle(m_shared.titleText + tr(": Review"));
    m_plusOffer->hide();
    m_plusButton->hide();
    beginRun(std::make_unique<DrillSession>(items, m_services.random), QString());
}

void DrillWindow::next()
{
    // Next stays enabled while no item is on display, as laid out, but has
    // nothing to check then: without this it would check a stale solution
    // and announce a run complete that never started.
    if (!itemOnDisplay())
        return;
    const DrillSession::Check result = session()->check(m_answerBox->text());
    // After the last item the focus stays on Restart.
    const bool right = result.result == DrillSession::Check::RightFirstTry ||
                       result.result == DrillSession::Check::RightAfterMiss;
    if (right && itemOnDisplay())
        m_answerBox->setFocus();
}

void DrillWindow::answerChecked(const DrillSession::Check& result)
{
    switch (result.result) {
    case DrillSession::Check::NotChecked:
        break;
    case DrillSession::Check::NotTried:
        answerNotTried();
        break;
    case DrillSession::Check::Wrong:
        explainWrongAnswer(m_answerBox->text(), result.mistakes, result.answerOffset);
        break;
    case DrillSession::Check::RightFirstTry:
    case DrillSession::Check::RightAfterMiss:
        acceptRightAnswer(result);
        break;
    }
}

void DrillWindow::answerNotTried()
{
    // The second Enter of a double press, the first having answered the
    // item before: nothing to say.
    if (m_itemShown.isValid() && m_itemShown.elapsed() < QApplication::doubleClickInterval())
        return;
    // The item's own kind: a Review mixes nouns and verbs.
    const bool verb = itemOnDisplay() ? session()->current()->kind == DrillItem::Kind::Verb
                                      : isVerbExercise(m_shared.exercise);
    const QString hint = verb ? tr("Change the verb into its infinitive, then press Enter.")
                              : tr("Type the ending after the word, then press Enter.");
    message(QMessageBox::Information, hint, [this] { m_answerBox->setFocus(); });
}

void DrillWindow::acceptRightAnswer(const DrillSession::Check& result)
{
    // The session shows the next item or completes the run after this.
    speak(result.answer);
    m_recordBox->appendAtEnd(result.recordText);
    m_answerBox->clear();
    m_prompt->clear();
    describeItem(std::nullopt);
    m_answerBox->setFocus();
}

void DrillWindow::showCompletion(const DrillSession::Summary& summary)
{
    QString paragraph = runSummaryText(summary);
    // After the answers of the Review are kept: when the next one is due.
    if (isReview() && m_nextReview)
        paragraph += Gap + Gap + m_nextReview();
    message(QMessageBox::Critical, completedText() + Gap + Gap + paragraph, [this] {
        m_nextButton->setEnabled(false);
        m_startButton->setEnabled(true);
        m_startButton->setText(ExerciseWindow::tr("Re&start"));
        m_startButton->setFocus();
    });
}

void DrillWindow::plus()
{
    resetExercise();
    m_extended = true;
    m_plusOffer->hide();
    m_plusButton->hide();
    m_startButton->setFocus();
}

QString DrillWindow::solution() const
{
    // Only the item on display has a solution; the one to come is drawn at
    // random, and what a finished run left behind is no longer shown.
    if (!itemOnDisplay())
        return QString();
    // The form taken apart after it, as a paragraph of its own.
    return session()->current()->solution() + Gap + Gap + session()->solutionTakenApart();
}

bool DrillWindow::runInProgress() const
{
    return itemOnDisplay();
}

QMessageBox::Icon DrillWindow::solutionIcon() const
{
    return QMessageBox::Warning;
}

void DrillWindow::showExercise(Exercise exercise)
{
    const ExerciseInfo* info = exerciseInfo(exercise);
    if (!info)
        return;
    for (const Exercise own : OwnExercises)
        exerciseButton(own)->setEnabled(true);
    if (!info->showsPersonPicture)
        m_endingsHint->show();
    m_shared.exercise = exercise;
    m_reviewItems.clear();
    m_nextReview = nullptr;
    resetExercise();
    m_exerciseLabel->setText(info->label);
    if (info->showsPersonPicture) {
        m_endingsHint->hide();
        m_personFrame->show();
        m_personPicture->show();
    } else {
        m_endingsHint->setText(info->hint);
    }
    exerciseButton(exercise)->setEnabled(false);
}

QString DrillWindow::onDisplay() const
{
    return itemOnDisplay() ? session()->current()->word() : QString();
}

void DrillWindow::showItem(const DrillItem& item)
{
    const QString word = item.word();
    m_answerBox->setText(prefilledAnswer(word));
    // The caret after the word, nothing selected, for the ending.
    m_answerBox->moveCaretToEnd();
    m_itemShown.start();
    m_prompt->setText(word);
    m_instruction->setText(item.instruction());
    // The person picture of 1a-c, or the hint of the endings.
    if (!item.showsPersonPicture)
        m_endingsHint->setText(item.hint());
    m_endingsHint->setVisible(!item.showsPersonPicture);
    m_personFrame->setVisible(item.showsPersonPicture);
    if (item.kind == DrillItem::Kind::Noun)
        showPersonPicture(item.person);
    describeItem(item);
}

void DrillWindow::showPersonPicture(Person person)
{
    m_personPicture->setPixmap(m_personPictures[personIndex(person)]);
    m_personFrame->setAccessibleDescription(personMeaning(person));
}

void DrillWindow::describeItem(const std::optional<DrillItem>& item)
{
    QString description;
    if (item && item->kind == DrillItem::Kind::Verb)
        //: What the answer box asks for in exercise 2; %1 is the Hungarian verb.
        description = tr("Write the infinitive of %1").arg(item->word());
    else if (item)
        //: What the answer box asks for in exercises 1a to 1a-c; %1 is the
        //: Hungarian noun, %2 the person, as in "1st person singular (my)".
        description = tr("Write the possessive form of %1, %2")
                          .arg(item->word(), personMeaning(item->person));
    // The box keeps the focus from item to item: a screen reader is told of
    // the new item by the change of the box's text and of its description
    // (QAccessible::DescriptionChanged), not by a move of the focus. In 1a-c,
    // where each noun has a person of its own, the notice says the new
    // description too, as the change of it is not said (Qt 6.4 with Orca);
    // the box that gets the focus with the item is read with it anyway.
    m_answerBox->setAccessibleDescription(description);
    if (item && item->showsPersonPicture && m_answerBox->hasFocus())
        m_itemNotice->tell(description);
    else
        m_itemNotice->clear();
}
