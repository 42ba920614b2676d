#include "ui/shell/main_menu.h"

#include "core/common/shared_state.h"
#include "core/progress/progress_store.h"
#include "ui/common/fonts.h"
#include "ui/common/placement.h"
#include "ui/common/window_id.h"
#include "ui/progress/progress_items.h"
#include "ui/progress/progress_keeper.h"
#include "ui/shell/bevel_panel.h"
#include "ui/shell/picture_caption_button.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <iterator>
#include <map>

namespace {

// The fingertip of the pointing hand in hand.xpm.
constexpr QPoint HandHotSpot(11, 1);

struct PictureButtonRow
{
    Exercise exercise;
    const char* name;
    const char* caption;
    int top;
};

// The exercise buttons from top to bottom, all at Left 240, 1215 x 510.
constexpr PictureButtonRow PictureButtons[] = {
    {Exercise::Nouns1a, "AniButton1", "1&a", 1200},
    {Exercise::Nouns1b, "AniPushButton1", "1&b", 1800},
    {Exercise::Nouns1c, "AniButton4", "1&c", 2400},
    {Exercise::Nouns1aToC, "AniButton3", "&1a-c", 3000},
    {Exercise::Verbs2, "AniPushButton3", "&2", 3600},
    {Exercise::Story4, "AniPushButton2", "&4", 4200},
};

struct LabelRow
{
    const char* name;
    // The exercise whose instruction the line shows, or None for a line
    // of its own.
    Exercise exercise;
    // The line's own text, or what follows the exercise's instruction.
    const char* text;
    int left, top, width, height;
    bool bold;
};

// The instruction lines beside the buttons: each exercise's own from the
// exercise table, two of the noun lines with a blank at the end as laid out,
// and the lines of the persons and of exercise 4, each beginning where the
// line above it begins.
constexpr LabelRow Labels[] = {
    {"Label1", Exercise::Nouns1a, nullptr, 1680, 1200, 3855, 255, true},
    //: Under exercise 1a: the possessive of "my".
    {"Label9", Exercise::None, QT_TRANSLATE_NOOP("MainMenu", "(1st person singular)"), 1680, 1440,
     3855, 375, false},
    {"Label3", Exercise::Nouns1b, nullptr, 1680, 1800, 3855, 255, true},
    //: Under exercise 1b: the possessive of "your".
    {"Label10", Exercise::None, QT_TRANSLATE_NOOP("MainMenu", "(2nd person singular)"), 1680, 2040,
     2295, 255, false},
    {"Label4", Exercise::Nouns1c, " ", 1680, 2400, 3855, 255, true},
    //: Under exercise 1c: the possessive of "his, her".
    {"Label11", Exercise::None, QT_TRANSLATE_NOOP("MainMenu", "(3rd person singular)"), 1680, 2640,
     3495, 255, false},
    {"Label2", Exercise::Nouns1aToC, " ", 1680, 3000, 3855, 255, true},
    //: Under exercise 1a-c: all three persons of the singular, drawn at random.
    {"Label12", Exercise::None, QT_TRANSLATE_NOOP("MainMenu", "(Singular)"), 1680, 3240, 1575, 255,
     false},
    {"Label6", Exercise::Verbs2, nullptr, 1680, 3720, 4215, 375, true},
    //: Beside exercise 4; "akar" is the Hungarian verb (want), never translated.
    {"Label5", Exercise::None,
     QT_TRANSLATE_NOOP("MainMenu", "Rewrite the text. Use the modal \"akar\"."), 1680, 4320, 4095,
     375, true},
};

// The line in the interface's language.
QString labelText(const LabelRow& row)
{
    if (row.exercise == Exercise::None)
        return QCoreApplication::translate("MainMenu", row.text);
    return exerciseInfo(row.exercise)->instruction() + QLatin1String(row.text);
}

} // namespace

MainMenu::MainMenu(QWidget* parent) : Form(parent)
{
    setObjectName(windowObjectName(WindowId::MainMenu));
    setWindowTitle(QStringLiteral("Z I M B O !  ---   9. Lecke"));
    // The letter-spaced caption, as words: a screen reader would spell it out.
    setAccessibleName(QStringLiteral("Zimbo! 9. Lecke"));
    setFont(formFont(Face::MsSansSerif, 8.25));
    setClientSize(5985, 6915);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* aboutItem = help->addAction(tr("&About..."));
    aboutItem->setObjectName(QStringLiteral("mnuabout"));
    connect(aboutItem, &QAction::triggered, this, &MainMenu::about);
    escapeMenusToWindow();

    auto* panel = new BevelPanel(client(), "Panel3D1", tr("Choose an exercise and click the icon"),
                                 twipsRect(360, 240, 5295, 750));
    panel->setFont(formFont(Face::TimesNewRoman, 14.25));
    panel->setColours(QColor(0, 128, 128), QColor(192, 192, 192));

    // One picture and one pointer for all six buttons.
    const QPixmap book(QStringLiteral(":/pictures/book.xpm"));
    const QCursor hand(QPixmap(QStringLiteral(":/pictures/hand.xpm")), HandHotSpot.x(),
                       HandHotSpot.y());
    const QFont buttonFont = formFont(Face::MsSansSerif, 13.5);
    const QColor buttonText = QApplication::palette().color(QPalette::WindowText);
    std::map<Exercise, QWidget*> buttons;
    for (const PictureButtonRow& row : PictureButtons) {
        auto* button =
            new PictureCaptionButton(client(), row.name, QString::fromLatin1(row.caption),
                                     twipsRect(240, row.top, 1215, 510), buttonFont);
        button->setColours(buttonText, QColor(224, 224, 224));
        button->setPicture(book);
        button->setCursor(hand);
        const Exercise exercise = row.exercise;
        connect(button, &QPushButton::clicked, this,
                [this, exercise] { emit exerciseChosen(exercise); });
        buttons[exercise] = button;
    }

    for (const LabelRow& row : Labels) {
        makeLabel(client(), row.name, labelText(row),
                  twipsRect(row.left, row.top, row.width, row.height),
                  formFont(Face::MsSerif, 9.75, row.bold ? Weight::Bold : Weight::Regular),
                  Qt::AlignLeft);
    }

    QPushButton* end =
        makeButton(client(), "Command1", tr("&End"), twipsRect(2280, 5880, 1215, 495),
                   formFont(Face::MsSansSerif, 12));
    QPalette endPalette = end->palette();
    endPalette.setColor(QPalette::Button, QApplication::palette().color(QPalette::Base));
    end->setPalette(endPalette);
    connect(end, &QPushButton::clicked, this, &MainMenu::end);
    setCloseControlButton(end);

    // The order in which Tab moves through the buttons.
    QWidget* const tabOrder[] = {
        buttons[Exercise::Nouns1a], buttons[Exercise::Nouns1aToC], buttons[Exercise::Nouns1c], end,
        buttons[Exercise::Nouns1b], buttons[Exercise::Story4],     buttons[Exercise::Verbs2]};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    m_lastTabStop = std::end(tabOrder)[-1];
    buttons[Exercise::Nouns1a]->setFocus();

    load();
}

void MainMenu::addProgressControls(ProgressKeeper& keeper)
{
    // Before Help, as the exercise windows have their Options.
    auto* options = new QMenu(QCoreApplication::translate("ExerciseWindow", "&Options"), menuBar());
    options->setObjectName(QStringLiteral("mnuOptions"));
    menuBar()->insertMenu(menuBar()->actions().value(0), options);
    addProgressItems(options, keeper, this);

    // Under the exercises, above End: Review is the wider, for its count.
    const QFont font = formFont(Face::MsSansSerif, 9.75);
    m_reviewButton =
        makeButton(client(), "cmdReview", QString(), twipsRect(240, 4920, 3375, 495), font);
    m_progressButton = makeButton(client(), "cmdProgress", tr("&Progress"),
                                  twipsRect(3735, 4920, 2010, 495), font);
    connect(m_reviewButton, &QPushButton::clicked, this,
            [this, &keeper] { emit review(keeper.dueItemKeys()); });
    connect(m_progressButton, &QPushButton::clicked, this, &MainMenu::progress);
    // After the exercises in the order of Tab.
    setTabOrder(m_lastTabStop, m_reviewButton);
    setTabOrder(m_reviewButton, m_progressButton);

    showProgressState(keeper);
    connect(&keeper, &ProgressKeeper::changed, this,
            [this, &keeper] { showProgressState(keeper); });
}

void MainMenu::showProgressState(const ProgressKeeper& keeper)
{
    const ProgressStore* store = keeper.store();
    const int due = store ? store->dueCount() : 0;
    //: The button that reviews the forms due today; %n is how many.
    m_reviewButton->setText(tr("&Review (%n due)", nullptr, due));
    m_reviewButton->setEnabled(due > 0);
    m_progressButton->setEnabled(store != nullptr);
    m_progressButton->setToolTip(keeper.whyOff());
    if (!store) {
        m_reviewButton->setToolTip(keeper.whyOff());
    } else if (due > 0) {
        m_reviewButton->setToolTip(tr("Review the forms due today, the longest due first."));
    } else if (const std::optional<QDate> next = store->nextDueDay()) {
        m_reviewButton->setToolTip(tr("Nothing is due today. The next forms are due on %1.")
                                       .arg(QLocale().toString(*next, QLocale::LongFormat)));
    } else {
        m_reviewButton->setToolTip(
            tr("Nothing is due yet: the forms you answer in the exercises come back here on the "
               "day they are due."));
    }
    // A screen reader reads why a button is off with its name.
    m_reviewButton->setAccessibleDescription(
        m_reviewButton->isEnabled() ? QString() : m_reviewButton->toolTip());
    m_progressButton->setAccessibleDescription(keeper.whyOff());
}

void MainMenu::load()
{
    center(this);
    setOnTop(this, true);
}
