#pragma once

#include "core/feedback/mistake.h"
#include "core/feedback/run_summary.h"
#include "core/rewrite/story.h"

#include <QList>
#include <QObject>
#include <QString>
#include <utility>

struct RewriteState;

// A sentence of the story as a run asks it: which one, told by whom.
struct StoryItem
{
    int sentence = 0;
    StoryPerson person = StoryPerson::Third;
};

// A run of the story, without any window: the sentence Next checks, the
// tidy-up and the check of an answer, the misses and the first tries, the
// kinds of mistake counted, and the completion. It works on the rewrite
// state handed in, which outlives it and carries the sentence reached from
// one opening of the window to the next. The rewrite window draws what it
// reports and asks it where the run stands.
class StorySession : public QObject
{
    Q_OBJECT

public:
    // An answer as Next tidies it before the check: runs of blanks (and any
    // other space) made one blank and, where the sentence begins with the
    // phrase, the answer trimmed with a capital first letter.
    struct Tidied
    {
        QString text;
        qsizetype caret = -1; // where the caret goes; -1 leaves it
        bool changed = false; // the text differs from the box's
        // The first letter was made a capital: the learner is told so.
        bool capitalised = false;
    };

    enum class Outcome
    {
        NotChecked, // no sentence to check: the run is complete
        NotTried,   // nothing typed: no attempt, so no miss
        Wrong,      // the sentence stays; a miss
        Right,      // the story's own answer
        AlsoGood,   // another order that is good Hungarian, accepted as right
        // The learner asked for the solution of the sentence on display (no
        // check: said by answerJudged alone).
        SolutionShown,
    };

    // What a check of an answer found.
    struct Check
    {
        Outcome outcome = Outcome::NotChecked;
        StoryItem item;
        // What kind of mistake a wrong answer is, the letters of the tidied
        // answer it concerns and what to tell the learner; empty where it
        // fits no kind.
        Mistakes mistakes;
        // For a right answer (also another good order): the story's answer
        // and the line the rewritten text gains, which holds it.
        QString storyAnswer;
        QString line;
        // Right with no miss before it at this sentence.
        bool firstTry = false;
        // The answer was right at the story's last sentence; the run is over.
        bool completed = false;

        bool right() const { return outcome == Outcome::Right || outcome == Outcome::AlsoGood; }
    };

    // What a run comes to: the sentences answered right at their first try,
    // of all answered in the run, and the kinds of the run's mistakes with
    // their counts, the most frequent first.
    using Summary = RunSummary;

    explicit StorySession(RewriteState& state, QObject* parent = nullptr);

    // Plus: the story is told in the first person, from the next check on
    // (before Start too). Ignored during a run, which keeps its person.
    void extend();
    // The window closes: the next opening tells the story in the third person.
    void reset();
    // A run from the story's first sentence, in the person Plus chose.
    void start();

    Tidied tidy(const QString& boxText) const;
    // Checks the answer box's text against the sentence Next checks; a right
    // answer moves on to the next sentence, or completes the run after the
    // last.
    Check check(const QString& boxText);
    // The learner asked for the solution of the sentence on display, with
    // this in the answer box: a record of the learner's answers counts the
    // sentence as not known. Nothing before Start or after the completion.
    void solutionShown(const QString& boxText);

    // From Start, or from a right answer before it, to the run's completion.
    bool isRunning() const { return m_running; }
    // The last sentence has been answered right; until the next Start.
    bool isCompleted() const { return m_completed; }
    StoryPerson person() const;
    // The sentence Next checks: the one on display during a run, and before
    // Start the one the last opening reached; nothing once the run is complete.
    const ToldSentence* sentenceToCheck() const;
    // The sentence shown during a run; nothing before Start and after the
    // completion.
    const ToldSentence* sentenceOnDisplay() const;
    // The story's answer to the sentence Next checks; empty when there is none.
    QString solution() const;
    // The run as far as it has gone; after its completion, the run just
    // completed, until the next start.
    Summary summary() const;

signals:
    // A sentence is on display: after Start and after each right answer but
    // the last.
    void itemShown(const StoryItem& item);
    // Every check, with what it found.
    void answerChecked(const StorySession::Check& check);
    // An attempt judged (right, also good, or wrong) or the solution shown,
    // for a record of the
    // learner's progress: the sentence, the answer as tidied and checked,
    // the outcome and the kinds of mistake.
    void answerJudged(const StoryItem& item, const QString& answer, StorySession::Outcome outcome,
                      const QList<MistakeKind>& kinds);
    // The last sentence answered right.
    void runCompleted(const StorySession::Summary& summary);

private:
    StoryItem currentItem() const;
    void beginRun();

    RewriteState& m_state;
    bool m_running = false;
    bool m_completed = false;
    // The sentences answered right in this run, those of them with no miss
    // before, and the kinds of its mistakes.
    RunSummary m_counts;
    bool m_missedHere = false; // a miss at the sentence Next checks
};
