#include "core/progress/answer_record.h"

#include <array>
#include <utility>

namespace {

template <typename Enum, std::size_t N>
QString idOf(const std::array<std::pair<Enum, const char*>, N>& table, Enum value)
{
    for (const auto& [entry, id] : table)
        if (entry == value)
            return QString::fromLatin1(id);
    return QString();
}

template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(const std::array<std::pair<Enum, const char*>, N>& table,
                            const QString& id)
{
    for (const auto& [entry, entryId] : table)
        if (id == QLatin1String(entryId))
            return entry;
    return std::nullopt;
}

constexpr std::array<std::pair<Outcome, const char*>, 4> OutcomeIds = {{
    {Outcome::RightFirstTry, "right-first-try"},
    {Outcome::RightAfterMistakes, "right-after-mistakes"},
    {Outcome::Wrong, "wrong"},
    {Outcome::SolutionShown, "solution-shown"},
}};

constexpr std::array<std::pair<MistakeKind, const char*>, 18> MistakeKindIds = {{
    {MistakeKind::OtherPerson, "other-person"},
    {MistakeKind::LinkingVowel, "linking-vowel"},
    {MistakeKind::FinalVowelLength, "final-vowel-length"},
    {MistakeKind::OwnStem, "own-stem"},
    {MistakeKind::ThirdPersonEnding, "third-person-ending"},
    {MistakeKind::VowelLength, "vowel-length"},
    {MistakeKind::Capital, "capital"},
    {MistakeKind::IkKept, "ik-kept"},
    {MistakeKind::InfinitiveLinkingVowel, "infinitive-linking-vowel"},
    {MistakeKind::IrregularInfinitive, "irregular-infinitive"},
    {MistakeKind::ConjugatedForm, "conjugated-form"},
    {MistakeKind::AkarMissing, "akar-missing"},
    {MistakeKind::AkarPerson, "akar-person"},
    {MistakeKind::NotInfinitive, "not-infinitive"},
    {MistakeKind::WordOrder, "word-order"},
    {MistakeKind::WordMissing, "word-missing"},
    {MistakeKind::WordExtra, "word-extra"},
    {MistakeKind::PunctuationGiven, "punctuation-given"},
}};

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
    if (answer.review)
        return QStringLiteral("review");
    const ExerciseInfo* info = exerciseInfo(answer.exercise);
    return info ? QString::fromLatin1(info->name) : QString();
}

bool countsAsRemembered(Outcome outcome)
{
    return outcome == Outcome::RightFirstTry;
}
