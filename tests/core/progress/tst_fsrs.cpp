#include "core/progress/fsrs.h"

#include <QTest>
#include <cmath>

// The schedule against the reference scheduler, and the rules of its
// intervals over the whole range of memories.
class TstFsrs : public QObject
{
    Q_OBJECT

private slots:
    void againstReference_data();
    void againstReference();
    void intervalsOrderedByGrade_data();
    void intervalsOrderedByGrade();
    void retrievabilityFallsToTheRetentionAtTheInterval();
};

Q_DECLARE_METATYPE(fsrs::Grade)

namespace {

using fsrs::Grade;

struct Step
{
    int elapsedDays;
    Grade grade;
};

// "Good 3, Again 11": each review's grade after its days since the one
// before (the first's days do not matter).
QList<Step> steps(const QString& script)
{
    QList<Step> list;
    const QStringList words = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < words.size(); i += 2) {
        const QString& name = words[i];
        const Grade grade = name == QLatin1String("Again")  ? Grade::Again
                            : name == QLatin1String("Hard") ? Grade::Hard
                            : name == QLatin1String("Good") ? Grade::Good
                                                            : Grade::Easy;
        list.append({words[i + 1].toInt(), grade});
    }
    return list;
}

bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-6 * std::max(1.0, std::abs(expected));
}

} // namespace

// The expected values come from the reference implementation ts-fsrs 5.4.2
// (npm), FSRS-6 with its default parameters (default_w), request_retention
// 0.9, maximum_interval 36500, enable_fuzz false, enable_short_term false:
// a new card reviewed with f.next() at the same time of day after the days
// given. ts-fsrs refuses a negative elapsed time; the rows of a clock set
// back were given 0 days there, which is what this schedule makes of any
// day before the last review.
void TstFsrs::againstReference_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("interval");

    QTest::addRow("new, Again") << "Again 0" << 0.212 << 6.4133 << 1;
    QTest::addRow("new, Hard") << "Hard 0" << 1.2931 << 5.11217071 << 2;
    QTest::addRow("new, Good: due in 3 days") << "Good 0" << 2.3065 << 2.11810397 << 3;
    QTest::addRow("new, Easy") << "Easy 0" << 8.2956 << 1.0 << 8;
    QTest::addRow("Good on each due day")
        << "Good 0 Good 3 Good 11 Good 38" << 151.98565277 << 2.09745544 << 152;
    QTest::addRow("a lapse, then Good")
        << "Good 0 Good 3 Again 11 Good 1 Good 3" << 8.68350336 << 7.36792257 << 9;
    QTest::addRow("Again thrice running")
        << "Again 0 Again 1 Again 1" << 0.05503453 << 9.59286876 << 1;
    QTest::addRow("Hard thrice") << "Hard 0 Hard 2 Hard 3" << 8.0386809 << 7.8213935 << 8;
    QTest::addRow("Easy up to the longest interval")
        << "Easy 0 Easy 30 Easy 300 Easy 3000 Easy 30000" << 36500.0 << 1.0 << 36500;
    QTest::addRow("long gap of 400 days, Good")
        << "Good 0 Good 3 Good 400" << 210.7564721 << 2.1043314 << 211;
    QTest::addRow("long gap of 1000 days, Again")
        << "Good 0 Good 3 Again 1000" << 3.23979099 << 7.39223814 << 3;
    QTest::addRow("early review after 1 day") << "Good 0 Good 1" << 7.31530068 << 2.11121424 << 7;
    QTest::addRow("same day again") << "Good 0 Good 3 Good 0" << 13.82690327 << 2.1043314 << 15;
    QTest::addRow("clock set back 5 days, Good")
        << "Good 0 Good 3 Good -5" << 13.82690327 << 2.1043314 << 15;
    QTest::addRow("clock set back 5 days, Again")
        << "Good 0 Good 3 Again -5" << 1.46195354 << 7.39223814 << 1;
    QTest::addRow("mixed grades") << "Good 0 Hard 3 Easy 5 Again 20 Good 2 Good 4" << 11.54213184
                                  << 7.65446949 << 12;
}

void TstFsrs::againstReference()
{
    QFETCH(QString, script);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, interval);

    std::optional<fsrs::MemoryState> memory;
    fsrs::ReviewOutcome outcome;
    for (const Step& step : steps(script)) {
        outcome = fsrs::review(memory, step.elapsedDays, step.grade);
        memory = outcome.memory;
    }
    QVERIFY2(near(outcome.memory.stability, stability),
             qPrintable(QString::number(outcome.memory.stability, 'g', 12)));
    QVERIFY2(near(outcome.memory.difficulty, difficulty),
             qPrintable(QString::number(outcome.memory.difficulty, 'g', 12)));
    QCOMPARE(outcome.intervalDays, interval);
}

// From any memory and any gap, each grade's interval is a day or more longer
// than the grade's below, within 1 and 36,500 days.
void TstFsrs::intervalsOrderedByGrade_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("elapsedDays");

    for (const double stability : {0.001, 0.212, 1.0, 2.3065, 20.0, 300.0, 5000.0})
        for (const double difficulty : {1.0, 5.0, 10.0})
            for (const int elapsed : {0, 1, 10, 1000})
                QTest::addRow("S %g, D %g, after %d days", stability, difficulty, elapsed)
                    << stability << difficulty << elapsed;
}

void TstFsrs::intervalsOrderedByGrade()
{
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, elapsedDays);

    const fsrs::MemoryState memory{stability, difficulty};
    int below = 0;
    for (const Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        const fsrs::ReviewOutcome outcome = fsrs::review(memory, elapsedDays, grade);
        QVERIFY(outcome.intervalDays >= 1);
        QVERIFY(outcome.intervalDays <= 36500);
        if (outcome.intervalDays < 36500)
            QVERIFY2(outcome.intervalDays > below, qPrintable(QString::number(int(grade))));
        below = outcome.intervalDays;
        QVERIFY(outcome.memory.difficulty >= 1 && outcome.memory.difficulty <= 10);
        QVERIFY(outcome.memory.stability > 0);
    }
}

// With a desired retention of 0.9, an item is due when its recall
// probability has fallen to 90 %: after its stability in days.
void TstFsrs::retrievabilityFallsToTheRetentionAtTheInterval()
{
    QCOMPARE(fsrs::retrievability(12.5, 0), 1.0);
    QVERIFY(near(fsrs::retrievability(12.5, 12.5), 0.9));
    QVERIFY(fsrs::retrievability(12.5, 30) < 0.9);
}

QTEST_GUILESS_MAIN(TstFsrs)
#include "tst_fsrs.moc"
