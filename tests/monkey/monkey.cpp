/*
 * Drives the whole program with random actions inside QApplication::exec() and checks after an
 * action that windows, run state, record and box texts agree with the word tables and the story.
 * run() builds the program, and tick() queues the next tick before it acts, then clicks a button
 * that was pressed earlier or calls act(), and last calls check(). Box texts are checked from
 * within the action, as MonkeyDialogs hands them to checkMessage() and checkExplanation() before
 * the program goes on. What the checks saw last stays in m_record and m_story, so they compare one
 * tick with the tick before. The first failure goes through fail(), which prints the trail of
 * actions and ends the event loop. A second thread, watch(), shares the trail and the time of the
 * last progress, and aborts the process on a hang.
 */
#include "monkey.h"

#include "core/common/shared_state.h"
#include "core/drill/drill_item.h"
#include "core/drill/drill_state.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/progress/progress_settings.h"
#include "core/progress/progress_store.h"
#include "core/progress/review_queue.h"
#include "core/progress/session_records.h"
#include "core/rewrite/rewrite_state.h"
#include "support/inspected_program.h"
#include "support/progress_history.h"
#include "support/window_fixture.h"
#include "ui/progress/progress_keeper.h"
#include "ui/progress/progress_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Stands for two conditions at once: the build runs under AddressSanitizer, and its interface
// header can be found. The callback and its registration in run() both hang on it, so neither is
// compiled without the other.
#define MONKEY_SANITIZER_CALLBACK 1
#endif

namespace {

// An action that takes longer than this is taken for a hang.
constexpr std::chrono::seconds HangLimit(10);
// How many actions the trail of a failure shows.
constexpr int TrailLength = 20;
// A paste of this many characters now and then.
constexpr int PasteLength = 100000;

// Signal handlers and the sanitizer's callback are plain functions that get no object, so they
// reach the monkey through this pointer. run() sets it before it installs them; nullptr means that
// there is no trail to print.
Monkey* running = nullptr;

// The steady clock, so that a change of the system time cannot pass for a hang. The bare count is
// in the clock's own unit, and watch() turns a difference of two counts back into a
// steady_clock::duration; both sides have to keep to that unit.
std::int64_t nowTicks()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

// Letters and keys that a learner, or a tool, may type.
const QStringList RemappedKeys = {QStringLiteral("'"), QStringLiteral(";"), QStringLiteral("`"),
                                  QStringLiteral("="), QStringLiteral("0"), QStringLiteral("["),
                                  QStringLiteral("]"), QStringLiteral("-"), QStringLiteral("\\")};
// sendKey() also looks a typed character up here to decide whether Shift goes with it. It does so
// for texts of one character, so an entry has to be a single character to take effect.
const QStringList ShiftedKeys = {QStringLiteral("\""), QStringLiteral(":"), QStringLiteral("~"),
                                 QStringLiteral("+"),  QStringLiteral(")"), QStringLiteral("{"),
                                 QStringLiteral("}"),  QStringLiteral("_"), QStringLiteral("|")};
// typeSomething() and paste() draw from this string one UTF-16 unit at a time, blanks included, so
// a character that needs a surrogate pair must not be added here: it would be sent in halves.
const QString HungarianLetters =
    QStringLiteral("a\u00e1e\u00e9i\u00edo\u00f3\u00f6\u0151u\u00fa\u00fc\u0171"
                   "A\u00c1E\u00c9I\u00cdO\u00d3\u00d6\u0150U\u00da\u00dc\u0170"
                   "bcdfghjklmnprstvzy csz gy ly ny sz ty zs");
// Base letters followed by combining marks, the last with the same mark twice. sendText() delivers
// them sometimes whole and sometimes mark by mark, so the box meets a mark both with its letter
// and on its own.
const QStringList Decomposed = {QStringLiteral("o\u030b"), QStringLiteral("u\u0308"),
                                QStringLiteral("a\u0301"), QStringLiteral("O\u030b"),
                                QStringLiteral("e\u0301\u0301")};
// Each is one UTF-16 unit, so sendText() sends it in a single event, and sendKey() gives it
// Key_unknown, as it lies outside ASCII; the character travels in the event's text alone.
const QStringList Foreign = {QStringLiteral("\u00df"), QStringLiteral("\u00e7"),
                             QStringLiteral("\u00f1"), QStringLiteral("\u0436"),
                             QStringLiteral("\u0142"), QStringLiteral("\u00f8"),
                             QStringLiteral("\u6f22"), QStringLiteral("\u05d0")};
// Surrogate pairs, a skin tone, joiners and a variation selector. The third entry is five code
// points in eight UTF-16 units: sendText() may send it as one event or as five, but does not cut a
// pair in two.
const QStringList Emoji = {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F44D\U0001F3FD"),
                           QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                           QStringLiteral("\u2764\uFE0F")};

// What the answer box holds, read as an answer is judged: letter for letter
// after NFC, the blanks before and after it aside. Read from the box's own
// text here, not through the program's tidy-up, which the check of a right
// answer judged wrong is there to catch as well.
QString answerInBox(const QTextEdit* box)
{
    // Only the space character is taken off. A tab in front of the answer stays, so such an answer
    // does not count here as a right one.
    static const QRegularExpression blanksAround(QStringLiteral("^ +| +$"));
    return box->toPlainText().normalized(QString::NormalizationForm_C).remove(blanksAround);
}

// Gives a window's name, the object's name and its caption for the trail, such as "h09d1/Command1
// &Start". An action is no widget and so stands for its own window: its name comes twice.
QString describe(const QObject* object)
{
    if (!object)
        return QStringLiteral("(none)");
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(object))
        text = button->text();
    else if (auto* action = qobject_cast<const QAction*>(object))
        text = action->text();
    const QObject* window = object;
    if (object->isWidgetType())
        window = static_cast<const QWidget*>(object)->window();
    QString where = window->objectName();
    // A window without an object name is told by its class instead, so that the line in the trail
    // does not begin with a bare slash.
    if (where.isEmpty())
        where = QString::fromLatin1(window->metaObject()->className());
    return where + u'/' + object->objectName() + (text.isEmpty() ? QString() : u' ' + text);
}

// Makes a text fit for one line of a message. Control characters are written as their code, a tab
// as \x09, and after 40 characters the rest is cut and the full length given, which keeps a long
// paste from flooding the output.
QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(40)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (text.size() > 40)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return shown;
}

#ifdef MONKEY_SANITIZER_CALLBACK
// Called as the sanitizer ends the process. The direct connection runs the slot at once on the
// calling thread; a queued one would wait for an event loop that never comes round again.
void onSanitizerReport()
{
    if (running)
        QMetaObject::invokeMethod(running, "printCrashTrail", Qt::DirectConnection);
}
#endif

// Prints the trail, then lets the signal do what it does without a handler. The default action has
// to be set before the signal is raised again, or this handler would be entered once more; the
// process still ends by the signal that struck it, which its exit status shows.
extern "C" void onFatalSignal(int signal)
{
    if (running)
        QMetaObject::invokeMethod(running, "printCrashTrail", Qt::DirectConnection);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QString exerciseName(Exercise exercise)
{
    const ExerciseInfo* info = exerciseInfo(exercise);
    return info ? QString::fromLatin1(info->name) : QString();
}

// Counts the plain and the Plus runs of an exercise together. An exercise with no entry in the
// report counts as 0, so act() steers towards it before those already finished.
int completions(const MonkeyReport& report, Exercise exercise)
{
    const QString name = exerciseName(exercise);
    return report.completedRuns.value(name) +
           report.completedRuns.value(name + QStringLiteral(" Plus"));
}

// The buttons that lead to each exercise, in the order of AllExercises, in
// the windows that have them.
struct ExerciseButtons
{
    const char* window;
    // The place in the array is the exercise: moveTowardsGoal() takes buttons[goal], where goal is
    // the index in AllExercises. An exercise added there, or moved, needs its button at the same
    // place in each row.
    const char* buttons[AllExercises.size()];
};
// The last column leads to the rewrite window: AniPushButton2 of the main menu and Command15 of
// the drill window both open it. The window names have to match the object names that
// openWindows() finds.
const ExerciseButtons WaysToExercises[] = {
    {"alap",
     {"AniButton1", "AniPushButton1", "AniButton4", "AniButton3", "AniPushButton3",
      "AniPushButton2"}},
    {"h09d1", {"Command10", "Command5", "Command13", "Command16", "Command6", "Command15"}},
    {"h09d4", {"Command5", "Command6", "Command7", "Command10", "Command11", "Command12"}},
};

} // namespace

// Follows the order of AllExercises. A run in the Plus variant alone is enough to keep an exercise
// off the list, and an empty list means that each one was finished at least once.
QStringList exercisesNeverCompleted(const MonkeyReport& report)
{
    QStringList never;
    for (const Exercise exercise : AllExercises) {
        if (completions(report, exercise) == 0)
            never.append(exerciseName(exercise));
    }
    return never;
}

// Keeps the text, reports it, and only then lets the program go on. The order matters: the checks
// called by onMessage have to see the item that the box is about, while closed() may already move
// to the next. Without real boxes closed() runs inside this call, so the caller's whole step is
// over when openBox() returns.
void MonkeyDialogs::openBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                            const QString& text, Then closed)
{
    lastText = text;
    // answerWrongStory() compares this number before and after its click to learn whether a box
    // came at all; lastText alone could still hold the text of an earlier box.
    ++count;
    if (onMessage)
        onMessage(parent, icon, text);
    if (m_real)
        Dialogs::openBox(parent, icon, title, text, std::move(closed));
    else
        closed();
}

// A question is counted like a box but does not go to onMessage, so none of the text checks sees
// it. Without real boxes the answer comes at once, and it is false where no answerQuestion is set.
void MonkeyDialogs::openQuestion(QWidget* parent, const QString& title, const QString& text,
                                 Answered answered)
{
    lastText = text;
    ++count;
    if (m_real)
        Dialogs::openQuestion(parent, title, text, std::move(answered));
    else
        answered(answerQuestion && answerQuestion());
}

// The monkey's choices and the program's draws have separate random sources, both derived from the
// one seed, so the seed alone repeats a run. The clock starts on a fixed day for the same reason:
// which forms are due must not depend on the day of the test.
Monkey::Monkey(const MonkeyOptions& options)
    : m_options(options), m_random(options.seed), m_programRandom(options.seed ^ 0x5deece66dULL),
      m_dialogs(options.realBoxes),
      m_clock(QDateTime(QDate(2027, 3, 1), QTime(9, 0), Qt::LocalTime).toUTC()),
      m_trace(qEnvironmentVariableIsSet("ZIMBO_MONKEY_TRACE"))
{
    m_dialogs.answerQuestion = [this] { return chance(0.5); };
    m_dialogs.onMessage = [this](QWidget* window, QMessageBox::Icon icon, const QString& text) {
        checkMessage(window, icon, text);
        if (icon == QMessageBox::Warning)
            checkExplanation(text);
    };

    m_nouns = nounTable();
    m_verbs = verbTable();
}

// run() joins the watchdog itself when it reaches its end, but it returns early where the progress
// file cannot be written, with the thread still going. A std::thread that is destroyed while
// joinable ends the process, so it is stopped and joined here.
Monkey::~Monkey()
{
    m_watching = false;
    if (m_watchdog.joinable())
        m_watchdog.join();
    if (running == this)
        running = nullptr;
}

// Starts the program again and again until the number of actions is used up or a check fails; an
// empty failure in the report means that nothing was found. A QApplication has to exist, and its
// event loop must not be running yet, as exec() is called here once for each start.
MonkeyReport Monkey::run()
{
    // The tables of the right answers read row by row, one row an index.
    bool tablesRead =
        m_nouns.size() == DrillState::NounCount && m_verbs.size() == DrillState::VerbCount;
    // The checks take a row with at(row), where row comes from the drill's item. A table with a
    // row missing or out of order would blame the program for a right answer, so each index has to
    // equal its position before anything starts.
    for (qsizetype i = 0; tablesRead && i < m_nouns.size(); ++i)
        tablesRead = m_nouns.at(i).index == i;
    for (qsizetype i = 0; tablesRead && i < m_verbs.size(); ++i)
        tablesRead = m_verbs.at(i).index == i;
    if (!tablesRead) {
        m_report.failure = QStringLiteral("the word tables of the right answers do not read");
        return m_report;
    }

    running = this;
#ifdef MONKEY_SANITIZER_CALLBACK
    // The callback and the signal handlers below read the pointer set just before; installed
    // earlier, they could strike while it is still null and print nothing.
    __sanitizer_set_death_callback(onSanitizerReport);
#endif
    std::signal(SIGSEGV, onFatalSignal);
    std::signal(SIGABRT, onFatalSignal);
    std::signal(SIGBUS, onFatalSignal);
    std::fprintf(stderr, "monkey: seed %llu, %d actions, %s\n",
                 static_cast<unsigned long long>(m_options.seed), m_options.actions,
                 m_options.realBoxes ? "real message boxes" : "message boxes answering at once");

    // The time is stamped before the thread starts, because watch() measures the idle time from
    // it; a value that was never set could look like a hang at the first glance.
    m_lastProgress = nowTicks();
    m_watchdog = std::thread([this] { watch(); });
    // Installed on the application object, the filter sees the events of the program's widgets and
    // timers before they do. That is how eventFilter() can hold timers back without the program
    // knowing.
    qApp->installEventFilter(this);

    // Some weeks of a learner's use before the first start, so that forms
    // are due and the Progress window has days and kinds to show.
    const QString progressFile = m_progressDir.filePath(QStringLiteral("progress.sqlite"));
    setKeepProgress(true);
    {
        // The block ends the store's life before the program is given the same file, so the
        // history is written and let go by then.
        ProgressStore store(m_clock);
        HistoryShape shape;
        shape.days = 21;
        shape.answersPerDay = 20;
        shape.seed = m_options.seed;
        if (!store.open(progressFile) ||
            writeHistory(store, m_clock, m_clock.today().addDays(-1), shape) < 0) {
            // No exec() has begun, so fail() with its exit() would be of no use; the failure is
            // set by hand. This return leaves the watchdog running, and the destructor stops it.
            m_report.failure =
                QStringLiteral("the progress file cannot be written: ") + store.reason();
            return m_report;
        }
    }

    while (m_report.actions < m_options.actions && m_report.failure.isEmpty()) {
        // The recorders and the random source belong to the monkey and outlive each program. The
        // source is not seeded again between starts, so a second start goes on in the sequence
        // instead of drawing the first start's items once more.
        m_program = std::make_unique<InspectedProgram>(
            Services{m_dialogs, m_bell, m_programRandom, m_speaker});
        // Each start of the program on the next day.
        m_clock.advanceDays(1);
        // The file and the clock are handed over before start(), so that the first window already
        // rests on the history written above and on the monkey's date.
        m_program->progress().setFilePath(progressFile);
        m_program->progress().setClock(m_clock);
        m_program->start();
        // Left set from the last program, this flag would make tick() return before it queues
        // another tick; exec() would then go on with nothing to do until the watchdog took it for
        // a hang.
        m_stopping = false;
        // The buttons in this list went with the last program, and a new one starts without a
        // press under way.
        m_presses.clear();
        m_actionsWithoutWindow = 0;
        schedule();
        QApplication::exec();
        // The program has ended (End, its last window closed) or the run is
        // over; it goes as it goes in main, and starts again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deletions put off by the last actions are carried out before the program goes, and those
        // put off by its own going after it. Otherwise they would wait for the next exec() and run
        // amid the next program.
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++m_report.programRuns;
    }

    qApp->removeEventFilter(this);
    // The thread looks at this flag between sleeps of 200 ms, so the join takes about that long at
    // most. The handlers go back to their defaults after it, while the pointer they read is still
    // set.
    m_watching = false;
    m_watchdog.join();
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGBUS, SIG_DFL);
    running = nullptr;
    return m_report;
}

// Keeps at most one tick in the queue, so that actions cannot run twice as fast after a loop
// within a loop. When the program ends during an action, the tick queued before that action is
// still waiting; it then serves the next program, and the call in run() adds none.
void Monkey::schedule()
{
    if (m_pendingTicks > 0)
        return;
    ++m_pendingTicks;
    QMetaObject::invokeMethod(this, &Monkey::tick, Qt::QueuedConnection);
}

// One step of the run: the end is looked for first, then the next tick is queued, then one action
// is done and judged. It does not queue itself again once the run is stopping, which lets exec()
// come to its end.
void Monkey::tick()
{
    // Counted down before anything else, or schedule() below would believe that a tick is still
    // waiting and the run would stand still.
    --m_pendingTicks;
    if (m_stopping || !m_program)
        return;
    if (m_report.actions >= m_options.actions || !m_report.failure.isEmpty()) {
        m_stopping = true;
        QCoreApplication::exit(0);
        return;
    }
    // The next tick is due before this action runs, whatever the action
    // opens or closes.
    schedule();
    // A program whose last window has closed ends; one that goes on without
    // a window can never be ended by the learner. Only the monkey's own
    // deleteLater, which no learner can do, takes a last window without a
    // close; then the monkey ends the program itself.
    if (openWindows().isEmpty()) {
        // Suppose action 50 deletes the last window. The tick of action 51 was queued before the
        // deletion and still sees the window; the next three count 1, 2 and 3, the third with 53
        // actions done. 53 - 50 is not above 3, so the monkey ends the program quietly. Without a
        // recent deletion the third tick in a row is a failure.
        if (++m_actionsWithoutWindow >= 3) {
            if (m_report.actions - m_lastDeletion > 3)
                return fail(QStringLiteral("no window is open, and the program goes on"));
            m_stopping = true;
            QCoreApplication::exit(0);
            return;
        }
    } else {
        m_actionsWithoutWindow = 0;
    }
    // Raised before the action, so that the lines of the trail and m_lastDeletion carry the number
    // of the action that is under way.
    ++m_report.actions;
    if (openBox())
        ++m_report.actionsUnderBox;
    // A click that falls due takes the place of a random action, so a tick does one or the other
    // and the trail shows what led to a change.
    if (!clickPressed())
        act();
    // The windows after the action, for what follows it in this tick: nothing
    // in between opens or closes one.
    const auto windows = openWindows();
    if (m_program)
        notePresses(windows);
    m_lastProgress = nowTicks();
    // After fail() or at the end of the run the state may be half taken down, and a second finding
    // would only hide behind the first; so nothing is checked then.
    if (!m_stopping)
        check(windows);
    m_report.deepestBoxes = qMax(m_report.deepestBoxes, boxCount(windows));
}

// Finds buttons that an action has left down, as an accessible press does, and gives each a delay
// of one to four actions. With 1 it is clicked in the next tick. A button already listed keeps its
// count; starting it anew in each tick would put the click off for ever.
void Monkey::notePresses(const QList<QWidget*>& windows)
{
    const auto all = buttons(windows);
    for (QAbstractButton* button : all) {
        if (!button->isDown())
            continue;
        const bool known =
            std::any_of(m_presses.cbegin(), m_presses.cend(),
                        [button](const Press& press) { return press.button == button; });
        if (!known)
            m_presses.append({button, 1 + int(below(4))});
    }
}

bool Monkey::eventFilter(QObject* watched, QEvent* event)
{
    // The monkey keeps the time, in actions, so that a run repeats exactly
    // whatever the speed of the machine. The delayed click of an accessible
    // press or an access key comes from the button's own timer after 100 ms
    // of the clock: the monkey clicks such a button itself, a few actions
    // later. The windows' own timers (the splash's delay, the logo) fire when
    // the monkey says so.
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !watched->property("monkeySeen").isValid())
        watched->setProperty("monkeySeen", ++m_windowsSeen);
    if (event->type() != QEvent::Timer)
        return false;
    // Any timer event of a button is swallowed here, so a press ends only through clickPressed().
    // The name decides about the other timers below: a QTimer with a name is one that fireTimer()
    // can fire, and an unnamed one goes on by the clock.
    if (qobject_cast<QAbstractButton*>(watched))
        return true;
    auto* timer = qobject_cast<QTimer*>(watched);
    return timer && !timer->objectName().isEmpty();
}

// Counts the waiting presses down and clicks the first that falls due. It stops there, so presses
// further down the list are not counted in that tick and come one action later. True means that
// this tick has had its action.
bool Monkey::clickPressed()
{
    for (qsizetype i = 0; i < m_presses.size(); ++i) {
        if (--m_presses[i].actionsLeft > 0)
            continue;
        // Taken off the list before the click, since the click may open a box, close the window or
        // end the program. The guarded pointer turns null if the button was destroyed while it
        // waited, and the tick then does a random action.
        const QPointer<QAbstractButton> button = m_presses.takeAt(i).button;
        if (!button)
            return false;
        note(QStringLiteral("the press clicks: ") + describe(button));
        // The timer that would have let the button up is held back in eventFilter(), so it is
        // raised by hand; a button left down would be listed by notePresses() again.
        button->setDown(false);
        button->click();
        return true;
    }
    return false;
}

// Chooses one action: first perhaps the open box, then the right answers of a streak, else a draw
// from the table of chances at the end. A box that is not dealt with stays open, and the action
// then happens under it, which is a case the monkey is after.
void Monkey::act()
{
    QWidget* box = openBox();
    if (box && m_options.realBoxes) {
        // Boxes pile up when one is opened under another; close them more
        // eagerly the more there are, and at once in a streak of right
        // answers, as a learner who goes on does.
        if (chance(m_streak > 0 ? 0.35 : boxCount(openWindows()) >= 3 ? 0.6 : 0.2)) {
            actOnBox();
            return;
        }
    }
    // Answers at random would hardly ever finish an exercise. About once in 250 actions outside a
    // streak one begins, and for the next 400 passes here nearly every action is a right answer or
    // a step towards the exercise in m_goal; one in twenty still falls through to the random draw.
    if (m_streak > 0) {
        --m_streak;
        if (chance(0.95)) {
            answerRight();
            return;
        }
    } else if (chance(1.0 / 250)) {
        m_streak = 400;
        // The exercise with the fewest completed runs, the first of them
        // after one drawn at random.
        const std::size_t from = std::size_t(below(AllExercises.size()));
        // Only a smaller count replaces the goal, so of equal ones the first after the random
        // start wins. With counts 1, 0, 0, 2, 1, 0 and a start at index 4, the goal moves to index
        // 5 and stays there, although 1 and 2 have 0 as well.
        m_goal = AllExercises[from];
        for (std::size_t i = 0; i < AllExercises.size(); ++i) {
            const Exercise exercise = AllExercises[(from + i) % AllExercises.size()];
            if (completions(m_report, exercise) < completions(m_report, m_goal))
                m_goal = exercise;
        }
    }

    // Shares in a thousand: 300 button clicks, 30 menu items, 230 texts, 150 keys, 1 paste, 8
    // closings, 3 deletions, 78 timers and 200 right answers. The limits are running sums, so a
    // change of one share moves all the limits after it.
    const std::uint64_t roll = below(1000);
    if (roll < 300)
        clickButton();
    else if (roll < 330)
        triggerMenuItem();
    else if (roll < 560)
        typeSomething();
    else if (roll < 710)
        pressKey();
    else if (roll < 711)
        paste();
    else if (roll < 719)
        closeWindow();
    else if (roll < 722)
        deleteWindow();
    else if (roll < 800)
        fireTimer();
    else
        answerRight();
}

// Gives the visible top-level windows, message boxes among them; an open menu is a top-level
// widget too and is left out. Callers draw from this list by position, so its order is part of
// what makes a seed repeat.
QList<QWidget*> Monkey::openWindows()
{
    QList<QWidget*> windows;
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (widget->isVisible() && !qobject_cast<QMenu*>(widget))
            windows.append(widget);
    }
    // The application keeps its windows in a set, in an order that changes
    // from one process to the next; a run repeats only in an order of its
    // own: by name, then in the order they were first shown.
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return a->objectName() != b->objectName() ? a->objectName() < b->objectName()
                                                  : a->property("monkeySeen").toULongLong() <
                                                        b->property("monkeySeen").toULongLong();
    });
    return windows;
}

// Gives the message box that has the input now, the top one where several are open. It is nullptr
// as well where the active modal window is no message box.
QWidget* Monkey::openBox() const
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

int Monkey::boxCount(const QList<QWidget*>& windows)
{
    return int(std::count_if(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return qobject_cast<const QMessageBox*>(window) != nullptr;
    }));
}

// True where a modal window keeps mouse and keyboard from the widget. The widgets of the modal
// window itself are not blocked. Callers turn to the accessible interface then, which modality
// does not stop.
bool Monkey::blocked(const QWidget* widget) const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && widget->window() != modal;
}

// Takes in the buttons of windows that lie under a box as well as the box's own. press() sorts out
// how each may be reached.
QList<QAbstractButton*> Monkey::buttons(const QList<QWidget*>& windows)
{
    QList<QAbstractButton*> found;
    for (QWidget* window : windows) {
        const auto all = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : all) {
            if (button->isVisible() && button->isEnabled())
                found.append(button);
        }
    }
    return found;
}

// Follows the way of real key strokes: the widget with the focus, then the open box, then the
// active window. Only where the application has none of these is a window drawn at random; nullptr
// means that no window is open.
QWidget* Monkey::typingTarget()
{
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->isVisible())
        return focused;
    if (QWidget* box = openBox())
        return box;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    const auto windows = openWindows();
    return windows.isEmpty() ? nullptr : pick(windows);
}

// Presses a button in one of the ways open to a user. Under a box only the accessible press is
// left; elsewhere click() and the accessible press are drawn alike, and the mouse joins them where
// the caller allows it. An accessible press may only put the button down, and the click then comes
// from clickPressed() some actions later.
void Monkey::press(QAbstractButton* button, bool mayUseMouse)
{
    if (blocked(button)) {
        note(QStringLiteral("accessible press under the box: ") + describe(button));
        pressAccessibly(button);
        return;
    }
    switch (below(mayUseMouse ? 3 : 2)) {
    case 0:
        note(QStringLiteral("click: ") + describe(button));
        button->click();
        break;
    case 1:
        note(QStringLiteral("accessible press: ") + describe(button));
        pressAccessibly(button);
        break;
    default:
        note(QStringLiteral("mouse click: ") + describe(button));
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
}

// Does what an assistive tool does with a control: it presses it, or toggles it where no press is
// offered. An object with no accessible node or no such action is left alone.
void Monkey::pressAccessibly(QObject* object)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
    if (!actions)
        return;
    const QStringList names = actions->actionNames();
    if (names.contains(QAccessibleActionInterface::pressAction()))
        actions->doAction(QAccessibleActionInterface::pressAction());
    else if (names.contains(QAccessibleActionInterface::toggleAction()))
        actions->doAction(QAccessibleActionInterface::toggleAction());
}

void Monkey::clickButton()
{
    const auto all = buttons(openWindows());
    if (all.isEmpty()) {
        note(QStringLiteral("no button to click"));
        return;
    }
    press(pick(all), true);
}

// Triggers a menu item directly, without opening its menu. trigger() takes no notice of a modal
// box, so items of a window under one are drawn as well.
void Monkey::triggerMenuItem()
{
    QList<QAction*> items;
    const auto windows = openWindows();
    for (QWidget* window : windows) {
        const auto actions = window->findChildren<QAction*>();
        for (QAction* action : actions) {
            // The items themselves, not the actions that open a menu.
            if (action->isEnabled() && action->isVisible() && !action->menu() &&
                !action->text().isEmpty())
                items.append(action);
        }
    }
    if (items.isEmpty()) {
        note(QStringLiteral("no menu item"));
        return;
    }
    QAction* item = pick(items);
    note(QStringLiteral("menu item: ") + describe(item));
    item->trigger();
}

void Monkey::typeSomething()
{
    QWidget* target = typingTarget();
    if (!target) {
        note(QStringLiteral("nothing to type into"));
        return;
    }
    QString text;
    switch (below(8)) {
    case 0:
        text = pick(RemappedKeys);
        break;
    case 1:
        text = pick(ShiftedKeys);
        break;
    case 2:
        // One to six characters, drawn one by one, so a blank or an odd run of consonants is as
        // likely as a syllable.
        for (int i = 0, n = 1 + int(below(6)); i < n; ++i)
            text += HungarianLetters.at(qsizetype(below(std::uint64_t(HungarianLetters.size()))));
        break;
    case 3:
        text = pick(Decomposed);
        break;
    case 4:
        // A control character from 0 to 31; one time in five DEL takes its place, which lies
        // outside that range. printable() writes them as codes in the trail.
        text = QChar(char16_t(below(32)));
        if (chance(0.2))
            text = QStringLiteral("\x7f");
        break;
    case 5:
        text = QStringLiteral("\t");
        break;
    case 6:
        text = pick(Foreign);
        break;
    default:
        text = pick(Emoji);
        break;
    }
    note(QStringLiteral("type \"") + printable(text) + QStringLiteral("\" into ") +
         describe(target));
    sendText(target, text);
}

// Types a text as key events, either in one event or code point by code point. A text of one unit
// has nothing to split and goes in one event in any case.
void Monkey::sendText(QWidget* target, const QString& text)
{
    // A key may close the window and destroy the target, so the loop looks at this pointer before
    // each further key.
    const QPointer<QWidget> guard(target);
    // A key for each code point; a decomposed letter sometimes in one event,
    // as an input method commits it.
    if (chance(0.3) || text.size() == 1) {
        sendKey(target, 0, Qt::NoModifier, text);
        return;
    }
    for (qsizetype i = 0; i < text.size() && guard; ++i) {
        // A high surrogate takes its partner along. For an emoji with a skin tone, four units
        // long, the first pass sends units 0 and 1 and moves i to 1, the loop raises it to 2, and
        // the second pass sends 2 and 3.
        qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        sendKey(target, 0, Qt::NoModifier, text.mid(i, length));
        i += length - 1;
    }
}

// With key 0 the key code is worked out from the text: "a" gives Key_A without Shift, "A" gives
// Key_A with Shift, a quotation mark its own code with Shift, and "é" or a longer text
// Key_unknown. The text goes with the event in each case, so the box can insert what has no key
// code.
void Monkey::sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    Qt::Key code = Qt::Key(key);
    QString typed = text;
    if (key == 0 && text.size() == 1) {
        const QChar c = text.at(0);
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            code = Qt::Key(c.toUpper().unicode());
        else if (c == u'\t')
            code = Qt::Key_Tab;
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            code = Qt::Key(c.unicode());
        else
            code = Qt::Key_unknown;
        if (c.isUpper() || ShiftedKeys.contains(text))
            modifiers |= Qt::ShiftModifier;
    } else if (key == 0) {
        code = Qt::Key_unknown;
    }
    QTest::sendKeyEvent(QTest::Click, target, code, typed, modifiers);
}

// Presses one of the listed keys, or three times in ten Alt with a letter. The keys are drawn with
// equal chance, so an entry more in the table makes the others rarer.
void Monkey::pressKey()
{
    QWidget* target = typingTarget();
    if (!target) {
        note(QStringLiteral("no key target"));
        return;
    }
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_L, Qt::ControlModifier, "Ctrl+L"},
        {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
    };
    if (chance(0.3)) {
        // An access key of a caption in the window, or a letter that is none.
        QString letter = QString(QChar(u'a' + char16_t(below(26))));
        const auto all = target->window()->findChildren<QAbstractButton*>();
        if (!all.isEmpty() && chance(0.8)) {
            // The letter after the ampersand is the access key: "&Start" gives "s". A caption
            // without one, or with the ampersand at its end, leaves the random letter in place.
            const QString caption = pick(all)->text();
            const qsizetype amp = caption.indexOf(u'&');
            if (amp >= 0 && amp + 1 < caption.size())
                letter = caption.at(amp + 1).toLower();
        }
        note(QStringLiteral("access key Alt+") + letter + QStringLiteral(" in ") +
             describe(target));
        const QChar c = letter.at(0);
        const Qt::Key code = c.unicode() < 0x80 && c.isLetterOrNumber()
                                 ? Qt::Key(c.toUpper().unicode())
                                 : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, code, letter, Qt::AltModifier);
        return;
    }
    const Key& key = keys[below(std::size(keys))];
    note(QString::fromLatin1(key.name) + QStringLiteral(" in ") + describe(target));
    QTest::keyClick(target, key.key, key.modifiers);
}

// Pastes a long text through the clipboard and Ctrl+V, the way a learner would. Boxes under a
// modal window are passed over because the key would not reach them, and so are read-only ones.
// The clipboard's former text is lost.
void Monkey::paste()
{
    QList<QTextEdit*> boxes;
    const auto windows = openWindows();
    for (QWidget* window : windows) {
        if (blocked(window))
            continue;
        const auto all = window->findChildren<QTextEdit*>();
        for (QTextEdit* box : all) {
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
                boxes.append(box);
        }
    }
    if (boxes.isEmpty()) {
        note(QStringLiteral("nothing to paste into"));
        return;
    }
    QTextEdit* box = pick(boxes);
    QString text;
    text.reserve(PasteLength);
    const QString pieces = HungarianLetters + QStringLiteral("  '=;\t");
    // Each pass adds one character, so the text has exactly PasteLength of them when the loop
    // ends.
    while (text.size() < PasteLength)
        text += pieces.at(qsizetype(below(std::uint64_t(pieces.size()))));
    note(QStringLiteral("paste %1 characters into ").arg(text.size()) + describe(box));
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Closes any open window, a message box too, by its close control or by close(). The control needs
// a native window, so a widget without a window handle is closed with close() instead.
void Monkey::closeWindow()
{
    const auto windows = openWindows();
    if (windows.isEmpty()) {
        note(QStringLiteral("no window to close"));
        return;
    }
    QWidget* window = pick(windows);
    if (chance(0.5) && window->windowHandle()) {
        note(QStringLiteral("close control: ") + describe(window));
        useCloseControl(window);
        return;
    }
    note(QStringLiteral("close(): ") + describe(window));
    window->close();
}

void Monkey::deleteWindow()
{
    QList<QWidget*> windows;
    const auto all = openWindows();
    for (QWidget* window : all) {
        if (!qobject_cast<QMessageBox*>(window))
            windows.append(window);
    }
    if (windows.isEmpty()) {
        note(QStringLiteral("no window to delete"));
        return;
    }
    QWidget* window = pick(windows);
    note(QStringLiteral("deleteLater: ") + describe(window));
    window->deleteLater();
    // tick() reads this to tell a program that lost its last window by the monkey's own deletion,
    // which is no failure, from one that goes on without a window by itself.
    m_lastDeletion = m_report.actions;
}

// Lets one of the timers fire that eventFilter() holds back. The choice here has to match the
// filter there: both go by the object name, and a named timer that was not found here would never
// fire. False tells answerRight() to do something else.
bool Monkey::fireTimer()
{
    QList<QTimer*> timers;
    const auto windows = openWindows();
    for (QWidget* window : windows) {
        const auto all = window->findChildren<QTimer*>();
        for (QTimer* timer : all) {
            if (timer->isActive() && !timer->objectName().isEmpty())
                timers.append(timer);
        }
    }
    if (timers.isEmpty()) {
        note(QStringLiteral("no timer running"));
        return false;
    }
    QTimer* timer = pick(timers);
    note(QStringLiteral("timer fires: ") + describe(timer->parent()) + u'/' + timer->objectName());
    // As if its interval had passed.
    QMetaObject::invokeMethod(timer, "timeout");
    return true;
}

// The drill's run while an item is on display; nullptr otherwise.
static const DrillSession* drillRun(const InspectedProgram* program)
{
    const DrillState* state = program ? program->drillState() : nullptr;
    const DrillSession* run = state ? state->session.get() : nullptr;
    return run && run->isActive() ? run : nullptr;
}

// Gives the answers that are right for what the window shows now, the main one first, taken from
// the test's own tables; the program's judgement plays no part. The list is empty where nothing
// can be answered: no run, an item outside the tables, or another window. Callers treat an empty
// list as "start a run first".
QStringList Monkey::acceptedAnswers(const QWidget* window) const
{
    const QString name = window->objectName();
    if (name == QLatin1String("h09d1")) {
        const DrillSession* run = drillRun(m_program.get());
        const Exercise exercise = m_program->shared().exercise;
        if (!run)
            return {};
        const int idx = run->current()->row;
        // A Review (a run of no exercise) asks each item in its own person.
        const bool review = run->exercise() == Exercise::None;
        const bool noun =
            review ? run->current()->kind == DrillItem::Kind::Noun : isNounExercise(exercise);
        if (noun && idx >= 0 && idx < m_nouns.size()) {
            // 1a, 1b and 1c ask for their own person, 1a-c and Review for the
            // item's.
            const int person = review ? personNumber(run->current()->person)
                               : exercise == Exercise::Nouns1a ? 1
                               : exercise == Exercise::Nouns1b ? 2
                               : exercise == Exercise::Nouns1c
                                   ? 3
                                   : personNumber(run->current()->person);
            if (person < 1 || person > 3)
                return {};
            // Forms are kept by person from 0 on, so person 1 reads forms[0]; the range check
            // before this line keeps the index within the three. A second accepted form is added
            // only where the table has one.
            const NounRow& row = m_nouns.at(idx);
            QStringList answers{row.forms[person - 1]};
            if (!row.alsoAccepted[person - 1].isEmpty())
                answers.append(row.alsoAccepted[person - 1]);
            return answers;
        }
        if (!noun && (review || isVerbExercise(exercise)) && idx >= 0 && idx < m_verbs.size())
            return {m_verbs.at(idx).infinitive};
        return {};
    }
    if (name == QLatin1String("h09d4")) {
        const RewriteState* state = m_program->rewriteState();
        auto* next = window->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        if (!state || !next)
            return {};
        // The sentence that Next checks, during a run and before Start alike;
        // none after a run: the story's answer first, then the other good
        // orders.
        const int sentence = state->sentence;
        if (!next->isEnabled() || sentence < 0 || sentence >= SentenceCount)
            return {};
        const ToldSentence& told = toldSentence(sentence, state->person);
        return QStringList{told.answer} + told.alsoGood;
    }
    return {};
}

// Draws among the accepted answers, so that second forms and the other good word orders are put to
// the program too. An empty string means that there is nothing to answer.
QString Monkey::rightAnswer(QWidget* window)
{
    const QStringList answers = acceptedAnswers(window);
    return answers.isEmpty() ? QString() : pick(answers);
}

// Takes one step to the exercise in m_goal by a button of an open window. False means that the
// goal is already on display or that no button leads there now; answerRight() then answers what is
// open. The drill window serves several exercises, so there the current exercise has to match and
// not only the window.
bool Monkey::moveTowardsGoal()
{
    const Exercise shown = m_program->shared().exercise;
    const auto goal = std::size_t(std::find(AllExercises.cbegin(), AllExercises.cend(), m_goal) -
                                  AllExercises.cbegin());
    const auto windows = openWindows();
    for (QWidget* window : windows) {
        const QString name = window->objectName();
        const bool there =
            (name == QLatin1String("h09d1") && m_goal != Exercise::Story4 && shown == m_goal) ||
            (name == QLatin1String("h09d4") && m_goal == Exercise::Story4);
        if (there)
            return false;
        for (const ExerciseButtons& ways : WaysToExercises) {
            if (name != QLatin1String(ways.window))
                continue;
            auto* button =
                window->findChild<QAbstractButton*>(QString::fromLatin1(ways.buttons[goal]));
            if (button && button->isVisible() && button->isEnabled()) {
                note(QStringLiteral("towards exercise ") + exerciseName(m_goal));
                press(button, !blocked(button));
                return true;
            }
        }
    }
    return false;
}

namespace {

// The first vowel of the word with its accent mark taken off or put on.
QString toggleFirstAccent(QString word)
{
    // The two strings pair up by position, so a letter added to one needs its partner at the same
    // place in the other. "tanulni" becomes "tánulni" and "kérni" becomes "kerni"; a word without
    // any of these letters comes back unchanged.
    const QString plain = QStringLiteral("aeiouöü");
    const QString marked = QStringLiteral("áéíóúőű");
    for (QChar& letter : word) {
        if (const qsizetype p = plain.indexOf(letter); p >= 0) {
            letter = marked.at(p);
            break;
        }
        if (const qsizetype m = marked.indexOf(letter); m >= 0) {
            letter = plain.at(m);
            break;
        }
    }
    return word;
}

} // namespace

// Builds a wrong answer of a known kind from the right one. The capital is the fallback, which
// stays where the kind drawn does not suit the word. An empty kind comes back where there is no
// run, or where the result would be right after all; the caller then gives the right answer.
Monkey::Mistaken Monkey::mistaken(const QString& right)
{
    const DrillSession* run = drillRun(m_program.get());
    const Exercise exercise = m_program->shared().exercise;
    if (!run || right.isEmpty())
        return {};
    QString capital = right;
    capital[0] = capital[0].toUpper();
    Mistaken result{QStringLiteral("a capital"), capital};
    // The item's own kind: a Review mixes nouns and verbs.
    const bool noun = run->exercise() == Exercise::None
                          ? run->current()->kind == DrillItem::Kind::Noun
                          : isNounExercise(exercise);
    if (noun) {
        // From the word fixture: the item's stem, and the ending after it.
        const NounRow& row = m_nouns.at(run->current()->row);
        const int person = personNumber(run->current()->person);
        const QString& stem = row.stems[person - 1];
        // What follows the stem in the right form. With the stem "ház" and the form "házam" it is
        // "am"; with "almá" and "almám" it is only "m".
        const QString ending = right.mid(stem.size());
        // The noun as the rule would have it before an ending: "alma" becomes "almá", while a noun
        // that does not end in a or e stays as it is. Where the table's stem differs from this,
        // the noun has a stem of its own.
        QString lengthened = row.noun;
        if (lengthened.endsWith(u'a'))
            lengthened.back() = u'\u00e1';
        else if (lengthened.endsWith(u'e'))
            lengthened.back() = u'\u00e9';
        switch (below(6)) {
        case 0:
            // The remainder leads to the next person and back round: person 1 reads index 1, the
            // second form, and person 3 reads index 0, the first.
            result = {QStringLiteral("another person's form"), row.forms[person % 3]};
            break;
        case 1:
            result = {QStringLiteral("an accent mark"), toggleFirstAccent(right)};
            break;
        case 2:
            // An ending of two letters loses its vowel, so "házam" becomes "házm"; any other gets
            // one too many, so "almám" becomes "almáom". The third person has no linking vowel and
            // keeps the capital as its mistake.
            if (person < 3 && ending.size() == 2)
                result = {QStringLiteral("the linking vowel"),
                          right.left(right.size() - 2) + right.back()};
            else if (person < 3)
                result = {QStringLiteral("the linking vowel"), stem + u'o' + ending};
            break;
        case 3:
            // Takes the j out or puts one in: "kalapja" becomes "kalapa", and "háza" becomes
            // "házja".
            if (person == 3 && ending.startsWith(u'j'))
                result = {QStringLiteral("-ja/-a"), stem + ending.mid(1)};
            else if (person == 3)
                result = {QStringLiteral("-ja/-a"), stem + u'j' + ending};
            break;
        case 4:
            // Only for nouns whose final vowel is lengthened: the ending goes to the bare noun, so
            // "almám" becomes "almam".
            if (stem == lengthened && stem != row.noun)
                result = {QStringLiteral("the final vowel"), row.noun + ending};
            break;
        default:
            // Only for nouns with an irregular stem: with the stem "lov" the form "lovam" becomes
            // "lóam", the noun treated as if it were regular.
            if (stem != lengthened)
                result = {QStringLiteral("the stem of its own"), lengthened + ending};
            break;
        }
        // A second form is right, not a mistake.
        if (result.answer == row.forms[person - 1] || result.answer == row.alsoAccepted[person - 1])
            return {};
        return result;
    }
    const QString verb = m_verbs.at(run->current()->row).verb;
    const bool ik = verb.endsWith(QStringLiteral("ik"));
    // Verbs in -ik lose that ending first: "dolgozik" gives "dolgoz", so "dolgozni" leaves "ni"
    // and is regular. An infinitive that does not begin with the stem, such as "enni" beside
    // "eszik", leaves nothing and is irregular.
    const QString stem = ik ? verb.chopped(2) : verb;
    // A regular infinitive is the stem and -ni, -ani or -eni.
    const QString ending = right.startsWith(stem) ? right.mid(stem.size()) : QString();
    const bool regular = ending == QLatin1String("ni") || ending == QLatin1String("ani") ||
                         ending == QLatin1String("eni");
    const QString vowel = regular ? ending.chopped(2) : QString();
    switch (below(4)) {
    case 0:
        result = {QStringLiteral("an accent mark"), toggleFirstAccent(right)};
        break;
    case 1:
        if (ik)
            result = {QStringLiteral("-ik kept"), verb + QStringLiteral("ni")};
        break;
    case 2:
        // Puts a vowel in where there is none and takes it out where there is one: "dolgozni"
        // becomes "dolgozeni", and "tanítani" becomes "tanítni".
        if (regular)
            result = {QStringLiteral("the vowel before -ni"),
                      stem + (vowel.isEmpty() ? QStringLiteral("eni") : QStringLiteral("ni"))};
        break;
    default:
        result = {QStringLiteral("a conjugated form"), verb};
        break;
    }
    return result.answer == right ? Mistaken{} : result;
}

// The box of a wrong answer of a kind: today's text, then a paragraph that
// says the kind and never holds the right answer.
void Monkey::checkExplanation(const QString& text)
{
    // Only a wrong-answer box (Solution has the same icon).
    if (m_mistaken.kind.isEmpty() || !text.startsWith(m_program->shared().wrongText))
        return;
    // Emptied as it is taken, so one box uses it up. A later wrong answer typed at random has no
    // known kind, and must not be held to have an explanation.
    const Mistaken typed = std::exchange(m_mistaken, Mistaken{});
    QWidget* window = nullptr;
    for (QWidget* open : openWindows()) {
        if (open->objectName() == QLatin1String("h09d1"))
            window = open;
    }
    auto* box = window ? window->findChild<QTextEdit*>(QStringLiteral("Text1")) : nullptr;
    // Only the box of that answer: the drill may have moved on meanwhile.
    if (!box || box->toPlainText().trimmed() != typed.answer)
        return;
    // The plain text, then a blank line, then the explanation. A box that holds the plain text
    // alone, or nothing after the blank line, leaves the mistake unexplained and is a failure.
    const QString wrong = m_program->shared().wrongText + QStringLiteral("\r\n\r\n");
    if (!text.startsWith(wrong) || text.size() == wrong.size())
        return fail(QStringLiteral("a wrong answer of a kind (%1, \"%2\") was not explained: %3")
                        .arg(typed.kind, typed.answer, text));
    if (text.mid(wrong.size()).contains(m_mistakenRight, Qt::CaseInsensitive))
        return fail(QStringLiteral("the explanation gives the answer \"%1\" away: %2")
                        .arg(m_mistakenRight, text));
    ++m_report.explainedMistakes[typed.kind];
}

// Brings an exercise one step on: it goes towards the goal, starts a run where none is under way,
// or fills the answer box and has the answer judged. Now and then the answer is wrong on purpose,
// and the checks on the box then know what to look for.
void Monkey::answerRight()
{
    if (m_streak > 0 && m_goal != Exercise::None && moveTowardsGoal())
        return;
    QList<QWidget*> exerciseWindows;
    const auto windows = openWindows();
    for (QWidget* window : windows) {
        // An exercise window is told by its answer box and its Next button, which also means that
        // both can be used without a further look once a window has been drawn.
        if (window->findChild<QTextEdit*>(QStringLiteral("Text1")) &&
            window->findChild<QAbstractButton*>(QStringLiteral("Command2")))
            exerciseWindows.append(window);
    }
    if (exerciseWindows.isEmpty()) {
        // The splash goes on to the main menu when its time is up, as a
        // learner who waits sees it.
        if (!fireTimer())
            clickButton();
        return;
    }
    QWidget* window = pick(exerciseWindows);
    auto* box = window->findChild<QTextEdit*>(QStringLiteral("Text1"));
    auto* next = window->findChild<QAbstractButton*>(QStringLiteral("Command2"));
    auto* start = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    const QString right = rightAnswer(window);
    // Before Start the story has a sentence to answer already; now and then
    // the answer comes first, mostly Start.
    if (right.isEmpty() || !next->isEnabled() || (start && start->isEnabled() && chance(0.8))) {
        // No run: start one, now and then in the extended variant.
        const auto all = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* plus : all) {
            // Plus is found by its caption, not by an object name. The draw comes last in the
            // condition, so it is made only where the button can be pressed.
            if (plus->text() == QLatin1String("&Plus") && plus->isVisible() && plus->isEnabled() &&
                chance(0.25)) {
                press(plus, !blocked(plus));
                return;
            }
        }
        if (start && start->isEnabled() && start->isVisible())
            press(start, !blocked(start));
        else
            clickButton();
        return;
    }
    if (window->objectName() == QLatin1String("h09d4") && chance(0.3)) {
        answerWrongStory(window, right);
        return;
    }
    QString answer = right;
    // Now and then a wrong answer of a kind the drill explains instead.
    if (window->objectName() == QLatin1String("h09d1") && chance(0.2)) {
        const Mistaken wrong = mistaken(right);
        if (!wrong.kind.isEmpty()) {
            // Kept for checkExplanation(), which runs inside the press that follows and compares
            // the text in the answer box with it. Both have to be set before the answer is judged.
            m_mistaken = wrong;
            m_mistakenRight = right;
            answer = wrong.answer;
            note(QStringLiteral("wrong answer (") + wrong.kind + QStringLiteral(") \""));
        }
    }
    // Now and then with its accents apart from their letters, as an input
    // method or a paste may give them: still the right answer.
    if (answer == right && chance(0.2))
        answer = answer.normalized(QString::NormalizationForm_D);
    note(QStringLiteral("answer \"") + answer + QStringLiteral("\" in ") + describe(window));
    // Typing may close the window and destroy it along with its box and buttons, which are plain
    // pointers here. They may be touched again only while this one still holds.
    const QPointer<QWidget> guard(window);
    if (blocked(box) || chance(0.3)) {
        // What a screen reader's editable text does.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        // Replaces the text from the first character to the last, so nothing typed before stays in
        // front of the answer.
        if (QAccessibleEditableTextInterface* text = node ? node->editableTextInterface() : nullptr)
            text->replaceText(0, node->textInterface()->characterCount(), answer);
        else
            box->setPlainText(answer);
    } else {
        box->setFocus();
        // Selects what the box holds, so that the first key typed replaces it; the answer would
        // otherwise be added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        bool remapped = false;
        // A character from these lists may not arrive as itself when it is sent as a key, so an
        // answer that holds one is set as a whole.
        for (const QString& key : RemappedKeys + ShiftedKeys)
            remapped = remapped || answer.contains(key);
        if (remapped)
            box->setPlainText(answer);
        else
            sendText(box, answer);
    }
    if (!guard)
        return;
    if (blocked(next) || chance(0.5))
        press(next, !blocked(next));
    else
        QTest::keyClick(box, Qt::Key_Return);
}

namespace {

// The kinds of mistake a learner makes in the story, each made from the
// right answer.
enum class StoryMistake
{
    AkarMissing,
    AkarPerson,
    NotInfinitive,
    WordOrder,
    WordMissing,
    WordExtra,
    FullStop,
    Capital,
    InfinitiveWrong,
    AkarOtherForm,
    WordTwice,
    // No mistake but the number of them: answerWrongStory() draws below it, so a new kind has to
    // stand before it.
    Count
};

// Read by the number of the mistake, so the order has to follow the enum. The names also become
// keys in the report, after "story, ".
const char* const StoryMistakeNames[] = {
    "akar missing",         "akar in another person", "not infinitive",    "another order",
    "a word missing",       "a word too many",        "a full stop",       "a capital",
    "the infinitive wrong", "another form of akar",   "a word typed twice"};

// Selects letters after the box, rather than putting the caret between them.
bool selectsLetters(StoryMistake kind)
{
    return kind != StoryMistake::AkarMissing && kind != StoryMistake::WordMissing;
}

// Makes one mistake in a right sentence, word by word. The sentence has to hold a form of akar in
// small letters and an infinitive in -ni, since their places are used without a further check. In
// "haza akar menni" akar is at 1 and the infinitive at 2; another order gives "akar haza menni",
// and the chopped infinitive "haza akar men".
QString wrongStoryAnswer(const QString& right, StoryMistake kind)
{
    QStringList words = right.split(u' ');
    qsizetype akar = -1;
    qsizetype infinitive = -1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words.at(i).startsWith(QLatin1String("akar")))
            akar = i;
        else if (words.at(i).endsWith(QLatin1String("ni")))
            infinitive = i;
    }
    switch (kind) {
    case StoryMistake::AkarMissing:
        words.removeAt(akar);
        break;
    case StoryMistake::AkarPerson:
        // Any person but the third singular becomes "akar", and that one becomes "akarok", so the
        // result always differs from the right form.
        words[akar] = words.at(akar) == QLatin1String("akar") ? QStringLiteral("akarok")
                                                              : QStringLiteral("akar");
        break;
    case StoryMistake::NotInfinitive:
        words[infinitive].chop(2);
        break;
    case StoryMistake::WordOrder:
        // Changes places with the word before it, or with the one after where akar comes first and
        // has none before it.
        words.swapItemsAt(akar, akar > 0 ? akar - 1 : akar + 1);
        break;
    case StoryMistake::WordMissing:
        words.removeAt(infinitive);
        break;
    case StoryMistake::WordExtra:
        words.insert(akar + 1, QStringLiteral("nagyon"));
        break;
    case StoryMistake::FullStop:
        words.last() += u'.';
        break;
    case StoryMistake::InfinitiveWrong: {
        // An irregular infinitive made by the rule ("eszni"), or a vowel
        // before the -ni of a regular one ("maradani").
        QString& word = words[infinitive];
        // The verb's stem with -ni is what the rule would give. Where that differs from the
        // infinitive, it is itself the mistake; where it is the same, the word is regular and a
        // vowel has to spoil it instead.
        QString stem = verbOfInfinitive(word).toLower();
        if (stem.endsWith(QLatin1String("ik")))
            stem.chop(2);
        if (stem + QLatin1String("ni") != word.toLower()) {
            word = stem + QLatin1String("ni");
        } else {
            // The vowel follows the word: one back vowel in it is enough for an a, else it is an
            // e. "maradni" becomes "maradani" and "kérni" becomes "kéreni", the vowel going in
            // before the last two letters.
            const bool back = std::any_of(word.begin(), word.end(), [](QChar c) {
                return QStringView(u"aáoóuú").contains(c.toLower());
            });
            word.insert(word.size() - 2, back ? u'a' : u'e');
        }
        break;
    }
    case StoryMistake::AkarOtherForm: {
        // The definite form of the same person.
        static const QHash<QString, QString> definite = {{"akar", "akarja"},
                                                         {"akarok", "akarom"},
                                                         {"akarnak", "akarják"},
                                                         {"akarunk", "akarjuk"}};
        words[akar] = definite.value(words.at(akar), QStringLiteral("akarja"));
        break;
    }
    case StoryMistake::WordTwice:
        words.insert(akar, words.at(akar));
        break;
    case StoryMistake::Capital:
    case StoryMistake::Count:
        words[akar][0] = u'A';
        break;
    }
    return words.join(u' ');
}

} // namespace

// Answers the story with one known mistake. Where nothing can come between the click and its box,
// it checks at once that a box came, that it explains without giving the answer away, that the
// story stayed at its sentence, and that the right letters are selected. Elsewhere it only presses
// Next and leaves the rest to the general checks.
void Monkey::answerWrongStory(QWidget* window, const QString& rightAnswer)
{
    auto* box = window->findChild<QTextEdit*>(QStringLiteral("Text1"));
    auto* next = window->findChild<QAbstractButton*>(QStringLiteral("Command2"));
    const auto kind = StoryMistake(below(std::uint64_t(StoryMistake::Count)));
    const QString wrong = wrongStoryAnswer(rightAnswer, kind);
    note(QStringLiteral("wrong answer, %1: \"%2\" in %3")
             .arg(QLatin1String(StoryMistakeNames[int(kind)]), wrong, describe(window)));
    const RewriteState* state = m_program->rewriteState();
    // A copy, since the state itself may change under the click; it is compared with the state
    // afterwards to see that a wrong answer did not move the story on.
    const int sentence = state->sentence;
    const int boxes = m_dialogs.count;
    // Only where nothing else can happen under the box is what follows it
    // known at once; the mistakes are made from the story's own answer.
    const bool checked = !m_options.realBoxes && !openBox() &&
                         toldSentence(sentence, state->person).answer == rightAnswer;
    const QPointer<QWidget> guard(window);
    box->setPlainText(wrong);
    if (!checked) {
        press(next, !blocked(next));
        return;
    }
    // Typed where a learner types it, and a click, not a press that clicks
    // later.
    box->setFocus();
    // Asked before the click, because the answer box must have had the focus when it was judged
    // for the selection to be there straight after.
    const bool focused = box->hasFocus() && box->isActiveWindow();
    next->click();
    if (!guard)
        return;

    const QString wrongText = m_program->shared().wrongText;
    if (m_dialogs.count == boxes)
        return fail(QStringLiteral("story, %1: no box").arg(StoryMistakeNames[int(kind)]));
    if (!m_dialogs.lastText.startsWith(wrongText + Gap + Gap) ||
        m_dialogs.lastText.size() <= wrongText.size() + 4)
        return fail(QStringLiteral("story, %1: no explanation in \"%2\"")
                        .arg(QLatin1String(StoryMistakeNames[int(kind)]), m_dialogs.lastText));
    if (m_dialogs.lastText.contains(rightAnswer, Qt::CaseInsensitive))
        return fail(QStringLiteral("story: the box gives the answer away"));
    if (m_program->rewriteState()->sentence != sentence)
        return fail(QStringLiteral("story: a wrong answer moved on"));
    ++m_report.explainedMistakes[QStringLiteral("story, ") +
                                 QLatin1String(StoryMistakeNames[int(kind)])];
    // The letters are selected at once where the answer box has the focus;
    // elsewhere a moment after the focus comes back to it.
    if (focused && box->textCursor().hasSelection() != selectsLetters(kind))
        return fail(QStringLiteral("story, %1: \"%2\" selected after the box")
                        .arg(QLatin1String(StoryMistakeNames[int(kind)]),
                             box->textCursor().selectedText()));
}

// Answers the top box in one of seven ways. Clicks go to OK, or to Yes or No where the box is a
// question and has no OK. The accessible press may leave the button down, and the box then closes
// some actions later through clickPressed(), so other actions can still happen under it.
void Monkey::actOnBox()
{
    auto* box = qobject_cast<QMessageBox*>(openBox());
    if (!box)
        return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    // A question's Yes or No in its place.
    if (!ok)
        ok = box->button(chance(0.5) ? QMessageBox::Yes : QMessageBox::No);
    switch (below(7)) {
    case 0:
        note(QStringLiteral("box: click OK"));
        if (ok)
            ok->click();
        break;
    case 1:
        note(QStringLiteral("box: mouse click OK"));
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case 2:
        note(QStringLiteral("box: Escape"));
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case 3:
        note(QStringLiteral("box: Enter"));
        // Keys go to the widget that has the focus, as real ones would, and to the box itself only
        // where nothing has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                        Qt::Key_Return);
        break;
    case 4:
        note(QStringLiteral("box: Space"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                        Qt::Key_Space);
        break;
    case 5:
        note(QStringLiteral("box: accessible press of OK"));
        if (ok)
            pressAccessibly(ok);
        break;
    default:
        note(QStringLiteral("box: close event"));
        box->close();
        break;
    }
}

// Called for a box with the critical icon, before the program goes on, so the run that has just
// ended can still be asked whether it was extended. An exercise without a name is not counted.
void Monkey::noteCompletion()
{
    const Exercise exercise = m_program->shared().exercise;
    const QString name = exerciseName(exercise);
    if (name.isEmpty())
        return;
    const RewriteState* story = m_program->rewriteState();
    const DrillState* drill = m_program->drillState();
    // The story has no extended run; there the first person is the Plus variant.
    const bool plus = exercise == Exercise::Story4
                          ? story && story->person == StoryPerson::First
                          : drill && drill->session && drill->session->isExtended();
    ++m_report.completedRuns[name + (plus ? QStringLiteral(" Plus") : QString())];
}

// Compares the whole program with itself and with the tables, from the windows down to the labels.
// Each part returns at its first failure, and the later parts are left out once one is set.
void Monkey::check(const QList<QWidget*>& windows)
{
    if (!m_program)
        return;
    // Each window at most once on screen, and of the main menu and the
    // exercise windows at most one.
    QMap<QString, int> shown;
    for (QWidget* window : windows) {
        // Boxes are left out of the count, since several may be open at once and that is allowed.
        if (!qobject_cast<QMessageBox*>(window))
            ++shown[window->objectName()];
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.value() > 1)
            return fail(QStringLiteral("%1 windows %2 on screen").arg(it.value()).arg(it.key()));
    }
    const int navigable = shown.value(QStringLiteral("alap")) +
                          shown.value(QStringLiteral("h09d1")) +
                          shown.value(QStringLiteral("h09d4"));
    if (navigable > 1)
        return fail(QStringLiteral("the main menu and the exercise windows: %1 open at once")
                        .arg(navigable));

    // The drill's pool holds items of its table, the one on display among
    // them, and as many as the run has not yet done.
    if (const DrillSession* drill = drillRun(m_program.get())) {
        const QList<DrillItem> left = drill->itemsLeft();
        for (const DrillItem& item : left) {
            const bool noun = item.kind == DrillItem::Kind::Noun;
            const int rows = int(noun ? m_nouns.size() : m_verbs.size());
            // The row has to lie in the table of the item's own kind, and the word has to be the
            // one the test's table has there. The range is tested first, as at() must not be
            // called outside it.
            if (item.row < 0 || item.row >= rows ||
                item.word() != (noun ? m_nouns.at(item.row).noun : m_verbs.at(item.row).verb))
                return fail(QStringLiteral("drill: an item of row %1 is \"%2\"")
                                .arg(item.row)
                                .arg(item.word()));
        }
        // Looked for by kind and row only. The person is left aside, because an item that draws
        // its person may stand in the pool with another one than on display.
        const DrillItem& current = *drill->current();
        if (std::none_of(left.begin(), left.end(), [&current](const DrillItem& item) {
                return item.kind == current.kind && item.row == current.row;
            }))
            return fail(QStringLiteral("drill: \"%1\" on display is no item of the pool")
                            .arg(drill->current()->word()));
        // In a run of 18 with 5 done the pool has to hold 13. The item on display is not done yet
        // and counts among those left.
        if (drill->done() < 0 || drill->done() > drill->size() ||
            int(left.size()) != drill->size() - drill->done())
            return fail(QStringLiteral("drill: %1 items left, done %2 of %3")
                            .arg(left.size())
                            .arg(drill->done())
                            .arg(drill->size()));
        // A Review asks at most its hundred forms, each of them once.
        if (drill->exercise() == Exercise::None) {
            // Items with the same key fall together in the set, so a smaller number of keys than
            // items means that a form would be asked twice.
            QSet<QString> keys;
            for (const DrillItem& item : left)
                keys.insert(drillItemKey(item));
            if (drill->size() > MaxReviewItems || keys.size() != left.size())
                return fail(QStringLiteral("drill: a Review of %1 forms, %2 left, %3 of them "
                                           "different")
                                .arg(drill->size())
                                .arg(left.size())
                                .arg(keys.size()));
        } else {
            // While the drill window is open its run is that of the current
            // exercise.
            const Exercise exercise = m_program->shared().exercise;
            const qsizetype pool = drillItems(exercise, drill->isExtended()).size();
            if (shown.value(QStringLiteral("h09d1")) == 1 && pool != drill->size())
                return fail(QStringLiteral("drill: a run of %1 in a pool of %2")
                                .arg(drill->size())
                                .arg(pool));
        }
    }

    if (const RewriteState* story = m_program->rewriteState()) {
        if (story->sentence < 0 || story->sentence >= SentenceCount)
            return fail(QStringLiteral("rewrite: sentence %1").arg(story->sentence));
    }

    QWidget* drillWindow = nullptr;
    QWidget* rewriteWindow = nullptr;
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("h09d1"))
            drillWindow = window;
        else if (window->objectName() == QLatin1String("h09d4"))
            rewriteWindow = window;
    }
    // Called with nullptr where the window is not open, too: that is how the record kept from a
    // closed window is dropped.
    checkRecord(drillWindow);
    if (m_report.failure.isEmpty())
        checkStory(rewriteWindow);
    if (m_report.failure.isEmpty())
        checkProgress(windows);
    if (m_report.failure.isEmpty() && boxCount(windows) == 0)
        checkScreen(windows);
}

// Holds the main menu and the Progress window against the file behind them. Without a store
// nothing is kept: then no form is due, Review has to be disabled, and the Progress window must
// not be open.
void Monkey::checkProgress(const QList<QWidget*>& windows)
{
    const ProgressKeeper& keeper = m_program->progress();
    const ProgressStore* store = keeper.store();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("alap")) {
            auto* review = window->findChild<QAbstractButton*>(QStringLiteral("cmdReview"));
            auto* progress = window->findChild<QAbstractButton*>(QStringLiteral("cmdProgress"));
            if (!review || !progress)
                return fail(QStringLiteral("main menu: no Review or Progress button"));
            const int due = store ? store->dueCount() : 0;
            // Built with the program's own translation entry and the number, so the plural form is
            // right in whatever language runs; the context and the source text have to match those
            // of the menu letter for letter.
            const QString caption =
                QCoreApplication::translate("MainMenu", "&Review (%n due)", nullptr, due);
            if (review->text() != caption || review->isEnabled() != (due > 0))
                return fail(QStringLiteral("main menu: Review says \"%1\" (%2), %3 due")
                                .arg(review->text(), review->isEnabled()
                                                         ? QStringLiteral("enabled")
                                                         : QStringLiteral("disabled"))
                                .arg(due));
            if (progress->isEnabled() != keeper.isKeeping() ||
                progress->toolTip() != keeper.whyOff())
                return fail(
                    QStringLiteral("main menu: Progress %1, tooltip \"%2\", while %3 (\"%4\")")
                        .arg(progress->isEnabled() ? QStringLiteral("enabled")
                                                   : QStringLiteral("disabled"),
                             progress->toolTip(),
                             keeper.isKeeping() ? QStringLiteral("kept")
                                                : QStringLiteral("not kept"),
                             keeper.whyOff()));
        } else if (auto* progress = qobject_cast<ProgressWindow*>(window)) {
            if (!store)
                return fail(QStringLiteral("the Progress window is open while nothing is kept"));
            const auto* table = progress->findChild<QTableWidget*>(QStringLiteral("exerciseTable"));
            // Read afresh from the file; the table has to show the same exercises in the same
            // order, as the rows are compared by number.
            const QList<ProgressStore::ExerciseProgress> rows = store->exerciseProgress();
            if (!table || table->rowCount() != rows.size())
                return fail(QStringLiteral("Progress window: the table of exercises is wrong"));
            for (int row = 0; row < rows.size(); ++row) {
                const QString seen = table->item(row, 2)->text();
                // The number is compared as the locale writes it, since 1234 may stand as "1,234"
                // in the table.
                if (seen != QLocale().toString(rows.at(row).seen))
                    return fail(QStringLiteral("Progress window: row %1 says %2 seen, the file %3")
                                    .arg(row)
                                    .arg(seen)
                                    .arg(rows.at(row).seen));
            }
        }
    }
}

// Judges what the drill's record gained since the last tick. m_record holds what the window showed
// before the action: the text, the answers accepted then and the item asked. A right answer has
// already brought the next item by now, so the form gained can only be checked against that older
// state.
void Monkey::checkRecord(QWidget* drillWindow)
{
    auto* record =
        drillWindow ? drillWindow->findChild<QTextEdit*>(QStringLiteral("Text3")) : nullptr;
    if (!record || !m_program->drillState()) {
        m_record = {};
        return;
    }
    const QString text = record->toPlainText();
    const DrillSession* current = drillRun(m_program.get());
    if (m_record.window != drillWindow || m_record.run != current) {
        // A window opened afresh, or a run begun in it (a Review from the
        // Progress window's practise buttons begins without Start): the
        // record begins there.
        m_record = {drillWindow,   text,   acceptedAnswers(drillWindow), false, -1, -1,
                    Person::First, current};
        return;
    }
    if (text != m_record.text) {
        if (!text.startsWith(m_record.text)) {
            // Only a new run clears the record, and then it is empty.
            if (!text.isEmpty())
                return fail(
                    QStringLiteral("the record \"%1\" became \"%2\"")
                        .arg(printable(m_record.text.right(40)), printable(text.right(40))));
        } else {
            // One right answer: the form, and "; ", with a "*" before the
            // "; " where the item was answered wrongly since it was drawn.
            static const QRegularExpression entry(QStringLiteral("^([^;*]+)(\\*?); $"));
            // Only the new part is read. "almám; " gives the form "almám" with no star, and
            // "almám*; " the same form with one. Two answers in one tick would not match, as the
            // form may not hold a semicolon.
            const QString added = text.mid(m_record.text.size());
            const QRegularExpressionMatch match = entry.match(added);
            if (!match.hasMatch())
                return fail(QStringLiteral("the record gained \"%1\"").arg(printable(added)));
            const QString form = match.captured(1);
            if (!m_record.accepted.contains(form))
                return fail(QStringLiteral("the record gained \"%1\"; the item on display "
                                           "accepted \"%2\"")
                                .arg(form, m_record.accepted.join(QStringLiteral("\" or \""))));
            const bool starred = !match.captured(2).isEmpty();
            // m_record.missed was set by checkMessage() when a wrong-answer box came up for this
            // item. The star has to agree with it both ways, so the two checks together leave no
            // room for a star too many or too few.
            if (starred && !m_record.missed)
                return fail(QStringLiteral("the record marks \"%1\" with a *, answered right at "
                                           "the first try")
                                .arg(form));
            if (!starred && m_record.missed)
                return fail(QStringLiteral("the record leaves the * off \"%1\", answered wrongly "
                                           "before")
                                .arg(form));
            // A word just missed does not come straight back while others
            // remain.
            const DrillSession* run = drillRun(m_program.get());
            // In 1a-c a noun is one item whatever person it is drawn in; in a
            // Review each person of it is an item of its own.
            const auto sameItem = [this](const DrillItem& item) {
                return int(item.kind) == m_record.kind && item.row == m_record.row &&
                       (item.drawsPerson || item.person == m_record.person);
            };
            if (starred && run && run->itemsLeft().size() > 1 && sameItem(*run->current()))
                return fail(QStringLiteral("\"%1\", answered wrongly, came straight back")
                                .arg(run->current()->word()));
        }
        m_record.missed = false; // the next item is drawn afresh
    }
    // From here on the state for the next tick is stored. It has to come after the comparison,
    // which needs the old values.
    m_record.text = text;
    const DrillSession* run = drillRun(m_program.get());
    if (!run)
        m_record.missed = false; // no run; the next one begins without a miss
    m_record.kind = run ? int(run->current()->kind) : -1;
    m_record.row = run ? run->current()->row : -1;
    m_record.person = run ? run->current()->person : Person::First;
    m_record.accepted = acceptedAnswers(drillWindow);
}

// Judges the rewritten text like checkRecord() does the record: m_story holds the text, the
// sentence and the answer from before the action, and a line that holds this answer must have
// moved the story on by one.
void Monkey::checkStory(QWidget* rewriteWindow)
{
    auto* rewritten =
        rewriteWindow ? rewriteWindow->findChild<QTextEdit*>(QStringLiteral("Text4")) : nullptr;
    const RewriteState* state = m_program->rewriteState();
    if (!rewritten || !state) {
        m_story = {};
        return;
    }
    const QStringList answers = acceptedAnswers(rewriteWindow);
    const QString answer = answers.isEmpty() ? QString() : answers.first();
    // The text is read again only where it changed: it may hold a long paste.
    const int revision = rewritten->document()->revision();
    // The text is the same, but the sentence may have changed, as at the start of a run. Both are
    // brought up to date here, or the next right answer would be held against an old sentence.
    if (m_story.window == rewriteWindow && revision == m_story.revision) {
        m_story.sentence = state->sentence;
        m_story.answer = answer;
        return;
    }
    const QString text = rewritten->toPlainText();
    // The learner may type into the rewritten text too; a right answer adds
    // the line of its sentence at the end and moves on to the next sentence,
    // or ends the run after the last.
    const bool sentenceAdded = m_story.window == rewriteWindow && !m_story.answer.isEmpty() &&
                               text.size() > m_story.text.size() && text.startsWith(m_story.text) &&
                               text.endsWith(u'\n') &&
                               text.indexOf(m_story.answer, m_story.text.size()) >= 0;
    // With sentence 3 answered the state has to stand at 4. The last sentence is left out, since
    // there is none after it to move to.
    if (sentenceAdded && m_story.sentence < SentenceCount - 1 &&
        state->sentence != m_story.sentence + 1)
        return fail(QStringLiteral("rewrite: sentence %1 answered, and the story is at %2")
                        .arg(m_story.sentence + 1)
                        .arg(state->sentence + 1));
    m_story = {rewriteWindow, revision, text, state->sentence, answer};
}

// Compares what the labels and Start show with the state behind them. check() calls it only while
// no box is open: under a box the step that opened it is not finished, and the window may still
// show the item before.
void Monkey::checkScreen(const QList<QWidget*>& windows)
{
    for (QWidget* window : windows) {
        const QString name = window->objectName();
        auto* start = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        if (name == QLatin1String("h09d1")) {
            const DrillSession* run = drillRun(m_program.get());
            const Exercise exercise = m_program->shared().exercise;
            auto* prompt = window->findChild<QLabel*>(QStringLiteral("Label8"));
            // A window without its parts, or an exercise that is neither of nouns nor of verbs, is
            // passed over, since nothing is known then about what it should show.
            if (!m_program->drillState() || !start || !prompt ||
                (!isNounExercise(exercise) && !isVerbExercise(exercise)))
                continue;
            const bool going = run != nullptr;
            if (start->isEnabled() == going)
                return fail(QStringLiteral("drill: Start is %1 while %2")
                                .arg(going ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                                     going ? QStringLiteral("a run is going")
                                           : QStringLiteral("no run is going")));
            // Stays empty without a run, so the prompt has to be blank then; a word left over from
            // the last run is a failure.
            QString word;
            const int idx = going ? run->current()->row : -1;
            // The item's own kind: a Review mixes nouns and verbs.
            const bool noun = going && run->current()->kind == DrillItem::Kind::Noun;
            if (noun && idx >= 0 && idx < m_nouns.size())
                word = m_nouns.at(idx).noun;
            else if (going && !noun && idx >= 0 && idx < m_verbs.size())
                word = m_verbs.at(idx).verb;
            if (prompt->text().trimmed() != word)
                return fail(QStringLiteral("drill: the window shows \"%1\", the item is \"%2\"")
                                .arg(prompt->text().trimmed(), word));
        } else if (name == QLatin1String("h09d4")) {
            const RewriteState* state = m_program->rewriteState();
            auto* phrase = window->findChild<QLabel*>(QStringLiteral("Label3"));
            if (!state || !start || !phrase || state->sentence < 0 ||
                state->sentence >= SentenceCount)
                continue;
            // A run goes from Start to its last sentence: a sentence is on
            // display exactly while Start is disabled, and it is the current one.
            const QString sentence = start->isEnabled()
                                         ? QString()
                                         : toldSentence(state->sentence, state->person).phrase;
            if (phrase->text() != sentence)
                return fail(QStringLiteral("rewrite: Start %1, the window shows \"%2\", sentence "
                                           "%3 is \"%4\"")
                                .arg(start->isEnabled() ? QStringLiteral("enabled")
                                                        : QStringLiteral("disabled"),
                                     phrase->text())
                                .arg(state->sentence + 1)
                                .arg(sentence));
        }
    }
}

// Runs inside the opening of a box, while the item it speaks of is still on display, and so can
// hold the text against the accepted answers. It catches a Solution that gives a form not accepted
// and a right answer judged wrong, and it marks the item as missed for checkRecord().
void Monkey::checkMessage(QWidget* window, QMessageBox::Icon icon, const QString& text)
{
    if (icon == QMessageBox::Critical)
        noteCompletion();
    if (!window || !m_program)
        return;
    const QString name = window->objectName();
    if (name != QLatin1String("h09d1") && name != QLatin1String("h09d4"))
        return;
    const QStringList accepted = acceptedAnswers(window);
    if (text.startsWith(solutionIntro())) {
        // The solution's line; an explanation may follow on lines of its own.
        QString given = text.mid(solutionIntro().size());
        // Cuts at the end of the first line. Where the text has one line only, indexOf() gives -1
        // and left() returns the whole string.
        given = given.left(given.indexOf(u'\n')).trimmed();
        if (!accepted.contains(given))
            return fail(QStringLiteral("%1: Solution gives \"%2\", the item accepts \"%3\"")
                            .arg(name, given, accepted.join(QStringLiteral("\" or \""))));
        return;
    }
    const QString wrongText = m_program->shared().wrongText;
    // Every text starts with an empty one, so without the first test any box would pass for a
    // wrong answer while no such text is set.
    if (wrongText.isEmpty() || !text.startsWith(wrongText))
        return;
    auto* box = window->findChild<QTextEdit*>(QStringLiteral("Text1"));
    const QString typed = box ? answerInBox(box) : QString();
    if (accepted.contains(typed))
        return fail(
            QStringLiteral("%1: the right answer \"%2\" was judged wrong").arg(name, typed));
    // Only for the window that the record was read from; a miss in another window says nothing
    // about the item kept there.
    if (window == m_record.window)
        m_record.missed = true;
}

// Keeps the first failure, since later ones mostly follow from it. Stopping the ticks and leaving
// exec() brings control back to run(), whose loop ends on the failure. It returns to its caller
// like any function, so a check has to return right after it.
void Monkey::fail(const QString& what)
{
    if (!m_report.failure.isEmpty())
        return;
    m_report.failure = what;
    std::fprintf(stderr, "monkey: FAILED after action %d: %s\n", m_report.actions,
                 qPrintable(what));
    printTrail("failure");
    m_stopping = true;
    QCoreApplication::exit(1);
}

// Writes an action into the trail before it is done, so that a crash or a hang shows the action
// that caused it. A line such as "57* box: Escape" says that it was action 57 and that a box was
// open.
void Monkey::note(const QString& action)
{
    const QString line = QString::number(m_report.actions) + (openBox() ? u'*' : u' ') +
                         QStringLiteral(" ") + action;
    if (m_trace)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    // The watchdog reads the trail and m_current from its own thread, so they are changed under
    // the lock. The time stamped at the end gives each noted action the full limit for itself.
    std::lock_guard<std::mutex> lock(m_trailMutex);
    m_trail.append(line);
    if (m_trail.size() > TrailLength)
        m_trail.removeFirst();
    m_current = line.toStdString();
    m_lastProgress = nowTicks();
}

void Monkey::printTrail(const char* why)
{
    // Only tries the lock. A crash inside note() comes here on the thread that already holds it,
    // and waiting would never end; the trail is printed either way.
    std::unique_lock<std::mutex> lock(m_trailMutex, std::try_to_lock);
    std::fprintf(stderr,
                 "monkey: %s; seed %llu, action %d of %d (%s); to repeat: "
                 "ZIMBO_MONKEY_SEED=%llu\nmonkey: the last %d actions (* a box was open):\n",
                 why, static_cast<unsigned long long>(m_options.seed), m_report.actions,
                 m_options.actions, m_options.realBoxes ? "real boxes" : "fast",
                 static_cast<unsigned long long>(m_options.seed), TrailLength);
    for (const QString& line : std::as_const(m_trail))
        std::fprintf(stderr, "  %s\n", qPrintable(line));
    // The process may end by a signal or abort() right after this.
    std::fflush(stderr);
}

// The crash handlers call this through its name in a string, so it has to stay invokable, and a
// new name has to be changed there as well.
void Monkey::printCrashTrail()
{
    printTrail("crashed");
}

// Runs on the thread of its own until m_watching is cleared. It wakes five times a second, so a
// hang is reported a little after the limit of 10 seconds has passed.
void Monkey::watch()
{
    while (m_watching) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto idle = std::chrono::steady_clock::duration(nowTicks() - m_lastProgress);
        if (idle > HangLimit) {
            std::string current;
            {
                // Copied under the lock and printed after it is let go, because printTrail() tries
                // the same lock next.
                std::lock_guard<std::mutex> lock(m_trailMutex);
                current = m_current;
            }
            std::fprintf(stderr, "monkey: HANG, no progress for %lld s in action: %s\n",
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::seconds>(idle).count()),
                         current.c_str());
            printTrail("hang");
            // Without this, abort() would enter onFatalSignal() and print the trail a second time,
            // as a crash. The process has to be ended whole, as the thread that hangs cannot be
            // called back.
            std::signal(SIGABRT, SIG_DFL);
            std::abort();
        }
    }
}
