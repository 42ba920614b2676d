// What the progress file keeps of the drill's and the story's judged
// answers, and the drill items a Review run of keys asks.

#include "core/drill/word_tables.h"
#include "core/progress/item_key.h"
#include "core/progress/session_records.h"
#include "core/rewrite/rewrite_state.h"

#include <QTest>

// Lets a StoryItem travel in a QVariant, which addColumn and QFETCH need to carry it from the data
// rows into storyAnswers().
Q_DECLARE_METATYPE(StoryItem)

class TstSessionRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once for each row
    // added there.
    void drillAnswers_data();
    void drillAnswers();
    void storyAnswers_data();
    void storyAnswers();
    void reviewItemsOfEveryForm();
    void reviewLeavesOutWhatItCannotAsk();
};

// The person in a noun's key comes from the item, not the exercise: ablak with Person::Second
// gives "noun:ablak:2" under both 1b and 1a-c. The exercise decides only the id and the review
// flag.
void TstSessionRecords::drillAnswers_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<DrillItem>("item");
    QTest::addColumn<DrillSession::Outcome>("outcome");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Outcome>("kept");
    QTest::addColumn<QString>("exerciseId");
    // Both words must stand in the word tables, as the index found is dereferenced at once.
    const DrillItem ablak =
        DrillItem::noun(*nounTableIndex(QStringLiteral("ablak")), Person::Second);
    const DrillItem tanul = DrillItem::verb(*verbTableIndex(QStringLiteral("tanul")));
    QTest::addRow("1b, first try")
        << Exercise::Nouns1b << ablak << DrillSession::Outcome::RightFirstTry << "noun:ablak:2"
        << Outcome::RightFirstTry << "1b";
    QTest::addRow("1a-c, after a miss")
        << Exercise::Nouns1aToC << ablak << DrillSession::Outcome::RightAfterMiss << "noun:ablak:2"
        << Outcome::RightAfterMistakes << "1a-c";
    QTest::addRow("2, wrong") << Exercise::Verbs2 << tanul << DrillSession::Outcome::Wrong
                              << "verb:tanul" << Outcome::Wrong << "2";
    // Exercise::None marks an answer given in Review, so its id is "review" instead of an exercise
    // number.
    QTest::addRow("review, solution")
        << Exercise::None << tanul << DrillSession::Outcome::SolutionShown << "verb:tanul"
        << Outcome::SolutionShown << "review";
}

void TstSessionRecords::drillAnswers()
{
    QFETCH(Exercise, exercise);
    QFETCH(DrillItem, item);
    QFETCH(DrillSession::Outcome, outcome);
    QFETCH(QString, key);
    QFETCH(Outcome, kept);
    QFETCH(QString, exerciseId);
    const AnswerRecord record = drillAnswerRecord(exercise, item, QStringLiteral("typed"), outcome,
                                                  {MistakeKind::LinkingVowel});
    QCOMPARE(record.itemKey, key);
    QCOMPARE(record.outcome, kept);
    // The leading :: reaches the function, which the local QString fetched under the same name
    // hides here.
    QCOMPARE(::exerciseId(record), exerciseId);
    QCOMPARE(record.review, exercise == Exercise::None);
    QCOMPARE(record.typed, QStringLiteral("typed"));
    // The kinds of mistake pass through whatever the outcome is, even in the row that is right at
    // the first try.
    QCOMPARE(record.mistakes, QList<MistakeKind>{MistakeKind::LinkingVowel});
}

// A story key is "story:", the person, then the sentence counted from 1, while StoryItem counts
// from 0: sentence 11 in the first person gives "story:1:12".
void TstSessionRecords::storyAnswers_data()
{
    QTest::addColumn<StoryItem>("item");
    QTest::addColumn<StorySession::Outcome>("outcome");
    QTest::addColumn<bool>("missedBefore");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Outcome>("kept");
    QTest::addRow("first sentence, third person, right")
        << StoryItem{0, StoryPerson::Third} << StorySession::Outcome::Right << false << "story:3:1"
        << Outcome::RightFirstTry;
    // AlsoGood counts as right, and the earlier miss then turns it into RightAfterMistakes rather
    // than RightFirstTry.
    QTest::addRow("last sentence, first person, another good order after a miss")
        << StoryItem{11, StoryPerson::First} << StorySession::Outcome::AlsoGood << true
        << "story:1:12" << Outcome::RightAfterMistakes;
    // An earlier miss changes only right answers; a wrong one stays Wrong.
    QTest::addRow("wrong") << StoryItem{4, StoryPerson::Third} << StorySession::Outcome::Wrong
                           << true << "story:3:5" << Outcome::Wrong;
    QTest::addRow("the solution shown")
        << StoryItem{2, StoryPerson::First} << StorySession::Outcome::SolutionShown << false
        << "story:1:3" << Outcome::SolutionShown;
}

void TstSessionRecords::storyAnswers()
{
    QFETCH(StoryItem, item);
    QFETCH(StorySession::Outcome, outcome);
    QFETCH(bool, missedBefore);
    QFETCH(QString, key);
    QFETCH(Outcome, kept);
    const AnswerRecord record =
        storyAnswerRecord(item, QStringLiteral("typed"), outcome, missedBefore, {});
    QCOMPARE(record.itemKey, key);
    QVERIFY(parseItemKey(record.itemKey));
    QCOMPARE(record.outcome, kept);
    // No exercise is passed in: the story's records get the id "4" by themselves.
    QCOMPARE(exerciseId(record), QStringLiteral("4"));
}

// Every scheduled form comes back from its key as the item of its key, a
// noun with its person picture and the person of its key.
void TstSessionRecords::reviewItemsOfEveryForm()
{
    const QStringList keys = drillItemKeys();
    const QList<DrillItem> items = reviewItems(keys);
    // A failed QCOMPARE leaves the function, so the loop can index both lists by the same i.
    QCOMPARE(items.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(drillItemKey(items.at(i)), keys.at(i));
        QCOMPARE(items.at(i).showsPersonPicture, items.at(i).kind == DrillItem::Kind::Noun);
        QVERIFY(!items.at(i).drawsPerson);
    }
}

// Five keys go in and two items come out, in the order of their keys. The story key is well formed
// but no drill item, "nosuchword" has the shape of a noun key but gives no item, and "garbage" is
// no key at all; none of them stops the rest.
void TstSessionRecords::reviewLeavesOutWhatItCannotAsk()
{
    const QList<DrillItem> items =
        reviewItems({QStringLiteral("story:3:1"), QStringLiteral("noun:ablak:3"),
                     QStringLiteral("noun:nosuchword:1"), QStringLiteral("verb:tanul"),
                     QStringLiteral("garbage")});
    QCOMPARE(items.size(), 2);
    QCOMPARE(drillItemKey(items.at(0)), QStringLiteral("noun:ablak:3"));
    QCOMPARE(items.at(0).person, Person::Third);
    QCOMPARE(drillItemKey(items.at(1)), QStringLiteral("verb:tanul"));
}

// The moc output has to be included in this source file because the Q_OBJECT class is declared
// here and not in a header.
QTEST_MAIN(TstSessionRecords)
#include "tst_session_records.moc"
