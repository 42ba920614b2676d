#pragma once

#include <QDate>
#include <QString>

class ManualClock;
class ProgressStore;

// Years of a learner's daily use, written into a progress store as the
// program would have written them, answer by answer: for the benchmarks of
// the progress windows and for the screenshots that show them.
struct HistoryShape
{
    int days = 5 * 365;
    // Answers on a day of use; about 500,000 in five years.
    int answersPerDay = 275;
    // Every how many days the learner takes a day off (0: never).
    int dayOffEvery = 7;
    quint64 seed = 9;
};

// Fills the store with days of use ending on lastDay (at the clock, which
// it moves through them and leaves on the evening of lastDay): the drill's
// items and the story's sentences, right at the first try most often, some
// wrong with a kind of mistake of their exercise and then right. Returns the
// answers written, or -1 when the store refused one.
int writeHistory(ProgressStore& store, ManualClock& clock, const QDate& lastDay,
                 const HistoryShape& shape = {});
