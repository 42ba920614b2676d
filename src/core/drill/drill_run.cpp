/*
 * Carries a drill run from the filling of its tables to the last right answer, keeping all
 * progress except the exercise in the shared DrillState. start() fills the tables and sets the
 * total, next() picks an index and prepares its solution, and check() compares the typed text with
 * that item. An item leaves the pool by having its table entry emptied, which the next draw then
 * skips. Calls to next() and check() alternate, because check() judges whatever item the state
 * currently holds.
 */
#include "core/drill/drill_run.h"

#include "core/common/answer.h"
#include "core/common/shared_state.h"
#include "core/drill/drill_engine.h"
#include "core/drill/drill_state.h"
#include "core/drill/noun_forms.h"
#include "core/drill/word_tables.h"

DrillRun::DrillRun(DrillState& state, RandomSource& random) : m_state(state), m_random(random) {}

void DrillRun::reset()
{
    m_state.idx = 0;
    m_state.done = 0;
    m_state.total = 0;
    m_state.plusMode = false;
    // A miss in an abandoned run does not carry into the next one.
    m_state.missed = false;
}

void DrillRun::extend()
{
    m_state.plusMode = true;
}

bool DrillRun::isActive() const
{
    return m_state.total != 0;
}

// Whether the extended pool is used must be settled before this call, since plusMode decides the
// total taken here, while next() reads the flag again for its range.
bool DrillRun::start(Exercise exercise)
{
    const ExerciseInfo* info = exerciseInfo(exercise);
    const Pool pool = drillPool(exercise, m_state.plusMode);
    // Tested before any field is written, so a refused exercise leaves the state as it was. Past
    // this point the exercise is a noun or a verb one, which is why the else branch below needs no
    // test.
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
    // A total above 0 is what makes isActive() true.
    m_state.total = pool.total();
    return true;
}

std::optional<QString> DrillRun::next()
{
    // Without a run both counters are 0 after reset() or completion, so this test covers that case
    // too.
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
        // The person has to be settled before this step, because some stems differ by person, and
        // chooseSuffix() then joins the stem and suffix found here into the solution.
        findStem(m_state);
        chooseSuffix(m_state);
        return m_state.nouns[std::size_t(index)];
    }
    if (isVerbExercise(m_exercise)) {
        const int index = drawEntry(m_state.verbs, m_random, pool.low, pool.high);
        if (index < 0)
            return std::nullopt;
        m_state.idx = index;
        m_state.solution = m_state.infinitives[std::size_t(index)];
        return m_state.verbs[std::size_t(index)];
    }
    return std::nullopt;
}

DrillRun::Check DrillRun::check(const QString& boxText)
{
    Check result;
    if (!isActive())
        return result;
    bool right = false;
    if (isNounExercise(m_exercise)) {
        m_state.answer = typedAnswer(boxText);
        right = nounAnswerRight(m_state, m_state.answer);
    } else if (isVerbExercise(m_exercise)) {
        if (m_state.idx < 0 || m_state.idx >= DrillState::VerbCount)
            return result;
        // The solution is taken again from the infinitive list, which keeps its entries when verbs
        // are emptied.
        m_state.solution = m_state.infinitives[std::size_t(m_state.idx)];
        m_state.answer = typedAnswer(boxText);
        right = m_state.answer == m_state.solution;
    } else {
        return result;
    }

    if (!right) {
        m_state.missed = true;
        result.outcome = Check::Wrong;
        return result;
    }
    result.accepted = m_state.answer;
    // An item missed once needs a later right answer at the first try before it counts. For
    // "lakás" with person 1, a miss and then "lakásom" records "lakásom*; " and leaves done
    // unchanged; when the noun comes again, "lakásom" at once records "lakásom; " and adds 1 to
    // done.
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
    // Zeroing total ends the run, and zeroing done lets the next start() count from the beginning.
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
    // Verbs and nouns share idx, so the exercise decides which table it refers to.
    if (isVerbExercise(m_exercise)) {
        if (entry < m_state.verbs.size())
            m_state.verbs[entry].clear();
    } else if (entry < m_state.nouns.size()) {
        m_state.nouns[entry].clear();
    }
}
