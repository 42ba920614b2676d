/*
 * Sets the index range of each exercise, draws a random non-empty entry from such a range and
 * judges noun answers. The pool limits feed the draw, and the draw relies on finished items having
 * been emptied in the table. The noun check reads the index, person and solution already stored in
 * the state, so the item must be prepared before its answer is checked.
 */
#include "core/drill/drill_engine.h"

#include "core/common/random_source.h"
#include "core/drill/drill_state.h"
#include "core/drill/noun_forms.h"

bool isNounExercise(Exercise exercise)
{
    return exercise == Exercise::Nouns1a || exercise == Exercise::Nouns1b ||
           exercise == Exercise::Nouns1c || exercise == Exercise::Nouns1aToC;
}

bool isVerbExercise(Exercise exercise)
{
    return exercise == Exercise::Verbs2;
}

Pool drillPool(Exercise exercise, bool plusMode)
{
    // Both bounds are inclusive: 0 to 58 gives 59 nouns, and the extended pool ends at 154 for
    // 155.
    if (isNounExercise(exercise))
        return {0, plusMode ? DrillState::NounCount - 1 : 58};
    if (isVerbExercise(exercise))
        return {0, plusMode ? DrillState::VerbCount - 1 : 17};
    return {};
}

int drawEntry(const QString* table, int size, RandomSource& random, int low, int high)
{
    // This also rejects the default pool, whose high of -1 lies below its low of 0.
    if (low < 0 || high >= size || low > high)
        return -1;
    bool any = false;
    for (int i = low; i <= high && !any; ++i)
        any = !table[i].isEmpty();
    if (!any)
        return -1;
    // Every index is equally likely; an empty entry is simply drawn again.
    for (;;) {
        const int index = singleDraw(random, low, high);
        if (!table[index].isEmpty())
            return index;
    }
}

bool nounAnswerRight(const DrillState& state, const QString& answer)
{
    // Noun 15 with person 1 accepts "fotelom" and "fotelem"; most items have no such list and fall
    // through to the solution.
    const QStringList accepted = secondForms(state.idx, state.person);
    if (!accepted.isEmpty())
        return accepted.contains(answer);
    return answer == state.solution;
}
