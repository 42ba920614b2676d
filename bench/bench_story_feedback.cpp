#include "core/feedback/story_feedback.h"
#include "core/rewrite/story.h"

#include <QTest>

// The time it takes to say what kind of mistake a wrong rewritten phrase is,
// which the wrong-answer box waits for: one answer of each kind at the
// longest sentence of the first-person story, and the longest answer that is
// still classified.
class BenchStoryFeedback : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
};

void BenchStoryFeedback::classify_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("explained");
    // The expected answer: "Pontosan akarok az irodába érkezni".
    QTest::addRow("akar missing") << "Pontosan az irodába érkezni" << true;
    QTest::addRow("akar in another person") << "Pontosan akar az irodába érkezni" << true;
    QTest::addRow("not in the infinitive") << "Pontosan akarok az irodába érkezem" << true;
    QTest::addRow("another order") << "Pontosan érkezni akarok az irodába" << true;
    QTest::addRow("another form of akar") << "Pontosan akarnék az irodába érkezni" << true;
    QTest::addRow("a word missing") << "Pontosan akarok érkezni" << true;
    QTest::addRow("a word too many") << "Pontosan akarok ma az irodába érkezni" << true;
    QTest::addRow("full stop") << "Pontosan akarok az irodába érkezni." << true;
    QTest::addRow("capital") << "Pontosan akarok az Irodába érkezni" << true;
    QTest::addRow("vowel length") << "Pontosan akarok az irodaba érkezni" << true;
    QTest::addRow("a word of the phrase changed") << "Pontosan akarok az irodban érkezni" << true;
    // The words too many would be the answer itself: nothing is said.
    QTest::addRow("no kind") << "Pontosan akarok az irodába érkezni Pontosan akarok az irodába "
                                "érkezni"
                             << false;
    // Just under the length past which a paste is not classified: 58
    // words of two letters.
    QTest::addRow("longest classified") << QString("ab ").repeated(58) << true;
}

void BenchStoryFeedback::classify()
{
    QFETCH(QString, typed);
    QFETCH(bool, explained);
    const StorySentence& sentence = story()[1];
    Mistakes mistakes;
    QBENCHMARK
    {
        mistakes = classifyStoryAnswer(sentence, StoryPerson::First, typed);
    }
    QCOMPARE(!mistakes.isEmpty(), explained);
}

QTEST_GUILESS_MAIN(BenchStoryFeedback)
#include "bench_story_feedback.moc"
