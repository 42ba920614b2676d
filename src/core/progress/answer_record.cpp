/*
 * Translates outcomes, kinds of mistake and exercises into the words kept in the progress file,
 * and reads the first two back. Outcomes and kinds of mistake each have one table that serves both
 * directions, so what is written through it can be read through it again. A value or word that a
 * table lacks gives an empty result instead of an error, and the caller must deal with that.
 */
#include "core/progress/answer_record.h"

#include <array>
#include <utility>

namespace {

// Searches by comparison rather than by position, so the order of a table has no effect on the
// name found. A value that is not in the table gives a null string.
template <typename Enum, std::size_t N>
QString idOf(const std::array<std::pair<Enum, const char*>, N>& table, Enum value)
{
    for (const auto& [entry, id] : table)
        if (entry == value)
            return QString::fromLatin1(id);
    return QString();
}

// The comparison is exact, capitals included: "wrong" is found, "Wrong" is not. The progress store
// skips a kind of mistake that comes back as nothing when it counts recent ones.
template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(const std::array<std::pair<Enum, const char*>, N>& table,
                            const QString& id)
{
    for (const auto& [entry, entryId] : table)
        if (id == QLatin1String(entryId))
            return entry;
    return std::nullopt;
}

// "right-first-try" is also spelled out in the SQL of ProgressStore::recentDays, so the two must
// stay the same.
constexpr std::array<std::pair<Outcome, const char*>, 4> OutcomeIds = {{
    {Outcome::RightFirstTry, "right-first-try"},
    {Outcome::RightAfterMistakes, "right-after-mistakes"},
    {Outcome::Wrong, "wrong"},
    {Outcome::SolutionShown, "solution-shown"},
}};

// Every kind of mistake, in the order of MistakeKind: the names the file
// keeps, which never change once a file holds them.
constexpr std::array<std::pair<MistakeKind, const char*>, MistakeKindCount> MistakeKindIds = {{
    {MistakeKind::OtherPerson, "other-person"},
    {MistakeKind::LinkingVowel, "linking-vowel"},
    {MistakeKind::FinalVowelLength, "final-vowel-length"},
    {MistakeKind::OwnStem, "own-stem"},
    {MistakeKind::ThirdPersonEnding, "third-person-ending"},
    {MistakeKind::EndingMissing, "ending-missing"},
    {MistakeKind::VowelLength, "vowel-length"},
    {MistakeKind::VowelLetter, "vowel-letter"},
    {MistakeKind::Capital, "capital"},
    {MistakeKind::LetterExtra, "letter-extra"},
    {MistakeKind::LetterMissing, "letter-missing"},
    {MistakeKind::IkKept, "ik-kept"},
    {MistakeKind::InfinitiveLinkingVowel, "infinitive-linking-vowel"},
    {MistakeKind::IrregularInfinitive, "irregular-infinitive"},
    {MistakeKind::ConjugatedForm, "conjugated-form"},
    {MistakeKind::OtherVerbInfinitive, "other-verb-infinitive"},
    {MistakeKind::AkarMissing, "akar-missing"},
    {MistakeKind::AkarPerson, "akar-person"},
    {MistakeKind::NotInfinitive, "not-infinitive"},
    {MistakeKind::WordOrder, "word-order"},
    {MistakeKind::WordMissing, "word-missing"},
    {MistakeKind::WordExtra, "word-extra"},
    {MistakeKind::PunctuationGiven, "punctuation-given"},
    {MistakeKind::AkarForm, "akar-form"},
    {MistakeKind::PrefixPlace, "prefix-place"},
    {MistakeKind::OtherVerb, "other-verb"},
    {MistakeKind::WordsJoined, "words-joined"},
    {MistakeKind::PhraseWordChanged, "phrase-word-changed"},
    {MistakeKind::Misspelling, "misspelling"},
}};

// A kind added to MistakeKind without a name here could not be kept.
constexpr bool namesEveryKindInOrder()
{
    // The array has MistakeKindCount places, and a place without a line is filled with zeros. With
    // a count of 30 and only these 29 lines, the last place would hold MistakeKind(0) where
    // MistakeKind(29) is expected, and the build stops.
    for (std::size_t i = 0; i < MistakeKindIds.size(); ++i) {
        if (MistakeKindIds[i].first != MistakeKind(i))
            return false;
    }
    return true;
}
static_assert(namesEveryKindInOrder(), "every kind of mistake needs its name in the file");

} // namespace

QString outcomeId(Outcome outcome)
{
    return idOf(OutcomeIds, outcome);
}

std::optional<Outcome> outcomeFromId(const QString& id)
{
    return valueOf(OutcomeIds, id);
}

QString mistakeKindId(MistakeKind kind)
{
    return idOf(MistakeKindIds, kind);
}

std::optional<MistakeKind> mistakeKindFromId(const QString& id)
{
    return valueOf(MistakeKindIds, id);
}

QString exerciseId(const AnswerRecord& answer)
{
    // The review flag goes before the exercise, which is None in a Review run and so could not
    // supply the name.
    if (answer.review)
        return QStringLiteral("review");
    const ExerciseInfo* info = exerciseInfo(answer.exercise);
    return info ? QString::fromLatin1(info->name) : QString();
}

bool countsAsRemembered(Outcome outcome)
{
    // The store turns true into the grade Good and false into Again, so a form right after
    // mistakes is scheduled like a wrong one.
    return outcome == Outcome::RightFirstTry;
}
