/*
 * Runs the rewrite story as a sequence of checks on the shared state: fillStory loads the tables,
 * start puts the index at the first sentence, tidy cleans the typed text and check compares it and
 * steps on. The plusMode flag in the state picks the phrases and answers, while lead-ins and
 * closings are one set for both variants, overwritten in two places for the first person.
 */
#include "core/rewrite/rewrite_run.h"

#include "core/common/answer.h"
#include "core/feedback/story_feedback.h"
#include "core/rewrite/rewrite_state.h"
#include "core/rewrite/story_tables.h"

RewriteRun::RewriteRun(RewriteState& state) : m_state(state) {}

void RewriteRun::fillStory()
{
    fillLeadIns(m_state);
    fillClosings(m_state);
    fillAnswers(m_state);
    fillPhrases(m_state);
}

void RewriteRun::extend()
{
    m_state.plusMode = true;
    // Next checks the first-person sentence at once, before Start too.
    tellInFirstPerson();
}

void RewriteRun::reset()
{
    // The two lead-in and closing entries changed for the first person stay so until fillStory
    // writes them again.
    m_state.plusMode = false;
}

void RewriteRun::start()
{
    if (m_state.plusMode)
        tellInFirstPerson();
    m_state.idx = 0;
}

void RewriteRun::tellInFirstPerson()
{
    fillFirstPersonPhrases(m_state);
    fillFirstPersonAnswers(m_state);
    ::tellInFirstPerson(m_state);
}

RewriteRun::Tidied RewriteRun::tidy(const QString& boxText) const
{
    Tidied answer{boxText};
    const CollapsedBlanks single = collapseBlanks(answer.text);
    if (single.caret >= 0) {
        answer.text = single.text;
        answer.caret = single.caret;
        answer.changed = true;
    }
    if (!beginsSentence(m_state.idx))
        return answer;

    const QString trimmed = trimBlanks(answer.text);
    const QString first = firstCharacter(trimmed);
    const QString capital = capitalOf(first);
    if (trimmed != answer.text || capital != first) {
        // At index 10, " telefonálni akar" becomes "Telefonálni akar", with the caret at 1, after
        // the capital.
        answer.text = capital + trimmed.mid(first.size());
        answer.changed = true;
    }
    answer.caret = capital.size();
    answer.capitalised = capital != first;
    return answer;
}

RewriteRun::Check RewriteRun::check(const QString& boxText)
{
    Check result;
    result.right = typedAnswer(boxText) == expectedAnswer();
    if (!result.right)
        return result;
    const std::size_t i = std::size_t(m_state.idx);
    // The line is built before the index moves on, since expectedAnswer reads the index.
    result.line = rewrittenLine(m_state.leadIns[i], expectedAnswer(), m_state.closings[i]);
    if (m_state.idx < RewriteState::SentenceCount - 1)
        ++m_state.idx;
    else
        result.completed = true;
    return result;
}

QString RewriteRun::expectedAnswer() const
{
    return m_state.expectedAnswers()[std::size_t(m_state.idx)];
}

Mistakes RewriteRun::explain(const QString& boxText) const
{
    return classifyStoryAnswer(sentenceOnDisplay(m_state), boxText);
}
