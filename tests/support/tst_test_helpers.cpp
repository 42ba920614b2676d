// The helpers' own tests: where a test asks a helper for what it cannot do,
// the helper fails that test with a message, rather than checking nothing or
// hanging, and the test goes on without it.
#include "core/drill/drill_run.h"
#include "core/drill/drill_state.h"
#include "support/exercise_fixture.h"
#include "support/scripted_random.h"

#include <QTest>

class TstTestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void letterWithoutKeyFailsAlone();
    void scriptThatRunsOutFails();
};

// An answer with a letter that no key types (a table that holds one, or a
// test that asks for one) fails its own test function with a message and
// types nothing; the checks after it still run.
void TstTestHelpers::letterWithoutKeyFailsAlone()
{
    ExerciseFixture d(WindowId::Drill, Exercise::Nouns1a);
    QVERIFY(d.open());
    d.click("Command1");
    const QString shown = d.answerBox()->text();
    QVERIFY(!shown.trimmed().isEmpty());
    QEXPECT_FAIL("", "no key types \u00f4", Continue);
    d.answer(shown.trimmed() + QStringLiteral("\u00f4m"));
    QCOMPARE(d.answerBox()->text(), shown);
    QCOMPARE(d.rec.bell.count, 0);
    QVERIFY(d.rec.dialogs.messages.isEmpty());
}

// A script that runs out repeats its last value; where that lands on an
// emptied entry the draw would never end. The test fails at once instead,
// and the draw ends on an entry still in the pool.
void TstTestHelpers::scriptThatRunsOutFails()
{
    DrillState state;
    ScriptedRandom random;
    DrillRun run{state, random};
    random.play({ScriptedRandom::forIndex(7, 0, 58)});
    QVERIFY(run.start(Exercise::Nouns1a));
    QCOMPARE(run.next(), QStringLiteral("gyomor"));
    QCOMPARE(run.check(QLatin1Char(' ') + state.solution).outcome, DrillRun::Check::RightFirstTry);
    QEXPECT_FAIL("", "the script has run out on an emptied entry", Continue);
    const std::optional<QString> word = run.next();
    QVERIFY(word);
    QVERIFY(*word != QStringLiteral("gyomor"));
}

QTEST_MAIN(TstTestHelpers)
#include "tst_test_helpers.moc"
