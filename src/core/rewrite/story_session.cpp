/*
 * Runs the story as a small state machine over the sentence and person in RewriteState and its own
 * running, completed and missed flags. A check judges the typed text, reports it through
 * answerJudged and then answerChecked, and on a right answer steps to the next sentence or ends
 * the run. A run begins with start or with a right answer given before it. Once completed, there
 * is nothing to check until start is called again.
 */
#include "core/rewrite/story_session.h"

#include "core/common/answer.h"
#include "core/feedback/story_feedback.h"
#include "core/rewrite/rewrite_state.h"

StorySession::StorySession(RewriteState& state, QObject* parent) : QObject(parent), m_state(state)
{}

void StorySession::extend()
{
    // A run keeps the person it began with.
    if (!m_running)
        m_state.person = StoryPerson::First;
}

void StorySession::reset()
{
    // Only the person goes back; the sentence reached stays in the state.
    m_state.person = StoryPerson::Third;
}

void StorySession::start()
{
    m_state.sentence = 0;
    beginRun();
    emit itemShown(currentItem());
}

void StorySession::beginRun()
{
    m_running = true;
    m_completed = false;
    // Clears the summary of the run before, which stayed readable until now.
    m_counts = {};
    m_missedHere = false;
}

StoryPerson StorySession::person() const
{
    return m_state.person;
}

StoryItem StorySession::currentItem() const
{
    return {m_state.sentence, m_state.person};
}

const ToldSentence* StorySession::sentenceToCheck() const
{
    // Tests completion and not m_running, so that a sentence can be checked before Start.
    if (m_completed)
        return nullptr;
    return &toldSentence(m_state.sentence, m_state.person);
}

const ToldSentence* StorySession::sentenceOnDisplay() const
{
    return m_running ? sentenceToCheck() : nullptr;
}

QString StorySession::solution() const
{
    const ToldSentence* sentence = sentenceToCheck();
    return sentence ? sentence->answer : QString();
}

StorySession::Tidied StorySession::tidy(const QString& boxText) const
{
    Tidied answer{boxText};
    const CollapsedBlanks single = collapseBlanks(answer.text);
    if (single.changed) {
        answer.text = single.text;
        answer.caret = single.caret;
        answer.changed = true;
    }
    const ToldSentence* sentence = sentenceToCheck();
    if (!sentence || !sentence->beginsSentence())
        return answer;

    const QString trimmed = trimBlanks(answer.text);
    const QString first = firstCharacter(trimmed);
    const QString capital = capitalOf(first);
    if (trimmed != answer.text || capital != first) {
        answer.text = capital + trimmed.mid(first.size());
        answer.changed = true;
    }
    // Replaces the caret set for collapsed blanks, even when the text did not change. For "
    // pontosan" the text becomes "Pontosan" with the caret at 1, just after the capital.
    answer.caret = capital.size();
    answer.capitalised = capital != first;
    return answer;
}

void StorySession::solutionShown(const QString& boxText)
{
    if (m_running && sentenceOnDisplay())
        emit answerJudged(currentItem(), typedAnswer(boxText), Outcome::SolutionShown, {});
}

StorySession::Check StorySession::check(const QString& boxText)
{
    Check result;
    const ToldSentence* sentence = sentenceToCheck();
    // Returns with NotChecked and sends no signal.
    if (!sentence)
        return result;
    result.item = currentItem();
    const QString typed = typedAnswer(boxText);
    // An empty answer leaves m_missedHere and the counts alone, so the first try is still open.
    if (typed.isEmpty()) {
        result.outcome = Outcome::NotTried;
        emit answerChecked(result);
        return result;
    }

    // With sentence 0 in the third person, "korán akar felkelni" is Right and "korán fel akar
    // kelni" is AlsoGood.
    if (typed == sentence->answer)
        result.outcome = Outcome::Right;
    else if (sentence->alsoGood.contains(typed))
        result.outcome = Outcome::AlsoGood;
    else
        result.outcome = Outcome::Wrong;

    if (result.outcome == Outcome::Wrong) {
        result.mistakes =
            classifyStoryAnswer(story()[std::size_t(m_state.sentence)], m_state.person, boxText);
        m_missedHere = true;
        m_counts.count(result.mistakes);
        QList<MistakeKind> kinds;
        for (const Mistake& mistake : std::as_const(result.mistakes))
            kinds.append(mistake.kind);
        emit answerJudged(result.item, typed, result.outcome, kinds);
        emit answerChecked(result);
        return result;
    }

    // A right answer before Start begins a run at this sentence, with the
    // misses made at it since the window opened.
    m_running = true;
    result.storyAnswer = sentence->answer;
    result.line = rewrittenLine(*sentence);
    result.firstTry = !m_missedHere;
    ++m_counts.items;
    if (result.firstTry)
        ++m_counts.rightFirstTry;
    // Cleared only after firstTry has been read, so the next sentence starts without a miss.
    m_missedHere = false;
    // Sent before the step, while the state still points at the sentence just answered.
    emit answerJudged(result.item, typed, result.outcome, {});
    // From sentence 10 the run moves to 11; at 11 it completes, and the index stays there until
    // start sets it to 0.
    if (m_state.sentence < SentenceCount - 1) {
        ++m_state.sentence;
        emit answerChecked(result);
        emit itemShown(currentItem());
        return result;
    }
    result.completed = true;
    // Both flags change before the signals below, so a slot that asks isRunning or isCompleted
    // sees the finished run.
    m_running = false;
    m_completed = true;
    emit answerChecked(result);
    emit runCompleted(summary());
    return result;
}

StorySession::Summary StorySession::summary() const
{
    return m_counts.mostFrequentFirst();
}
