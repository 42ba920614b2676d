#pragma once

#include "core/common/random_source.h"
#include "core/common/shared_state.h"
#include "core/common/system_speaker.h"
#include "ui/common/services.h"
#include "ui/common/window_id.h"
#include "ui/common/window_slot.h"
#include "ui/progress/progress_keeper.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

struct DrillState;
class ProgressWindow;
struct RewriteState;

// The program from its splash to its end, as main() runs it on the
// application object that main() made: runs the event loop until End, closes
// every window, and returns the exit status. Where the voice has left an
// engine thread behind, stuck on a speech server that stopped answering, it
// does not return: that thread may wake and run Qt code at any time, which
// must never happen after the application object has gone, so the process
// ends there with the status, its output flushed.
int runProgram();

// The running program: the shared state, the services, and the five windows,
// each in a slot of its own that builds it when it is shown and forgets it
// when it closes. Every move from one window to another goes through
// openExercise() or backToMainMenu().
class Program : public QObject
{
    Q_OBJECT

public:
    // With the real message boxes, beep, random generator and voice.
    Program();
    // With the given services (tests hand in recorders).
    explicit Program(const Services& services);
    ~Program() override;

    // Shows the start-up splash, on X once the window manager has told the
    // frame it gives windows; no other window is built before it.
    void start();

    // The exercise chosen in the window: the exercise's window opens for it,
    // and the window that chose it closes.
    void openExercise(WindowId window, Exercise exercise);
    // Exit of an exercise window: the main menu opens, the window closes.
    void backToMainMenu(WindowId window);
    // "&About..." of the main menu: the About window, once, in its About form.
    void showAbout();
    // End of the main menu: closes the background window, then every other
    // window, and ends the run.
    void end();
    // Progress of the main menu: the Progress window, once.
    void showProgress();
    // A Review run of the forms of these keys, in this order (those of the
    // story and unknown keys left out): the drill window opens with it, in
    // the place of the main menu or the rewrite window.
    void startReview(const QStringList& itemKeys);

signals:
    // Review of the main menu, or a kind of mistake's "practise" button: a
    // Review run of the forms of these keys, in this order, starts here.
    void reviewRequested(const QStringList& itemKeys);

protected:
    // What the program holds, for a look from outside (the tests' own
    // InspectedProgram shows it).
    // The learner's progress, opened by start() once the splash is painted.
    ProgressKeeper& progress() { return m_progress; }
    // The Progress window while it is open.
    ProgressWindow* progressWindow() const;
    SharedState& shared() { return m_shared; }
    WindowSlot& slot(WindowId window) { return m_slots[std::size_t(window)]; }
    // The exercise windows' own state; nullptr until the window first opens.
    const DrillState* drillState() const { return m_drill.get(); }
    const RewriteState* rewriteState() const { return m_rewrite.get(); }

private:
    QWidget* makeAboutWindow();
    QWidget* makeBackgroundWindow();
    // The window the learner works in, the main menu or an exercise window,
    // made the active one.
    void activateWorkingWindow();
    QWidget* makeMainMenu();
    QWidget* makeDrillWindow();
    QWidget* makeRewriteWindow();
    // Makes the window transient for the background window, if that is
    // open, and returns it.
    QWidget* keptAboveBackground(QWidget* window);

    Dialogs m_dialogs;
    Bell m_bell;
    SystemRandom m_random;
    SystemSpeaker m_speaker;
    Services m_services;
    ProgressKeeper m_progress{m_services.dialogs};
    QPointer<ProgressWindow> m_progressWindow;

    SharedState m_shared;
    // The exercise windows' own state, made when the window is first opened
    // and kept for the rest of the run.
    std::unique_ptr<DrillState> m_drill;
    std::unique_ptr<RewriteState> m_rewrite;

    // One slot a window, in the order of WindowId.
    std::array<WindowSlot, AllWindows.size()> m_slots;
};
