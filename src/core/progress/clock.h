#pragma once

#include <QDate>
#include <QDateTime>

// Where the progress store reads the time: the system clock in the program,
// a clock the test moves by hand. A learner's day is a calendar day of the
// local time zone; the answers are kept in UTC.
class Clock
{
public:
    virtual ~Clock() = default;
    // The moment now.
    virtual QDateTime now() const = 0;
    // The learner's calendar day of now, in the local time zone.
    QDate today() const;
};

// The clock of the machine.
class SystemClock : public Clock
{
public:
    QDateTime now() const override;
};

// A clock that stands where it is set, for the tests and the benchmark.
class ManualClock : public Clock
{
public:
    explicit ManualClock(const QDateTime& start) : m_now(start) {}
    QDateTime now() const override { return m_now; }
    // Sets the clock to the moment (forward or back).
    void set(const QDateTime& moment) { m_now = moment; }
    // Moves the clock on by the seconds (negative: back).
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    // Moves the clock on by whole calendar days, same time of day.
    void advanceDays(int days) { m_now = m_now.addDays(days); }

private:
    QDateTime m_now;
};

// The local calendar day of the moment.
QDate localDay(const QDateTime& moment);
