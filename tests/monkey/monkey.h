#pragma once

#include "core/common/person.h"
#include "core/common/random_source.h"
#include "core/common/shared_state.h"
#include "core/progress/clock.h"
#include "support/recorders.h"
#include "support/word_fixture.h"
#include "ui/common/services.h"

#include <QAbstractButton>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

class InspectedProgram;
class QAction;
class QWidget;

// How a random-use run goes: its seed, how many actions, and whether the
// message boxes are the real modal ones or answer at once.
struct MonkeyOptions
{
    std::uint64_t seed = 1;
    int actions = 1000;
    bool realBoxes = false;
};

// What a run did, for the test to check and print.
struct MonkeyReport
{
    int actions = 0;
    int actionsUnderBox = 0; // while a real message box was open
    int deepestBoxes = 0;    // the most boxes open at once
    int programRuns = 0;     // the program ended (End, last window closed) and started again
    QMap<QString, int> completedRuns; // by exercise and variant
    // Wrong answers of a kind the drill explains, typed and explained, by
    // the kind of mistake made.
    QMap<QString, int> explainedMistakes;
    QString failure; // empty when every invariant held
};

// The exercises (1a, 1b, 1c, 1a-c, 2 and 4) of which the report shows no
// completed run, in either variant.
QStringList exercisesNeverCompleted(const MonkeyReport& report);

// The program's random source, seeded: the same seed gives the same draws.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_generator(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_generator); }

private:
    std::mt19937_64 m_generator;
};

// The message boxes of a monkey run: the real ones, or none (each is answered at
// once, as if OK had been pressed). Either way a completion is counted.
class MonkeyDialogs : public Dialogs
{
public:
    explicit MonkeyDialogs(bool real) : m_real(real) {}
    // Told of every box as it opens, with the window it belongs to.
    std::function<void(QWidget*, QMessageBox::Icon, const QString&)> onMessage;
    QString lastText; // of the last box shown
    int count = 0;    // of the boxes shown
    // The answer to a question that answers at once.
    std::function<bool()> answerQuestion;

protected:
    void openBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                 Then closed) override;
    void openQuestion(QWidget* parent, const QString& title, const QString& text,
                      Answered answered) override;

private:
    bool m_real;
};

class CountingBell : public Bell
{
public:
    void beep() override { ++count; }
    int count = 0;
};

// A random user of the whole program: it starts the program as main does and
// performs random actions on whatever is on screen, from the event loop, also
// while message boxes are open, and checks after each action that nothing is
// broken and that the windows show what the state holds. It knows the windows
// only as widgets: buttons, menu items, text boxes and top-level windows; the
// right answers come from the word tables of the tests, kept apart from the
// program's, and from the story's tables. Now and then it answers right for a
// while, working on the exercise that has completed fewest runs, so that every
// exercise completes runs.
class Monkey : public QObject
{
    Q_OBJECT

public:
    explicit Monkey(const MonkeyOptions& options);
    ~Monkey() override;

    MonkeyReport run();

    // Prints the seed and the last actions; called when the run crashes.
    Q_INVOKABLE void printCrashTrail();

private:
    void schedule();
    void tick();
    void act();
    // Clicks a button whose delayed click is due; false if none is.
    bool clickPressed();
    // Takes note of the buttons that an action pressed for a delayed click.
    void notePresses(const QList<QWidget*>& windows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After each action, against the windows then open.
    void check(const QList<QWidget*>& windows);
    // What the windows show against the state they show, between steps.
    void checkScreen(const QList<QWidget*>& windows);
    // The Review and Progress buttons, and the Progress window, against the
    // learner's progress file.
    void checkProgress(const QList<QWidget*>& windows);
    // The record of right answers against the misses seen since each item
    // was drawn.
    void checkRecord(QWidget* drillWindow);
    // The rewritten text against the sentences answered.
    void checkStory(QWidget* rewriteWindow);
    // A box as it opens: a wrong answer must be wrong, a solution right.
    void checkMessage(QWidget* window, QMessageBox::Icon icon, const QString& text);
    void fail(const QString& what);

    // The actions.
    void clickButton();
    void triggerMenuItem();
    void typeSomething();
    void pressKey();
    void paste();
    // The window's close() or its close control, as the window manager
    // reports a click on it.
    void closeWindow();
    void deleteWindow();
    // False when no timer of a window is running.
    bool fireTimer();
    void answerRight();
    // Types a wrong answer of one kind of mistake into the story and checks
    // that the box explains it and marks where it is.
    void answerWrongStory(QWidget* window, const QString& rightAnswer);
    void actOnBox();

    // What is on screen.
    QList<QWidget*> openWindows();
    QWidget* openBox() const;
    static int boxCount(const QList<QWidget*>& windows);
    bool blocked(const QWidget* widget) const;
    // The visible, enabled buttons of the windows.
    static QList<QAbstractButton*> buttons(const QList<QWidget*>& windows);
    QWidget* typingTarget();

    // Ways of pressing a button: its click, a mouse click, its accessible
    // action (which a modal box does not block).
    void press(QAbstractButton* button, bool mayUseMouse);
    void pressAccessibly(QObject* object);
    void sendText(QWidget* target, const QString& text);
    void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers,
                 const QString& text = QString());

    template <class T> const T& pick(const QList<T>& list)
    {
        return list.at(qsizetype(below(std::uint64_t(list.size()))));
    }
    std::uint64_t below(std::uint64_t n) { return n ? m_random() % n : 0; }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    // The answers that the item on display in the exercise window accepts,
    // from tables kept apart from the program's: empty where none is shown.
    QStringList acceptedAnswers(const QWidget* window) const;
    QString rightAnswer(QWidget* window);
    // During a streak of right answers: a step towards the exercise the
    // streak works on; false when its window is there already.
    bool moveTowardsGoal();
    // A wrong answer of the item on display as a learner makes it, of one
    // kind that the drill explains; the kind, or empty where the item has
    // none of the kind drawn.
    struct Mistaken
    {
        QString kind;
        QString answer;
    };
    Mistaken mistaken(const QString& right);
    void checkExplanation(const QString& text);
    void noteCompletion();
    void note(const QString& action);
    void watch();
    void printTrail(const char* why);

    MonkeyOptions m_options;
    std::mt19937_64 m_random;
    MonkeyReport m_report;

    SeededRandom m_programRandom;
    MonkeyDialogs m_dialogs;
    CountingBell m_bell;
    SpeakerRecorder m_speaker;
    std::unique_ptr<InspectedProgram> m_program;
    // The learner's progress file, with some weeks of history before the
    // first start, and the day, one later at each start of the program.
    QTemporaryDir m_progressDir;
    ManualClock m_clock;

    struct Press
    {
        QPointer<QAbstractButton> button;
        int actionsLeft;
    };
    QList<Press> m_presses;
    int m_pendingTicks = 0;
    quint64 m_windowsSeen = 0;
    int m_actionsWithoutWindow = 0;
    int m_lastDeletion = -100;
    int m_streak = 0;                 // actions left of a streak of right answers
    Exercise m_goal = Exercise::None; // the exercise the streak works on
    // The wrong answer of a kind typed last, until its box has been seen.
    Mistaken m_mistaken;
    QString m_mistakenRight;
    bool m_stopping = false;
    const bool m_trace; // every action printed as it begins

    // The word tables with their answers, written out apart from the
    // program's, and the story's tables as they were when the run began.
    QList<NounRow> m_nouns;
    QList<VerbRow> m_verbs;

    // The record of right answers of the drill window as it was at the last
    // check, the answers of the item then on display, and whether that item
    // has been answered wrongly since it was drawn.
    struct Record
    {
        QPointer<QWidget> window;
        QString text;
        QStringList accepted;
        bool missed = false;
        // The item then on display, by its table and row: -1 for none; and
        // its person, which tells apart the items of one noun in a Review.
        int kind = -1;
        int row = -1;
        Person person = Person::First;
        // The run then under way: a Review begun over it starts afresh.
        QPointer<const QObject> run;
    };
    Record m_record;

    // The rewritten text of the rewrite window at the last check, with the
    // sentence then on display and its answer.
    struct Story
    {
        QPointer<QWidget> window;
        int revision = -1; // of its document
        QString text;
        int sentence = 0;
        QString answer;
    };
    Story m_story;

    // The trail of the last actions, and the watchdog that aborts on a hang.
    std::mutex m_trailMutex;
    QStringList m_trail;
    std::string m_current;
    std::atomic<std::int64_t> m_lastProgress{0};
    std::atomic<bool> m_watching{true};
    std::thread m_watchdog;
};
