/*
 * Turns schedules or plain keys into the list of forms a Review run asks, keeping only keys that
 * parseItemKey accepts and stopping at the limit.
 */
#include "core/progress/review_queue.h"

#include <algorithm>
#include <tuple>

QList<DueItem> dueOn(const QList<ItemSchedule>& schedules, const QDate& day, int limit)
{
    QList<ItemSchedule> due;
    for (const ItemSchedule& schedule : schedules)
        if (schedule.isDueOn(day) && parseItemKey(schedule.itemKey))
            due.append(schedule);
    // Sorted before the cut at limit, so the forms left over are the least overdue.
    std::sort(due.begin(), due.end(), [](const ItemSchedule& a, const ItemSchedule& b) {
        return std::tie(a.dueDay, a.stability, a.itemKey) <
               std::tie(b.dueDay, b.stability, b.itemKey);
    });
    QList<DueItem> items;
    for (const ItemSchedule& schedule : due) {
        if (items.size() >= limit)
            break;
        // The filter above kept only keys that parse, so the optional holds a value. Due on the
        // 3rd and asked on the 5th gives 2.
        items.append({schedule.itemKey, *parseItemKey(schedule.itemKey), schedule.dueDay,
                      int(schedule.dueDay.daysTo(day))});
    }
    return items;
}

QList<DueItem> drillFormsOf(const QStringList& itemKeys, int limit)
{
    QList<DueItem> items;
    QStringList taken;
    for (const QString& key : itemKeys) {
        const auto item = parseItemKey(key);
        if (items.size() >= limit)
            break;
        if (item && isScheduled(item->kind) && !taken.contains(key)) {
            taken.append(key);
            items.append({key, *item, QDate(), 0});
        }
    }
    return items;
}
