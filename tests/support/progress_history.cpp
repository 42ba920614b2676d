/*
 * Writes a made-up learner's answers into the store from the oldest day to the last, setting the
 * clock for each day and moving it on after each record. All draws come from one generator seeded
 * by the shape, so a draw added or moved changes every answer after it.
 */
#include "support/progress_history.h"

#include "core/progress/clock.h"
#include "core/progress/item_key.h"
#include "core/progress/progress_store.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <random>

namespace {

// An exercise with the keys and the kinds of mistake to draw from. Neither list may be empty,
// because below() would then take a remainder by zero.
struct Source
{
    Exercise exercise;
    QStringList keys;
    QList<MistakeKind> kinds;
};

} // namespace

int writeHistory(ProgressStore& store, ManualClock& clock, const QDate& lastDay,
                 const HistoryShape& shape)
{
    const std::array<Source, 4> sources = {{
        {Exercise::Nouns1a,
         exerciseItemKeys(Exercise::Nouns1a),
         {MistakeKind::LinkingVowel, MistakeKind::FinalVowelLength, MistakeKind::OwnStem,
          MistakeKind::VowelLength}},
        {Exercise::Nouns1aToC,
         exerciseItemKeys(Exercise::Nouns1aToC),
         {MistakeKind::OtherPerson, MistakeKind::ThirdPersonEnding, MistakeKind::LinkingVowel,
          MistakeKind::Capital}},
        {Exercise::Verbs2,
         exerciseItemKeys(Exercise::Verbs2),
         {MistakeKind::IkKept, MistakeKind::InfinitiveLinkingVowel,
          MistakeKind::IrregularInfinitive, MistakeKind::ConjugatedForm}},
        {Exercise::Story4,
         exerciseItemKeys(Exercise::Story4),
         {MistakeKind::AkarMissing, MistakeKind::NotInfinitive, MistakeKind::WordOrder}},
    }};
    std::mt19937_64 random(shape.seed);
    const auto below = [&random](qsizetype n) { return qsizetype(random() % quint64(n)); };
    int written = 0;
    for (int back = shape.days - 1; back >= 0; --back) {
        // Comparing with 3 and not 0 keeps lastDay, where back is 0, a day of use. With 7 the days
        // off lie 3, 10, 17 and so on days back; with 1 to 3 the remainder never reaches 3 and no
        // day is skipped.
        if (shape.dayOffEvery > 0 && back % shape.dayOffEvery == 3)
            continue;
        const QDate day = lastDay.addDays(-back);
        clock.set(QDateTime(day, QTime(17, 0), Qt::LocalTime).toUTC());
        // Better over the years: from half right at the first try to most.
        const double rightShare = 0.5 + 0.35 * (1.0 - double(back) / shape.days);
        for (int i = 0; i < shape.answersPerDay; ++i) {
            const Source& source = sources[std::size_t(below(qsizetype(sources.size())))];
            AnswerRecord answer;
            answer.exercise = source.exercise;
            answer.itemKey = source.keys.at(below(source.keys.size()));
            answer.typed = QStringLiteral("typed");
            // Over 1825 days the share rises from about 0.5 on the first day to 0.85 on the last.
            answer.outcome = std::uniform_real_distribution<double>(0, 1)(random) < rightShare
                                 ? Outcome::RightFirstTry
                                 : Outcome::Wrong;
            if (answer.outcome == Outcome::Wrong)
                answer.mistakes = {source.kinds.at(below(source.kinds.size()))};
            if (!store.record(answer))
                return -1;
            ++written;
            clock.advanceSeconds(7);
            if (answer.outcome == Outcome::Wrong) {
                answer.outcome = Outcome::RightAfterMistakes;
                answer.mistakes.clear();
                if (!store.record(answer))
                    return -1;
                ++written;
                // The correction counts as one of the day's answers. A wrong answer in the last
                // place still gets its correction, so a day of 275 can hold 276.
                ++i;
                clock.advanceSeconds(7);
            }
        }
    }
    return written;
}
