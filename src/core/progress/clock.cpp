/*
 * Supplies the current moment in UTC and turns moments into local calendar days.
 */
#include "core/progress/clock.h"

QDate Clock::today() const
{
    return localDay(now());
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

QDate localDay(const QDateTime& moment)
{
    return moment.toLocalTime().date();
}
