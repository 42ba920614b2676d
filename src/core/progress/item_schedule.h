#pragma once

#include <QDate>
#include <QString>

// The schedule of one drill item as the store keeps it: its memory in FSRS
// terms and the days of its reviews.
struct ItemSchedule
{
    QString itemKey;
    double stability = 0;  // in days
    double difficulty = 0; // 1 to 10
    QDate dueDay;          // the local day on which it falls due
    QDate lastReviewDay;   // the local day of its last review
    int reviews = 0;       // reviews so far (one a day at most)
    int lapses = 0;        // reviews graded Again after the first

    // A form is learned when it is remembered for three weeks or more.
    static constexpr double LearnedStability = 21.0;
    bool isLearned() const { return stability >= LearnedStability; }
    // Due on the day (or overdue).
    bool isDueOn(const QDate& day) const { return dueDay.isValid() && dueDay <= day; }
};
