#pragma once

#include "core/common/shared_state.h"
#include "core/feedback/mistake.h"
#include "core/progress/answer_record.h"
#include "core/progress/item_schedule.h"
#include "core/progress/review_queue.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class Clock;
class QSqlDatabase;
class QSqlError;

// What the program remembers of the learner: every judged answer and each
// drill item's schedule, in a SQLite file of the user's data folder
// (docs/progress-file.md describes it). Each answer is written in a
// transaction of its own before record() returns, so a program killed at
// any moment loses at most the answer being written.
//
// A file the store cannot use (not a database, damaged, of a newer schema,
// in a folder it cannot write, on a full disk, held by another copy of the
// program) makes it unavailable, with a reason that names the file; the
// file is left byte for byte as it was, and the program works on without
// keeping. Two copies of the program at once share the file: a write waits
// for the other's briefly (the busy timeout) and both keep their answers.
//
// The store lives in the thread that opened it.
class ProgressStore : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Closed,      // not opened yet (or closed)
        Open,        // keeping the answers
        Unavailable, // the file cannot be used this session; see reason()
    };

    // Why a file cannot be used.
    enum class Problem
    {
        None,
        NotADatabase,      // the file is something else
        Damaged,           // its integrity check fails
        NewerSchema,       // written by a newer version of the program
        FolderNotWritable, // the file or its folder cannot be written
        DiskFull,          // no room for another answer
        HeldByAnotherCopy, // another running copy holds it locked
        CannotOpen,        // any other failure of SQLite, with its message
    };

    // What a test or the benchmark may change; the program uses the defaults.
    struct Options
    {
        // How long a write waits for another copy's to finish.
        int busyTimeoutMs = 2000;
        // The largest the file may grow, in pages (0: no limit of our own):
        // how a test makes the disk full.
        int maxPageCount = 0;
    };

    // The schema this program writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 2;

    explicit ProgressStore(const Clock& clock, QObject* parent = nullptr);
    ~ProgressStore() override;

    // The file in the user's data folder, named after the application and
    // organisation names the program sets: .../progress.sqlite.
    static QString defaultFilePath();

    // What the checks of an existing file found: nothing (None), or the
    // problem with SQLite's words for it.
    struct Inspection
    {
        Problem problem = Problem::None;
        QString detail;
    };
    // The checks open() makes of an existing file before anything writes to
    // it, read-only: a database, sound (PRAGMA integrity_check), of a schema
    // this program knows; nothing to check for a file still to be made. They
    // read the whole file, about a second with five years of answers, so the
    // program may run them in a thread of its own (they keep no state) and
    // hand the result to open().
    static Inspection inspectFile(const QString& filePath, int busyTimeoutMs = 2000);

    // Opens the file (creating it and its folder if missing), after checking
    // an existing file read-only first (or taking the checks already made,
    // inspection), and migrates an older schema. Returns whether the store is
    // open; otherwise it is unavailable.
    bool open(const QString& filePath, const Options& options,
              const std::optional<Inspection>& inspection = std::nullopt);
    bool open(const QString& filePath) { return open(filePath, Options()); }
    // Closes the file; the store keeps nothing more until opened again.
    void close();

    State state() const { return m_state; }
    bool isOpen() const { return m_state == State::Open; }
    Problem problem() const { return m_problem; }
    // For an unavailable store: one sentence naming the file and what is
    // wrong, in the interface's language; empty otherwise.
    QString reason() const { return m_reason; }
    QString filePath() const { return m_filePath; }

    // Keeps the judged answer and, when it is the item's first answer of the
    // local day and the item is scheduled, that day's review of it. Returns
    // whether it was kept; a full disk or a lost file makes the store
    // unavailable (unavailable() is emitted once).
    bool record(const AnswerRecord& answer);

    // The item's schedule; nothing for an item never reviewed.
    std::optional<ItemSchedule> schedule(const QString& itemKey) const;
    // Every scheduled item's schedule.
    QList<ItemSchedule> schedules() const;

    // The scheduled forms due today (or overdue).
    int dueCount() const;
    // Those forms in the order of a Review run: the most overdue first, at
    // most limit of them.
    QList<DueItem> dueItems(int limit = MaxReviewItems) const;
    // The first day after today on which a form falls due; nothing if no form
    // has been asked yet.
    std::optional<QDate> nextDueDay() const;

    // An exercise's forms: all it can ask, those seen (answered at least
    // once), learned (a stability of 21 days or more) and due today. The
    // story has no schedule: its learned and due stay 0.
    struct ExerciseProgress
    {
        Exercise exercise = Exercise::None;
        int all = 0;
        int seen = 0;
        int learned = 0;
        int due = 0;
    };
    // One row for each exercise of the lesson, in the buttons' order.
    QList<ExerciseProgress> exerciseProgress() const;

    // One local day's answers: how many, and how many right at the first try.
    struct DayActivity
    {
        QDate day;
        int answers = 0;
        int rightFirstTry = 0;
        // The share right at the first try, 0 to 1 (0 for a day without any).
        double rightShare() const { return answers > 0 ? double(rightFirstTry) / answers : 0.0; }
    };
    // The last days up to today, oldest first, one row each, days without
    // answers included.
    QList<DayActivity> recentDays(int days = 30) const;

    // A kind of mistake of the recent days: how often it was made and the
    // items where it was (each once, most recent first).
    struct MistakeTally
    {
        MistakeKind kind = MistakeKind::OtherPerson;
        int count = 0;
        QStringList itemKeys;
    };
    // The kinds made in the last days up to today, most frequent first.
    QList<MistakeTally> recentMistakes(int days = 14) const;

    // Removes every answer and every schedule; the file stays and goes on
    // being used. Returns whether it worked.
    bool forgetEverything();

signals:
    // An answer was kept or everything forgotten: the counts have changed.
    void changed();
    // The store has just become unavailable (at open or during the session).
    void unavailable(const QString& reason);

private:
    // What went wrong, for the reason; nothing when all went well.
    using Failure = Inspection;
    using Result = std::optional<Failure>;
    static Failure failureOf(const QSqlError& error);
    // Closes the file and becomes unavailable; returns false for the
    // caller's return.
    bool fail(const Failure& failure);

    // The steps of open(): the checks of a file that exists, read-only (a
    // database, sound, of a schema this program knows); the connection that
    // writes; the schema brought up to this version in one transaction.
    static Result driverMissing();
    static Result checkExistingFile(const QString& filePath, int busyTimeoutMs);
    Result openFile(const std::optional<Inspection>& inspection);
    Result migrate(const QSqlDatabase& database);
    // The answer and the day's review, in one transaction.
    Result writeAnswer(const AnswerRecord& answer);
    Result deleteEverything();
    QSqlDatabase database() const;

    const Clock& m_clock;
    State m_state = State::Closed;
    Problem m_problem = Problem::None;
    QString m_reason;
    QString m_filePath;
    QString m_connectionName;
    Options m_options;
};
