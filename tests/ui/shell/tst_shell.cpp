/*
 * Drives the program's windows through clicks, keys and close controls and checks which windows
 * are on screen, what they show and how the run ends. Most tests build an InspectedProgram on
 * RecordingServices, show a window through its slot or start(), act on controls found by object
 * name and compare visibleWindows() with a sorted list. The aboutSeen flag in the shared state
 * separates two uses of one window, "sobre": start() brings it up as a timed splash, while tests
 * that want the About window set the flag before showAbout(). Closed windows are cleared with
 * destroyClosed() before a slot is asked whether it is still open. The remaining tests check
 * pictures and translated texts, some of them without a program.
 */
#include "core/common/interface_language.h"
#include "core/common/shared_state.h"
#include "core/drill/drill_state.h"
#include "core/rewrite/rewrite_state.h"
#include "support/inspected_program.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "support/window_ids.h"
#include "ui/common/form.h"
#include "ui/drill/drill_window.h"
#include "ui/rewrite/rewrite_window.h"
#include "ui/shell/about_window.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/picture_button.h"
#include "ui/shell/picture_caption_button.h"
#include "ui/shell/product.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <optional>

namespace {

// Looks a window up by its object name through the slot that holds it. The result is null once the
// window is gone, and closeControl() waits for just that, so callers that expect a window must be
// sure it is there before they use it.
QWidget* open(InspectedProgram& program, const char* name)
{
    return program.slot(windowIdNamed(QString::fromLatin1(name))).window();
}

// The windows of the program that the learner can see.
QStringList visibleWindows()
{
    // Hidden top-level widgets are in Qt's list too, so visibility is checked for each. The list
    // has no promised order, hence the sort: expected lists must be written sorted, and "h09d1"
    // comes before "hatter" because a digit sorts before a letter.
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.append(widget->objectName());
    }
    names.sort();
    return names;
}

// Asks for the flag the window was given, not for its real place in the stack, which depends on
// the window system.
bool isTopmost(QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Centred on the screen. A window is placed before it is shown, when the
// frame that the window system will add is not known yet, so the frame may
// take it a few pixels off the exact centre.
bool isCentred(QWidget* window)
{
    // Measured against the full geometry of the primary screen, not the area a task bar leaves
    // free. Each axis may be off by 4 pixels either way.
    const QPoint offset =
        window->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    return qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4;
}

// Runs the event loop until the program ends it, or gives up after a while;
// returns the exit code (-1 when it had to give up).
int runUntilEnd(int giveUpMs = 5000)
{
    // The give-up code must differ from the 0 of a normal end, so that callers comparing with 0
    // fail instead of hanging when the program does not end.
    QTimer::singleShot(giveUpMs, qApp, [] { QCoreApplication::exit(-1); });
    return QCoreApplication::exec();
}

// The five leading and two trailing blanks belong to the text: informationMessage() compares the
// paragraph exactly.
const QString Paragraph3 =
    QStringLiteral("     If you have any remark or suggestion, or you just want to let us know you "
                   "are using the program, please contact me:  ");

// The program's translation of the language installed while it lives;
// nothing for English.
std::unique_ptr<QTranslator> translationFor(const QString& language)
{
    // Null has two meanings here, English or a translation that could not be loaded. Callers tell
    // them apart by looking at the language again.
    if (language == QLatin1String("en"))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/zimbo_%1.qm").arg(language)))
        return nullptr;
    // The application does not own the translator. Destroying a QTranslator takes it out of the
    // application again, so the caller must keep the returned pointer for as long as it needs the
    // language.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, and runs a test once for
// each row that the slot of the same name with "_data" adds. cleanup() runs after every such row,
// also after a failed one, when the locals of the test, its program among them, have already been
// destroyed. A new test must be declared under private slots, or it is not run.
class TstShell : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void startUpShowsSplashThenMainMenu();
    void splashWaitsWhileInformationIsOpen();
    void splashTitleBar();
    void closingSplashShowsMainMenu();

    void mainMenuLayout_data();
    void mainMenuLayout();
    void mainMenuLinesAlign_data();
    void mainMenuLinesAlign();
    void mainMenuLoad();
    void mainMenuKeyboard_data();
    void mainMenuKeyboard();
    void pictureButtons();
    void closingMainMenuLeavesBackground();
    void closeControl_data();
    void closeControl();
    void closingLastWindowEndsProgram();
    void backgroundHandsOnTheKeyboard_data();
    void backgroundHandsOnTheKeyboard();
    void endClosesEverything();

    void onlyNavigationButtonsLeadElsewhere();
    void navigation_data();
    void navigation();
    void aboutStaysWhileExerciseOpens();

    void shellPictures_data();
    void shellPictures();
    void handPointsWithItsFingertip();
    void logoFramesDifferOnlyInTheMosaic();

    void aboutForm();
    void aboutOpensOnce();
    void okClosesAbout_data();
    void okClosesAbout();
    void logoCycles();
    void informationMessage();
    void informationMessageInRealBox();
    void bookAuthors_data();
    void bookAuthors();
    void informationMessageInEachLanguage_data();
    void informationMessageInEachLanguage();
};

// The splash is checked before the event loop runs, so its timer cannot have fired yet. Then the
// test waits for the timer itself and looks at the result of that one timeout.
void TstShell::startUpShowsSplashThenMainMenu()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.start();

    QWidget* splash = open(program, "sobre");
    QVERIFY(splash);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("sobre")});
    // The wait cursor and the hidden OK button mark the splash. aboutForm() checks the opposite,
    // arrow cursor and visible button, on the same window.
    QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
    QVERIFY(!findControl(splash, "Command1")->isVisible());
    QVERIFY(isTopmost(splash));
    QVERIFY(isCentred(splash));

    auto* timer1 = findControl<QTimer>(splash, "Timer1");
    QCOMPARE(timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer1->interval(), 800);
    QVERIFY(timer1->isActive());

    // The clock starts a little after the timer did, so the measured time can fall slightly short
    // of 800 ms; 790 leaves room for that. The upper limit of 5000 ms only keeps a dead timer from
    // blocking the test.
    QElapsedTimer clock;
    clock.start();
    QSignalSpy fired(timer1, &QTimer::timeout);
    QVERIFY(fired.wait(5000));
    QVERIFY2(clock.elapsed() >= 790, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(fired.count(), 1);

    // There is no further wait: the change to the main menu has to be complete when the timeout
    // has been delivered.
    QCOMPARE(visibleWindows(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
    QVERIFY(program.shared().aboutSeen);
    // Being out of sight is not enough. Once closed windows are destroyed, the slot must no longer
    // count the splash as open.
    destroyClosed();
    QVERIFY(!program.slot(WindowId::About).isOpen());
}

void TstShell::splashWaitsWhileInformationIsOpen()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.start();
    // The splash closes while the event loop runs later in this test and may be deleted then.
    // QPointer turns null in that case, which the last check accepts as well as a hidden window.
    QPointer<QWidget> splash = open(program, "sobre");
    auto* timer1 = findControl<QTimer>(splash, "Timer1");

    // Starts as true so that the test also fails if the message handler is not called at all.
    bool runningWhileOpen = true;
    // The handler runs while the message counts as open, which is the only moment when the paused
    // timer can be observed. The click returns after that, when the timer must be running again.
    recorders.dialogs.onMessage = [&](const RecordedMessage&) {
        runningWhileOpen = timer1->isActive();
    };
    QTest::mouseClick(findControl(splash, "Image2"), Qt::LeftButton);
    QCOMPARE(recorders.dialogs.messages.size(), 1);
    QVERIFY(!runningWhileOpen);
    // Afterwards the splash goes on to the main menu as before.
    QVERIFY(timer1->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(program.slot(WindowId::MainMenu).isOpen(), 5000);
    QVERIFY(!splash || !splash->isVisible());
}

void TstShell::splashTitleBar()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.start();
    const Qt::WindowFlags flags = open(program, "sobre")->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // CustomizeWindowHint switches off the default title bar set, so that only the hints named
    // explicitly apply. Here that leaves a title with no system menu and no buttons.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(open(program, "sobre")->windowTitle(), QStringLiteral("  About Zimbo!"));
}

// The splash's close control (its title bar, Alt+F4) in its first moments
// does what the splash's time does: the main menu comes, once.
void TstShell::closingSplashShowsMainMenu()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.start();
    QWidget* splash = open(program, "sobre");
    // Posted with a zero delay so that the close control is used from inside the event loop that
    // QTRY_VERIFY runs. With the splash as context, the call is dropped if the splash is gone
    // first.
    QTimer::singleShot(0, splash, [splash] { useCloseControl(splash); });
    QTRY_VERIFY(program.slot(WindowId::MainMenu).isOpen());
    destroyClosed();
    QVERIFY(!program.slot(WindowId::About).isOpen());
    QCOMPARE(program.shared().aboutSeen, 1);
    QCOMPARE(visibleWindows(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
}

// One row for each control checked: object name, text with its access key mark, place, font size
// and weight. The place is left, top, width and height in twips, turned into pixels by
// twipsRect(). The exercise buttons stand 600 twips apart, from 1200 down to 4200.
void TstShell::mainMenuLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    // The test compares pixels only, so the conversion happens here, once for all rows. The row
    // name comes from both control name and text.
    const auto row = [](const char* name, const char* text, int l, int t, int w, int h,
                        qreal points, bool bold) {
        QTest::addRow("%s", controlRowName(name, text).constData())
            << QString::fromLatin1(name) << QString::fromLatin1(text) << twipsRect(l, t, w, h)
            << points << bold;
    };
    row("Panel3D1", "Choose an exercise and click the icon", 360, 240, 5295, 750, 14.25, true);
    row("AniButton1", "1&a", 240, 1200, 1215, 510, 13.5, true);
    // The letter after "&" is the access key: "1&a" answers to Alt+A, and "&1a-c" further down to
    // Alt+1. mainMenuKeyboard_data() relies on the same keys.
    row("Label1", "Put in the correct possessive suffixes.", 1680, 1200, 3855, 255, 9.75, true);
    row("Label9", "(1st person singular)", 1680, 1440, 3855, 375, 9.75, false);
    row("AniPushButton1", "1&b", 240, 1800, 1215, 510, 13.5, true);
    row("Label3", "Put in the correct possessive suffixes.", 1680, 1800, 3855, 255, 9.75, true);
    row("Label10", "(2nd person singular)", 1680, 2040, 2295, 255, 9.75, false);
    row("AniButton4", "1&c", 240, 2400, 1215, 510, 13.5, true);
    // The blank at the end of this text, and of the one for Label2, is part of what the label must
    // hold, since the comparison is exact.
    row("Label4", "Put in the correct possessive suffixes. ", 1680, 2400, 3855, 255, 9.75, true);
    row("Label11", "(3rd person singular)", 1680, 2640, 3495, 255, 9.75, false);
    row("AniButton3", "&1a-c", 240, 3000, 1215, 510, 13.5, true);
    row("Label2", "Put in the correct possessive suffixes. ", 1680, 3000, 3855, 255, 9.75, true);
    row("Label12", "(Singular)", 1680, 3240, 1575, 255, 9.75, false);
    row("AniPushButton3", "&2", 240, 3600, 1215, 510, 13.5, true);
    row("Label6", "Write the infinitive of the verbs.", 1680, 3720, 4215, 375, 9.75, true);
    row("AniPushButton2", "&4", 240, 4200, 1215, 510, 13.5, true);
    row("Label5", "Rewrite the text. Use the modal \"akar\".", 1680, 4320, 4095, 375, 9.75, true);
    row("Command1", "&End", 2280, 5880, 1215, 495, 12, true);
}

void TstShell::mainMenuLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(qreal, points);
    QFETCH(bool, bold);

    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    // Found as a plain QWidget because the rows mix labels, buttons and a panel. Place and font
    // are checked for all of them, the text only for what turns out to be a label or a button.
    auto* control = menu->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), text);
        QVERIFY(button->accessibleName().isEmpty());
        // The button sets no accessible name of its own, so a screen reader gets the one Qt
        // derives from the caption. It must be the caption without the mark: "1&a" is read as
        // "1a".
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 withoutAccessKey(text));
    } else {
        QVERIFY(control->accessibleName().isEmpty());
    }
}

void TstShell::mainMenuLinesAlign_data()
{
    // The translators are installed by language code, and the menu is built anew for each row.
    QTest::addColumn<QString>("language");
    QTest::addRow("English") << QString();
    QTest::addRow("German") << QStringLiteral("de");
    QTest::addRow("Hungarian") << QStringLiteral("hu");
}

// The lines beside the buttons, the instructions and the persons under them,
// begin where their labels begin, in every language: none with a blank.
void TstShell::mainMenuLinesAlign()
{
    QFETCH(QString, language);
    // The translations go with the test, whatever it finds.
    const auto english = qScopeGuard([] {
        // findChildren() returns a list of its own, so deleting the translators does not disturb
        // the loop. They are found as children of the application.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    installTranslations(*qApp, language);
    // Built only after the translations are installed, so that its texts are made in the chosen
    // language.
    MainMenu menu;
    int lines = 0;
    for (const QLabel* label : menu.findChildren<QLabel*>()) {
        if (!label->objectName().startsWith(QLatin1String("Label")))
            continue; // the panel of the heading
        ++lines;
        // Taken through the same conversion as the layout, so the expected pixel column agrees
        // with the rows that start at 1680 twips.
        QCOMPARE(label->x(), twipsRect(1680, 0, 0, 0).x());
        QVERIFY2(!label->text().startsWith(u' '), qPrintable(label->text()));
    }
    // The count keeps the loop from passing on nothing. Ten is the number of "Label" rows in
    // mainMenuLayout_data(): six instructions and four persons.
    QCOMPARE(lines, 10);
}

void TstShell::mainMenuLoad()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    // Only the menu is asked for. The background has to come with it, which is what the next
    // checks look at.
    QWidget* menu = program.slot(WindowId::MainMenu).show();

    QWidget* background = open(program, "hatter");
    QVERIFY(background && background->isVisible());
    QVERIFY(background->isMaximized());
    QCOMPARE(background->windowTitle(), QStringLiteral("   Z I M B O  !"));
    // The menu is topmost and the background is not; otherwise the maximized background could
    // cover the windows in use.
    QVERIFY(!isTopmost(background));

    QCOMPARE(menu->windowTitle(), QStringLiteral("Z I M B O !  ---   9. Lecke"));
    // The size is that of the client area, without frame and title bar, so the window system's
    // decoration does not affect it.
    QCOMPARE(static_cast<Form*>(menu)->client()->size(), QSize(twips(5985), twips(6915)));
    QVERIFY(isCentred(menu));
    QVERIFY(isTopmost(menu));

    QMenu* help = menu->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    QVERIFY(help);
    QCOMPARE(help->title(), QStringLiteral("&Help"));
    auto* about = menu->findChild<QAction*>(QStringLiteral("mnuabout"));
    QCOMPARE(about->text(), QStringLiteral("&About..."));
    QCOMPARE(help->actions(), QList<QAction*>{about});

    // The tab order of the buttons, round and round; Review and Progress
    // after the exercises.
    const QStringList order{"AniButton1",     "AniButton3",     "AniButton4",
                            "Command1",       "AniPushButton1", "AniPushButton2",
                            "AniPushButton3", "cmdReview",      "cmdProgress"};
    // The chain is a ring through every widget of the menu: one round of it
    // at most between two buttons, should none take the focus.
    const qsizetype widgets = menu->findChildren<QWidget*>().size() + 1;
    // The walk starts at a known button instead of the focused one, so it needs no active window.
    QWidget* focus = findControl(menu, "AniButton1");
    // Runs one step further than the list is long: with nine names, the tenth step compares with
    // order.at(9 % 9), the first name again, which proves that the order closes into a ring.
    for (int i = 0; i <= order.size(); ++i) {
        QCOMPARE(focus->objectName(), order.at(i % order.size()));
        focus = focus->nextInFocusChain();
        // Labels, panels and other widgets that take no focus are in the chain too and are
        // skipped. isVisibleTo() asks whether the widget would show along with the menu, whatever
        // the state of the screen.
        for (qsizetype passed = 0; focus->focusPolicy() == Qt::NoFocus || !focus->isVisibleTo(menu);
             ++passed) {
            QVERIFY2(passed < widgets, "no other control of the main menu takes the focus");
            focus = focus->nextInFocusChain();
        }
    }
}

void TstShell::mainMenuKeyboard_data()
{
    // The focused button matters only for the rows without a modifier. With Alt, the key has to
    // work from any place in the window, so these rows all start from the first button.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Exercise>("exercise");
    const QString first = QStringLiteral("AniButton1");
    QTest::addRow("Alt+A") << first << int(Qt::Key_A) << int(Qt::AltModifier) << Exercise::Nouns1a;
    QTest::addRow("Alt+B") << first << int(Qt::Key_B) << int(Qt::AltModifier) << Exercise::Nouns1b;
    QTest::addRow("Alt+C") << first << int(Qt::Key_C) << int(Qt::AltModifier) << Exercise::Nouns1c;
    QTest::addRow("Alt+1") << first << int(Qt::Key_1) << int(Qt::AltModifier)
                           << Exercise::Nouns1aToC;
    QTest::addRow("Alt+2") << first << int(Qt::Key_2) << int(Qt::AltModifier) << Exercise::Verbs2;
    QTest::addRow("Alt+4") << first << int(Qt::Key_4) << int(Qt::AltModifier) << Exercise::Story4;
    // Modifier 0 marks a key meant for the focused button itself. mainMenuKeyboard() chooses the
    // receiver of the key by it.
    QTest::addRow("Space on 1b") << QStringLiteral("AniPushButton1") << int(Qt::Key_Space) << 0
                                 << Exercise::Nouns1b;
    QTest::addRow("Enter on 1c") << QStringLiteral("AniButton4") << int(Qt::Key_Return) << 0
                                 << Exercise::Nouns1c;
}

void TstShell::mainMenuKeyboard()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Exercise, exercise);

    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    menu->activateWindow();
    // Focus and access keys depend on the window being active, and activation takes a trip through
    // the window system. Without the wait, focusWidget() could still be null.
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // The focus the menu opens with is checked before the row moves it elsewhere.
    QCOMPARE(QApplication::focusWidget(), findControl(menu, "AniButton1"));
    auto* button = menu->findChild<QWidget*>(focused);
    button->setFocus();

    // An access key is the window's; Space and Enter go to the focused button.
    QTest::keyClick(modifiers ? menu : button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // An access key shows the button pressed for a moment before it clicks.
    QTRY_COMPARE(program.shared().exercise, exercise);
}

// Checks what the exercise buttons have in common: picture, colour, focus policy and pointer. The
// End button is not a PictureCaptionButton and is therefore not among the six.
void TstShell::pictureButtons()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    const auto buttons = menu->findChildren<PictureCaptionButton*>();
    QCOMPARE(buttons.size(), 6);
    const QImage book(QStringLiteral(":/pictures/book.xpm"));
    for (PictureCaptionButton* button : buttons) {
        // Images in different formats can count as unequal although they look the same. Both sides
        // are brought to one format, so only the pixels decide.
        QCOMPARE(button->picture().toImage().convertToFormat(QImage::Format_ARGB32),
                 book.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(button->palette().color(QPalette::Button), QColor(224, 224, 224));
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!button->cursor().pixmap().isNull());
        // The picture and the caption both fit inside the button.
        QVERIFY(button->rect().contains(button->pictureRect()));
        // The access key mark is not drawn, so it is taken out before measuring. Only width and
        // height are compared, because the rectangle from the font metrics is placed relative to
        // the base line, not to the button.
        const QRect caption = button->fontMetrics().boundingRect(withoutAccessKey(button->text()));
        QVERIFY2(caption.width() <= button->captionRect().width(), qPrintable(button->text()));
        QVERIFY(caption.height() <= button->captionRect().height());
    }
}

void TstShell::closingMainMenuLeavesBackground()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    // This is a plain close(), as the program itself may call it, and not the learner's close
    // control. closeControl() shows that the latter ends the run when used on the main menu.
    QTimer::singleShot(0, menu, &QWidget::close);
    // The odd exit code tells this timer from an end by the program: had closing the menu ended
    // the run, exec() would have returned something other than 7.
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(7); });
    // The run goes on: only the timer above ends it.
    QCOMPARE(QCoreApplication::exec(), 7);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("hatter")});
}

void TstShell::closeControl_data()
{
    // An empty opener means that the window to close is the main menu itself. An empty list in
    // "left" means that the run must end, and closeControl() picks its check by it.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("left");
    QTest::addRow("main menu: ends the run, as End does") << QString() << "alap" << QStringList();
    const QStringList menu{QStringLiteral("alap"), QStringLiteral("hatter")};
    QTest::addRow("drill window: back to the main menu, as Exit") << "AniPushButton1"
                                                                  << "h09d1" << menu;
    QTest::addRow("rewrite window: back to the main menu, as Exit") << "AniPushButton2"
                                                                    << "h09d4" << menu;
}

// The title bar's close button (or Alt+F4) of a window does what its End or
// Exit button does, so that the learner is never left with the bare
// background: the main menu is not on screen while an exercise is.
void TstShell::closeControl()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QStringList, left);
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    if (!opener.isEmpty()) {
        // Control names are unique only within a window. The "Command1" clicked next belongs to
        // the exercise window, while the main menu's control of that name is End.
        QTest::mouseClick(findControl<QPushButton>(menu, qPrintable(opener)), Qt::LeftButton);
        destroyClosed();
        QTest::mouseClick(findControl<QPushButton>(open(program, qPrintable(window)), "Command1"),
                          Qt::LeftButton);
    }
    // Noted after the exercise has been opened, because closing its window must leave the chosen
    // exercise as it is.
    const Exercise exercise = program.shared().exercise;
    QWidget* closing = open(program, qPrintable(window));
    QVERIFY(closing && closing->isVisible());

    QTimer::singleShot(0, closing, [closing] { useCloseControl(closing); });
    // Two outcomes are possible. If nothing may be left, the run itself has to end with code 0.
    // Otherwise the event loop goes on until the closed window has been destroyed, when open()
    // returns null.
    if (left.isEmpty()) {
        QCOMPARE(runUntilEnd(), 0);
    } else {
        QTRY_VERIFY(!open(program, qPrintable(window)));
        QCOMPARE(program.shared().exercise, exercise);
    }
    destroyClosed();
    QCOMPARE(visibleWindows(), left);
}

void TstShell::closingLastWindowEndsProgram()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    QWidget* background = open(program, "hatter");
    // The background goes first and the menu 50 ms later, so that the menu is the last window when
    // it closes. closingMainMenuLeavesBackground() covers the other order, in which the run goes
    // on.
    QTimer::singleShot(0, background, &QWidget::close);
    QTimer::singleShot(50, menu, &QWidget::close);
    QCOMPARE(runUntilEnd(), 0);
    QVERIFY(visibleWindows().isEmpty());
}

void TstShell::backgroundHandsOnTheKeyboard_data()
{
    // The window named in each row is the one that must be active at the end. In the first row
    // that is the main menu, although the About window is open too.
    QTest::addColumn<QString>("opener"); // in the main menu
    QTest::addColumn<QString>("window"); // the learner works in
    QTest::addRow("main menu, the About window beside it") << QString() << "alap";
    QTest::addRow("drill window") << "AniButton1"
                                  << "h09d1";
    QTest::addRow("rewrite window") << "AniPushButton2"
                                    << "h09d4";
}

// The background has no controls: made the active window, as a click on it
// makes it, it hands the keyboard to the window the learner works in.
void TstShell::backgroundHandsOnTheKeyboard()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    // Set before anything is shown, so that showAbout() brings up the About window and not the
    // splash.
    program.shared().aboutSeen = true;
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    if (opener.isEmpty())
        program.showAbout();
    else
        QTest::mouseClick(findControl<QPushButton>(menu, qPrintable(opener)), Qt::LeftButton);
    destroyClosed();
    QWidget* working = open(program, qPrintable(window));
    // With the About window open beside the menu, the menu need not be the active one at this
    // point, so the result of the wait counts only for the exercise windows.
    QVERIFY(QTest::qWaitForWindowActive(working) || opener.isEmpty());

    QWidget* background = open(program, "hatter");
    background->activateWindow();
    // Activation arrives through events, first for the background and then for the window it hands
    // over to, so the check is repeated until it holds or time runs out.
    QTRY_COMPARE(QApplication::activeWindow(), working);
}

void TstShell::endClosesEverything()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = true;
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    program.showAbout();
    QCOMPARE(visibleWindows(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter"),
                                            QStringLiteral("sobre")}));
    // The click is posted to run inside the event loop: ending an application has no effect while
    // its loop is not running, so a direct click here would be lost.
    QTimer::singleShot(0, findControl<QPushButton>(menu, "Command1"), &QPushButton::click);
    QCOMPARE(runUntilEnd(), 0);
    QVERIFY(visibleWindows().isEmpty());
    destroyClosed();
    // Goes through the slots as well as the screen, so that a window merely hidden by End would be
    // noticed. The exercise windows were not opened in this run and must not be open now either.
    for (const char* name : {"sobre", "hatter", "alap", "h09d1", "h09d4"})
        QVERIFY2(!program.slot(windowIdNamed(QString::fromLatin1(name))).isOpen(), name);
}

// Every control that leads from one window to another, and nothing else:
// each button of the three windows pressed in turn, and what it asked for.
void TstShell::onlyNavigationButtonsLeadElsewhere()
{
    // The windows are built directly, without a program around them. Their signals then reach only
    // the spies, no click opens another window, and all buttons can be pressed in turn.
    RecordingServices recorders;
    SharedState shared;
    shared.exercise = Exercise::Nouns1a;
    DrillState drill;
    RewriteState story;
    MainMenu menu;
    DrillWindow drillWindow(shared, drill, recorders.services);
    RewriteWindow rewriteWindow(shared, story, recorders.services);
    QStringList leading;
    for (QWidget* window : {static_cast<QWidget*>(&menu), static_cast<QWidget*>(&drillWindow),
                            static_cast<QWidget*>(&rewriteWindow)}) {
        window->show();
        // The loop sees the windows as plain QWidget pointers, which do not know this signal, so
        // it is named as a string and looked up at run time.
        QSignalSpy chosen(window, SIGNAL(exerciseChosen(Exercise)));
        const bool exerciseWindow = window != &menu;
        // Only the exercise windows have an exit signal. The optional lets its spy be built in
        // place when it is needed, since a spy cannot be copied.
        std::optional<QSignalSpy> exit;
        if (exerciseWindow)
            exit.emplace(window, SIGNAL(exitChosen()));
        const auto buttons = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            // A learner cannot press such a button. This leaves out, for example, the drill
            // window's button for the exercise already open, which is disabled. The state is read
            // just before each click, because an earlier click may have changed it.
            if (!button->isEnabled() || !button->isVisible())
                continue;
            button->click();
            const QString control = window->objectName() + u'.' + button->objectName();
            // Taking the signal out of the spy clears it for the next button, so that each choice
            // is put down to the button that caused it. An entry reads like "alap.AniButton3
            // 1a-c": window, control, exercise.
            if (!chosen.isEmpty())
                leading.append(control + u' ' +
                               QString::fromLatin1(
                                   exerciseInfo(chosen.takeFirst().at(0).value<Exercise>())->name));
            if (exit && !exit->isEmpty()) {
                leading.append(control + QStringLiteral(" exit"));
                exit->clear();
            }
        }
        window->close();
    }
    // The buttons come in the order in which they are children of the window, which says nothing
    // here, so both lists are sorted before they are compared.
    leading.sort();
    // A button that sends neither signal adds no entry, so an extra entry fails the test just as a
    // lacking one does. The drill window leads out only to exercise 4 and by Exit, while the
    // rewrite window leads to all five drills.
    QStringList expected{
        "alap.AniButton1 1a",   "alap.AniPushButton1 1b", "alap.AniButton4 1c",
        "alap.AniButton3 1a-c", "alap.AniPushButton3 2",  "alap.AniPushButton2 4",
        "h09d1.Command15 4",    "h09d1.Command3 exit",    "h09d4.Command5 1a",
        "h09d4.Command6 1b",    "h09d4.Command7 1c",      "h09d4.Command10 1a-c",
        "h09d4.Command11 2",    "h09d4.Command3 exit",
    };
    expected.sort();
    QCOMPARE(leading, expected);
}

// Each row is one way between windows: where it starts, the control pressed, and the exercise,
// window and texts that must follow. Rows that lead back to the main menu leave the last columns
// empty, as navigation() stops before it reads them.
void TstShell::navigation_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("label");
    // Exercise 1a-c covers all persons and has no single set of endings to show, so its rows leave
    // the hint empty.
    QTest::addColumn<QString>("hint"); // empty: the person picture instead
    QTest::addColumn<QString>("instruction");

    const QString drill = QStringLiteral("h09d1");
    const QString rewrite = QStringLiteral("h09d4");
    const QString menu = QStringLiteral("alap");
    const QString title = QStringLiteral("  Zimbo! 9. lecke");
    const QString nouns = QStringLiteral("Put in the correct possessive suffixes.");
    const QString verbs = QStringLiteral("Write the infinitive of the verbs.");
    // The instruction of exercise 4 depends on where the learner comes from: from the main menu it
    // says "modal verb", from the drill window only "modal". The two texts must stay apart.
    const QString withVerb = QStringLiteral("4. Rewrite the text. Use the modal verb \"akar\".");
    const QString withoutVerb = QStringLiteral("4. Rewrite the text. Use the modal \"akar\".");
    const QString h1a = QStringLiteral("-m/-om/-am/-em/-\u00f6m");
    const QString h1b = QStringLiteral("-d/-od/-ad/-ed/-\u00f6d");
    const QString h1c = QStringLiteral("-a/-ja/-e/-je");
    const QString h2 = QStringLiteral("-ni/-ani/-eni");

    // Gives the columns names and types in one place, so that a row can be written as a plain
    // list. Its members must stay in the order of the lists below.
    struct Row
    {
        const char* name;
        QString window;
        const char* control;
        Exercise exercise;
        QString target;
        const char* suffix;
        const char* disabled;
        const char* label;
        QString hint;
        QString instruction;
    };
    // "disabled" names the button of the exercise just opened, in the target window. The same name
    // can mean different things: Command10 is the 1a button of the drill window, but in the
    // rewrite window it leads to 1a-c. An Exit row keeps the exercise its window was opened with,
    // 1a or 4.
    const Row rows[] = {
        {"menu 1a", menu, "AniButton1", Exercise::Nouns1a, drill, ": 1a.", "Command10", "1a.", h1a,
         nouns},
        {"menu 1b", menu, "AniPushButton1", Exercise::Nouns1b, drill, ": 1b.", "Command5", "1b.",
         h1b, nouns},
        {"menu 1c", menu, "AniButton4", Exercise::Nouns1c, drill, ": 1c.", "Command13", "1c.", h1c,
         nouns},
        {"menu 1a-c",
         menu,
         "AniButton3",
         Exercise::Nouns1aToC,
         drill,
         ": 1a-c.",
         "Command16",
         "1a-c.",
         {},
         nouns},
        {"menu 2", menu, "AniPushButton3", Exercise::Verbs2, drill, ": 2.", "Command6", "2.", h2,
         verbs},
        {"menu 4",
         menu,
         "AniPushButton2",
         Exercise::Story4,
         rewrite,
         ": 4.",
         "Command12",
         "",
         {},
         withVerb},
        {"drill 4",
         drill,
         "Command15",
         Exercise::Story4,
         rewrite,
         ": 4.",
         "Command12",
         "",
         {},
         withoutVerb},
        {"drill Exit", drill, "Command3", Exercise::Nouns1a, menu, "", "", "", {}, {}},
        {"rewrite 1a", rewrite, "Command5", Exercise::Nouns1a, drill, ": 1a.", "Command10", "1a.",
         h1a, nouns},
        {"rewrite 1b", rewrite, "Command6", Exercise::Nouns1b, drill, ": 1b.", "Command5", "1b.",
         h1b, nouns},
        {"rewrite 1c", rewrite, "Command7", Exercise::Nouns1c, drill, ": 1c.", "Command13", "1c.",
         h1c, nouns},
        {"rewrite 1a-c",
         rewrite,
         "Command10",
         Exercise::Nouns1aToC,
         drill,
         ": 1a-c.",
         "Command16",
         "1a-c.",
         {},
         nouns},
        {"rewrite 2", rewrite, "Command11", Exercise::Verbs2, drill, ": 2.", "Command6", "2.", h2,
         verbs},
        {"rewrite Exit", rewrite, "Command3", Exercise::Story4, menu, "", "", "", {}, {}},
    };
    // The caption is put together here: the common title and a suffix give "  Zimbo! 9. lecke:
    // 1a.", while a row that ends in the main menu expects the menu's own title.
    for (const Row& row : rows) {
        QTest::addRow("%s", row.name)
            << row.window << QString::fromLatin1(row.control) << row.exercise << row.target
            << (row.target == menu ? QStringLiteral("Z I M B O !  ---   9. Lecke")
                                   : title + QString::fromLatin1(row.suffix))
            << QString::fromLatin1(row.disabled) << QString::fromLatin1(row.label) << row.hint
            << row.instruction;
    }
}

void TstShell::navigation()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Exercise, exercise);
    QFETCH(QString, target);
    QFETCH(QString, caption);
    QFETCH(QString, disabled);
    QFETCH(QString, label);
    QFETCH(QString, hint);
    QFETCH(QString, instruction);

    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    // The main menu is shown in every case, since it is either the window that holds the control
    // or the one from which the exercise window is opened.
    program.slot(WindowId::MainMenu).show();
    // Into the window that holds the control: the drill window for 1a, the
    // rewrite window for 4.
    if (window == QLatin1String("h09d1"))
        program.openExercise(WindowId::MainMenu, Exercise::Nouns1a);
    else if (window == QLatin1String("h09d4"))
        program.openExercise(WindowId::MainMenu, Exercise::Story4);
    destroyClosed();
    // The click closes this window and may lead to its deletion, so a plain pointer could dangle
    // by the time of the check after the click.
    QPointer<QWidget> source = program.slot(windowIdNamed(window)).window();
    QVERIFY(source && source->isVisible());

    auto* button = source->findChild<QAbstractButton*>(control);
    QVERIFY(button);
    button->click();

    QVERIFY(!source || !source->isVisible());
    QCOMPARE(program.shared().exercise, exercise);
    QWidget* opened = program.slot(windowIdNamed(target)).window();
    QVERIFY(opened && opened->isVisible());
    // Sorted at run time because the order depends on the target: "alap" and "h09d1" come before
    // "hatter". The source window must be absent, as a single window besides the background is
    // expected.
    QStringList expected{QStringLiteral("hatter"), target};
    expected.sort();
    QCOMPARE(visibleWindows(), expected);
    QCOMPARE(opened->windowTitle(), caption);
    QVERIFY(isTopmost(opened));
    QVERIFY(isCentred(opened));

    // The main menu has none of the labels and exercise buttons checked below.
    if (target == QLatin1String("alap"))
        return;
    const auto buttons = opened->findChildren<QPushButton*>();
    for (QPushButton* other : buttons) {
        if (other->objectName() == disabled)
            QVERIFY(!other->isEnabled());
    }
    // The loop above would pass without a word if no button had this name. This line makes sure
    // that the control exists.
    QVERIFY(findControl(opened, qPrintable(disabled)));
    QCOMPARE(findControl<QLabel>(opened, "Label2")->text(), instruction);
    // The label, hint and picture that follow are checked for the drill window only.
    if (target == QLatin1String("h09d4"))
        return;
    QCOMPARE(findControl<QLabel>(opened, "Label7")->text(), label);
    QLabel* hintLabel = findControl<QLabel>(opened, "Label3");
    // Hint and person picture take turns: exactly one of them shows. For 1a it is the hint, for
    // 1a-c the picture.
    QCOMPARE(hintLabel->isVisible(), !hint.isEmpty());
    QCOMPARE(findControl(opened, "Picture1")->isVisible(), hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(hintLabel->text(), hint);
}

void TstShell::aboutStaysWhileExerciseOpens()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = true;
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    // Opened before the exercise, so that the About window has to outlast both changes, to the
    // drill window and back. Only the main menu gives way to the exercise.
    program.showAbout();
    findControl<QAbstractButton>(menu, "AniButton4")->click();
    QCOMPARE(visibleWindows(), (QStringList{QStringLiteral("h09d1"), QStringLiteral("hatter"),
                                            QStringLiteral("sobre")}));
    findControl<QAbstractButton>(open(program, "h09d1"), "Command3")->click();
    QCOMPARE(visibleWindows(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter"),
                                            QStringLiteral("sobre")}));
}

void TstShell::shellPictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"book", "hand", "logo1", "logo2", "logo3", "notepad"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void TstShell::shellPictures()
{
    QFETCH(QString, name);
    const QImage picture(QStringLiteral(":/pictures/%1.xpm").arg(name));
    // This also catches a picture that could not be loaded, as a null image has size 0 by 0.
    QCOMPARE(picture.size(), QSize(32, 32));
    // A set keeps each colour once. pixel() includes the alpha value, so transparency counts as a
    // colour of its own in the limit of 16; the lower limit rules out an almost blank picture.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() >= 3);
}

void TstShell::handPointsWithItsFingertip()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    const QCursor pointer = findControl(menu, "AniButton1")->cursor();
    const QImage hand = pointer.pixmap().toImage();
    const QPoint hotSpot = pointer.hotSpot();
    QCOMPARE(hand.size(), QSize(32, 32));
    // The hot spot must lie on an opaque pixel. Together with the loop below, which wants every
    // row above it fully transparent, this puts it on the topmost row of the hand.
    QVERIFY(qAlpha(hand.pixel(hotSpot)) == 255);
    // Nothing of the hand stands above the fingertip.
    for (int y = 0; y < hotSpot.y(); ++y) {
        for (int x = 0; x < hand.width(); ++x)
            QCOMPARE(qAlpha(hand.pixel(x, y)), 0);
    }
}

void TstShell::logoFramesDifferOnlyInTheMosaic()
{
    const QImage frames[] = {QImage(QStringLiteral(":/pictures/logo1.xpm")),
                             QImage(QStringLiteral(":/pictures/logo2.xpm")),
                             QImage(QStringLiteral(":/pictures/logo3.xpm"))};
    // The rows of red lettering, the same in every frame.
    QList<int> redRows;
    // Each row is entered at most once, because the search leaves it at the first red pixel. The
    // list is therefore ascending and free of duplicates, which the check of the gaps needs.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (frames[0].pixel(x, y) == qRgb(255, 0, 0)) {
                redRows.append(y);
                break;
            }
        }
    }
    QVERIFY(!redRows.isEmpty());
    // Frames 2 and 3 are each compared with frame 1. Since no differing pixel may lie in a red
    // row, the red rows found in frame 1 hold for all three.
    for (int i = 1; i < 3; ++i) {
        int differing = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (frames[i].pixel(x, y) == frames[0].pixel(x, y))
                    continue;
                ++differing;
                QVERIFY2(!redRows.contains(y), qPrintable(QStringLiteral("row %1").arg(y)));
                QVERIFY(y > redRows.first() && y < redRows.last());
            }
        }
        // A handful of changed pixels would hardly be seen as movement, so a clear difference is
        // asked for.
        QVERIFY(differing > 50);
    }
    // Lettering above and below the mosaic.
    int gaps = 0;
    // Counts the places where the red rows break off, each comparison adding 0 or 1. Rows 2, 3, 4,
    // 20, 21, for instance, have one step greater than 1, from 4 to 20, which gives one gap and so
    // two blocks of lettering.
    for (int i = 1; i < redRows.size(); ++i)
        gaps += redRows.at(i) - redRows.at(i - 1) > 1;
    QCOMPARE(gaps, 1);
}

void TstShell::aboutForm()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = true;
    QWidget* menu = program.slot(WindowId::MainMenu).show();
    // Triggers the menu's action itself, so the way from the Help menu to the window is covered
    // too; other tests call showAbout() directly.
    menu->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();

    QWidget* about = open(program, "sobre");
    QVERIFY(about && about->isVisible());
    QVERIFY(menu->isVisible());
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    auto* ok = findControl<QPushButton>(about, "Command1");
    QVERIFY(ok->isVisible() && ok->isEnabled());
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    // Timer1 ends the splash and must rest here, while Timer2, which turns the logo, runs.
    QVERIFY(!findControl<QTimer>(about, "Timer1")->isActive());
    QVERIFY(findControl<QTimer>(about, "Timer2")->isActive());
    QVERIFY(isTopmost(about));
    QVERIFY(isCentred(about));
    QCOMPARE(findControl(about, "Image1")->accessibleName(), QStringLiteral("Logo"));
    QCOMPARE(findControl(about, "Image2")->accessibleName(), QStringLiteral("More information"));
    QCOMPARE(findControl<QLabel>(about, "Label1")->text(),
             QStringLiteral("On the basis of the book: ") + QString::fromUtf8(product::BookTitle) +
                 QStringLiteral("  "));

    // However long it stays, it neither closes nor opens anything itself.
    QTest::qWait(1000);
    QVERIFY(about->isVisible());
    QCOMPARE(visibleWindows(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter"),
                                            QStringLiteral("sobre")}));
}

void TstShell::aboutOpensOnce()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = true;
    program.slot(WindowId::MainMenu).show();
    program.showAbout();
    QWidget* first = open(program, "sobre");
    program.showAbout();
    // The same pointer shows that the second call reused the window. The count below then rules
    // out a second window that the slot does not know about.
    QCOMPARE(open(program, "sobre"), first);
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += widget->objectName() == QLatin1String("sobre");
    QCOMPARE(windows, 1);
}

void TstShell::okClosesAbout_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addRow("OK") << false;
    QTest::addRow("Escape, as an information window closes") << true;
}

void TstShell::okClosesAbout()
{
    QFETCH(bool, escape);
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = true;
    program.slot(WindowId::MainMenu).show();
    program.showAbout();
    QWidget* about = open(program, "sobre");
    // The key is sent to the button that has the focus, not to the window, just as a real key
    // press would arrive. Both ways must leave the same state behind.
    if (escape)
        QTest::keyClick(about->focusWidget(), Qt::Key_Escape); // on OK, which has the focus
    else
        QTest::mouseClick(findControl(about, "Command1"), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    destroyClosed();
    QVERIFY(!program.slot(WindowId::About).isOpen());
    QVERIFY(program.shared().aboutSeen);
    QCOMPARE(visibleWindows(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
}

void TstShell::logoCycles()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = true;
    program.showAbout();
    QWidget* about = open(program, "sobre");
    auto* timer2 = findControl<QTimer>(about, "Timer2");
    QCOMPARE(timer2->interval(), 700);
    QCOMPARE(timer2->timerType(), Qt::PreciseTimer);

    // Reads the label anew at each call, so it gives the frame on show at that moment. Both images
    // are brought to the same format before they are compared.
    const auto shown = [&] { return findControl<QLabel>(about, "Image1")->pixmap().toImage(); };
    const auto frame = [](int n) {
        return QImage(QStringLiteral(":/pictures/logo%1.xpm").arg(n))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Looked at before the event loop runs, so no tick can have moved the logo on yet.
    QCOMPARE(shown().convertToFormat(QImage::Format_ARGB32_Premultiplied), frame(1));
    QSignalSpy ticks(timer2, &QTimer::timeout);
    // The sequence runs past the end on purpose: the step from 3 to 1 shows that the frames start
    // over, and the last 2 that the second round goes on like the first.
    for (const int next : {2, 3, 1, 2}) {
        QVERIFY(ticks.wait(2000));
        QCOMPARE(shown().convertToFormat(QImage::Format_ARGB32_Premultiplied), frame(next));
    }
}

void TstShell::informationMessage()
{
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = true;
    program.showAbout();
    QTest::mouseClick(findControl(open(program, "sobre"), "Image2"), Qt::LeftButton);
    QCOMPARE(recorders.dialogs.messages.size(), 1);
    const RecordedMessage& message = recorders.dialogs.messages.first();
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.title, QStringLiteral("About Zimbo!"));

    // Six parts: three paragraphs at 0, 2 and 4, empty parts at 1 and 3 that make the blank lines
    // between them, and the mail address at 5.
    const QStringList lines = message.text.split(Gap);
    QCOMPARE(lines.size(), 6);
    // Matches a carriage return without a line feed after it, or a line feed without a carriage
    // return before it. "a\r\nb" passes and "a\nb" fails, so every line break in the message has
    // to be the full pair.
    QVERIFY(!message.text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
    // Only the beginning and the end of paragraph 1 are checked here, leaving out the details of
    // the book in the brackets. informationMessageInEachLanguage() compares the whole paragraph.
    QVERIFY(lines.at(0).startsWith(
        QStringLiteral("     This program is the first (trial) version of a component of a "
                       "complex multimedia software package which is being developed at the "
                       "moment on the basis of ") +
        AboutWindow::bookAuthors(QString::fromUtf8(product::BookAuthors)) +
        QStringLiteral("'s book: ") + QString::fromUtf8(product::BookTitle) +
        QStringLiteral(" (")));
    QVERIFY(lines.at(0).endsWith(QStringLiteral(").")));
    QCOMPARE(lines.at(1), QString());
    QVERIFY(lines.at(2).startsWith(QStringLiteral("     ")));
    // With the check before it, this means exactly five blanks of indent: positions 0 to 4 are
    // blank and position 5 is not.
    QVERIFY(lines.at(2).at(5) != u' ');
    QVERIFY(lines.at(2).contains(QString::fromUtf8(product::WebAddress)));
    QCOMPARE(lines.at(3), QString());
    QCOMPARE(lines.at(4), Paragraph3);
    QCOMPARE(lines.at(5), QString(49, u' ') + QString::fromUtf8(product::ContactEmail));
}

void TstShell::informationMessageInRealBox()
{
    // Built without the recorders, so that a real message box opens.
    InspectedProgram program;
    program.shared().aboutSeen = true;
    program.showAbout();
    // Must exist before the click, because a modal box keeps control until it is closed. The
    // closer is what closes it and notes its text, title and icon.
    ModalBoxCloser closer;
    QTest::mouseClick(findControl(open(program, "sobre"), "Image2"), Qt::LeftButton);
    QVERIFY(closer.waitForClosed(1));
    QCOMPARE(closer.texts, QStringList{AboutWindow::informationMessage()});
    QCOMPARE(closer.titles, QStringList{QStringLiteral("About Zimbo!")});
    QCOMPARE(closer.icons, QList<QMessageBox::Icon>{QMessageBox::Information});
    QVERIFY(open(program, "sobre")->isVisible());
}

// The authors of the setting joined as the interface's language joins
// names: never the English "and" in a German or Hungarian sentence.
void TstShell::bookAuthors_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("authors");

    // The setting holds the names in one string, separated by semicolons. The expected results
    // have commas between the names and the word of the language, with no comma, before the last
    // one.
    const QString two = QStringLiteral("A. Szerző;B. Szerző");
    QTest::newRow("en two") << "en" << two << QStringLiteral("A. Szerző and B. Szerző");
    QTest::newRow("de two") << "de" << two << QStringLiteral("A. Szerző und B. Szerző");
    QTest::newRow("hu two") << "hu" << two << QStringLiteral("A. Szerző és B. Szerző");
    QTest::newRow("en three") << "en"
                              << "A;B;C"
                              << "A, B and C";
    QTest::newRow("de three") << "de"
                              << "A;B;C"
                              << "A, B und C";
    QTest::newRow("hu four") << "hu"
                             << "A;B;C;D"
                             << "A, B, C és D";
    QTest::newRow("de one") << "de"
                            << "A. Szerző"
                            << "A. Szerző";
    // Blanks around a name are dropped and empty names are passed over: " A ;; B ;" holds four
    // parts, of which two are left, joined as "A and B".
    QTest::newRow("spaces and empty names") << "en"
                                            << " A ;; B ;"
                                            << "A and B";
}

void TstShell::bookAuthors()
{
    QFETCH(QString, language);
    QFETCH(QString, setting);
    QFETCH(QString, authors);
    // Kept in a local although it is hardly used, because the language is installed only while
    // this object lives.
    const auto translator = translationFor(language);
    // Stops here if the translation could not be loaded, since the comparison would otherwise fail
    // on English text and hide the cause.
    QVERIFY2(translator || language == QLatin1String("en"), "the translation is not built in");
    QCOMPARE(AboutWindow::bookAuthors(setting), authors);
}

// Paragraph 1 of the information message as each language says it, with
// the authors joined in that language.
void TstShell::informationMessageInEachLanguage_data()
{
    // In the sentence %1 stands for the authors, %2 for the title and %3 for the details. The
    // numbers let each language choose its own order: German names the title before the authors.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("details");

    QTest::newRow("en") << "en"
                        << QStringLiteral(
                               "This program is the first (trial) version of a component of a "
                               "complex multimedia software package which is being developed at "
                               "the moment on the basis of %1's book: %2 (%3).")
                        << QStringLiteral(
                               "a textbook of Hungarian for foreigners, Example Press, Budapest, "
                               "1990-1996");
    QTest::newRow("de") << "de"
                        << QStringLiteral(
                               "Dieses Programm ist die erste (Probe-)Version eines Bausteins für "
                               "ein umfassendes Multimedia-Softwarepaket, das zurzeit auf der "
                               "Grundlage des Buches %2 (%3) von %1 entwickelt wird.")
                        << QStringLiteral(
                               "ein Ungarisch-Lehrbuch für Ausländer, Example Press, Budapest, "
                               "1990-1996");
    QTest::newRow("hu") << "hu"
                        << QStringLiteral(
                               "Ez a program egy összetett multimédiás szoftvercsomag egyik "
                               "részének első (próba)változata. A csomag jelenleg készül, %1 "
                               "könyve alapján: %2 (%3).")
                        << QStringLiteral(
                               "magyar nyelvkönyv külföldieknek, Example Press, Budapest, "
                               "1990–1996");
}

void TstShell::informationMessageInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    QFETCH(QString, details);
    const auto translator = translationFor(language);
    QVERIFY2(translator || language == QLatin1String("en"), "the translation is not built in");
    // Tests the first character, that is, whether the setting holds any text. If it does, it takes
    // the place of the details in every language, and those of the row are not used.
    if (*product::BookDetails)
        details = QString::fromUtf8(product::BookDetails);

    const QString authors = AboutWindow::bookAuthors(QString::fromUtf8(product::BookAuthors));
    // A semicolon left over would mean that the setting had been passed on as it stands instead of
    // being split into names.
    QVERIFY(!authors.contains(u';'));
    // Only the part before the first gap, paragraph 1, is compared, with its indent of five
    // blanks. The three values go in by a single arg() call, so a "%1" inside a title or name
    // would not be taken for a marker.
    QCOMPARE(AboutWindow::informationMessage().split(Gap).first(),
             QString(5, u' ') +
                 sentence.arg(authors, QString::fromUtf8(product::BookTitle), details));
}

// Supplies main(), which creates the application object and then runs the slots of the class. The
// include after it brings in the meta-object code that Q_OBJECT needs, since the class is declared
// in a source file and not in a header.
QTEST_MAIN(TstShell)
#include "tst_shell.moc"
