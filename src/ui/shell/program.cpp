#include "ui/shell/program.h"

#include "core/drill/drill_state.h"
#include "core/progress/session_records.h"
#include "core/rewrite/rewrite_state.h"
#include "ui/common/placement.h"
#include "ui/drill/drill_window.h"
#include "ui/progress/progress_items.h"
#include "ui/progress/progress_window.h"
#include "ui/rewrite/rewrite_window.h"
#include "ui/shell/about_window.h"
#include "ui/shell/background_window.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/program_identity.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Ends the process without running any more Qt code: no destructor of the
// application object, no static destructor, no handler of atexit.
[[noreturn]] void endAtOnce(int status)
{
    // The program's own output only: flushing every stream would wait for
    // the lock of the speech client's socket, which the stuck thread holds.
    std::fflush(stdout);
    std::fflush(stderr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check that exit() would have run: a leak of the program's own
    // objects fails a sanitizer run here too.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

// Whether a button of the window may lead elsewhere. A button of a window
// that has closed leads nowhere. Its window lingers until the event loop
// deletes it, and a click can still reach it there: an accessible press
// clicks a moment after it was asked for, and two that are due at once both
// click, the second in a window the first has closed.
bool stillOpen(WindowSlot& slot)
{
    QWidget* window = slot.window();
    return window && !window->isHidden();
}

// The window that holds the exercise.
WindowId windowOf(Exercise exercise)
{
    return exercise == Exercise::Story4 ? WindowId::Rewrite : WindowId::Drill;
}

// The rewrite window's instruction line, as the window that opens it words
// it: the main menu says "modal verb", the drill window "modal".
QString storyInstruction(WindowId opener)
{
    if (opener == WindowId::MainMenu)
        //: The instruction of the rewrite window when the main menu opens it;
        //: "akar" is the Hungarian verb (want), never translated.
        return QCoreApplication::translate("RewriteWindow",
                                           "4. Rewrite the text. Use the modal verb \"akar\".");
    //: The instruction of the rewrite window when the drill window opens it.
    return QCoreApplication::translate("RewriteWindow",
                                       "4. Rewrite the text. Use the modal \"akar\".");
}
// Runs a step once the window has been painted for the first time, after
// that paint: the start-up's slower work waits until the learner sees the
// program. A window that is never painted, or closes first, runs it after a
// moment anyway.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget* window, QObject* owner, std::function<void()> step)
        : QObject(owner), m_step(std::move(step))
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, &AfterFirstPaint::run);
        QTimer::singleShot(LatestMs, this, &AfterFirstPaint::run);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &AfterFirstPaint::run);
        return false;
    }

private:
    static constexpr int LatestMs = 500;
    void run()
    {
        if (m_step)
            std::exchange(m_step, nullptr)();
        deleteLater();
    }
    std::function<void()> m_step;
};

} // namespace

int runProgram()
{
    int status = 0;
    {
        Program program;
        program.start();
        status = QCoreApplication::exec();
    }
    if (SystemSpeaker::engineLeftBehind())
        endAtOnce(status);
    return status;
}

Program::Program() : Program(Services{m_dialogs, m_bell, m_random, m_speaker}) {}

Program::Program(const Services& services) : m_services(services)
{
    slot(WindowId::About).setFactory([this] { return keptAboveBackground(makeAboutWindow()); });
    slot(WindowId::Background).setFactory([this] { return makeBackgroundWindow(); });
    slot(WindowId::MainMenu).setFactory([this] { return keptAboveBackground(makeMainMenu()); });
    slot(WindowId::Drill).setFactory([this] { return keptAboveBackground(makeDrillWindow()); });
    slot(WindowId::Rewrite).setFactory([this] { return keptAboveBackground(makeRewriteWindow()); });
    connect(this, &Program::reviewRequested, this, &Program::startReview);
}

Program::~Program()
{
    // The windows refer to the state and services held here.
    delete m_progressWindow;
    for (WindowSlot& windowSlot : m_slots)
        delete windowSlot.window();
}

void Program::start()
{
    // The splash, the program's first window, opens in its place as every
    // window after it does, once the window manager has told the frame.
    // The progress file opens once the splash is on screen.
    whenFrameKnown(this, [this] {
        new AfterFirstPaint(slot(WindowId::About).show(), this, [this] {
            m_progress.open();
            useThemeIcon();
        });
    });
}

QWidget* Program::keptAboveBackground(QWidget* window)
{
    // A click on the maximised background raises it; without a task bar the
    // learner could not bring the program's windows back. A window manager
    // keeps a transient window above the window it belongs to, whatever
    // On&Top says about other programs' windows. (The splash opens before
    // the background, which then opens under it.)
    keepAboveOwner(window, slot(WindowId::Background).window());
    return window;
}

QWidget* Program::makeAboutWindow()
{
    auto* window = new AboutWindow(m_shared, m_services);
    connect(window, &AboutWindow::showMainMenu, this, [this] { slot(WindowId::MainMenu).show(); });
    return window;
}

QWidget* Program::makeBackgroundWindow()
{
    auto* window = new BackgroundWindow;
    // Once the activation is through: the keyboard goes to the window the
    // learner works in.
    connect(window, &BackgroundWindow::activated, this, &Program::activateWorkingWindow,
            Qt::QueuedConnection);
    return window;
}

void Program::activateWorkingWindow()
{
    for (WindowId id : {WindowId::Drill, WindowId::Rewrite, WindowId::MainMenu}) {
        QWidget* window = slot(id).window();
        if (window && window->isVisible()) {
            window->activateWindow();
            break;
        }
    }
    // The About window stays where it was, above the window it was opened
    // beside, which a window manager raises with the activation.
    QWidget* about = slot(WindowId::About).window();
    if (about && about->isVisible())
        about->raise();
}

QWidget* Program::makeMainMenu()
{
    // The main menu stands on the background window, which opens first.
    slot(WindowId::Background).show();
    auto* window = new MainMenu;
    connect(window, &MainMenu::exerciseChosen, this,
            [this](Exercise exercise) { openExercise(WindowId::MainMenu, exercise); });
    connect(window, &MainMenu::about, this, &Program::showAbout);
    connect(window, &MainMenu::end, this, &Program::end);
    window->addProgressControls(m_progress);
    connect(window, &MainMenu::review, this, &Program::reviewRequested);
    connect(window, &MainMenu::progress, this, &Program::showProgress);
    return window;
}

QWidget* Program::makeDrillWindow()
{
    if (!m_drill)
        m_drill = std::make_unique<DrillState>();
    auto* window = new DrillWindow(m_shared, *m_drill, m_services);
    addProgressItems(window->optionsMenu(), m_progress, window);
    // Each answer in the file as it is judged.
    connect(window, &DrillWindow::runStarted, &m_progress,
            [this](DrillSession* run) { m_progress.keepAnswersOf(run); });
    connect(window, &DrillWindow::exerciseChosen, this,
            [this](Exercise exercise) { openExercise(WindowId::Drill, exercise); });
    connect(window, &DrillWindow::exitChosen, this, [this] { backToMainMenu(WindowId::Drill); });
    return window;
}

QWidget* Program::makeRewriteWindow()
{
    if (!m_rewrite)
        m_rewrite = std::make_unique<RewriteState>();
    auto* window = new RewriteWindow(m_shared, *m_rewrite, m_services);
    addProgressItems(window->optionsMenu(), m_progress, window);
    m_progress.keepAnswersOf(window->session());
    connect(window, &RewriteWindow::exerciseChosen, this,
            [this](Exercise exercise) { openExercise(WindowId::Rewrite, exercise); });
    connect(window, &RewriteWindow::exitChosen, this,
            [this] { backToMainMenu(WindowId::Rewrite); });
    return window;
}

void Program::openExercise(WindowId window, Exercise exercise)
{
    if (exercise == Exercise::None || !stillOpen(slot(window)))
        return;
    // The exercise is chosen before its window opens, whose load reads it;
    // what the opener sets follows the load.
    m_shared.exercise = exercise;
    QWidget* target = slot(windowOf(exercise)).show();
    if (auto* drill = qobject_cast<DrillWindow*>(target))
        drill->showExercise(exercise);
    else if (auto* rewrite = qobject_cast<RewriteWindow*>(target))
        rewrite->showOpening(storyInstruction(window));
    slot(window).close();
}

void Program::backToMainMenu(WindowId window)
{
    if (!stillOpen(slot(window)))
        return;
    slot(WindowId::MainMenu).show();
    slot(window).close();
}

void Program::showAbout()
{
    auto* about = qobject_cast<AboutWindow*>(slot(WindowId::About).show());
    about->setAboutForm();
    about->raise();
    about->activateWindow();
}

ProgressWindow* Program::progressWindow() const
{
    return m_progressWindow;
}

void Program::showProgress()
{
    if (!m_progress.isKeeping())
        return;
    if (!m_progressWindow) {
        m_progressWindow = new ProgressWindow(m_progress);
        keptAboveBackground(m_progressWindow);
        connect(m_progressWindow, &ProgressWindow::reviewRequested, this,
                &Program::reviewRequested);
    }
    m_progressWindow->show();
    m_progressWindow->raise();
    m_progressWindow->activateWindow();
}

void Program::startReview(const QStringList& itemKeys)
{
    const QList<DrillItem> items = reviewItems(itemKeys);
    if (items.isEmpty())
        return;
    auto* drill = qobject_cast<DrillWindow*>(slot(WindowId::Drill).show());
    drill->showReview(items, [this] { return m_progress.nextReviewText(); });
    // The window the learner came from closes, as a jump closes it; the
    // Progress window stays open beside the Review.
    slot(WindowId::MainMenu).close();
    slot(WindowId::Rewrite).close();
    drill->raise();
    drill->activateWindow();
}

void Program::end()
{
    delete m_progressWindow;
    slot(WindowId::Background).close();
    for (WindowSlot& windowSlot : m_slots)
        windowSlot.close();
    QCoreApplication::exit(0);
}
