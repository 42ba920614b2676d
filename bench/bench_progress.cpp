#include "core/progress/clock.h"
#include "core/progress/item_key.h"
#include "core/progress/progress_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// The progress file after five years of daily use, about 500,000 answers:
// the time of recording one answer (which Return waits for before the next
// item), of the main menu's due count, of the Progress window's queries, of
// opening the file (its integrity check included), and the file's size.
// Targets: the 99th percentile of a record well under 16 ms, the due count
// under 50 ms, the Progress queries together under 200 ms, the file under
// 100 MB. The figures are printed, not asserted; they mean something only in
// an optimised build.
class BenchProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dueCount();
    void record();
    void progressWindow();
    void open();
    void fileSize();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<ManualClock> m_clock;
};

namespace {

constexpr int Days = 5 * 365 + 1;
const QDate LastDay(2032, 6, 30);

// The slowest of the fastest share of the timings, in milliseconds.
double percentile(QList<qint64> nanoseconds, double share)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto index = qsizetype(share * double(nanoseconds.size() - 1));
    return double(nanoseconds[index]) / 1e6;
}

template <typename Step> QList<qint64> timings(int times, Step step)
{
    QList<qint64> list;
    QElapsedTimer timer;
    for (int i = 0; i < times; ++i) {
        timer.start();
        step(i);
        list.append(timer.nsecsElapsed());
    }
    return list;
}

void report(const char* what, const QList<qint64>& nanoseconds)
{
    qInfo("%s: median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms (%d runs)", what,
          percentile(nanoseconds, 0.5), percentile(nanoseconds, 0.99), percentile(nanoseconds, 1.0),
          int(nanoseconds.size()));
}

} // namespace

// Five years of a learner who answers 150 to 400 times a day, three in ten
// of them wrong, with the schedule of every drill form. Written straight
// into the documented tables in one transaction, as recording each through
// the store would take minutes.
void BenchProgress::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("progress.sqlite"));
    m_clock = std::make_unique<ManualClock>(QDateTime(LastDay, QTime(18, 0), Qt::LocalTime));
    {
        ProgressStore store(*m_clock);
        QVERIFY(store.open(m_path));
    }
    const QStringList drillKeys = drillItemKeys();
    const QStringList storyKeys = exerciseItemKeys(Exercise::Story4);
    const QStringList mistakeIds = {"other-person",   "linking-vowel", "final-vowel-length",
                                    "own-stem",       "vowel-length",  "ik-kept",
                                    "conjugated-form"};
    QRandomGenerator random(9);
    int answers = 0;
    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generator"));
        database.setDatabaseName(m_path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec(QStringLiteral("BEGIN")));
        QSqlQuery answer(database);
        QVERIFY(answer.prepare(QStringLiteral(
            "INSERT INTO answers (id, answered_at, answered_day, exercise, item, typed, outcome) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)")));
        QSqlQuery mistake(database);
        QVERIFY(mistake.prepare(QStringLiteral(
            "INSERT INTO answer_mistakes (answer_id, position, kind) VALUES (?, ?, ?)")));
        for (int d = Days - 1; d >= 1; --d) {
            const QDate day = LastDay.addDays(-d);
            const int count = 150 + random.bounded(251);
            const QDateTime start = QDateTime(day, QTime(17, 0), Qt::LocalTime).toUTC();
            for (int n = 0; n < count; ++n) {
                const bool story = random.bounded(10) == 0;
                const QString key = story ? storyKeys[random.bounded(int(storyKeys.size()))]
                                          : drillKeys[random.bounded(int(drillKeys.size()))];
                const int roll = random.bounded(10);
                const char* outcome = roll < 7    ? "right-first-try"
                                      : roll < 9  ? "wrong"
                                      : roll == 9 ? "right-after-mistakes"
                                                  : "solution-shown";
                answer.addBindValue(++answers);
                answer.addBindValue(start.addSecs(n * 7).toString(Qt::ISODateWithMs));
                answer.addBindValue(day.toString(Qt::ISODate));
                answer.addBindValue(story ? QStringLiteral("4") : QStringLiteral("1a-c"));
                answer.addBindValue(key);
                answer.addBindValue(key.section(QLatin1Char(':'), 1, 1) + QStringLiteral("om"));
                answer.addBindValue(QString::fromLatin1(outcome));
                QVERIFY2(answer.exec(), qPrintable(answer.lastError().text()));
                if (roll >= 7 && roll < 9)
                    for (int position = 0; position < 1 + random.bounded(2); ++position) {
                        mistake.addBindValue(answers);
                        mistake.addBindValue(position);
                        mistake.addBindValue(mistakeIds[random.bounded(int(mistakeIds.size()))]);
                        QVERIFY(mistake.exec());
                    }
            }
        }
        QSqlQuery schedule(database);
        QVERIFY(
            schedule.prepare(QStringLiteral("INSERT INTO schedule VALUES (?, ?, ?, ?, ?, ?, ?)")));
        for (const QString& key : drillKeys) {
            const double stability = 0.5 + random.bounded(200.0);
            const QDate last = LastDay.addDays(-1 - random.bounded(int(stability) + 1));
            schedule.addBindValue(key);
            schedule.addBindValue(stability);
            schedule.addBindValue(1.0 + random.bounded(9.0));
            schedule.addBindValue(last.addDays(qint64(stability)).toString(Qt::ISODate));
            schedule.addBindValue(last.toString(Qt::ISODate));
            schedule.addBindValue(10 + random.bounded(100));
            schedule.addBindValue(random.bounded(10));
            QVERIFY(schedule.exec());
        }
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        QVERIFY(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("generator"));
    qInfo("generated %d answers of %d days in %.1f s", answers, Days,
          double(timer.elapsed()) / 1000);
}

// Recording one answer, with the day's review of its item: the wait between
// Return and the next item.
void BenchProgress::record()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(m_path));
    const QStringList keys = drillItemKeys();
    const auto nanoseconds = timings(2000, [&](int i) {
        AnswerRecord answer;
        answer.exercise = Exercise::Nouns1aToC;
        answer.itemKey = keys[i % keys.size()];
        answer.typed = QStringLiteral("ablakom");
        answer.outcome = i % 3 == 0 ? Outcome::Wrong : Outcome::RightFirstTry;
        if (answer.outcome == Outcome::Wrong)
            answer.mistakes = {MistakeKind::LinkingVowel, MistakeKind::VowelLength};
        QVERIFY(store.record(answer));
    });
    report("record one answer", nanoseconds);
}

void BenchProgress::dueCount()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(m_path));
    int due = 0;
    report("due count", timings(200, [&](int) { due = store.dueCount(); }));
    report("next due day", timings(200, [&](int) { store.nextDueDay(); }));
    report("the forms of a Review run", timings(200, [&](int) { store.dueItems(); }));
    qInfo("%d forms due", due);
}

// What the Progress window asks when it opens.
void BenchProgress::progressWindow()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(m_path));
    report("forms per exercise", timings(50, [&](int) { store.exerciseProgress(); }));
    report("the last 30 days", timings(50, [&](int) { store.recentDays(30); }));
    report("the kinds of mistake of 14 days", timings(50, [&](int) { store.recentMistakes(14); }));
    report("all three", timings(50, [&](int) {
               store.exerciseProgress();
               store.recentDays(30);
               store.recentMistakes(14);
           }));
}

// Opening the file at start-up: the read-only checks (which the program may
// run in a thread of its own), then the connection that writes.
void BenchProgress::open()
{
    ProgressStore::Inspection inspection;
    report("inspect the file (integrity check)",
           timings(3, [&](int) { inspection = ProgressStore::inspectFile(m_path); }));
    QCOMPARE(inspection.problem, ProgressStore::Problem::None);
    report("open after the inspection", timings(20, [&](int) {
               ProgressStore store(*m_clock);
               QVERIFY(store.open(m_path, ProgressStore::Options(), inspection));
           }));
}

void BenchProgress::cleanupTestCase()
{
    // For a look at the generated file: ZIMBO_BENCH_KEEP=folder copies it there.
    const QString keep = qEnvironmentVariable("ZIMBO_BENCH_KEEP");
    if (!keep.isEmpty())
        QFile::copy(m_path, QDir(keep).filePath(QStringLiteral("progress.sqlite")));
}

void BenchProgress::fileSize()
{
    qInfo("file size %.1f MB", double(QFileInfo(m_path).size()) / 1e6);
}

QTEST_GUILESS_MAIN(BenchProgress)
#include "bench_progress.moc"
