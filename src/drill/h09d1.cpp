/*
 * Runs a vocabulary drill: the learner turns a displayed noun into a possessive form, or a verb
 * into its infinitive, until the pool of items is used up. Opening the window builds the controls
 * and resets the run; starting it fills the word lists and draws the first item. Each check either
 * keeps the item up for another try or records the answer and draws the next one. All progress
 * sits in the shared drill state, where a total of zero means that no run is active. The exercise
 * number must be stored before a reset or a start, as both read it.
 */
#include "drill/h09d1.h"

#include "common/accent.h"
#include "common/answer.h"
#include "common/fonts.h"
#include "common/placement.h"
#include "common/shared_state.h"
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
    // Noun exercises share the instruction of entry 1, so exercise 3 reads entry 1 too; a verb
    // exercise reads entry 5.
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
    // The number stored in the shared state on a click. It need not match the caption: "&2"
    // selects exercise 5 and "1abc" selects 4.
    int exerciseNo;
    // Position and width are in twips, as twipsRect() takes them; the height is 495 for the whole
    // table and is given where the buttons are made.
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

// The shared state and the drill state are kept as references and must outlive the window, while
// the services are held by value. The controls and the menu action have to exist before load(),
// which uses both.
h09d1::h09d1(SharedState& shared, DrillState& state, const Services& services, QWidget* parent)
    : Form(parent), m_shared(shared), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("h09d1"));
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));
    setClientSize(9210, 5880);
    setBackground(Teal);
    createControls();
    mnuOntop = addOnTopMenu(this);
    load();
}

QPushButton* h09d1::addButton(const char* name, const QString& caption, const QRect& place,
                              qreal points)
{
    QPushButton* button =
        makeButton(client(), name, caption, place, formFont(Face::MsSansSerif, points));
    // In a Qt dialog an auto-default button takes over the Enter key while it has the focus.
    // Turning this off leaves Enter to Command2, the default button.
    button->setAutoDefault(false);
    return button;
}

// Creation order matters: by default Qt takes the tab order from it and stacks later siblings
// above earlier ones.
void h09d1::createControls()
{
    QWidget* area = client();
    const QFont label12 = formFont(Face::Arial, 12);

    Command1 = addButton("Command1", QStringLiteral("&Start"), twipsRect(0, 0, 1215, 495), 9.75);
    Command12 =
        addButton("Command12", QStringLiteral("&Help"), twipsRect(1200, 0, 1095, 495), 9.75);
    Command3 = addButton("Command3", QStringLiteral("&Exit"), twipsRect(2280, 0, 1095, 495), 9.75);
    Command4 =
        addButton("Command4", QStringLiteral("S&olution"), twipsRect(3360, 0, 1215, 495), 9.75);

    QLabel* Label4 = makeLabel(area, "Label4", QStringLiteral("Go to exercise:"),
                               twipsRect(4680, 120, 2055, 375), label12, Qt::AlignHCenter);
    setColours(Label4, Qt::white);

    for (const ExerciseButton& b : ExerciseButtons) {
        QPushButton* button = addButton(b.name, QString::fromLatin1(b.caption),
                                        twipsRect(b.left, b.top, b.width, 495), 13.5);
        exerciseButtons.append(button);
        const int exerciseNo = b.exerciseNo;
        // The lambda captures the button and the number by value, because both locals are gone by
        // the time of a click.
        connect(button, &QPushButton::clicked, this,
                [this, button, exerciseNo] { switchExercise(button, exerciseNo); });
    }
    // Kept out of the table because it leaves the window through jump() instead of switching the
    // exercise in place.
    Command15 = addButton("Command15", QStringLiteral("&4"), twipsRect(8640, 480, 615, 495), 13.5);

    Label7 = makeLabel(area, "Label7", QString(), twipsRect(120, 600, 615, 375), label12,
                       Qt::AlignRight);
    setColours(Label7, Qt::white);
    Label2 = makeLabel(area, "Label2", QString(), twipsRect(840, 600, 5295, 375), label12,
                       Qt::AlignLeft);
    setColours(Label2, Qt::white);

    Text3 =
        new TextBox(area, "Text3", twipsRect(240, 1080, 8655, 2535), formFont(Face::MsSerif, 12));
    Text3->setAccessibleName(QStringLiteral("Right answers"));
    Text3->setReadOnly(true);
    Text3->setVerticalScrollBar(true);
    Text3->setFollowEnd(true);

    Label8 = makeLabel(area, "Label8", QString(), twipsRect(3000, 3720, 2655, 375),
                       formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(Label8, Qt::white, DarkGrey);
    setSingleBorder(Label8);

    Label5 = makeLabel(area, "Label5", PlusOffer, twipsRect(6120, 3720, 3015, 1095),
                       formFont(Face::MsSansSerif, 9.75), Qt::AlignHCenter);
    setColours(Label5, Qt::white, DarkGrey);
    setSingleBorder(Label5);
    Label5->setWordWrap(true);

    Picture1 = makePicture(area, "Picture1", twipsRect(2160, 3960, 735, 735), false);
    Picture1->setAccessibleName(QStringLiteral("Person"));
    setColours(Picture1, Qt::black, Qt::white);
    Picture1->hide();
    // A child of the frame, so its coordinates are relative to Picture1 and it disappears whenever
    // the frame is hidden.
    Image4 = makePicture(Picture1, "Image4", twipsRect(0, 0, 735, 735), true);

    // Overlaps Picture1: both end at 2895 twips from the left (120 + 2775 and 2160 + 735). The
    // code therefore shows one and hides the other.
    Label3 = makeLabel(area, "Label3", QString(), twipsRect(120, 4200, 2775, 495),
                       formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(Label3, Qt::black, Qt::white);
    setSingleBorder(Label3);
    Label3->hide();

    Text1 =
        new TextBox(area, "Text1", twipsRect(3000, 4200, 3015, 495), formFont(Face::MsSerif, 13.5));
    Text1->setAccessibleName(QStringLiteral("Answer"));
    Text1->setTextAlignment(Qt::AlignHCenter);
    Text1->setRemapKeys(true);
    Text1->setCaretToEndOnFocus(true);

    // These labels stay hidden and only hold the pixmaps that showPersonPicture() copies into
    // Image4. Person n must end up at list index n - 1, so the order of this loop matters.
    for (int person = 1; person <= 3; ++person) {
        const QByteArray name = "Image" + QByteArray::number(person);
        QLabel* image = makePicture(area, name.constData(),
                                    twipsRect(960 + (person - 1) * 600, 4800, 480, 480), false);
        image->setPixmap(QPixmap(QStringLiteral(":/pictures/person%1.xpm").arg(person)));
        image->hide();
        personImages.append(image);
    }

    Command2 =
        addButton("Command2", QStringLiteral("&Next"), twipsRect(3840, 4800, 1215, 495), 9.75);
    Command2->setDefault(true);
    Command9 =
        addButton("Command9", QStringLiteral("&Plus"), twipsRect(7320, 4800, 735, 495), 9.75);
    Command11 =
        addButton("Command11", QStringLiteral("&Char"), twipsRect(120, 5280, 735, 495), 9.75);

    Label6 = makeLabel(area, "Label6", CharHint, twipsRect(960, 5400, 8175, 375),
                       formFont(Face::MsSansSerif, 12), Qt::AlignHCenter);
    setColours(Label6, Brown, Qt::white);
    setSingleBorder(Label6);
    Label6->setWordWrap(true);
    Label6->hide();

    connect(Command1, &QPushButton::clicked, this, &h09d1::Start);
    connect(Command2, &QPushButton::clicked, this, &h09d1::Next);
    connect(Command9, &QPushButton::clicked, this, &h09d1::Plus);
    connect(Command12, &QPushButton::clicked, this, &h09d1::Help);
    connect(Command4, &QPushButton::clicked, this, &h09d1::Solution);
    connect(Command11, &QPushButton::clicked, this, &h09d1::Char);
    connect(Command3, &QPushButton::clicked, this, [this] { emit jump(Command3->objectName()); });
    connect(Command15, &QPushButton::clicked, this, [this] { emit jump(Command15->objectName()); });
}

void h09d1::load()
{
    centerInline(this);
    toggleOnTop(this, mnuOntop);

    texts(m_shared);
    // Appended before Change(), which builds the window title from this text; message() uses it as
    // the dialog title as well.
    m_shared.TitleText += QStringLiteral(" 9. lecke");
    Label2->setText(instruction(m_shared.ExerciseNo));
    m_state.done = 0;
    m_state.idx = 0;
    Change();
}

// Puts the window back to the point before a start, for the exercise number already in m_shared.
// It drops the plus mode and empties the hint, so callers that want either must set it afterwards.
void h09d1::Change()
{
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Start"));
    Label3->clear();
    const ExerciseInfo* info = exercise(m_shared.ExerciseNo);
    setWindowTitle(m_shared.TitleText + (info ? info->captionSuffix : QString()));
    Label2->setText(instruction(m_shared.ExerciseNo));
    Label5->show();
    Command9->show();
    Text1->clear();
    Label8->clear();
    // Reads the prompt label, so it has to follow the clearing of Label8; the description then
    // becomes empty.
    describeItem();
    Text3->clear();
    Picture1->hide();
    m_state.idx = 0;
    m_state.done = 0;
    // A zero total is what keeps Next() from checking anything until Start() sets a new one.
    m_state.total = 0;
    m_state.plusmode = 0;
    // A miss in an abandoned run does not carry into the next one.
    m_state.missed = 0;
}

// Relies on done being 0 already: the button is disabled during a run, and the two places that
// enable it again, Change() and the end of pick(), both reset the count.
void h09d1::Start()
{
    const int exerciseNo = m_shared.ExerciseNo;
    const ExerciseInfo* info = exercise(exerciseNo);
    const Pool pool = drillPool(exerciseNo, m_state.plusmode);
    if (!info || pool.total() <= 0)
        return; // not a drill of this window

    // pick() disables Next when a run is completed, so a restart has to enable it again.
    Command2->setEnabled(true);
    Text3->clear();
    Label3->show();
    Picture1->hide();
    Label7->setText(info->label);
    if (isNounExercise(exerciseNo)) {
        // Prepared anew at each start, because correct() blanks the entries of the noun list as
        // they are answered.
        fnlista(m_state);
        if (info->showsPersonPicture) {
            szem(m_state, m_services.random, 1, 3);
            Label3->hide();
            Picture1->show();
        } else {
            // Without the person picture the person is fixed for the whole run and equals the
            // exercise number: exercise 2 asks for person 2, "your".
            m_state.person = exerciseNo;
            Label3->setText(info->hint);
        }
    } else {
        inflista(m_state);
        // Verbs and infinitives are parallel lists: the same index gives the word shown and its
        // solution.
        igelista(m_state);
        Label3->setText(info->hint);
        Label2->setText(VerbInstructionStarted);
    }
    // Must be set before pick(): with a total of 0 the test 0 < 0 fails and the run would be
    // announced as complete at once.
    m_state.total = pool.total();
    pick(pool.low, pool.high);

    // Moves the focus off the Start button before it is disabled; otherwise Qt would pass the
    // focus on by itself.
    Text1->setFocus();
    Command1->setEnabled(false);
}

// Draws an item from the range low to high and displays it, or ends the run when enough items are
// done. With a total of 20, a done count of 19 still draws an item, while 20 brings the completion
// message.
void h09d1::pick(int low, int high)
{
    if (m_state.done < m_state.total) {
        if (isNounExercise(m_shared.ExerciseNo)) {
            const int index = drawEntry(m_state.nouns, m_services.random, low, high);
            if (index < 0)
                return;
            m_state.idx = index;
            showItem(m_state.nouns[std::size_t(index)]);
            // The mixed exercise draws a new person for each item, before the picture and the
            // description that depend on it.
            if (m_shared.ExerciseNo == 4)
                szem(m_state, m_services.random, 1, 3);
            csere(m_state);
            alap1(m_state);
            showPersonPicture();
        } else if (isVerbExercise(m_shared.ExerciseNo)) {
            const int index = drawEntry(m_state.verbs, m_services.random, low, high);
            if (index < 0)
                return;
            m_state.idx = index;
            showItem(m_state.verbs[std::size_t(index)]);
            // Stored at once so that Solution() can show it before any answer has been checked.
            m_state.solution = m_state.infinitives[std::size_t(index)];
        } else {
            return;
        }
        describeItem();
        // Gaining the focus puts the caret after the word, nothing selected.
        Command12->setFocus();
        // The box may already have the focus, and setFocus() would then raise no focus event. The
        // detour through the Help button makes the box gain it afresh.
        Text1->setFocus();
        return;
    }

    message(QMessageBox::Critical, Completed);
    Command2->setEnabled(false);
    m_state.done = 0;
    // Tells Next(), which may still be running further up the call chain, to leave the focus on
    // Restart.
    m_state.total = 0;
    // Enabled before setFocus() below, since a disabled widget cannot take the focus.
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    Command1->setFocus();
}

void h09d1::Randi()
{
    const Pool pool = drillPool(m_shared.ExerciseNo, m_state.plusmode);
    pick(pool.low, pool.high);
}

// One call can go all the way from the check through correct() and Randi() to the next item or the
// end of the run, which is why the total is looked at again afterwards.
void h09d1::Next()
{
    // Next stays enabled while no item is on display, as laid out, but has
    // nothing to check then: without this it would check a stale solution
    // and announce a run complete that never started.
    if (m_state.total == 0)
        return;
    if (isNounExercise(m_shared.ExerciseNo))
        control();
    else if (isVerbExercise(m_shared.ExerciseNo))
        contr();
    // After the last item the focus stays on Restart.
    if (m_state.total != 0)
        Text1->setFocus();
}

// Takes the solution from the infinitive at the current index and compares it exactly with the
// typed answer. An index outside the verb list ends the check without a verdict.
void h09d1::contr()
{
    if (m_state.idx < 0 || m_state.idx >= DrillState::VerbCount)
        return;
    m_state.solution = m_state.infinitives[std::size_t(m_state.idx)];
    m_state.answer = typedAnswer(Text1->text());
    if (m_state.answer == m_state.solution)
        correct();
    else
        wrong();
}

void h09d1::control()
{
    m_state.answer = typedAnswer(Text1->text());
    if (nounAnswerRight(m_state, m_state.answer))
        correct();
    else
        wrong();
}

void h09d1::wrong()
{
    // A flag, not a count: several misses on one item weigh the same as one. The item and the
    // typed text stay in place for correction.
    m_state.missed = 1;
    m_services.bell.beep();
    message(QMessageBox::Warning, m_shared.WrongText);
}

// Only an item answered right at the first try is finished: its entry is blanked and done goes up.
// After a miss the answer is recorded with "*", but the entry and the count stay, so the item must
// still be answered without a miss. With a total of 2, one clean answer and one starred answer
// leave done at 1, and the drill goes on.
void h09d1::correct()
{
    if (m_state.missed == 0) {
        appendToRecord(m_state.answer + QStringLiteral("; "));
        const auto entry = std::size_t(m_state.idx);
        if (isVerbExercise(m_shared.ExerciseNo)) {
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
    Text1->clear();
    Label8->clear();
    describeItem();
    Text1->setFocus();
    Randi();
}

void h09d1::Plus()
{
    Change();
    // Set after Change(), which resets it to 0 and also shows the offer and the button hidden
    // below. The mode then lasts through restarts until the next Change().
    m_state.plusmode = 1;
    Label5->hide();
    Command9->hide();
    Command1->setFocus();
}

void h09d1::Help()
{
    message(QMessageBox::Information, helpText());
    Text1->setFocus();
}

// Leaves the missed flag alone, so looking at the solution does not by itself put a star on the
// answer.
void h09d1::Solution()
{
    message(QMessageBox::Warning, SolutionIntro + m_state.solution);
    Text1->setFocus();
}

void h09d1::Char()
{
    // isHidden() asks about the label's own hidden state; isVisible() would also be false while
    // the parent window is not shown.
    if (!Label6->isHidden()) {
        Label6->hide();
        return;
    }
    Label6->show();
    if (!Text1->isHidden())
        Text1->setFocus();
}

void h09d1::fals()
{
    for (QPushButton* button : std::as_const(exerciseButtons))
        button->setEnabled(true);
}

// The number is stored before Change(), which reads it, and the hint or picture is set after it,
// because Change() clears the one and hides the other. An unknown number changes nothing.
void h09d1::switchExercise(QPushButton* button, int exerciseNo)
{
    const ExerciseInfo* info = exercise(exerciseNo);
    if (!info)
        return;
    fals();
    if (!info->showsPersonPicture)
        Label3->show();
    m_shared.ExerciseNo = exerciseNo;
    Change();
    Label7->setText(info->label);
    if (info->showsPersonPicture) {
        Label3->hide();
        Picture1->show();
        Image4->show();
    } else {
        Label3->setText(info->hint);
    }
    // Comes after fals() has enabled the whole row, so the current exercise is the one button that
    // cannot be clicked.
    button->setEnabled(false);
}

void h09d1::showItem(const QString& word)
{
    // The word is put into the answer box as a starting point to edit; the prompt label keeps the
    // original in view.
    Text1->setText(QStringLiteral(" ") + word);
    Label8->setText(QStringLiteral("  ") + word);
}

void h09d1::showPersonPicture()
{
    const int person = m_state.picturePerson;
    // The bound also protects PersonMeaning, which has three entries like the image list. Person 2
    // uses index 1 in both.
    if (person < 1 || person > personImages.size())
        return;
    Image4->setPixmap(personImages.at(person - 1)->pixmap());
    Picture1->setAccessibleDescription(QString::fromLatin1(PersonMeaning[person - 1]));
}

void h09d1::describeItem()
{
    const QString word = Label8->text().trimmed();
    const int person = m_state.person;
    QString description;
    // Verbs are tested first, since the person has no bearing on them and may still hold a value
    // from a noun exercise.
    if (!word.isEmpty() && isVerbExercise(m_shared.ExerciseNo))
        description = QStringLiteral("Write the infinitive of ") + word;
    else if (!word.isEmpty() && person >= 1 && person <= 3)
        description = QStringLiteral("Write the possessive form of ") + word +
                      QStringLiteral(", ") + QString::fromLatin1(PersonMeaning[person - 1]);
    Text1->setAccessibleDescription(description);
}

// Writes through a cursor of its own on the document, so the box being read-only does not prevent
// it.
void h09d1::appendToRecord(const QString& text)
{
    // At the end of the record, wherever the learner left the caret. Inside
    // an edit block the cursor does not lay the line out again to find its
    // column.
    QTextCursor end(Text3->document());
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    end.endEditBlock();
}

void h09d1::message(QMessageBox::Icon icon, const QString& text)
{
    m_services.dialogs.message(this, icon, m_shared.TitleText, text);
}
