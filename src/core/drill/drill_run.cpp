#include "core/drill/drill_run.h"

#include "core/common/answer.h"
#include "core/common/shared_state.h"
#include "core/drill/drill_engine.h"
#include "core/drill/drill_state.h"
#include "core/drill/noun_forms.h"
#include "core/drill/word_tables.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/noun_mistakes.h"

#include <algorithm>

QString prefilledAnswer(const QString& word)
{
    return QStringLiteral(" ") + word;
}

DrillRun::DrillRun(DrillState& state, RandomSource& random) : m_state(state), m_random(random) {}

void DrillRun::reset()
{
    m_state.idx = 0;
    m_state.done = 0;
    m_state.total = 0;
    m_state.plusMode = false;
    // A miss in an abandoned run does not carry into the next one.
    m_state.missed = false;
    m_shownWord.clear();
    m_items = 0;
    m_missedItems.clear();
    m_kindCounts.clear();
}

void DrillRun::extend()
{
    m_state.plusMode = true;
}

bool DrillRun::isActive() const
{
    return m_state.total != 0;
}

bool DrillRun::start(Exercise exercise)
{
    const ExerciseInfo* info = exerciseInfo(exercise);
    const Pool pool = drillPool(exercise, m_state.plusMode);
    if (!info || pool.total() <= 0)
        return false;

    m_exercise = exercise;
    if (isNounExercise(exercise)) {
        fillNounList(m_state);
        if (info->showsPersonPicture)
            drawPerson(m_state, m_random, 1, 3);
        else
            m_state.person = info->person;
    } else {
        fillInfinitiveList(m_state);
        fillVerbList(m_state);
    }
    m_state.total = pool.total();
    m_shownWord.clear();
    m_items = m_state.total;
    m_missedItems.clear();
    m_kindCounts.clear();
    return true;
}

std::optional<QString> DrillRun::next()
{
    if (m_state.done >= m_state.total)
        return std::nullopt;
    const Pool pool = drillPool(m_exercise, m_state.plusMode);
    if (isNounExercise(m_exercise)) {
        const int index = drawEntry(m_state.nouns, m_random, pool.low, pool.high);
        if (index < 0)
            return std::nullopt;
        m_state.idx = index;
        // 1a-c asks for a person of its own at every item.
        if (exerciseInfo(m_exercise)->showsPersonPicture)
            drawPerson(m_state, m_random, 1, 3);
        findStem(m_state);
        chooseSuffix(m_state);
        m_shownWord = m_state.nouns[std::size_t(index)];
        return m_shownWord;
    }
    if (isVerbExercise(m_exercise)) {
        const int index = drawEntry(m_state.verbs, m_random, pool.low, pool.high);
        if (index < 0)
            return std::nullopt;
        m_state.idx = index;
        m_state.solution = m_state.infinitives[std::size_t(index)];
        m_shownWord = m_state.verbs[std::size_t(index)];
        return m_shownWord;
    }
    return std::nullopt;
}

DrillRun::Check DrillRun::check(const QString& boxText)
{
    Check result;
    if (!isActive())
        return result;
    // Enter pressed twice checks the next item as it was put in the box: no
    // attempt, so no miss.
    if (!m_shownWord.isEmpty() && boxText == prefilledAnswer(m_shownWord)) {
        result.outcome = Check::NotTried;
        return result;
    }
    bool right = false;
    if (isNounExercise(m_exercise)) {
        m_state.answer = typedAnswer(boxText);
        right = nounAnswerRight(m_state, m_state.answer);
    } else if (isVerbExercise(m_exercise)) {
        if (m_state.idx < 0 || m_state.idx >= DrillState::VerbCount)
            return result;
        m_state.solution = m_state.infinitives[std::size_t(m_state.idx)];
        m_state.answer = typedAnswer(boxText);
        right = m_state.answer == m_state.solution;
    } else {
        return result;
    }

    if (!right) {
        m_state.missed = true;
        result.outcome = Check::Wrong;
        result.mistakes = mistakesOf(m_state.answer);
        const QString normalized = boxText.normalized(QString::NormalizationForm_C);
        result.answerOffset = int(normalized.indexOf(m_state.answer));
        m_missedItems.insert(m_state.idx);
        for (const Mistake& mistake : std::as_const(result.mistakes)) {
            auto count =
                std::find_if(m_kindCounts.begin(), m_kindCounts.end(),
                             [&mistake](const auto& kind) { return kind.first == mistake.kind; });
            if (count == m_kindCounts.end())
                m_kindCounts.append({mistake.kind, 1});
            else
                ++count->second;
        }
        return result;
    }
    result.accepted = m_state.answer;
    if (!m_state.missed) {
        result.outcome = Check::RightFirstTry;
        result.recordText = m_state.answer + QStringLiteral("; ");
        removeDrawnItem();
        ++m_state.done;
    } else {
        result.outcome = Check::RightAfterMiss;
        result.recordText = m_state.answer + QStringLiteral("*; ");
        m_state.missed = false;
    }
    if (m_state.done >= m_state.total) {
        result.completed = true;
        m_state.done = 0;
        m_state.total = 0;
    }
    return result;
}

void DrillRun::removeDrawnItem()
{
    // An emptied entry is never drawn again in this run.
    const auto entry = std::size_t(m_state.idx);
    if (isVerbExercise(m_exercise)) {
        if (entry < m_state.verbs.size())
            m_state.verbs[entry].clear();
    } else if (entry < m_state.nouns.size()) {
        m_state.nouns[entry].clear();
    }
}

Mistakes DrillRun::mistakesOf(const QString& answer) const
{
    if (isNounExercise(m_exercise))
        return nounMistakes(m_state.idx, m_state.person, answer);
    return infinitiveMistakes(verbAt(m_state.idx), infinitiveAt(m_state.idx), answer);
}

DrillRun::Summary DrillRun::summary() const
{
    Summary result{m_items - int(m_missedItems.size()), m_items, m_kindCounts};
    // The most frequent first; of as many, the one met first.
    std::stable_sort(result.kinds.begin(), result.kinds.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return result;
}

QString DrillRun::solutionTakenApart() const
{
    if (!isActive())
        return QString();
    if (isNounExercise(m_exercise))
        return nounTakenApart(m_state.idx, m_state.person);
    if (isVerbExercise(m_exercise))
        return infinitiveTakenApart(verbAt(m_state.idx), infinitiveAt(m_state.idx));
    return QString();
}
