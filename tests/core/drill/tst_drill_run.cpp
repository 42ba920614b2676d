#include "core/drill/drill_run.h"
#include "core/drill/drill_state.h"
#include "support/scripted_random.h"

#include <QSet>
#include <QTest>

namespace {

// A run on its own state, with draws that step through the table, so that
// every draw loop ends on an entry still in the pool.
struct Run
{
    Run() { random.stepThrough(DrillState::NounCount); }

    // Answers the item on display with its solution.
    DrillRun::Check answerRight() { return run.check(QLatin1Char(' ') + state.solution); }

    DrillState state;
    ScriptedRandom random;
    DrillRun run{state, random};
};

} // namespace

class TstDrillRun : public QObject
{
    Q_OBJECT

private slots:
    void wholeRun_data();
    void wholeRun();
    void missComesBackWithAStar();
    void plusExtendsThePool();
    void restartAfterCompletion();
    void exhaustedDrawRange();
    void noRunNoCheck();
};

void TstDrillRun::wholeRun_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("items");
    QTest::addRow("1a, my, standard pool") << Exercise::Nouns1a << false << 59;
    QTest::addRow("1b, your, standard pool") << Exercise::Nouns1b << false << 59;
    QTest::addRow("1c, his or her, standard pool") << Exercise::Nouns1c << false << 59;
    QTest::addRow("1a-c, a person each item, standard pool") << Exercise::Nouns1aToC << false << 59;
    QTest::addRow("2, infinitives, standard pool") << Exercise::Verbs2 << false << 18;
    QTest::addRow("1b with Plus, extended pool") << Exercise::Nouns1b << true << 155;
    QTest::addRow("2 with Plus, extended pool") << Exercise::Verbs2 << true << 74;
}

// Every item of the pool comes once, each right answer at the first try goes
// into the record, and only the last one completes the run.
void TstDrillRun::wholeRun()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, plus);
    QFETCH(int, items);

    Run r;
    r.run.reset();
    if (plus)
        r.run.extend();
    QVERIFY(r.run.start(exercise));
    QVERIFY(r.run.isActive());
    QCOMPARE(r.state.total, items);

    QSet<int> drawn;
    QString record;
    for (int i = 0; i < items; ++i) {
        const std::optional<QString> word = r.run.next();
        QVERIFY2(word && !word->isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(!drawn.contains(r.state.idx), "an item answered right came again");
        QVERIFY(r.state.idx < items);
        drawn.insert(r.state.idx);
        if (exercise == Exercise::Nouns1a)
            QCOMPARE(r.state.person, 1);
        else if (exercise == Exercise::Nouns1b)
            QCOMPARE(r.state.person, 2);
        else if (exercise == Exercise::Nouns1c)
            QCOMPARE(r.state.person, 3);
        else if (exercise == Exercise::Nouns1aToC)
            QCOMPARE(r.state.picturePerson, r.state.person);

        const DrillRun::Check check = r.answerRight();
        QCOMPARE(check.outcome, DrillRun::Check::RightFirstTry);
        QCOMPARE(check.recordText, r.state.solution + QStringLiteral("; "));
        QCOMPARE(check.completed, i == items - 1);
        record += check.recordText;
    }
    QCOMPARE(drawn.size(), items);
    QVERIFY(!r.run.isActive());
    QCOMPARE(r.state.done, 0);
    QCOMPARE(r.state.total, 0);
    QVERIFY(!r.run.next());
    QCOMPARE(record.count(QStringLiteral("; ")), items);
}

// A wrong answer leaves the item in the pool; its right answer is recorded
// with a * and does not count, and the item is drawn again later.
void TstDrillRun::missComesBackWithAStar()
{
    Run r;
    r.random.play({ScriptedRandom::forIndex(7, 0, 58), ScriptedRandom::forIndex(8, 0, 58),
                   ScriptedRandom::forIndex(7, 0, 58)});
    QVERIFY(r.run.start(Exercise::Nouns1b));
    QCOMPARE(r.run.next(), QStringLiteral("gyomor"));

    DrillRun::Check check = r.run.check(QStringLiteral(" gyomorod?"));
    QCOMPARE(check.outcome, DrillRun::Check::Wrong);
    QVERIFY(check.recordText.isEmpty());
    QVERIFY(r.state.missed);

    check = r.answerRight();
    QCOMPARE(check.outcome, DrillRun::Check::RightAfterMiss);
    QCOMPARE(check.recordText, QStringLiteral("gyomrod*; "));
    QVERIFY(!check.completed);
    QVERIFY(!r.state.missed);
    QCOMPARE(r.state.done, 0);
    QCOMPARE(r.state.nouns[7], QStringLiteral("gyomor"));

    QCOMPARE(r.run.next(), QStringLiteral("kulcs"));
    QCOMPARE(r.answerRight().outcome, DrillRun::Check::RightFirstTry);
    QCOMPARE(r.run.next(), QStringLiteral("gyomor"));
    check = r.answerRight();
    QCOMPARE(check.outcome, DrillRun::Check::RightFirstTry);
    QCOMPARE(check.recordText, QStringLiteral("gyomrod; "));
    QCOMPARE(r.state.done, 2);
    QVERIFY(r.state.nouns[7].isEmpty());
}

// Plus draws from the whole table; a reset goes back to the standard pool.
void TstDrillRun::plusExtendsThePool()
{
    Run r;
    r.random.play({ScriptedRandom::forIndex(150, 0, 154)});
    r.run.extend();
    QVERIFY(r.run.start(Exercise::Nouns1b));
    QCOMPARE(r.state.total, 155);
    QVERIFY(r.run.next());
    QCOMPARE(r.state.idx, 150);

    r.run.reset();
    QVERIFY(!r.run.isActive());
    QVERIFY(!r.state.plusMode);
    QVERIFY(r.run.start(Exercise::Nouns1b));
    QCOMPARE(r.state.total, 59);
}

// Start after a completed run fills the table afresh and counts from zero.
void TstDrillRun::restartAfterCompletion()
{
    Run r;
    QVERIFY(r.run.start(Exercise::Verbs2));
    bool completed = false;
    while (!completed) {
        QVERIFY(r.run.next());
        completed = r.answerRight().completed;
    }
    for (int i = 0; i < 18; ++i)
        QVERIFY(r.state.verbs[std::size_t(i)].isEmpty());

    QVERIFY(r.run.start(Exercise::Verbs2));
    QVERIFY(r.run.isActive());
    QCOMPARE(r.state.done, 0);
    QCOMPARE(r.state.total, 18);
    for (int i = 0; i < 18; ++i)
        QVERIFY(!r.state.verbs[std::size_t(i)].isEmpty());
    QVERIFY(r.run.next());
}

// A pool without an entry left gives no item, and never loops on the draw.
void TstDrillRun::exhaustedDrawRange()
{
    Run r;
    QVERIFY(r.run.start(Exercise::Nouns1a));
    for (int i = 0; i < 59; ++i)
        r.state.nouns[std::size_t(i)].clear();
    const int draws = r.random.draws;
    QVERIFY(!r.run.next());
    QCOMPARE(r.random.draws, draws);
    QVERIFY(r.run.isActive());
}

// Before Start, and for a number that is no drill, nothing is checked.
void TstDrillRun::noRunNoCheck()
{
    Run r;
    QCOMPARE(r.run.check(QStringLiteral("ablakom")).outcome, DrillRun::Check::NotChecked);
    QVERIFY(!r.run.next());
    QVERIFY(!r.run.start(Exercise::None));
    QVERIFY(!r.run.start(Exercise::Story4));
    QVERIFY(!r.run.isActive());
    QVERIFY(!r.state.missed);
}

QTEST_GUILESS_MAIN(TstDrillRun)
#include "tst_drill_run.moc"
