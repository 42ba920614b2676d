#pragma once

#include "core/progress/item_key.h"
#include "core/progress/item_schedule.h"

#include <QDate>
#include <QList>
#include <QStringList>

// The forms a Review run asks: those due on the day, the most overdue first.

// One form of a Review run.
struct DueItem
{
    QString itemKey;
    ItemRef item;
    QDate dueDay;
    // Days since it fell due (0: due today).
    int daysOverdue = 0;
};

// At most this many forms in one Review run; the rest come next time.
inline constexpr int MaxReviewItems = 100;

// The scheduled forms due on the day, the longest overdue first (those due
// on the same day: the less stable first, then by key, so the order is the
// same every time), at most limit of them. Items whose key this program no
// longer knows are left out.
QList<DueItem> dueOn(const QList<ItemSchedule>& schedules, const QDate& day,
                     int limit = MaxReviewItems);

// The drill forms among the keys, in their order, each once, at most limit
// of them: a Review run of the forms where a kind of mistake was made.
// Sentences of the story and unknown keys are left out (Review asks drill
// forms only); the forms carry no due day.
QList<DueItem> drillFormsOf(const QStringList& itemKeys, int limit = MaxReviewItems);
