/*
 * Runs the noun and verb drills in one window: it shows a word, checks the typed form and keeps a
 * record of right answers. start fills the word lists and sets the total, drawItem picks and shows
 * an entry, next has the answer checked, and acceptRightAnswer records it and draws again until
 * done reaches total. The progress of a run lives in m_state, where a total of 0 means that none
 * is under way, and the exercise number lives in the shared state. To leave for another window,
 * the code only emits jump with the name of the pressed button.
 */
#include "drill/drill_window.h"

#include "common/accent.h"
#include "common/answer.h"
#include "common/fonts.h"
#include "common/placement.h"
#include "common/shared_state.h"
#include "common/window_id.h"
#include "drill/drill_engine.h"
#include "drill/drill_state.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QColor Teal(0, 128, 128);
const QColor DarkGrey(64, 64, 64);
const QColor Brown(128, 64, 0);

const QString PlusOffer =
    QStringLiteral(" If you want to practise with an extended variant  of this exercise, click "
                   "the \"Plus\" button:");
const QString Completed =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click the "
                   "\"Restart\" button.");

// The instruction line before the exercise is started.
QString instruction(int exerciseNo)
{
    // The wording is shared within a kind: a verb exercise takes the text of exercise 5, any other
    // number that of exercise 1.
    const ExerciseInfo* info = exercise(isVerbExercise(exerciseNo) ? 5 : 1);
    return info ? info->instruction : QString();
}

// The person a noun item asks for, as a screen reader says it: the person
// picture's description, and part of the answer box's.
const char* const PersonMeaning[] = {"1st person singular (my)", "2nd person singular (your)",
                                     "3rd person singular (his, her)"};

// The five buttons that switch the window between its own exercises.
struct ExerciseButton
{
    const char* name;
    const char* caption;
    // From 1 to 3 the number is also the person asked for, which start copies into the state.
    int exerciseNo;
    int left;
    int top;
    int width;
};

constexpr ExerciseButton ExerciseButtons[] = {
    {"Command10", "1&a", 1, 7440, 0, 615}, {"Command5", "1&b", 2, 8040, 0, 615},
    {"Command13", "1&c", 3, 8640, 0, 615}, {"Command16", "1abc", 4, 7200, 480, 855},
    {"Command6", "&2", 5, 8040, 480, 615},
};

} // namespace

// The controls and the on-top action have to exist before load, which fills the labels and passes
// the action on.
DrillWindow::DrillWindow(SharedState& shared, DrillState& state, const Services& services,
                         QWidget* parent)
    : Form(parent), m_shared(shared), m_state(state), m_services(services)
{
    setObjectName(windowObjectName(WindowId::Drill));
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));
    setClientSize(9210, 5880);
    setBackground(Teal);
    createControls();
    m_onTopAction = addOnTopMenu(this);
    load();
}

QPushButton* DrillWindow::addButton(const char* name, const QString& caption, const QRect& place,
                                    qreal points)
{
    QPushButton* button =
        makeButton(client(), name, caption, place, formFont(Face::MsSansSerif, points));
    // An auto-default button would take the Enter key in a dialog while it has the focus; without
    // it Enter stays with Next, the default button.
    button->setAutoDefault(false);
    return button;
}

void DrillWindow::createControls()
{
    QWidget* area = client();
    const QFont label12 = formFont(Face::Arial, 12);

    m_startButton =
        addButton("Command1", QStringLiteral("&Start"), twipsRect(0, 0, 1215, 495), 9.75);
    m_helpButton =
        addButton("Command12", QStringLiteral("&Help"), twipsRect(1200, 0, 1095, 495), 9.75);
    m_exitButton =
        addButton("Command3", QStringLiteral("&Exit"), twipsRect(2280, 0, 1095, 495), 9.75);
    m_solutionButton =
        addButton("Command4", QStringLiteral("S&olution"), twipsRect(3360, 0, 1215, 495), 9.75);

    QLabel* goToLabel = makeLabel(area, "Label4", QStringLiteral("Go to exercise:"),
                                  twipsRect(4680, 120, 2055, 375), label12, Qt::AlignHCenter);
    setColours(goToLabel, Qt::white);

    for (const ExerciseButton& b : ExerciseButtons) {
        QPushButton* button = addButton(b.name, QString::fromLatin1(b.caption),
                                        twipsRect(b.left, b.top, b.width, 495), 13.5);
        m_exerciseButtons.append(button);
        const int exerciseNo = b.exerciseNo;
        connect(button, &QPushButton::clicked, this,
                [this, button, exerciseNo] { switchExercise(button, exerciseNo); });
    }
    m_rewriteButton =
        addButton("Command15", QStringLiteral("&4"), twipsRect(8640, 480, 615, 495), 13.5);

    m_exerciseLabel = makeLabel(area, "Label7", QString(), twipsRect(120, 600, 615, 375), label12,
                                Qt::AlignRight);
    setColours(m_exerciseLabel, Qt::white);
    m_instruction = makeLabel(area, "Label2", QString(), twipsRect(840, 600, 5295, 375), label12,
                              Qt::AlignLeft);
    setColours(m_instruction, Qt::white);

    m_recordBox =
        new TextBox(area, "Text3", twipsRect(240, 1080, 8655, 2535), formFont(Face::MsSerif, 12));
    m_recordBox->setAccessibleName(QStringLiteral("Right answers"));
    m_recordBox->setReadOnly(true);
    m_recordBox->setVerticalScrollBar(true);
    m_recordBox->setFollowEnd(true);

    m_prompt = makeLabel(area, "Label8", QString(), twipsRect(3000, 3720, 2655, 375),
                         formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(m_prompt, Qt::white, DarkGrey);
    setSingleBorder(m_prompt);

    m_plusOffer = makeLabel(area, "Label5", PlusOffer, twipsRect(6120, 3720, 3015, 1095),
                            formFont(Face::MsSansSerif, 9.75), Qt::AlignHCenter);
    setColours(m_plusOffer, Qt::white, DarkGrey);
    setSingleBorder(m_plusOffer);
    m_plusOffer->setWordWrap(true);

    m_personFrame = makePicture(area, "Picture1", twipsRect(2160, 3960, 735, 735), false);
    m_personFrame->setAccessibleName(QStringLiteral("Person"));
    setColours(m_personFrame, Qt::black, Qt::white);
    m_personFrame->hide();
    // A child of the frame, so hiding or showing the frame takes the picture along.
    m_personPicture = makePicture(m_personFrame, "Image4", twipsRect(0, 0, 735, 735), true);

    m_endingsHint = makeLabel(area, "Label3", QString(), twipsRect(120, 4200, 2775, 495),
                              formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(m_endingsHint, Qt::black, Qt::white);
    setSingleBorder(m_endingsHint);
    m_endingsHint->hide();

    m_answerBox =
        new TextBox(area, "Text1", twipsRect(3000, 4200, 3015, 495), formFont(Face::MsSerif, 13.5));
    m_answerBox->setAccessibleName(QStringLiteral("Answer"));
    m_answerBox->setTextAlignment(Qt::AlignHCenter);
    m_answerBox->setRemapKeys(true);
    m_answerBox->setCaretToEndOnFocus(true);

    // The three images stay hidden and only store the pictures that showPersonPicture copies into
    // the frame. They stand 600 twips apart, so the third is at 960 + 2 * 600 = 2160.
    for (int person = 1; person <= 3; ++person) {
        const QByteArray name = "Image" + QByteArray::number(person);
        QLabel* image = makePicture(area, name.constData(),
                                    twipsRect(960 + (person - 1) * 600, 4800, 480, 480), false);
        image->setPixmap(QPixmap(QStringLiteral(":/pictures/person%1.xpm").arg(person)));
        image->hide();
        m_personImages.append(image);
    }

    m_nextButton =
        addButton("Command2", QStringLiteral("&Next"), twipsRect(3840, 4800, 1215, 495), 9.75);
    m_nextButton->setDefault(true);
    m_plusButton =
        addButton("Command9", QStringLiteral("&Plus"), twipsRect(7320, 4800, 735, 495), 9.75);
    m_charButton =
        addButton("Command11", QStringLiteral("&Char"), twipsRect(120, 5280, 735, 495), 9.75);

    m_charHint = makeLabel(area, "Label6", CharHint, twipsRect(960, 5400, 8175, 375),
                           formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(m_charHint, Brown, Qt::white);
    setSingleBorder(m_charHint);
    m_charHint->setWordWrap(true);
    m_charHint->hide();

    connect(m_startButton, &QPushButton::clicked, this, &DrillWindow::start);
    connect(m_nextButton, &QPushButton::clicked, this, &DrillWindow::next);
    connect(m_plusButton, &QPushButton::clicked, this, &DrillWindow::plus);
    connect(m_helpButton, &QPushButton::clicked, this, &DrillWindow::help);
    connect(m_solutionButton, &QPushButton::clicked, this, &DrillWindow::showSolution);
    connect(m_charButton, &QPushButton::clicked, this, &DrillWindow::toggleCharHint);
    // The object name is what a row of the navigation table is found by, together with the window,
    // so renaming this button or the one for exercise 4 would cut it off from its row.
    connect(m_exitButton, &QPushButton::clicked, this,
            [this] { emit jump(m_exitButton->objectName()); });
    connect(m_rewriteButton, &QPushButton::clicked, this,
            [this] { emit jump(m_rewriteButton->objectName()); });
}

void DrillWindow::load()
{
    centerInline(this);
    toggleOnTop(this, m_onTopAction);

    resetSharedTexts(m_shared);
    // Has to come before resetExercise, which builds the window title from this text.
    m_shared.titleText += QStringLiteral(" 9. lecke");
    m_instruction->setText(instruction(m_shared.exerciseNo));
    m_state.done = 0;
    m_state.idx = 0;
    resetExercise();
}

// Puts the window back to where it was before Start, without touching the word lists, which start
// fills anew. load, plus and switchExercise share it; it also ends the Plus variant, so plus sets
// its flag afterwards.
void DrillWindow::resetExercise()
{
    m_startButton->setEnabled(true);
    m_startButton->setText(QStringLiteral("&Start"));
    m_endingsHint->clear();
    const ExerciseInfo* info = exercise(m_shared.exerciseNo);
    setWindowTitle(m_shared.titleText + (info ? info->captionSuffix : QString()));
    m_instruction->setText(instruction(m_shared.exerciseNo));
    m_plusOffer->show();
    m_plusButton->show();
    m_answerBox->clear();
    m_prompt->clear();
    describeItem();
    m_recordBox->clear();
    m_personFrame->hide();
    m_state.idx = 0;
    m_state.done = 0;
    m_state.total = 0;
    m_state.plusMode = 0;
    // A miss in an abandoned run does not carry into the next one.
    m_state.missed = 0;
}

// Restart comes through here too and keeps the Plus variant, since nothing on this path clears its
// flag.
void DrillWindow::start()
{
    const int exerciseNo = m_shared.exerciseNo;
    const ExerciseInfo* info = exercise(exerciseNo);
    // Worked out and checked before anything changes, so an exercise without items leaves the
    // window as it was.
    const Pool pool = drillPool(exerciseNo, m_state.plusMode);
    if (!info || pool.total() <= 0)
        return; // not a drill of this window

    m_nextButton->setEnabled(true);
    m_recordBox->clear();
    m_endingsHint->show();
    m_personFrame->hide();
    m_exerciseLabel->setText(info->label);
    if (isNounExercise(exerciseNo)) {
        // Filled again for each run, because right answers empty their entries.
        fillNounList(m_state);
        if (info->showsPersonPicture) {
            drawPerson(m_state, m_services.random, 1, 3);
            m_endingsHint->hide();
            m_personFrame->show();
        } else {
            m_state.person = exerciseNo;
            m_endingsHint->setText(info->hint);
        }
    } else {
        // The two lists run in parallel: the infinitive at an index is the answer to the verb at
        // that index.
        fillInfinitiveList(m_state);
        fillVerbList(m_state);
        m_endingsHint->setText(info->hint);
        m_instruction->setText(VerbInstructionStarted);
    }
    // Set before the first drawItem, which would take a total of 0 for a finished run.
    m_state.total = pool.total();
    drawItem(pool.low, pool.high);

    m_answerBox->setFocus();
    m_startButton->setEnabled(false);
}

// Shows another entry while done is below total, and otherwise reports the run complete and sets
// the window up for Restart. With a total of 20, the 20th counted answer makes done 20, and the
// call that follows ends the run.
void DrillWindow::drawItem(int low, int high)
{
    if (m_state.done < m_state.total) {
        if (isNounExercise(m_shared.exerciseNo)) {
            const int index = drawEntry(m_state.nouns, m_services.random, low, high);
            if (index < 0)
                return;
            m_state.idx = index;
            showItem(m_state.nouns[std::size_t(index)]);
            // Exercise 4 asks for a new person with each word, drawn before the suffix is chosen
            // and before describeItem names the person.
            if (m_shared.exerciseNo == 4)
                drawPerson(m_state, m_services.random, 1, 3);
            findStem(m_state);
            chooseSuffix(m_state);
            showPersonPicture();
        } else if (isVerbExercise(m_shared.exerciseNo)) {
            const int index = drawEntry(m_state.verbs, m_services.random, low, high);
            if (index < 0)
                return;
            m_state.idx = index;
            showItem(m_state.verbs[std::size_t(index)]);
            m_state.solution = m_state.infinitives[std::size_t(index)];
        } else {
            return;
        }
        describeItem();
        // Gaining the focus puts the caret after the word, nothing selected.
        m_helpButton->setFocus();
        // A box that already had the focus would get no focus event, hence the detour over the
        // Help button.
        m_answerBox->setFocus();
        return;
    }

    message(QMessageBox::Critical, Completed);
    m_nextButton->setEnabled(false);
    // Both counters go back to 0, so that next has nothing to check and Restart counts from the
    // beginning.
    m_state.done = 0;
    m_state.total = 0;
    m_startButton->setEnabled(true);
    m_startButton->setText(QStringLiteral("&Restart"));
    m_startButton->setFocus();
}

void DrillWindow::drawNext()
{
    const Pool pool = drillPool(m_shared.exerciseNo, m_state.plusMode);
    drawItem(pool.low, pool.high);
}

void DrillWindow::next()
{
    // Next stays enabled while no item is on display, as laid out, but has
    // nothing to check then: without this it would check a stale solution
    // and announce a run complete that never started.
    if (m_state.total == 0)
        return;
    // A right answer runs through acceptRightAnswer into drawItem, which may end the run and set
    // the total to 0; that is why the total is read again below.
    if (isNounExercise(m_shared.exerciseNo))
        checkNounAnswer();
    else if (isVerbExercise(m_shared.exerciseNo))
        checkVerbAnswer();
    // After the last item the focus stays on Restart.
    if (m_state.total != 0)
        m_answerBox->setFocus();
}

void DrillWindow::checkVerbAnswer()
{
    if (m_state.idx < 0 || m_state.idx >= DrillState::VerbCount)
        return;
    m_state.solution = m_state.infinitives[std::size_t(m_state.idx)];
    m_state.answer = typedAnswer(m_answerBox->text());
    if (m_state.answer == m_state.solution)
        acceptRightAnswer();
    else
        showWrongAnswer();
}

void DrillWindow::checkNounAnswer()
{
    m_state.answer = typedAnswer(m_answerBox->text());
    if (nounAnswerRight(m_state, m_state.answer))
        acceptRightAnswer();
    else
        showWrongAnswer();
}

void DrillWindow::showWrongAnswer()
{
    // The flag stays until the item is answered right or the exercise is reset. The item and the
    // typed text remain on display for another try.
    m_state.missed = 1;
    m_services.bell.beep();
    message(QMessageBox::Warning, m_shared.wrongText);
}

// An answer right at the first try is recorded, its entry emptied and done raised. After a miss
// the answer is recorded with a star, but the entry stays in the list and done does not move, so a
// total of 20 with one missed item takes 21 right answers.
void DrillWindow::acceptRightAnswer()
{
    if (m_state.missed == 0) {
        appendToRecord(m_state.answer + QStringLiteral("; "));
        const auto entry = std::size_t(m_state.idx);
        if (isVerbExercise(m_shared.exerciseNo)) {
            if (entry < m_state.verbs.size())
                m_state.verbs[entry].clear();
        } else if (entry < m_state.nouns.size()) {
            m_state.nouns[entry].clear();
        }
        ++m_state.done;
    } else {
        appendToRecord(m_state.answer + QStringLiteral("*; "));
        m_state.missed = 0;
    }
    // Cleared before drawNext, which puts the next word into the box and the prompt.
    m_answerBox->clear();
    m_prompt->clear();
    describeItem();
    m_answerBox->setFocus();
    drawNext();
}

void DrillWindow::plus()
{
    // Comes first, because it clears the Plus flag and shows the offer and its button again.
    resetExercise();
    m_state.plusMode = 1;
    m_plusOffer->hide();
    m_plusButton->hide();
    m_startButton->setFocus();
}

void DrillWindow::help()
{
    message(QMessageBox::Information, helpText());
    m_answerBox->setFocus();
}

void DrillWindow::showSolution()
{
    // Looking at the solution does not set missed, so the item can still count.
    message(QMessageBox::Warning, SolutionIntro + m_state.solution);
    m_answerBox->setFocus();
}

void DrillWindow::toggleCharHint()
{
    if (!m_charHint->isHidden()) {
        m_charHint->hide();
        return;
    }
    m_charHint->show();
    if (!m_answerBox->isHidden())
        m_answerBox->setFocus();
}

void DrillWindow::enableExerciseButtons()
{
    for (QPushButton* button : std::as_const(m_exerciseButtons))
        button->setEnabled(true);
}

// The pressed button ends up disabled and so marks the current exercise; the others are enabled
// first.
void DrillWindow::switchExercise(QPushButton* button, int exerciseNo)
{
    const ExerciseInfo* info = exercise(exerciseNo);
    if (!info)
        return;
    enableExerciseButtons();
    if (!info->showsPersonPicture)
        m_endingsHint->show();
    // Set before resetExercise, which takes the title and the instruction from it.
    m_shared.exerciseNo = exerciseNo;
    resetExercise();
    m_exerciseLabel->setText(info->label);
    // resetExercise clears the hint and hides the person frame, so both are set up only after it.
    if (info->showsPersonPicture) {
        m_endingsHint->hide();
        m_personFrame->show();
        m_personPicture->show();
    } else {
        m_endingsHint->setText(info->hint);
    }
    button->setEnabled(false);
}

void DrillWindow::showItem(const QString& word)
{
    m_answerBox->setText(QStringLiteral(" ") + word);
    m_prompt->setText(QStringLiteral("  ") + word);
}

void DrillWindow::showPersonPicture()
{
    const int person = m_state.picturePerson;
    // Persons count from 1, so person 3 uses index 2. The check covers the images and
    // PersonMeaning alike, as both have three entries.
    if (person < 1 || person > m_personImages.size())
        return;
    m_personPicture->setPixmap(m_personImages.at(person - 1)->pixmap());
    m_personFrame->setAccessibleDescription(QString::fromLatin1(PersonMeaning[person - 1]));
}

// Gives a screen reader the task in words, built from the prompt and the person, so it has to be
// called after either changes. In a noun exercise a prompt of "  ház" with person 1 gives "Write
// the possessive form of ház, 1st person singular (my)"; an empty prompt gives an empty
// description.
void DrillWindow::describeItem()
{
    const QString word = m_prompt->text().trimmed();
    const int person = m_state.person;
    QString description;
    if (!word.isEmpty() && isVerbExercise(m_shared.exerciseNo))
        description = QStringLiteral("Write the infinitive of ") + word;
    else if (!word.isEmpty() && person >= 1 && person <= 3)
        description = QStringLiteral("Write the possessive form of ") + word +
                      QStringLiteral(", ") + QString::fromLatin1(PersonMeaning[person - 1]);
    m_answerBox->setAccessibleDescription(description);
}

// The cursor works on the document itself, so it can write although the box is read-only for the
// learner.
void DrillWindow::appendToRecord(const QString& text)
{
    // At the end of the record, wherever the learner left the caret. Inside
    // an edit block the cursor does not lay the line out again to find its
    // column.
    QTextCursor end(m_recordBox->document());
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    end.endEditBlock();
}

void DrillWindow::message(QMessageBox::Icon icon, const QString& text)
{
    m_services.dialogs.message(this, icon, m_shared.titleText, text);
}
