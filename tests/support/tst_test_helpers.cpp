// The helpers' own tests: where a test asks a helper for what it cannot do,
// the helper fails that test with a message, rather than checking nothing or
// hanging, and the test goes on without it.
#include "support/exercise_fixture.h"

#include <QTest>

class TstTestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void letterWithoutKeyFailsAlone();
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

QTEST_MAIN(TstTestHelpers)
#include "tst_test_helpers.moc"
