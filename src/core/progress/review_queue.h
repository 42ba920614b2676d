#pragma once

#include "core/progress/item_key.h"
#include "core/progress/item_schedule.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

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

// A Review run's forms, asked one after another. A form answered right at
// the first try is done; one missed comes again after the others, as in a
// drill run.
class ReviewQueue
{
public:
    ReviewQueue() = default;
    explicit ReviewQueue(QList<DueItem> items);

    // Forms still to be answered right.
    int remaining() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // Forms the run began with.
    int total() const { return m_total; }
    // Forms answered right at the first time they were asked in this run.
    int rightFirstTry() const { return m_rightFirstTry; }
    // The form on display; nothing once every form is done.
    std::optional<DueItem> current() const;
    // The current form done with (answered right, or its Solution shown):
    // right at the first try removes it; otherwise it goes to the end, to be
    // asked again after the others.
    void answered(bool rightAtFirstTry);

private:
    QList<DueItem> m_items;
    int m_total = 0;
    int m_rightFirstTry = 0;
    QStringList m_missed; // the forms this run has asked again
};
