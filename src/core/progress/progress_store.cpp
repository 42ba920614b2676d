#include "core/progress/progress_store.h"

#include "core/progress/clock.h"
#include "core/progress/fsrs.h"
#include "core/progress/item_key.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <limits>

// The file is SQLite's: one transaction per answer in the WAL journal, so a
// program killed in the middle of a write leaves the file as it was before
// that answer. synchronous=NORMAL is enough for that (a killed process loses
// nothing committed; only a power cut may lose the last answers, never the
// file). The schema is PRAGMA user_version, brought up to date by the
// migrations below, one per version.

namespace {

// SQLite's primary result codes, as QSqlError::nativeErrorCode() gives them.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

int primaryCode(const QSqlError& error)
{
    // Extended codes carry the primary code in their low byte.
    return error.nativeErrorCode().toInt() & 0xff;
}

QString dayText(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

QDate dayOf(const QVariant& value)
{
    return QDate::fromString(value.toString(), Qt::ISODate);
}

// The first sixteen bytes of every SQLite database.
const QByteArray SqliteHeader = QByteArrayLiteral("SQLite format 3\0");

// The schema of the first version: the answers with their kinds of mistake
// in one comma-separated column, and the schedule.
const char* const SchemaVersion1[] = {
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " answered_at TEXT NOT NULL,"
    " exercise TEXT NOT NULL,"
    " item TEXT NOT NULL,"
    " typed TEXT NOT NULL,"
    " outcome TEXT NOT NULL,"
    " mistakes TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE schedule ("
    " item TEXT PRIMARY KEY,"
    " stability REAL NOT NULL,"
    " difficulty REAL NOT NULL,"
    " due_day TEXT NOT NULL,"
    " last_review_day TEXT NOT NULL,"
    " reviews INTEGER NOT NULL,"
    " lapses INTEGER NOT NULL) WITHOUT ROWID",
};

// The second version gives each answer its local day, so that the days of
// the Progress window are the learner's days even after a move to another
// time zone, and each kind of mistake a row of its own, so that the kinds of
// recent days are counted by a query and not by splitting text.
const char* const SchemaVersion2[] = {
    "ALTER TABLE answers ADD COLUMN answered_day TEXT NOT NULL DEFAULT ''",
    "UPDATE answers SET answered_day = date(answered_at, 'localtime')",
    "CREATE INDEX answers_by_day ON answers (answered_day)",
    "CREATE INDEX answers_by_item ON answers (item)",
    "CREATE TABLE answer_mistakes ("
    " answer_id INTEGER NOT NULL REFERENCES answers (id),"
    " position INTEGER NOT NULL,"
    " kind TEXT NOT NULL,"
    " PRIMARY KEY (answer_id, position)) WITHOUT ROWID",
    // The kinds of version 1, split at their commas (at most a few each).
    "WITH RECURSIVE split (answer_id, position, kind, rest) AS ("
    " SELECT id, 0, '', mistakes || ',' FROM answers WHERE mistakes <> ''"
    " UNION ALL"
    " SELECT answer_id, position + 1, substr(rest, 1, instr(rest, ',') - 1),"
    "  substr(rest, instr(rest, ',') + 1) FROM split WHERE rest <> '')"
    " INSERT INTO answer_mistakes (answer_id, position, kind)"
    " SELECT answer_id, position - 1, kind FROM split WHERE position > 0",
    "ALTER TABLE answers DROP COLUMN mistakes",
};

struct Migration
{
    const char* const* begin;
    const char* const* end;
};

// migrations()[v] brings a file of version v to version v + 1.
const std::array<Migration, ProgressStore::SchemaVersion>& migrations()
{
    static const std::array<Migration, ProgressStore::SchemaVersion> steps = {{
        {std::begin(SchemaVersion1), std::end(SchemaVersion1)},
        {std::begin(SchemaVersion2), std::end(SchemaVersion2)},
    }};
    return steps;
}

QString problemSentence(ProgressStore::Problem problem, const QString& file, const QString& detail)
{
    const QString path = QDir::toNativeSeparators(file);
    switch (problem) {
    case ProgressStore::Problem::NotADatabase:
        return QCoreApplication::translate("ProgressStore",
                                           "The progress file %1 is not a database.")
            .arg(path);
    case ProgressStore::Problem::Damaged:
        return QCoreApplication::translate("ProgressStore", "The progress file %1 is damaged.")
            .arg(path);
    case ProgressStore::Problem::NewerSchema:
        return QCoreApplication::translate(
                   "ProgressStore",
                   "The progress file %1 was written by a newer version of the program.")
            .arg(path);
    case ProgressStore::Problem::FolderNotWritable:
        return QCoreApplication::translate("ProgressStore",
                                           "The progress file %1 or its folder cannot be written.")
            .arg(path);
    case ProgressStore::Problem::DiskFull:
        return QCoreApplication::translate("ProgressStore",
                                           "The disk of the progress file %1 is full.")
            .arg(path);
    case ProgressStore::Problem::HeldByAnotherCopy:
        return QCoreApplication::translate(
                   "ProgressStore",
                   "The progress file %1 is in use by another running copy of the program.")
            .arg(path);
    case ProgressStore::Problem::CannotOpen:
    case ProgressStore::Problem::None:
        break;
    }
    return QCoreApplication::translate("ProgressStore", "The progress file %1 cannot be opened: %2")
        .arg(path, detail);
}

// Whether the statement failed because another connection held the file.
bool isBusy(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == SqliteBusy || code == SqliteLocked;
}

// The problem a failed statement of SQLite stands for.
ProgressStore::Problem problemOf(const QSqlError& error)
{
    switch (primaryCode(error)) {
    case SqliteNotADatabase:
        return ProgressStore::Problem::NotADatabase;
    case SqliteCorrupt:
        return ProgressStore::Problem::Damaged;
    case SqliteFull:
        return ProgressStore::Problem::DiskFull;
    case SqliteBusy:
    case SqliteLocked:
        return ProgressStore::Problem::HeldByAnotherCopy;
    case SqliteReadOnly:
    case SqliteCantOpen:
        return ProgressStore::Problem::FolderNotWritable;
    default:
        return ProgressStore::Problem::CannotOpen;
    }
}

// A statement run on the connection; an error is kept for the caller.
class Statement
{
public:
    Statement(const QSqlDatabase& database, const QString& sql) : m_query(database)
    {
        m_query.setForwardOnly(true);
        m_ok = m_query.prepare(sql);
    }
    Statement& bind(const QVariant& value)
    {
        m_query.addBindValue(value);
        return *this;
    }
    bool run()
    {
        m_ok = m_ok && m_query.exec();
        return m_ok;
    }
    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }
    QSqlQuery& query() { return m_query; }
    QSqlError error() const { return m_query.lastError(); }

private:
    QSqlQuery m_query;
    bool m_ok = false;
};

// Connections are named apart; a file may be checked in another thread.
std::atomic<int> connectionSerial = 0;

} // namespace

// Qt SQL without its SQLite driver (Debian: libqt6sql6-sqlite) can open no
// file at all; the reason says what to install.
ProgressStore::Result ProgressStore::driverMissing()
{
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return std::nullopt;
    return Failure{Problem::CannotOpen,
                   QCoreApplication::translate("ProgressStore",
                                               "Qt's SQLite driver (QSQLITE) is not installed.")};
}

ProgressStore::ProgressStore(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{}

ProgressStore::~ProgressStore()
{
    close();
}

QString ProgressStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("progress.sqlite"));
}

void ProgressStore::close()
{
    if (!m_connectionName.isEmpty()) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
    }
    if (m_state == State::Open)
        m_state = State::Closed;
}

namespace {

// Runs each statement on the connection in order; the first error stops it.
bool runAll(const QSqlDatabase& database, const QStringList& statements, QSqlError& error)
{
    for (const QString& sql : statements) {
        QSqlQuery query(database);
        if (!query.exec(sql)) {
            error = query.lastError();
            return false;
        }
    }
    return true;
}

// The first column of the first row of a statement without arguments.
std::optional<QVariant> scalar(const QSqlDatabase& database, const QString& sql, QSqlError& error)
{
    QSqlQuery query(database);
    if (!query.exec(sql)) {
        error = query.lastError();
        return std::nullopt;
    }
    if (!query.next()) {
        error = query.lastError();
        return error.isValid() ? std::nullopt : std::optional<QVariant>(QVariant());
    }
    return query.value(0);
}

// The connection options of QSQLITE: the busy timeout, and read-only for the
// check of a file before anything writes to it.
QString connectOptions(int busyTimeoutMs, bool readOnly)
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return options;
}

QSqlDatabase addConnection(const QString& name, const QString& filePath, const QString& options)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(filePath);
    database.setConnectOptions(options);
    return database;
}

} // namespace

ProgressStore::Failure ProgressStore::failureOf(const QSqlError& error)
{
    return {problemOf(error), error.text()};
}

bool ProgressStore::fail(const Failure& failure)
{
    close();
    m_state = State::Unavailable;
    m_problem = failure.problem;
    m_reason = problemSentence(failure.problem, m_filePath, failure.detail) + QLatin1Char(' ') +
               QCoreApplication::translate(
                   "ProgressStore", "This session keeps no progress, and the file stays as it is.");
    emit unavailable(m_reason);
    return false;
}

ProgressStore::Inspection ProgressStore::inspectFile(const QString& filePath, int busyTimeoutMs)
{
    const QFileInfo info(filePath);
    if (!info.exists() || info.size() == 0)
        return {};
    return checkExistingFile(info.absoluteFilePath(), busyTimeoutMs).value_or(Inspection());
}

ProgressStore::Result ProgressStore::checkExistingFile(const QString& filePath, int busyTimeoutMs)
{
    if (const Result missing = driverMissing())
        return missing;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{file.exists() ? Problem::CannotOpen : Problem::FolderNotWritable,
                       file.errorString()};
    const QByteArray header = file.read(SqliteHeader.size());
    file.close();
    if (header != SqliteHeader)
        return Failure{Problem::NotADatabase, QString()};

    // Read-only, so that nothing is written to a file before it is known to
    // be sound and of a schema this program knows.
    const QString checkName = QStringLiteral("progress-check-%1").arg(++connectionSerial);
    Result result;
    {
        QSqlDatabase database =
            addConnection(checkName, filePath, connectOptions(busyTimeoutMs, true));
        QSqlError error;
        if (!database.open()) {
            result = failureOf(database.lastError());
        } else if (const auto integrity =
                       scalar(database, QStringLiteral("PRAGMA integrity_check"), error);
                   !integrity) {
            result = failureOf(error);
        } else if (integrity->toString() != QLatin1String("ok")) {
            result = Failure{Problem::Damaged, integrity->toString()};
        } else if (const auto version =
                       scalar(database, QStringLiteral("PRAGMA user_version"), error);
                   !version) {
            result = failureOf(error);
        } else if (version->toInt() > SchemaVersion) {
            result = Failure{Problem::NewerSchema, QString()};
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(checkName);
    return result;
}

ProgressStore::Result ProgressStore::migrate(const QSqlDatabase& database)
{
    QSqlError error;
    if (!runAll(database, {QStringLiteral("BEGIN IMMEDIATE")}, error))
        return failureOf(error);
    // Read again inside the transaction: another copy may have migrated the
    // file in the meantime.
    const auto version = scalar(database, QStringLiteral("PRAGMA user_version"), error);
    bool ok = bool(version);
    if (ok && version->toInt() > SchemaVersion) {
        runAll(database, {QStringLiteral("ROLLBACK")}, error);
        return Failure{Problem::NewerSchema, QString()};
    }
    for (int step = ok ? version->toInt() : SchemaVersion; ok && step < SchemaVersion; ++step) {
        QStringList statements;
        for (auto sql = migrations()[std::size_t(step)].begin;
             sql != migrations()[std::size_t(step)].end; ++sql)
            statements.append(QString::fromLatin1(*sql));
        ok = runAll(database, statements, error);
    }
    ok = ok && runAll(database,
                      {QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion),
                       QStringLiteral("COMMIT")},
                      error);
    if (!ok) {
        QSqlError ignored;
        runAll(database, {QStringLiteral("ROLLBACK")}, ignored);
        return failureOf(error);
    }
    return std::nullopt;
}

ProgressStore::Result ProgressStore::openFile(const std::optional<Inspection>& inspection)
{
    if (const Result missing = driverMissing())
        return missing;
    const QFileInfo info(m_filePath);
    if (inspection) {
        if (inspection->problem != Problem::None)
            return inspection;
    } else if (info.exists() && info.size() > 0) {
        if (const Result checked = checkExistingFile(m_filePath, m_options.busyTimeoutMs))
            return checked;
    }
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        return Failure{Problem::FolderNotWritable, QString()};
    if (!QFileInfo(info.absolutePath()).isWritable() || (info.exists() && !info.isWritable()))
        return Failure{Problem::FolderNotWritable, QString()};

    QSqlDatabase database =
        addConnection(m_connectionName, m_filePath, connectOptions(m_options.busyTimeoutMs, false));
    if (!database.open())
        return failureOf(database.lastError());
    QSqlError error;
    // Turning a new file to WAL needs it for a moment alone, and SQLite does
    // not wait for that (no busy handler): a second copy starting at the same
    // moment tries again until the busy timeout is over. A file already in
    // WAL needs nothing.
    QDeadlineTimer deadline(m_options.busyTimeoutMs);
    auto journal = scalar(database, QStringLiteral("PRAGMA journal_mode = WAL"), error);
    while (!journal && isBusy(error) && !deadline.hasExpired()) {
        QThread::msleep(5);
        journal = scalar(database, QStringLiteral("PRAGMA journal_mode = WAL"), error);
    }
    if (!journal)
        return failureOf(error);
    if (journal->toString() != QLatin1String("wal"))
        return Failure{Problem::CannotOpen, journal->toString()};
    QStringList settings = {QStringLiteral("PRAGMA synchronous = NORMAL")};
    if (m_options.maxPageCount > 0)
        settings.append(QStringLiteral("PRAGMA max_page_count = %1").arg(m_options.maxPageCount));
    if (!runAll(database, settings, error))
        return failureOf(error);
    return migrate(database);
}

bool ProgressStore::open(const QString& filePath, const Options& options,
                         const std::optional<Inspection>& inspection)
{
    close();
    m_filePath = QFileInfo(filePath).absoluteFilePath();
    m_options = options;
    m_problem = Problem::None;
    m_reason.clear();
    m_connectionName = QStringLiteral("progress-%1").arg(++connectionSerial);
    if (const Result failure = openFile(inspection))
        return fail(*failure);
    m_state = State::Open;
    return true;
}

QSqlDatabase ProgressStore::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool ProgressStore::record(const AnswerRecord& answer)
{
    if (m_state != State::Open)
        return false;
    if (const Result failure = writeAnswer(answer))
        return fail(*failure);
    emit changed();
    return true;
}

ProgressStore::Result ProgressStore::writeAnswer(const AnswerRecord& answer)
{
    const QSqlDatabase db = database();
    const QDateTime when = answer.answeredAt.isValid() ? answer.answeredAt : m_clock.now();
    const QDate day = localDay(when);
    const auto item = parseItemKey(answer.itemKey);

    QSqlError error;
    if (!runAll(db, {QStringLiteral("BEGIN IMMEDIATE")}, error))
        return failureOf(error);
    const auto rollBack = [&](const QSqlError& cause) {
        QSqlError ignored;
        runAll(db, {QStringLiteral("ROLLBACK")}, ignored);
        return failureOf(cause);
    };

    Statement insert(db, QStringLiteral("INSERT INTO answers (answered_at, answered_day, exercise, "
                                        "item, typed, outcome) VALUES (?, ?, ?, ?, ?, ?)"));
    insert.bind(when.toUTC().toString(Qt::ISODateWithMs))
        .bind(dayText(day))
        .bind(exerciseId(answer))
        .bind(answer.itemKey)
        .bind(answer.typed)
        .bind(outcomeId(answer.outcome));
    if (!insert.run())
        return rollBack(insert.error());
    const QVariant answerId = insert.query().lastInsertId();
    for (int position = 0; position < answer.mistakes.size(); ++position) {
        Statement mistake(
            db, QStringLiteral(
                    "INSERT INTO answer_mistakes (answer_id, position, kind) VALUES (?, ?, ?)"));
        mistake.bind(answerId).bind(position).bind(mistakeKindId(answer.mistakes[position]));
        if (!mistake.run())
            return rollBack(mistake.error());
    }

    // The first answer of the local day to a drill item is that day's review
    // of it; later ones that day leave its schedule alone.
    if (item && isScheduled(item->kind)) {
        std::optional<ItemSchedule> before;
        {
            Statement select(db, QStringLiteral("SELECT stability, difficulty, last_review_day, "
                                                "reviews, lapses FROM schedule WHERE item = ?"));
            select.bind(answer.itemKey);
            if (!select.run())
                return rollBack(select.error());
            if (select.next())
                before = ItemSchedule{answer.itemKey,
                                      select.value(0).toDouble(),
                                      select.value(1).toDouble(),
                                      QDate(),
                                      dayOf(select.value(2)),
                                      select.value(3).toInt(),
                                      select.value(4).toInt()};
        }
        if (!before || before->lastReviewDay != day) {
            const fsrs::Grade grade =
                countsAsRemembered(answer.outcome) ? fsrs::Grade::Good : fsrs::Grade::Again;
            std::optional<fsrs::MemoryState> memory;
            int elapsed = 0;
            if (before) {
                memory = fsrs::MemoryState{before->stability, before->difficulty};
                // A clock set back gives a day before the last review: no
                // time has passed.
                elapsed = int(std::max<qint64>(0, before->lastReviewDay.daysTo(day)));
            }
            const fsrs::ReviewOutcome next = fsrs::review(memory, elapsed, grade);
            Statement store(db,
                            QStringLiteral("INSERT OR REPLACE INTO schedule (item, stability, "
                                           "difficulty, due_day, last_review_day, reviews, lapses) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?)"));
            store.bind(answer.itemKey)
                .bind(next.memory.stability)
                .bind(next.memory.difficulty)
                .bind(dayText(day.addDays(next.intervalDays)))
                .bind(dayText(day))
                .bind(before ? before->reviews + 1 : 1)
                .bind((before ? before->lapses : 0) + (before && grade == fsrs::Grade::Again));
            if (!store.run())
                return rollBack(store.error());
        }
    }
    if (!runAll(db, {QStringLiteral("COMMIT")}, error))
        return rollBack(error);
    return std::nullopt;
}

QList<ItemSchedule> ProgressStore::schedules() const
{
    QList<ItemSchedule> list;
    if (m_state != State::Open)
        return list;
    Statement select(database(),
                     QStringLiteral("SELECT item, stability, difficulty, due_day, last_review_day, "
                                    "reviews, lapses FROM schedule"));
    if (!select.run())
        return list;
    while (select.next())
        list.append({select.value(0).toString(), select.value(1).toDouble(),
                     select.value(2).toDouble(), dayOf(select.value(3)), dayOf(select.value(4)),
                     select.value(5).toInt(), select.value(6).toInt()});
    return list;
}

std::optional<ItemSchedule> ProgressStore::schedule(const QString& itemKey) const
{
    for (const ItemSchedule& entry : schedules())
        if (entry.itemKey == itemKey)
            return entry;
    return std::nullopt;
}

int ProgressStore::dueCount() const
{
    return int(dueOn(schedules(), m_clock.today(), std::numeric_limits<int>::max()).size());
}

QList<DueItem> ProgressStore::dueItems(int limit) const
{
    return dueOn(schedules(), m_clock.today(), limit);
}

std::optional<QDate> ProgressStore::nextDueDay() const
{
    const QDate today = m_clock.today();
    std::optional<QDate> next;
    for (const ItemSchedule& entry : schedules())
        if (entry.dueDay > today && parseItemKey(entry.itemKey) && (!next || entry.dueDay < *next))
            next = entry.dueDay;
    return next;
}

QList<ProgressStore::ExerciseProgress> ProgressStore::exerciseProgress() const
{
    const QDate today = m_clock.today();
    QHash<QString, ItemSchedule> scheduled;
    for (const ItemSchedule& entry : schedules())
        scheduled.insert(entry.itemKey, entry);
    // The story has no schedule: its sentences are seen once answered. The
    // range of keys from "story:" to "story;" (the character after the
    // colon) is the story's, read from the index of the items.
    QSet<QString> answeredStory;
    if (m_state == State::Open) {
        Statement select(database(), QStringLiteral("SELECT DISTINCT item FROM answers WHERE "
                                                    "item >= 'story:' AND item < 'story;'"));
        if (select.run())
            while (select.next())
                answeredStory.insert(select.value(0).toString());
    }

    QList<ExerciseProgress> rows;
    for (const Exercise exercise : AllExercises) {
        ExerciseProgress row{exercise, 0, 0, 0, 0};
        for (const QString& key : exerciseItemKeys(exercise)) {
            ++row.all;
            const auto found = scheduled.constFind(key);
            if (found != scheduled.cend()) {
                ++row.seen;
                row.learned += found->isLearned();
                row.due += found->isDueOn(today);
            } else if (answeredStory.contains(key)) {
                ++row.seen;
            }
        }
        rows.append(row);
    }
    return rows;
}

QList<ProgressStore::DayActivity> ProgressStore::recentDays(int days) const
{
    const QDate today = m_clock.today();
    const QDate first = today.addDays(1 - days);
    QList<DayActivity> rows;
    for (QDate day = first; day <= today; day = day.addDays(1))
        rows.append({day, 0, 0});
    if (m_state != State::Open || rows.isEmpty())
        return rows;
    Statement select(database(),
                     QStringLiteral("SELECT answered_day, count(*), "
                                    "sum(outcome = 'right-first-try') FROM answers "
                                    "WHERE answered_day BETWEEN ? AND ? GROUP BY answered_day"));
    select.bind(dayText(first)).bind(dayText(today));
    if (!select.run())
        return rows;
    while (select.next()) {
        const qint64 index = first.daysTo(dayOf(select.value(0)));
        if (index >= 0 && index < rows.size()) {
            rows[index].answers = select.value(1).toInt();
            rows[index].rightFirstTry = select.value(2).toInt();
        }
    }
    return rows;
}

QList<ProgressStore::MistakeTally> ProgressStore::recentMistakes(int days) const
{
    QList<MistakeTally> tallies;
    if (m_state != State::Open)
        return tallies;
    const QDate today = m_clock.today();
    // In the order of the index of the days, newest first, so that SQLite
    // reads only the days asked for.
    Statement select(database(), QStringLiteral("SELECT m.kind, a.item FROM answers a "
                                                "JOIN answer_mistakes m ON m.answer_id = a.id "
                                                "WHERE a.answered_day BETWEEN ? AND ? "
                                                "ORDER BY a.answered_day DESC, a.id DESC"));
    select.bind(dayText(today.addDays(1 - days))).bind(dayText(today));
    if (!select.run())
        return tallies;
    while (select.next()) {
        const auto kind = mistakeKindFromId(select.value(0).toString());
        if (!kind)
            continue;
        auto tally = std::find_if(tallies.begin(), tallies.end(),
                                  [&](const MistakeTally& entry) { return entry.kind == *kind; });
        if (tally == tallies.end()) {
            tallies.append({*kind, 0, {}});
            tally = tallies.end() - 1;
        }
        ++tally->count;
        const QString item = select.value(1).toString();
        if (!tally->itemKeys.contains(item))
            tally->itemKeys.append(item);
    }
    // Most frequent first; among equals, the kind made most recently first.
    std::stable_sort(
        tallies.begin(), tallies.end(),
        [](const MistakeTally& a, const MistakeTally& b) { return a.count > b.count; });
    return tallies;
}

bool ProgressStore::forgetEverything()
{
    if (m_state != State::Open)
        return false;
    if (const Result failure = deleteEverything())
        return fail(*failure);
    emit changed();
    return true;
}

ProgressStore::Result ProgressStore::deleteEverything()
{
    QSqlError error;
    const QSqlDatabase db = database();
    if (!runAll(db,
                {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("DELETE FROM answer_mistakes"),
                 QStringLiteral("DELETE FROM answers"), QStringLiteral("DELETE FROM schedule"),
                 QStringLiteral("COMMIT")},
                error)) {
        QSqlError ignored;
        runAll(db, {QStringLiteral("ROLLBACK")}, ignored);
        return failureOf(error);
    }
    // The forgotten answers leave no trace in the file's free pages or its
    // journal. Neither step is needed for the file to go on working.
    runAll(db, {QStringLiteral("VACUUM"), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")},
           error);
    return std::nullopt;
}
