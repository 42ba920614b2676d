#include "core/progress/clock.h"
#include "core/progress/item_key.h"
#include "core/progress/progress_store.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

// The progress file between processes: a program killed (SIGKILL) at any
// moment while it records loses at most the answer being written and leaves
// a sound file; two copies of the program at once both keep their answers,
// the one waiting briefly for the other's write. The writers are this
// executable again, started with --record.
class TstProgressProcesses : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileRecording();
    void twoCopiesKeepTheirAnswers();
};

namespace {

// The writer: records count answers (0: until killed) tagged with the tag,
// and after each one that record() has kept prints "kept N".
int recordAnswers(const QString& path, int count, const QString& tag)
{
    SystemClock clock;
    ProgressStore store(clock);
    if (!store.open(path)) {
        std::fprintf(stderr, "%s\n", qPrintable(store.reason()));
        return 2;
    }
    const QStringList keys = drillItemKeys();
    QRandomGenerator random(quint32(QCoreApplication::applicationPid()));
    for (int n = 1; count == 0 || n <= count; ++n) {
        AnswerRecord answer;
        answer.exercise = Exercise::Nouns1aToC;
        answer.itemKey = keys[random.bounded(int(keys.size()))];
        answer.typed = tag;
        answer.outcome = random.bounded(3) == 0 ? Outcome::Wrong : Outcome::RightFirstTry;
        if (answer.outcome == Outcome::Wrong)
            answer.mistakes = {MistakeKind::LinkingVowel};
        if (!store.record(answer)) {
            std::fprintf(stderr, "%s\n", qPrintable(store.reason()));
            return 3;
        }
        std::printf("kept %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

QStringList writerArguments(const QString& path, int count, const QString& tag)
{
    return {QStringLiteral("--record"), path, QString::number(count), tag};
}

// The first value of a query on the file, through a connection of its own;
// "(fails)" when it cannot be read.
QString valueOf(const QString& path, const QString& sql, const QString& argument = QString())
{
    QString value = QStringLiteral("(fails)");
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        database.setDatabaseName(path);
        QSqlQuery query(database);
        if (database.open() && query.prepare(sql)) {
            if (!argument.isEmpty())
                query.addBindValue(argument);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return value;
}

// The answers in the file; those of the writer with the tag.
int answersIn(const QString& path)
{
    return valueOf(path, QStringLiteral("SELECT count(*) FROM answers")).toInt();
}

int answersIn(const QString& path, const QString& tag)
{
    return valueOf(path, QStringLiteral("SELECT count(*) FROM answers WHERE typed = ?"), tag)
        .toInt();
}

// The highest "kept N" the writer printed.
int lastKept(const QByteArray& output)
{
    int last = 0;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("kept "))
            last = std::max(last, line.mid(5).toInt());
    return last;
}

} // namespace

void TstProgressProcesses::killedWhileRecording()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    SystemClock clock;

    int before = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     writerArguments(path, 0, QStringLiteral("round %1").arg(round)));
        QVERIFY(writer.waitForStarted());
        // Every other round is killed anywhere (in its start-up, while it
        // opens the file, among its answers), the others once it has begun
        // to answer, however slow the machine.
        if (round % 2 == 1)
            QVERIFY(writer.waitForReadyRead(30000));
        const int delayMs = random.bounded(round % 2 == 1 ? 100 : 300);
        QTest::qWait(delayMs);
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const int kept = lastKept(writer.readAllStandardOutput());

        ProgressStore store(clock);
        QVERIFY2(store.open(path), qPrintable(store.reason()));
        store.close();
        const int now = answersIn(path);
        qInfo("round %d: killed after %d ms, %d answers acknowledged, %d in the file", round,
              delayMs, kept, now - before);
        QVERIFY(now - before >= kept);
        QVERIFY(now - before <= kept + 1);
        QCOMPARE(valueOf(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        before = now;
    }
    QVERIFY2(before > 0, "no writer got as far as one answer");
}

void TstProgressProcesses::twoCopiesKeepTheirAnswers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    constexpr int Count = 300;

    QProcess first;
    QProcess second;
    first.start(QCoreApplication::applicationFilePath(),
                writerArguments(path, Count, QStringLiteral("first")));
    second.start(QCoreApplication::applicationFilePath(),
                 writerArguments(path, Count, QStringLiteral("second")));
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
    QCOMPARE(answersIn(path, QStringLiteral("first")), Count);
    QCOMPARE(answersIn(path, QStringLiteral("second")), Count);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--record") == 0)
        return recordAnswers(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                             QString::fromLocal8Bit(argv[4]));
    TstProgressProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_progress_processes.moc"
