// A new learner over several days, through the program's own windows, on a
// clock the test moves by hand: day 1, ten nouns in 1a with three missed;
// day 2, the main menu says 3 due and Review asks exactly those; day 4, the
// seven others are due and the Progress window shows the days, the kinds and
// the counts. Each answer is in the file before the next item shows; a
// program killed (SIGKILL) in the middle of a Review loses nothing answered
// (the program is this executable again, started with --review); a damaged
// file gets its message and stays byte for byte as it was.

#include "core/drill/drill_state.h"
#include "core/progress/answer_record.h"
#include "core/progress/item_key.h"
#include "core/progress/progress_store.h"
#include "core/progress/session_records.h"
#include "support/inspected_program.h"
#include "support/progress_fixture.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "ui/common/text_box.h"
#include "ui/drill/drill_window.h"
#include "ui/progress/progress_window.h"
#include "ui/shell/program.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace {

// The first value of a query on the file, through a connection of its own
// (as another program reads it); "(fails)" when it cannot be read.
QString valueOf(const QString& path, const QString& sql)
{
    QString value = QStringLiteral("(fails)");
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(database);
        if (database.open() && query.exec(sql) && query.next())
            value = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return value;
}

int answersIn(const QString& path, const QString& where = QStringLiteral("1"))
{
    return valueOf(path, QStringLiteral("SELECT count(*) FROM answers WHERE ") + where).toInt();
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QDateTime morningOf(const QDate& day)
{
    return QDateTime(day, QTime(9, 0));
}

// The program as a learner has it on one day: its windows with recorders,
// the file and the clock of the test, the file open.
struct LearnerDay
{
    RecordingServices rec;
    ManualClock clock;
    std::unique_ptr<InspectedProgram> program;

    LearnerDay(const QString& filePath, const QDate& day) : clock(morningOf(day))
    {
        program = std::make_unique<InspectedProgram>(rec.services);
        program->progress().setFilePath(filePath);
        program->progress().setClock(clock);
    }
    ~LearnerDay()
    {
        program.reset();
        destroyClosed();
    }

    QWidget* mainMenu() { return program->slot(WindowId::MainMenu).show(); }
    DrillWindow* drill()
    {
        return qobject_cast<DrillWindow*>(program->slot(WindowId::Drill).window());
    }
    const DrillSession* run() const
    {
        return program->drillState() ? program->drillState()->session.get() : nullptr;
    }
    // Types the text into the drill window's answer box and presses Next.
    void answer(const QString& text)
    {
        auto* box = findControl<TextBox>(drill(), "Text1");
        box->setText(text);
        QTest::mouseClick(findControl<QPushButton>(drill(), "Command2"), Qt::LeftButton);
    }
    // The right answer of the item on display, and a wrong one of a kind:
    // another person's form of a noun, a verb's dictionary form.
    QString rightAnswer() const { return run()->current()->solution(); }
    QString wrongAnswer() const
    {
        const DrillItem& item = *run()->current();
        if (item.kind == DrillItem::Kind::Verb)
            return item.word();
        const Person other = item.person == Person::Third ? Person::First : Person::Third;
        return DrillItem::noun(item.row, other).solution();
    }
};

// The child of the kill test: a Review of the forms due on the day, each
// answered right; after each answer kept it prints "kept N"; it then waits
// to be killed.
int reviewUntilKilled(const QString& filePath, const QDate& day)
{
    LearnerDay learner(filePath, day);
    if (!ProgressFixture::openAndWait(learner.program->progress()) ||
        !learner.program->progress().isKeeping()) {
        std::fprintf(stderr, "the progress file does not open\n");
        return 2;
    }
    learner.mainMenu();
    learner.program->startReview(learner.program->progress().dueItemKeys());
    if (!learner.run() || !learner.run()->isActive()) {
        std::fprintf(stderr, "no Review run\n");
        return 3;
    }
    for (int n = 1; learner.run()->isActive(); ++n) {
        learner.answer(learner.rightAnswer());
        std::printf("kept %d\n", n);
        std::fflush(stdout);
        QTest::qWait(20);
    }
    for (;;)
        QTest::qWait(100);
}

} // namespace

class TstLearnerDays : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void overSeveralDays();
    void killedInTheMiddleOfAReview();
    void damagedFileStaysAsItWas();

private:
    // Day 1 through the drill window: ten nouns of 1a answered right, the
    // first three after a wrong answer; each answer in the file before the
    // next item shows. Returns the three missed and the seven others.
    void dayOne(QStringList& missed, QStringList& others);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TstLearnerDays::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("progress.sqlite"));
}

void TstLearnerDays::cleanup()
{
    destroyClosed();
    QCOMPARE(leftOpenWindows(), QStringList());
    m_dir.reset();
}

void TstLearnerDays::dayOne(QStringList& missed, QStringList& others)
{
    LearnerDay day(m_file, ProgressFixture::FirstDay);
    QVERIFY(ProgressFixture::openAndWait(day.program->progress()));
    QTest::mouseClick(findControl<QPushButton>(day.mainMenu(), "AniButton1"), Qt::LeftButton);
    QVERIFY(day.drill());
    QTest::mouseClick(findControl<QPushButton>(day.drill(), "Command1"), Qt::LeftButton);
    QVERIFY(day.run() && day.run()->isActive());

    // At each item shown, every answer given so far is in the file.
    int given = 0;
    QList<int> inFileAtShow;
    connect(day.run(), &DrillSession::itemShown, this,
            [&] { inFileAtShow.append(answersIn(m_file) - given); });
    QSet<QString> done;
    for (int guard = 0; done.size() < 10 && guard < 40; ++guard) {
        const QString key = drillItemKey(*day.run()->current());
        if (!done.contains(key) && missed.size() < 3) {
            missed.append(key);
            ++given;
            day.answer(day.wrongAnswer());
            QCOMPARE(answersIn(m_file), given); // the wrong one too, as its box shows
        } else if (!done.contains(key)) {
            others.append(key);
        }
        ++given;
        day.answer(day.rightAnswer());
        done.insert(key);
    }
    QCOMPARE(done.size(), 10);
    QCOMPARE(inFileAtShow, QList<int>(inFileAtShow.size(), 0));
    QCOMPARE(answersIn(m_file), given);
    QCOMPARE(answersIn(m_file, QStringLiteral("exercise = '1a' AND outcome = 'wrong'")), 3);
    // The run left half-way, by Exit: its answers stay.
    QTest::mouseClick(findControl<QPushButton>(day.drill(), "Command3"), Qt::LeftButton);
    destroyClosed();
    QCOMPARE(answersIn(m_file), given);
    QCOMPARE(day.program->progress().store()->dueCount(), 0);
}

void TstLearnerDays::overSeveralDays()
{
    QStringList missed;
    QStringList others;
    dayOne(missed, others);
    QCOMPARE(missed.size(), 3);
    QCOMPARE(others.size(), 7);

    // Day 2: 3 due, and Review asks exactly those, the most overdue first,
    // each as a noun of its person with the person picture.
    {
        LearnerDay day(m_file, ProgressFixture::FirstDay.addDays(1));
        QVERIFY(ProgressFixture::openAndWait(day.program->progress()));
        auto* review = findControl<QPushButton>(day.mainMenu(), "cmdReview");
        QCOMPARE(review->text(), QStringLiteral("&Review (3 due)"));
        QTest::mouseClick(review, Qt::LeftButton);
        destroyClosed();
        QVERIFY(!day.program->slot(WindowId::MainMenu).window());
        QVERIFY(day.drill() && day.drill()->isReview());
        QStringList asked;
        for (const DrillItem& item : day.run()->itemsLeft())
            asked.append(drillItemKey(item));
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()),
                 QSet<QString>(missed.begin(), missed.end()));
        for (int i = 0; i < 3; ++i) {
            const DrillItem item = *day.run()->current();
            QVERIFY(findControl<QLabel>(day.drill(), "Picture1")->isVisible());
            QCOMPARE(findControl<QLabel>(day.drill(), "Label2")->text(), item.instruction());
            day.answer(day.rightAnswer());
            QCOMPARE(day.rec.speaker.said.size(), i + 1); // spoken as in its exercise
        }
        QCOMPARE(answersIn(m_file, QStringLiteral("exercise = 'review'")), 3);
        // The completion: first tries, and the day of the next review.
        const QString completion = day.rec.dialogs.messages.last().text;
        QVERIFY2(completion.contains(QStringLiteral("Right at the first try: 3 of 3.")),
                 qPrintable(completion));
        QVERIFY2(completion.contains(day.program->progress().nextReviewText()),
                 qPrintable(completion));
        QVERIFY(completion.contains(QStringLiteral("Your next review is due on")));
        QCOMPARE(day.program->progress().store()->dueCount(), 0);
    }

    // Day 4: the seven others are due.
    LearnerDay day(m_file, ProgressFixture::FirstDay.addDays(3));
    QVERIFY(ProgressFixture::openAndWait(day.program->progress()));
    const QStringList due = day.program->progress().dueItemKeys();
    for (const QString& key : std::as_const(others))
        QVERIFY2(due.contains(key), qPrintable(key));
    QCOMPARE(findControl<QPushButton>(day.mainMenu(), "cmdReview")->text(),
             QStringLiteral("&Review (%1 due)").arg(due.size()));

    // Progress: the days, the kinds and the counts.
    QTest::mouseClick(findControl<QPushButton>(day.mainMenu(), "cmdProgress"), Qt::LeftButton);
    ProgressWindow* window = day.program->progressWindow();
    QVERIFY(window && window->isVisible());
    auto* days = findControl<QTableWidget>(window, "dayTable");
    const int dayOneAnswers = answersIn(m_file, QStringLiteral("exercise = '1a'"));
    QCOMPARE(days->item(0, 1)->text(), QStringLiteral("0"));            // day 4
    QCOMPARE(days->item(2, 1)->text(), QStringLiteral("3"));            // day 2
    QCOMPARE(days->item(3, 1)->text(), QString::number(dayOneAnswers)); // day 1
    auto* exercises = findControl<QTableWidget>(window, "exerciseTable");
    QCOMPARE(exercises->item(0, 2)->text(), QStringLiteral("10")); // 1a: ten seen
    const QList<ProgressStore::MistakeTally> kinds =
        day.program->progress().store()->recentMistakes();
    QVERIFY(!kinds.isEmpty());
    int counted = 0;
    for (const ProgressStore::MistakeTally& tally : kinds) {
        auto* label =
            window->findChild<QLabel*>(QStringLiteral("mistake_") + mistakeKindId(tally.kind));
        QVERIFY(label);
        QVERIFY2(label->text().endsWith(QStringLiteral(": %1").arg(tally.count)),
                 qPrintable(label->text()));
        counted += tally.count;
    }
    QVERIFY(counted >= 3);
    day.program->end();
}

void TstLearnerDays::killedInTheMiddleOfAReview()
{
    QStringList missed;
    QStringList others;
    dayOne(missed, others);
    const int before = answersIn(m_file);

    // Day 4: ten forms due; the program is killed after the fourth answer.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--review"), m_file,
                 ProgressFixture::FirstDay.addDays(3).toString(Qt::ISODate)});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    while (!output.contains("kept 4\n")) {
        QVERIFY2(child.waitForReadyRead(30000), child.readAllStandardError().constData());
        output += child.readAllStandardOutput();
    }
    child.kill(); // SIGKILL
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    output += child.readAllStandardOutput();
    int kept = 0;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("kept "))
            kept = std::max(kept, line.mid(5).toInt());

    // Every answer it said it had is there, and at most the one being
    // written besides; the file is sound and opens again.
    const int reviewed = answersIn(m_file, QStringLiteral("exercise = 'review'"));
    QVERIFY2(reviewed >= kept && reviewed <= kept + 1,
             qPrintable(QStringLiteral("%1 kept, %2 in the file").arg(kept).arg(reviewed)));
    QCOMPARE(answersIn(m_file, QStringLiteral("exercise <> 'review'")), before);
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    LearnerDay day(m_file, ProgressFixture::FirstDay.addDays(3));
    QVERIFY(ProgressFixture::openAndWait(day.program->progress()));
    QVERIFY(day.program->progress().isKeeping());
    QCOMPARE(day.program->progress().store()->dueCount(), 10 - reviewed);
}

void TstLearnerDays::damagedFileStaysAsItWas()
{
    QStringList missed;
    QStringList others;
    dayOne(missed, others);
    // The first page's tree, the file's own table of its tables, overwritten:
    // the file is damaged.
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 4096);
        file.seek(100);
        file.write(QByteArray(400, '\x5a'));
    }
    const QByteArray before = fileHash(m_file);
    LearnerDay day(m_file, ProgressFixture::FirstDay.addDays(1));
    QVERIFY(ProgressFixture::openAndWait(day.program->progress()));
    QVERIFY(!day.program->progress().isKeeping());
    QCOMPARE(day.rec.dialogs.messages.size(), 1);
    QVERIFY(day.rec.dialogs.messages.first().text.contains(QDir::toNativeSeparators(m_file)));
    // The program works on without keeping: a run of 1a answers as ever.
    QTest::mouseClick(findControl<QPushButton>(day.mainMenu(), "AniButton1"), Qt::LeftButton);
    QTest::mouseClick(findControl<QPushButton>(day.drill(), "Command1"), Qt::LeftButton);
    day.answer(day.rightAnswer());
    QCOMPARE(day.run()->done(), 1);
    QCOMPARE(day.rec.dialogs.messages.size(), 1);
    day.program->end();
    QCOMPARE(fileHash(m_file), before);
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--review") == 0)
        return reviewUntilKilled(QString::fromLocal8Bit(argv[2]),
                                 QDate::fromString(QString::fromLatin1(argv[3]), Qt::ISODate));
    TstLearnerDays test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_learner_days.moc"
