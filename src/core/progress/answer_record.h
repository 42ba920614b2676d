#pragma once

#include "core/common/shared_state.h"
#include "core/feedback/mistake.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// One judged answer, as the progress store keeps it.

// How an answer to an item was judged.
enum class Outcome
{
    RightFirstTry,      // right at the first try
    RightAfterMistakes, // right after one or more wrong answers to the item
    Wrong,              // wrong
    SolutionShown,      // the learner asked for the Solution before a right answer
};

struct AnswerRecord
{
    // The exercise that asked the item; None in a Review run.
    Exercise exercise = Exercise::None;
    // Whether a Review run asked the item (the file then names "review" as
    // its exercise).
    bool review = false;
    // The item's key (see item_key.h).
    QString itemKey;
    // The text typed, tidied as it was judged.
    QString typed;
    Outcome outcome = Outcome::Wrong;
    // The kinds of mistake named, the most useful first.
    QList<MistakeKind> mistakes;
    // When it was judged; the store takes its clock's time when left empty.
    QDateTime answeredAt;
};

// The names the file keeps for the outcomes, the kinds of mistake and the
// exercises: words a reader of the file understands, stable when the enums
// change their order ("right-first-try", "linking-vowel", "1a-c",
// "review").
QString outcomeId(Outcome outcome);
std::optional<Outcome> outcomeFromId(const QString& id);
QString mistakeKindId(MistakeKind kind);
std::optional<MistakeKind> mistakeKindFromId(const QString& id);
// "1a" to "4" for an exercise, "review" for a Review run.
QString exerciseId(const AnswerRecord& answer);

// Whether the first answer of a day to an item counts as remembered (Good)
// or not (Again): only right at the first try is.
bool countsAsRemembered(Outcome outcome);
