// The whole program under random use: buttons, menu items, typing, pastes,
// closed and deleted windows, timers, and the right answers now and then,
// with the message boxes answering at once and with the real modal boxes,
// under which the actions go on. With the boxes answering at once it makes
// one run for each of the seeds that CMake gives (FAST_SEEDS), each a row of
// its own, so that CTest can run them side by side. ZIMBO_MONKEY_SEED and
// ZIMBO_MONKEY_ACTIONS make one run of that seed instead, or make it longer
// (scripts/monkey); ZIMBO_MONKEY_TRACE prints every action as it begins.

#include "monkey.h"
#include "support/test_files.h"
#include "ui/common/form_style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

namespace {

// The runs of make test, one a seed; a seed in the environment instead.
QList<std::uint64_t> seeds()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("ZIMBO_MONKEY_SEED").toULongLong(&ok);
    if (ok)
        return {seed};
    return {FAST_SEEDS};
}

int actionsFromEnvironment(int standard)
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("ZIMBO_MONKEY_ACTIONS", &ok);
    return ok && actions > 0 ? actions : standard;
}

QString summary(const MonkeyReport& report, qint64 milliseconds)
{
    QStringList runs;
    for (auto it = report.completedRuns.cbegin(); it != report.completedRuns.cend(); ++it)
        runs.append(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
    QStringList mistakes;
    for (auto it = report.explainedMistakes.cbegin(); it != report.explainedMistakes.cend(); ++it)
        mistakes.append(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
    return QStringLiteral("%1 actions in %2 s, %3 with a box open (at most %4 boxes at once), "
                          "program started %5 times; completed runs: %6")
               .arg(report.actions)
               .arg(double(milliseconds) / 1000.0, 0, 'f', 1)
               .arg(report.actionsUnderBox)
               .arg(report.deepestBoxes)
               .arg(report.programRuns)
               .arg(runs.join(QStringLiteral(", "))) +
           QStringLiteral("; wrong answers explained: %1").arg(mistakes.join(QStringLiteral(", ")));
}

} // namespace

class TstMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesAnswerAtOnce_data();
    void boxesAnswerAtOnce();
    void realBoxes();

private:
    MonkeyReport runMonkey(std::uint64_t seed, bool realBoxes, int actions);
};

void TstMonkey::initTestCase()
{
    QApplication::setStyle(new FormStyle);
}

MonkeyReport TstMonkey::runMonkey(std::uint64_t seed, bool realBoxes, int actions)
{
    MonkeyOptions options;
    options.seed = seed;
    options.actions = actionsFromEnvironment(actions);
    options.realBoxes = realBoxes;
    QElapsedTimer clock;
    clock.start();
    Monkey monkey(options);
    const MonkeyReport report = monkey.run();
    std::fprintf(stderr, "monkey: %s\n", qPrintable(summary(report, clock.elapsed())));
    return report;
}

namespace {

// A run of the length of make test, or longer, completes runs of every
// exercise: the streaks of right answers work on each in turn. The seed makes
// it exact, and a drill that judges every answer wrong, or a story that never
// moves on, fails here if nowhere else.
void verifyProgress(const MonkeyReport& report, int standardActions)
{
    if (report.actions < standardActions)
        return;
    const QStringList never = exercisesNeverCompleted(report);
    QVERIFY2(never.isEmpty(),
             qPrintable(QStringLiteral("no run completed in exercise ") + never.join(u' ')));
}

} // namespace

void TstMonkey::boxesAnswerAtOnce_data()
{
    QTest::addColumn<quint64>("seed");
    for (const std::uint64_t seed : seeds())
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed);
}

void TstMonkey::boxesAnswerAtOnce()
{
    QFETCH(quint64, seed);
    const MonkeyReport report = runMonkey(seed, false, FAST_ACTIONS);
    QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
    verifyProgress(report, FAST_ACTIONS);
    // Every kind of mistake the run makes has been typed and explained.
    const QStringList kinds = {"a capital",
                               "another person's form",
                               "an accent mark",
                               "the linking vowel",
                               "-ja/-a",
                               "the final vowel",
                               "the stem of its own",
                               "-ik kept",
                               "the vowel before -ni",
                               "a conjugated form"};
    for (const QString& kind : kinds)
        QVERIFY2(report.explainedMistakes.value(kind) > 0, qPrintable(kind));
}

void TstMonkey::realBoxes()
{
    const MonkeyReport report = runMonkey(seeds().constFirst(), true, REAL_BOX_ACTIONS);
    QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
    verifyProgress(report, REAL_BOX_ACTIONS);
    QVERIFY2(report.actionsUnderBox >= qMin(2000, report.actions / 5),
             qPrintable(QString::number(report.actionsUnderBox)));
}

// Three monkeys run side by side, each unticking and ticking "Keep my
// progress": each keeps its settings to itself.
Q_CONSTRUCTOR_FUNCTION(keepTestFilesApart)

QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
