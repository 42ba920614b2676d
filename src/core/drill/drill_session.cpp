/*
 * Runs a drill over a pool of entries, shows one item at a time and judges the text typed for it.
 * start() goes through showNext() to the first item; after that check() either leaves a wrong item
 * on display or moves on through showNext(). An entry leaves the pool when it is answered right
 * with no miss since it was shown, and the run ends once the pool is empty. m_position, m_current
 * and m_missed describe the item on display and have to change together. Signals are emitted in
 * the middle of these steps, so the state is updated before the emit that reports it.
 */
#include "core/drill/drill_session.h"

#include "core/common/answer.h"
#include "core/common/random_source.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/noun_mistakes.h"

#include <algorithm>

QString prefilledAnswer(const QString& word)
{
    // check() compares the box with this exact text to recognise an untouched box, so whatever
    // fills the box has to use this function too.
    return QStringLiteral(" ") + word;
}

DrillSession::DrillSession(Exercise exercise, bool extended, RandomSource& random, QObject* parent)
    : DrillSession(drillItems(exercise, extended), random, parent)
{
    m_exercise = exercise;
    m_extended = extended;
    // An exercise draws its items at random.
    m_inOrder = false;
}

DrillSession::DrillSession(QList<DrillItem> items, RandomSource& random, QObject* parent)
    : QObject(parent), m_random(random), m_items(int(items.size())), m_inOrder(true)
{
    m_pool.reserve(items.size());
    for (int id = 0; id < items.size(); ++id)
        m_pool.append({id, items.at(id)});
}

void DrillSession::start()
{
    // 1a-c draws a person when it starts, as well as at each item: the draws
    // of a run keep the order the drill has always had.
    if (!m_pool.isEmpty() && m_pool.front().item.drawsPerson)
        singleDraw(m_random, 1, 3);
    showNext(false);
}

QList<DrillItem> DrillSession::itemsLeft() const
{
    QList<DrillItem> items;
    for (const Entry& entry : m_pool)
        items.append(entry.item);
    return items;
}

void DrillSession::showNext(bool leaveOutCurrent)
{
    const int left = int(m_pool.size());
    if (left == 0) {
        // Cleared before the signal, so that isActive() is already false for whoever handles
        // runCompleted.
        m_current.reset();
        m_position = -1;
        emit runCompleted(summary());
        return;
    }
    if (m_inOrder) {
        // The items in the order given; one just missed comes again after
        // the others.
        if (leaveOutCurrent && m_position >= 0)
            m_pool.move(m_position, left - 1);
        m_position = 0;
    } else {
        // A word just missed is no re-test when it comes straight back:
        // while others remain, it waits at least one item. One single draw
        // either way.
        const bool leaveOut = leaveOutCurrent && left > 1 && m_position >= 0;
        // With four items left and the one at 1 missed, the draw is 0 to 2; 0 stays, while 1 and 2
        // become 2 and 3, so 1 cannot come up.
        int position = singleDraw(m_random, 0, left - (leaveOut ? 2 : 1));
        if (leaveOut && position >= m_position)
            ++position;
        m_position = position;
    }
    // The person is drawn into a copy, after the position; the pool's entry stays as it was and
    // gets a fresh person at its next showing.
    DrillItem item = m_pool.at(m_position).item;
    if (item.drawsPerson)
        item.person = Person(singleDraw(m_random, 1, 3));
    m_current = item;
    m_missed = false;
    emit itemShown(item);
}

DrillSession::Check DrillSession::check(const QString& boxText)
{
    Check result;
    if (!m_current)
        return result;
    // A copy, because showNext() below replaces m_current while this item is still needed.
    const DrillItem item = *m_current;
    result.item = item;
    // Enter pressed twice checks the next item as it was put in the box: no
    // attempt, so no miss.
    if (boxText == prefilledAnswer(item.word())) {
        result.result = Check::NotTried;
        emit answerChecked(result);
        return result;
    }
    result.answer = typedAnswer(boxText);
    if (!item.accepted().contains(result.answer)) {
        result.result = Check::Wrong;
        result.mistakes = mistakesOf(item, result.answer);
        // The answer is in NFC, so its place is looked up in the NFC text; a decomposed á would
        // shift the offset.
        const QString normalized = boxText.normalized(QString::NormalizationForm_C);
        result.answerOffset = int(normalized.indexOf(result.answer));
        m_missed = true;
        const int id = m_pool.at(m_position).id;
        if (!m_missedIds.contains(id))
            m_missedIds.append(id);
        m_mistakeCounts.count(result.mistakes);
        QList<MistakeKind> kinds;
        for (const Mistake& mistake : std::as_const(result.mistakes))
            kinds.append(mistake.kind);
        emit answerJudged(item, result.answer, Outcome::Wrong, kinds);
        emit answerChecked(result);
        return result;
    }

    const bool firstTry = !m_missed;
    result.result = firstTry ? Check::RightFirstTry : Check::RightAfterMiss;
    result.recordText = result.answer + (firstTry ? QStringLiteral("; ") : QStringLiteral("*; "));
    if (firstTry) {
        // Removed before the signals go out, so done() and itemsLeft() already count this answer
        // in their handlers.
        m_pool.removeAt(m_position);
        m_position = -1;
    }
    result.completed = m_pool.isEmpty();
    emit answerJudged(item, result.answer,
                      firstTry ? Outcome::RightFirstTry : Outcome::RightAfterMiss, {});
    emit answerChecked(result);
    showNext(!firstTry);
    return result;
}

void DrillSession::solutionShown(const QString& boxText)
{
    if (m_current)
        emit answerJudged(*m_current, typedAnswer(boxText), Outcome::SolutionShown, {});
}

Mistakes DrillSession::mistakesOf(const DrillItem& item, const QString& answer) const
{
    if (item.kind == DrillItem::Kind::Noun)
        return nounMistakes(item.row, personNumber(item.person), answer);
    return infinitiveMistakes(verbAt(item.row), infinitiveAt(item.row), answer);
}

DrillSession::Summary DrillSession::summary() const
{
    RunSummary result = m_mistakeCounts;
    // An item missed once stays out of this count even after it is answered right later: 10 items
    // with 2 missed give 8.
    result.rightFirstTry = m_items - int(m_missedIds.size());
    result.items = m_items;
    return result.mostFrequentFirst();
}

QString DrillSession::solutionTakenApart() const
{
    if (!m_current)
        return QString();
    if (m_current->kind == DrillItem::Kind::Noun)
        return nounTakenApart(m_current->row, personNumber(m_current->person));
    return infinitiveTakenApart(verbAt(m_current->row), infinitiveAt(m_current->row));
}
