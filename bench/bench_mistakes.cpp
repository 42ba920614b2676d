#include "core/drill/word_tables.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/noun_mistakes.h"

#include <QElapsedTimer>
#include <QTest>

// The time the classifier takes for one wrong answer, which the wrong-answer
// box waits for: the items with the most forms to try, and answers that fit
// no kind (every form tried). It must stay well under a millisecond.
class BenchMistakes : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
    void slowestOfAll();
};

void BenchMistakes::classify_data()
{
    QTest::addColumn<int>("index");  // of the noun or the verb table
    QTest::addColumn<int>("person"); // 0 for a verb
    QTest::addColumn<QString>("answer");
    QTest::addRow("fotel, two kinds and a second form") << 15 << 1 << "Fotelad";
    QTest::addRow("gyomor, its own stem") << 7 << 1 << "gyomorom";
    QTest::addRow("híd, 3rd person, fits no kind") << 29 << 3 << "hidxyz";
    QTest::addRow("tetszik, two kinds") << 46 << 0 << "tetszikni";
    QTest::addRow("dohányzik, fits no kind") << 7 << 0 << "dohanyzxni";
    QTest::addRow("anya, a stem of its own written long") << 151 << 3 << "ANYÁJA";
    QTest::addRow("eszik, another verb's infinitive") << 11 << 0 << "inni";
    QTest::addRow("megy, a real form") << 5 << 0 << "mész";
    QTest::addRow("ablak, one letter too many") << 0 << 1 << "ablakkom";
}

void BenchMistakes::classify()
{
    QFETCH(int, index);
    QFETCH(int, person);
    QFETCH(QString, answer);
    Mistakes found;
    if (person > 0) {
        QBENCHMARK
        {
            found = nounMistakes(index, person, answer);
        }
    } else {
        QBENCHMARK
        {
            found = infinitiveMistakes(verbAt(index), infinitiveAt(index), answer);
        }
    }
    Q_UNUSED(found);
}

// Every noun in every person, and every verb, with an answer that fits no
// kind: the slowest single classification.
void BenchMistakes::slowestOfAll()
{
    qint64 slowest = 0;
    QString which;
    QElapsedTimer clock;
    for (int idx = 0; idx < 155; ++idx) {
        for (int person = 1; person <= 3; ++person) {
            clock.start();
            const Mistakes found = nounMistakes(idx, person, QStringLiteral("xyzzyx"));
            const qint64 took = clock.nsecsElapsed();
            QVERIFY(found.isEmpty());
            if (took > slowest) {
                slowest = took;
                which = QStringLiteral("noun %1, person %2").arg(idx).arg(person);
            }
        }
    }
    for (int idx = 0; idx < 74; ++idx) {
        clock.start();
        const Mistakes found =
            infinitiveMistakes(verbAt(idx), infinitiveAt(idx), QStringLiteral("xyzzyx"));
        const qint64 took = clock.nsecsElapsed();
        QVERIFY(found.isEmpty());
        if (took > slowest) {
            slowest = took;
            which = QStringLiteral("verb %1").arg(idx);
        }
    }
    qInfo("slowest classification: %.3f ms (%s)", double(slowest) / 1e6, qPrintable(which));
}

QTEST_GUILESS_MAIN(BenchMistakes)
#include "bench_mistakes.moc"
