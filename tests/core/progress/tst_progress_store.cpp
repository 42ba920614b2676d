#include "core/progress/clock.h"
#include "core/progress/item_key.h"
#include "core/progress/progress_settings.h"
#include "core/progress/progress_store.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <ctime>

// The progress file: what it keeps of each answer, the review of the day,
// the queries of the main menu and the Progress window, forgetting, the
// migration from the first schema, and the files it cannot use, which it
// leaves as they were.
class TstProgressStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keepsEveryAnswer();
    void oneReviewPerLocalDay();
    void newLearnerOverFourDays();
    void clockSetBack();
    void progressFigures();
    void forgetEverything();
    void migratesFromTheFirstVersion();
    void unusableFiles_data();
    void unusableFiles();
    void fullDisk();
    void inspectedInAnotherThread();
    void fileAndChoiceOfTheLearner();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("progress.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ManualClock> m_clock;
};

Q_DECLARE_METATYPE(ProgressStore::Problem)

namespace {

// 9:00 in Budapest on the day.
QDateTime morningOf(const QDate& day)
{
    return QDateTime(day, QTime(9, 0), Qt::LocalTime).toUTC();
}

const QDate FirstDay(2027, 3, 1);

AnswerRecord answerOf(const QString& key, Outcome outcome, const QList<MistakeKind>& mistakes = {},
                      Exercise exercise = Exercise::Nouns1a)
{
    AnswerRecord answer;
    answer.exercise = exercise;
    answer.itemKey = key;
    answer.typed = QStringLiteral("typed ") + key;
    answer.outcome = outcome;
    answer.mistakes = mistakes;
    return answer;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The rows of a query on the file, through a connection of its own; each
// row's columns joined by "|".
QStringList rowsOf(const QString& path, const QString& sql)
{
    QStringList rows;
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        database.setDatabaseName(path);
        if (!database.open())
            return {QStringLiteral("(cannot open: %1)").arg(database.lastError().text())};
        QSqlQuery query(database);
        if (!query.exec(sql))
            rows.append(QStringLiteral("(fails: %1)").arg(query.lastError().text()));
        while (query.next()) {
            QStringList columns;
            for (int column = 0; column < query.record().count(); ++column)
                columns.append(query.value(column).toString());
            rows.append(columns.join(QLatin1Char('|')));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

// Runs the statements on the file through a connection of its own, as
// another program would.
void runOn(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        database.setDatabaseName(path);
        QVERIFY(database.open());
        for (const QString& sql : statements) {
            QSqlQuery query(database);
            QVERIFY2(query.exec(sql),
                     qPrintable(sql + QLatin1Char(' ') + query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

} // namespace

void TstProgressStore::initTestCase()
{
    // A time zone with a day that differs from UTC's: a learner's day is
    // the local one.
    qputenv("TZ", "Europe/Budapest");
    tzset();
}

void TstProgressStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_clock = std::make_unique<ManualClock>(morningOf(FirstDay));
}

void TstProgressStore::cleanup()
{
    m_dir.reset();
}

// Each judged answer becomes a row with its UTC time, its local day, the
// exercise, the item, the text and outcome, and a row for each kind of
// mistake, before record() returns.
void TstProgressStore::keepsEveryAnswer()
{
    ProgressStore store(*m_clock);
    QVERIFY2(store.open(filePath()), qPrintable(store.reason()));
    QCOMPARE(store.state(), ProgressStore::State::Open);
    QSignalSpy changed(&store, &ProgressStore::changed);

    // 00:30 in Budapest is still the day before in UTC.
    m_clock->set(QDateTime(FirstDay, QTime(0, 30), Qt::LocalTime));
    QVERIFY(store.record(answerOf(QStringLiteral("noun:ablak:1"), Outcome::Wrong,
                                  {MistakeKind::LinkingVowel, MistakeKind::VowelLength})));
    QVERIFY(store.record(answerOf(QStringLiteral("noun:ablak:1"), Outcome::RightAfterMistakes)));
    AnswerRecord review = answerOf(QStringLiteral("verb:tanul"), Outcome::SolutionShown);
    review.review = true;
    review.exercise = Exercise::None;
    QVERIFY(store.record(review));
    QVERIFY(store.record(
        answerOf(QStringLiteral("story:3:4"), Outcome::RightFirstTry, {}, Exercise::Story4)));
    QCOMPARE(changed.count(), 4);

    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT answered_at, answered_day, exercise, item, "
                                               "typed, outcome FROM answers ORDER BY id")),
             QStringList({"2027-02-28T23:30:00.000Z|2027-03-01|1a|noun:ablak:1|typed "
                          "noun:ablak:1|wrong",
                          "2027-02-28T23:30:00.000Z|2027-03-01|1a|noun:ablak:1|typed "
                          "noun:ablak:1|right-after-mistakes",
                          "2027-02-28T23:30:00.000Z|2027-03-01|review|verb:tanul|typed "
                          "verb:tanul|solution-shown",
                          "2027-02-28T23:30:00.000Z|2027-03-01|4|story:3:4|typed "
                          "story:3:4|right-first-try"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT answer_id, position, kind FROM "
                                               "answer_mistakes ORDER BY answer_id, position")),
             QStringList({"1|0|linking-vowel", "1|1|vowel-length"}));
    // The drill's items have a schedule, the story's sentences none.
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT item FROM schedule ORDER BY item")),
             QStringList({"noun:ablak:1", "verb:tanul"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("PRAGMA journal_mode")), QStringList({"wal"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("PRAGMA user_version")),
             QStringList({QString::number(ProgressStore::SchemaVersion)}));
}

// The first answer of a local day is the day's review; later ones that day
// leave the schedule alone, and a new local day begins at midnight, however
// few hours have passed.
void TstProgressStore::oneReviewPerLocalDay()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(filePath()));
    const QString key = QStringLiteral("noun:ablak:1");

    m_clock->set(QDateTime(FirstDay, QTime(23, 30), Qt::LocalTime));
    QVERIFY(store.record(answerOf(key, Outcome::RightFirstTry)));
    const ItemSchedule first = *store.schedule(key);
    QCOMPARE(first.reviews, 1);
    QCOMPARE(first.lastReviewDay, FirstDay);
    QCOMPARE(first.dueDay, FirstDay.addDays(3)); // a new form right at the first try
    QCOMPARE(first.stability, 2.3065);

    m_clock->advanceSeconds(20 * 60);
    QVERIFY(store.record(answerOf(key, Outcome::Wrong)));
    QVERIFY(store.record(answerOf(key, Outcome::SolutionShown)));
    const ItemSchedule sameDay = *store.schedule(key);
    QCOMPARE(sameDay.reviews, 1);
    QCOMPARE(sameDay.dueDay, first.dueDay);
    QCOMPARE(sameDay.stability, first.stability);

    // Twenty minutes later it is the next day in Budapest: a review, graded
    // Again, a lapse.
    m_clock->advanceSeconds(20 * 60);
    QVERIFY(store.record(answerOf(key, Outcome::Wrong)));
    QVERIFY(store.record(answerOf(key, Outcome::RightAfterMistakes)));
    const ItemSchedule nextDay = *store.schedule(key);
    QCOMPARE(nextDay.reviews, 2);
    QCOMPARE(nextDay.lapses, 1);
    QCOMPARE(nextDay.lastReviewDay, FirstDay.addDays(1));
    QCOMPARE(nextDay.dueDay, FirstDay.addDays(2));
    QVERIFY(nextDay.stability < first.stability);
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT count(*) FROM answers")),
             QStringList({"5"}));
}

// Day 1: ten nouns of 1a, three of them missed. Day 2: those three are due,
// and Review asks exactly them. Day 4: the seven others.
void TstProgressStore::newLearnerOverFourDays()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(filePath()));
    const QStringList nouns = exerciseItemKeys(Exercise::Nouns1a).mid(0, 10);
    const QStringList missed = {nouns[2], nouns[5], nouns[7]};
    for (const QString& key : nouns) {
        if (missed.contains(key)) {
            QVERIFY(store.record(answerOf(key, Outcome::Wrong, {MistakeKind::LinkingVowel})));
            QVERIFY(store.record(answerOf(key, Outcome::RightAfterMistakes)));
        } else {
            QVERIFY(store.record(answerOf(key, Outcome::RightFirstTry)));
        }
    }
    QCOMPARE(store.dueCount(), 0);
    QCOMPARE(store.nextDueDay(), FirstDay.addDays(1));

    m_clock->advanceDays(1);
    QCOMPARE(store.dueCount(), 3);
    QStringList asked;
    for (const DueItem& item : store.dueItems())
        asked.append(item.itemKey);
    QCOMPARE(QSet<QString>(asked.begin(), asked.end()),
             QSet<QString>(missed.begin(), missed.end()));
    for (const QString& key : asked)
        QVERIFY(store.record(answerOf(key, Outcome::RightFirstTry)));
    QCOMPARE(store.dueCount(), 0);

    m_clock->advanceDays(2);
    QStringList dueOnDay4;
    for (const DueItem& item : store.dueItems())
        dueOnDay4.append(item.itemKey);
    for (const QString& key : nouns)
        QCOMPARE(dueOnDay4.contains(key), !missed.contains(key));
}

// A clock set back (or an answer dated before the last review) counts no
// days as passed: it neither fails nor makes the file unsound.
void TstProgressStore::clockSetBack()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(filePath()));
    const QString key = QStringLiteral("verb:tanul");
    QVERIFY(store.record(answerOf(key, Outcome::RightFirstTry, {}, Exercise::Verbs2)));
    m_clock->advanceDays(3);
    QVERIFY(store.record(answerOf(key, Outcome::RightFirstTry, {}, Exercise::Verbs2)));
    const ItemSchedule onTime = *store.schedule(key);

    m_clock->advanceDays(-10);
    QVERIFY(store.record(answerOf(key, Outcome::RightFirstTry, {}, Exercise::Verbs2)));
    const ItemSchedule back = *store.schedule(key);
    QCOMPARE(back.reviews, 3);
    QCOMPARE(back.lastReviewDay, FirstDay.addDays(-7));
    QCOMPARE(back.stability, 13.82690327); // the reference's review after 0 days
    QVERIFY(back.dueDay > back.lastReviewDay);
    QVERIFY(onTime.dueDay > onTime.lastReviewDay);

    AnswerRecord early = answerOf(key, Outcome::Wrong, {}, Exercise::Verbs2);
    early.answeredAt = morningOf(FirstDay.addDays(-400));
    QVERIFY(store.record(early));
    // A review of its own day, long past: missed then, due since.
    QCOMPARE(store.schedule(key)->lapses, 1);
    QCOMPARE(store.schedule(key)->lastReviewDay, FirstDay.addDays(-400));
    QCOMPARE(store.dueCount(), 1);
    QCOMPARE(store.recentDays(30).size(), 30);
    store.close();
    QCOMPARE(rowsOf(filePath(), QStringLiteral("PRAGMA integrity_check")), QStringList({"ok"}));
}

// What the Progress window shows: per exercise the forms seen, learned and
// due; the days' answers and share right at the first try; the kinds of
// mistake, most frequent first, with their items.
void TstProgressStore::progressFigures()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(filePath()));
    const QString ablak = QStringLiteral("noun:ablak:1");
    const QString arc = QStringLiteral("noun:arc:3");
    // Long ago: wrong with the linking vowel, which has fallen out of the
    // last 14 days.
    m_clock->set(morningOf(FirstDay.addDays(-20)));
    QVERIFY(store.record(answerOf(arc, Outcome::Wrong, {MistakeKind::LinkingVowel})));
    m_clock->set(morningOf(FirstDay.addDays(-1)));
    QVERIFY(store.record(answerOf(ablak, Outcome::Wrong, {MistakeKind::OtherPerson})));
    QVERIFY(store.record(answerOf(ablak, Outcome::RightAfterMistakes)));
    QVERIFY(store.record(
        answerOf(QStringLiteral("verb:tanul"), Outcome::RightFirstTry, {}, Exercise::Verbs2)));
    m_clock->set(morningOf(FirstDay));
    QVERIFY(store.record(
        answerOf(arc, Outcome::Wrong, {MistakeKind::OtherPerson, MistakeKind::LinkingVowel})));
    QVERIFY(store.record(answerOf(QStringLiteral("story:1:12"), Outcome::Wrong,
                                  {MistakeKind::AkarPerson}, Exercise::Story4)));

    const QList<ProgressStore::ExerciseProgress> exercises = store.exerciseProgress();
    QCOMPARE(exercises.size(), 6);
    const auto row = [&](int index) {
        const ProgressStore::ExerciseProgress& entry = exercises[index];
        return QList<int>({entry.all, entry.seen, entry.learned, entry.due});
    };
    QCOMPARE(exercises[0].exercise, Exercise::Nouns1a);
    QCOMPARE(row(0), QList<int>({152, 1, 0, 1})); // ablak, missed yesterday
    QCOMPARE(row(1), QList<int>({152, 0, 0, 0}));
    QCOMPARE(row(2), QList<int>({152, 1, 0, 0})); // arc, answered today
    QCOMPARE(row(3), QList<int>({456, 2, 0, 1}));
    QCOMPARE(row(4), QList<int>({73, 1, 0, 0}));
    QCOMPARE(row(5), QList<int>({24, 1, 0, 0}));

    const QList<ProgressStore::DayActivity> days = store.recentDays(30);
    QCOMPARE(days.size(), 30);
    QCOMPARE(days.last().day, FirstDay);
    QCOMPARE(days.last().answers, 2);
    QCOMPARE(days.last().rightFirstTry, 0);
    QCOMPARE(days[28].answers, 3);
    QCOMPARE(days[28].rightFirstTry, 1);
    QCOMPARE(days[28].rightShare(), 1.0 / 3);
    QCOMPARE(days[9].day, FirstDay.addDays(-20));
    QCOMPARE(days[9].answers, 1);
    QCOMPARE(days[10].answers, 0);

    const QList<ProgressStore::MistakeTally> mistakes = store.recentMistakes(14);
    QCOMPARE(mistakes.size(), 3);
    QCOMPARE(mistakes[0].kind, MistakeKind::OtherPerson);
    QCOMPARE(mistakes[0].count, 2);
    QCOMPARE(mistakes[0].itemKeys, QStringList({arc, ablak}));
    // One each: the one made last first.
    QCOMPARE(mistakes[1].kind, MistakeKind::AkarPerson);
    QCOMPARE(mistakes[2].kind, MistakeKind::LinkingVowel);
    QCOMPARE(mistakes[2].itemKeys, QStringList({arc}));
    const QList<ProgressStore::MistakeTally> month = store.recentMistakes(30);
    const auto linkingVowel =
        std::find_if(month.begin(), month.end(), [](const ProgressStore::MistakeTally& tally) {
            return tally.kind == MistakeKind::LinkingVowel;
        });
    QVERIFY(linkingVowel != month.end());
    QCOMPARE(linkingVowel->count, 2);
    QCOMPARE(linkingVowel->itemKeys, QStringList({arc}));
}

// Forgetting removes every answer and schedule and leaves a file that goes
// on keeping.
void TstProgressStore::forgetEverything()
{
    ProgressStore store(*m_clock);
    QVERIFY(store.open(filePath()));
    for (const QString& key : exerciseItemKeys(Exercise::Nouns1b).mid(0, 20))
        QVERIFY(store.record(answerOf(key, Outcome::Wrong, {MistakeKind::OwnStem})));
    m_clock->advanceDays(1);
    QCOMPARE(store.dueCount(), 20);
    QSignalSpy changed(&store, &ProgressStore::changed);

    QVERIFY(store.forgetEverything());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.dueCount(), 0);
    QVERIFY(!store.nextDueDay());
    QVERIFY(store.recentMistakes().isEmpty());
    QCOMPARE(store.exerciseProgress()[1].seen, 0);
    QVERIFY(store.isOpen());
    QVERIFY(store.record(answerOf(QStringLiteral("noun:ablak:2"), Outcome::RightFirstTry)));
    store.close();
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT item FROM answers")),
             QStringList({"noun:ablak:2"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT count(*) FROM answer_mistakes")),
             QStringList({"0"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("PRAGMA integrity_check")), QStringList({"ok"}));
    QVERIFY(!bytesOf(filePath()).contains("OwnStem") && !bytesOf(filePath()).contains("own-stem"));
}

// A file of the first version, as that version wrote it: the kinds of
// mistake in one column, no local day. It opens in the second, with every
// answer, kind and schedule.
void TstProgressStore::migratesFromTheFirstVersion()
{
    runOn(filePath(),
          {QStringLiteral("PRAGMA journal_mode = WAL"),
           QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, answered_at TEXT NOT "
                          "NULL, exercise TEXT NOT NULL, item TEXT NOT NULL, typed TEXT NOT "
                          "NULL, outcome TEXT NOT NULL, mistakes TEXT NOT NULL DEFAULT '')"),
           QStringLiteral("CREATE TABLE schedule (item TEXT PRIMARY KEY, stability REAL NOT "
                          "NULL, difficulty REAL NOT NULL, due_day TEXT NOT NULL, "
                          "last_review_day TEXT NOT NULL, reviews INTEGER NOT NULL, lapses "
                          "INTEGER NOT NULL) WITHOUT ROWID"),
           // 23:30 UTC is half past midnight of the next day in Budapest.
           QStringLiteral("INSERT INTO answers VALUES (1, '2027-02-27T23:30:00.000Z', '1a', "
                          "'noun:ablak:1', 'ablakom', 'wrong', 'linking-vowel,other-person')"),
           QStringLiteral("INSERT INTO answers VALUES (2, '2027-02-28T08:00:00.000Z', '1a', "
                          "'noun:ablak:1', 'ablakom', 'right-after-mistakes', '')"),
           QStringLiteral("INSERT INTO answers VALUES (3, '2027-02-28T08:01:00.000Z', '2', "
                          "'verb:tanul', 'tanulnii', 'wrong', 'vowel-length')"),
           QStringLiteral("INSERT INTO schedule VALUES ('noun:ablak:1', 0.212, 6.4133, "
                          "'2027-03-01', '2027-02-28', 1, 0)"),
           QStringLiteral("PRAGMA user_version = 1")});

    ProgressStore store(*m_clock);
    QVERIFY2(store.open(filePath()), qPrintable(store.reason()));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("PRAGMA user_version")), QStringList({"2"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT id, answered_day, item, typed, outcome "
                                               "FROM answers ORDER BY id")),
             QStringList({"1|2027-02-28|noun:ablak:1|ablakom|wrong",
                          "2|2027-02-28|noun:ablak:1|ablakom|right-after-mistakes",
                          "3|2027-02-28|verb:tanul|tanulnii|wrong"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT answer_id, position, kind FROM "
                                               "answer_mistakes ORDER BY answer_id, position")),
             QStringList({"1|0|linking-vowel", "1|1|other-person", "3|0|vowel-length"}));
    QCOMPARE(store.dueCount(), 1);
    QCOMPARE(store.recentMistakes().size(), 3);
    QVERIFY(store.record(answerOf(QStringLiteral("noun:ablak:1"), Outcome::RightFirstTry)));
    QCOMPARE(store.schedule(QStringLiteral("noun:ablak:1"))->reviews, 2);
}

// Each file the store cannot use is told apart, named in the reason, and
// left byte for byte as it was.
void TstProgressStore::unusableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ProgressStore::Problem>("problem");

    QTest::addRow("not a database") << "notes.txt" << ProgressStore::Problem::NotADatabase;
    QTest::addRow("too short for a database") << "short" << ProgressStore::Problem::NotADatabase;
    QTest::addRow("damaged") << "damaged" << ProgressStore::Problem::Damaged;
    QTest::addRow("newer schema") << "newer" << ProgressStore::Problem::NewerSchema;
    QTest::addRow("folder is a file") << "folder" << ProgressStore::Problem::FolderNotWritable;
    QTest::addRow("held by another copy") << "held" << ProgressStore::Problem::HeldByAnotherCopy;
}

void TstProgressStore::unusableFiles()
{
    QFETCH(QString, name);
    QFETCH(ProgressStore::Problem, problem);

    QString path = filePath();
    std::optional<QSqlDatabase> holder;
    if (name == QLatin1String("notes.txt") || name == QLatin1String("short")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name == QLatin1String("short") ? "SQLite" : "ablak, arc, asztal\n");
    } else if (name == QLatin1String("folder")) {
        QFile file(m_dir->filePath(QStringLiteral("data")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a file where the folder should be\n");
        path = m_dir->filePath(QStringLiteral("data/progress.sqlite"));
    } else {
        {
            ProgressStore store(*m_clock);
            QVERIFY(store.open(path));
            for (const QString& key : drillItemKeys())
                QVERIFY(store.record(answerOf(key, Outcome::Wrong, {MistakeKind::Capital})));
        }
        if (name == QLatin1String("newer")) {
            runOn(path, {QStringLiteral("PRAGMA user_version = 3")});
        } else if (name == QLatin1String("damaged")) {
            // Garbage over a page in the middle of the answers' table.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 16 * 4096);
            file.seek(8 * 4096);
            file.write(QByteArray(4096, '\x5a'));
        } else if (name == QLatin1String("held")) {
            // Another program holds the file with an exclusive lock.
            holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder->setDatabaseName(path);
            QVERIFY(holder->open());
            QSqlQuery query(*holder);
            QVERIFY(query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(query.exec(QStringLiteral("DELETE FROM schedule WHERE 0")));
        }
    }
    const QByteArray before = bytesOf(path);
    const bool existed = QFile::exists(path);

    // The checks alone, as the program may run them in a thread of its own,
    // find the problem of a file that is there.
    if (existed)
        QCOMPARE(ProgressStore::inspectFile(path, 100).problem, problem);

    ProgressStore store(*m_clock);
    QSignalSpy unavailable(&store, &ProgressStore::unavailable);
    ProgressStore::Options options;
    options.busyTimeoutMs = 100;
    QVERIFY(!store.open(path, options));
    QCOMPARE(store.state(), ProgressStore::State::Unavailable);
    QCOMPARE(store.problem(), problem);
    QVERIFY2(store.reason().contains(path), qPrintable(store.reason()));
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(unavailable.first().first().toString(), store.reason());
    QVERIFY(!store.record(answerOf(QStringLiteral("noun:ablak:1"), Outcome::RightFirstTry)));
    QCOMPARE(store.dueCount(), 0);
    store.close();

    if (holder) {
        holder->close();
        holder.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    QCOMPARE(QFile::exists(path), existed);
    QVERIFY(bytesOf(path) == before);
}

// With no room left, the answer being written is not kept, the store tells
// so once and keeps nothing more; the file has every answer before it.
void TstProgressStore::fullDisk()
{
    {
        ProgressStore store(*m_clock);
        QVERIFY(store.open(filePath()));
    }
    const int pages = rowsOf(filePath(), QStringLiteral("PRAGMA page_count")).value(0).toInt();
    QVERIFY(pages > 0);

    ProgressStore store(*m_clock);
    QSignalSpy unavailable(&store, &ProgressStore::unavailable);
    ProgressStore::Options options;
    options.maxPageCount = pages + 2;
    QVERIFY(store.open(filePath(), options));
    int kept = 0;
    for (const QString& key : drillItemKeys()) {
        if (!store.record(answerOf(key, Outcome::Wrong, {MistakeKind::Capital})))
            break;
        ++kept;
    }
    QVERIFY(kept > 0);
    QVERIFY(kept < drillItemKeys().size());
    QCOMPARE(store.problem(), ProgressStore::Problem::DiskFull);
    QCOMPARE(unavailable.count(), 1);
    QVERIFY2(store.reason().contains(filePath()), qPrintable(store.reason()));
    QVERIFY(!store.record(answerOf(QStringLiteral("noun:ablak:1"), Outcome::RightFirstTry)));
    QCOMPARE(unavailable.count(), 1);
    store.close();

    QCOMPARE(rowsOf(filePath(), QStringLiteral("PRAGMA integrity_check")), QStringList({"ok"}));
    QCOMPARE(rowsOf(filePath(), QStringLiteral("SELECT count(*) FROM answers")),
             QStringList({QString::number(kept)}));
}

// The checks of a sound file made in another thread, handed to open(),
// which then does not make them again; a problem they found makes the store
// unavailable just as its own checks would.
void TstProgressStore::inspectedInAnotherThread()
{
    {
        ProgressStore store(*m_clock);
        QVERIFY(store.open(filePath()));
        QVERIFY(store.record(answerOf(QStringLiteral("noun:ablak:1"), Outcome::RightFirstTry)));
    }
    ProgressStore::Inspection inspection;
    inspection.problem = ProgressStore::Problem::CannotOpen;
    std::unique_ptr<QThread> thread(
        QThread::create([&] { inspection = ProgressStore::inspectFile(filePath()); }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QCOMPARE(inspection.problem, ProgressStore::Problem::None);

    ProgressStore store(*m_clock);
    QVERIFY(store.open(filePath(), ProgressStore::Options(), inspection));
    QCOMPARE(store.exerciseProgress()[0].seen, 1);
    store.close();

    const ProgressStore::Inspection damaged{ProgressStore::Problem::Damaged, QStringLiteral("x")};
    QVERIFY(!store.open(filePath(), ProgressStore::Options(), damaged));
    QCOMPARE(store.problem(), ProgressStore::Problem::Damaged);
    QVERIFY(store.reason().contains(filePath()));
}

// The file lies in the data folder named after the program, and Keep my
// progress is ticked until the learner unticks it.
void TstProgressStore::fileAndChoiceOfTheLearner()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Learners"));
    QCoreApplication::setApplicationName(QStringLiteral("Drills"));
    QCOMPARE(ProgressStore::defaultFilePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                 QStringLiteral("/progress.sqlite"));
    QVERIFY(ProgressStore::defaultFilePath().contains(QStringLiteral("Learners/Drills/")));

    QSettings().clear(); // the settings of the test mode, not the learner's
    QVERIFY(keepProgress());
    setKeepProgress(false);
    QVERIFY(!keepProgress());
    QCOMPARE(QSettings().value(QStringLiteral("progress/keep")), QVariant(false));
    setKeepProgress(true);
    QVERIFY(keepProgress());
    QSettings().clear();
}

QTEST_GUILESS_MAIN(TstProgressStore)
#include "tst_progress_store.moc"
