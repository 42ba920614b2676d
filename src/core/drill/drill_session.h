#pragma once

#include "core/common/shared_state.h"
#include "core/drill/drill_item.h"
#include "core/feedback/mistake.h"
#include "core/feedback/run_summary.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>

class RandomSource;

// One run of the drill, without any window: the items left in its pool, the
// item on display, its miss, the items missed at their first try and the
// kinds of the run's mistakes. A run of an exercise (1a to 2, the standard
// or the extended pool) or of any list of items (nouns and verbs mixed, each
// with its own person). It says what changes by its signals; the drill
// window draws what they say.
class DrillSession : public QObject
{
    Q_OBJECT

public:
    // How an answer was judged, for a record of the learner's answers.
    enum class Outcome
    {
        RightFirstTry,  // the item leaves the pool
        RightAfterMiss, // the item stays in the pool and comes again
        Wrong,          // the item stays on display
        SolutionShown,  // the learner asked for the solution
    };
    Q_ENUM(Outcome)

    // What a check of an answer found.
    struct Check
    {
        enum Result
        {
            NotChecked,     // no item on display, so nothing to check
            NotTried,       // the box holds the item as it was put there: no attempt
            Wrong,          // the item stays; its right answer will carry a *
            RightFirstTry,  // the item leaves the pool
            RightAfterMiss, // the item stays in the pool and comes again
        };
        Result result = NotChecked;
        DrillItem item; // the item checked
        // What the record of right answers gains: the answer and "; ", with a
        // "*" before the "; " after a miss.
        QString recordText;
        // The answer as the check took it (NFC, without the blanks around
        // it): for a right one, the form the voice says.
        QString answer;
        // What kind of mistake a wrong answer is, the letters of the tidied
        // answer it concerns, and what to tell the learner; empty where it
        // fits no kind.
        Mistakes mistakes;
        // The blanks before the tidied answer in the box: where its letters
        // stand there.
        int answerOffset = 0;
        // The last item of the pool has been answered right at the first
        // try; the run is over.
        bool completed = false;
    };

    // What a run comes to: the items right at their first try, of all, and
    // the kinds of the run's mistakes with their counts, the most frequent
    // first.
    using Summary = RunSummary;

    // A run of the exercise's pool (drillItems()); an exercise that is no
    // drill gives a run without items, which start() completes at once.
    DrillSession(Exercise exercise, bool extended, RandomSource& random, QObject* parent = nullptr);
    // A run of these items, asked in this order (a form missed comes again
    // after the others): a Review of forms due, nouns and verbs mixed, the
    // most overdue first.
    DrillSession(QList<DrillItem> items, RandomSource& random, QObject* parent = nullptr);

    // Shows the first item (itemShown), or completes a run without items.
    void start();

    // Checks the answer box's text against the item on display: answerChecked,
    // and answerJudged for an answer that was tried; after a right answer the
    // next item (itemShown) or the end of the run (runCompleted).
    Check check(const QString& boxText);

    // The learner asked for the solution of the item on display: the box's
    // text then, for the record. Nothing changes in the run.
    void solutionShown(const QString& boxText);

    // From start() until the last item is answered right at the first try.
    bool isActive() const { return m_current.has_value(); }
    Exercise exercise() const { return m_exercise; }
    bool isExtended() const { return m_extended; }
    // The item on display; nothing before start() and after the run.
    const std::optional<DrillItem>& current() const { return m_current; }
    // Whether the item on display has been answered wrong.
    bool missed() const { return m_missed; }
    // The items still in the pool, the one on display among them.
    QList<DrillItem> itemsLeft() const;
    // The run's items, and those answered right at the first try of one of
    // their showings so far: they have left the pool.
    int size() const { return m_items; }
    int done() const { return m_items - int(m_pool.size()); }

    // The run as far as it has gone, or as it ended.
    Summary summary() const;

    // The solution of the item on display taken apart: "ablak + o + m",
    // "eszik → irregular: enni"; empty while no item is on display.
    QString solutionTakenApart() const;

signals:
    void itemShown(const DrillItem& item);
    void answerChecked(const DrillSession::Check& check);
    // Every judged answer, for a record of the learner's answers: the item,
    // the answer as the check took it, how it was judged and the kinds of
    // its mistakes.
    void answerJudged(const DrillItem& item, const QString& answer, DrillSession::Outcome outcome,
                      const QList<MistakeKind>& kinds);
    void runCompleted(const DrillSession::Summary& summary);

private:
    // An item of the pool, with the place it had in the run's list: what
    // tells apart the two showings of a word that stands twice.
    struct Entry
    {
        int id;
        DrillItem item;
    };

    // Draws the next item with one single draw, leaving out the one just
    // missed while others remain, and shows it; or completes the run.
    void showNext(bool leaveOutCurrent);
    Mistakes mistakesOf(const DrillItem& item, const QString& answer) const;

    RandomSource& m_random;
    Exercise m_exercise = Exercise::None;
    bool m_extended = false;
    QList<Entry> m_pool;
    int m_items = 0;        // the run's items, kept after its completion
    int m_position = -1;    // the place in m_pool of the item on display
    bool m_inOrder = false; // the pool asked in its order, not drawn at random
    std::optional<DrillItem> m_current;
    bool m_missed = false;
    QList<int> m_missedIds;     // the entries missed at least once
    RunSummary m_mistakeCounts; // the kinds of the run's mistakes, counted
};
Q_DECLARE_METATYPE(DrillSession::Check)
Q_DECLARE_METATYPE(DrillSession::Summary)

// What the answer box holds when an item is shown: a blank and the word, so
// that the learner types the ending after it.
QString prefilledAnswer(const QString& word);
