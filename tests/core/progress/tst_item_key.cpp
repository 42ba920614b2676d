/*
 * Checks the conversion between items and their text keys in both directions, the key lists made
 * from the word tables, and the choosing of forms for Review. Tests with rows come in pairs: the
 * slot ending in _data fills a table, and Qt Test runs the slot of the same name once for each
 * row. The last two tests feed small hand-made lists to dueOn and drillFormsOf and compare only
 * the keys that come back, in order. The tests share no state, so they can run in any order.
 */
#include "core/drill/word_tables.h"
#include "core/progress/item_key.h"
#include "core/progress/review_queue.h"

#include <QSet>
#include <QTest>

// The items named by their content, and the order in which Review asks
// the forms due.
class TstItemKey : public QObject
{
    Q_OBJECT

private slots:
    void keysNameTheContent_data();
    void keysNameTheContent();
    void everyTableItemHasAKey();
    void unknownKeys_data();
    void unknownKeys();
    void formsOfEachExercise_data();
    void formsOfEachExercise();

    void dueFormsMostOverdueFirst();
    void formsToPractiseAKindOfMistake();
};

// Lets an ItemRef travel in a QVariant, which the test table's columns are built on.
Q_DECLARE_METATYPE(ItemRef)

void TstItemKey::keysNameTheContent_data()
{
    QTest::addColumn<ItemRef>("item");
    QTest::addColumn<QString>("key");

    // The last field is the sentence number, which only stories use; nouns and verbs give 0, and
    // it does not show in their key.
    QTest::addRow("noun, 1st person")
        << ItemRef{ItemKind::Noun, QStringLiteral("ablak"), Person::First, 0} << "noun:ablak:1";
    QTest::addRow("noun with accents, 3rd person")
        << ItemRef{ItemKind::Noun, QStringLiteral("foglalkozás"), Person::Third, 0}
        << "noun:foglalkozás:3";
    QTest::addRow("verb") << ItemRef{ItemKind::Verb, QStringLiteral("tanul"), Person::First, 0}
                          << "verb:tanul";
    QTest::addRow("story, 3rd person, first sentence")
        << ItemRef{ItemKind::Story, QString(), Person::Third, 1} << "story:3:1";
    QTest::addRow("story, 1st person, last sentence")
        << ItemRef{ItemKind::Story, QString(), Person::First, 12} << "story:1:12";
}

void TstItemKey::keysNameTheContent()
{
    QFETCH(ItemRef, item);
    QFETCH(QString, key);

    QCOMPARE(itemKey(item), key);
    const auto parsed = parseItemKey(key);
    // A failed QVERIFY leaves the function, so the optional is not dereferenced empty below.
    QVERIFY(parsed);
    QCOMPARE(itemKey(*parsed), key);
    QVERIFY(*parsed == item);
}

// Each row of the noun and verb tables has its key, found back at the first
// row of its word; a noun the table lists twice is one item.
void TstItemKey::everyTableItemHasAKey()
{
    QSet<QString> nounKeys;
    for (int index = 0; index < NounTableSize; ++index) {
        const QString& noun = lessonNouns()[std::size_t(index)].word;
        for (const Person person : AllPersons) {
            const auto item = parseItemKey(nounItemKey(noun, person));
            QVERIFY2(item, qPrintable(noun));
            QCOMPARE(item->word, noun);
            nounKeys.insert(nounItemKey(noun, person));
        }
        const auto first = nounTableIndex(noun);
        QVERIFY(first);
        QCOMPARE(lessonNouns()[std::size_t(*first)].word, noun);
        // For the second row of a repeated noun the index found is the smaller one, for other rows
        // it is the row itself.
        QVERIFY(*first <= index);
    }
    // cím, üveg and utca stand twice: 152 nouns, 456 forms.
    QCOMPARE(nounKeys.size(), 456);
    // Rows count from 0, so this is the 58th; moving nouns about in the table changes the number.
    QCOMPARE(*nounTableIndex(QStringLiteral("utca")), 57);

    QSet<QString> verbKeys;
    for (int index = 0; index < VerbTableSize; ++index) {
        QVERIFY(parseItemKey(verbItemKey(verbAt(index))));
        verbKeys.insert(verbItemKey(verbAt(index)));
    }
    // olvas stands twice.
    QCOMPARE(verbKeys.size(), 73);
    const QStringList drillKeys = drillItemKeys();
    QCOMPARE(drillKeys.size(), 456 + 73);
    // List and set both count 529, so no key stands twice in the list.
    QCOMPARE(QSet<QString>(drillKeys.begin(), drillKeys.end()).size(), 456 + 73);
}

// Well-formed keys are refused too when their content does not exist: a person, a sentence or a
// word outside the tables.
void TstItemKey::unknownKeys_data()
{
    QTest::addColumn<QString>("key");

    QTest::addRow("empty") << "";
    QTest::addRow("noun of no table") << "noun:kutya:1";
    QTest::addRow("noun without person") << "noun:ablak";
    QTest::addRow("noun, 4th person") << "noun:ablak:4";
    QTest::addRow("noun, person not a number") << "noun:ablak:x";
    QTest::addRow("verb of no table") << "verb:repül";
    QTest::addRow("infinitive for the verb") << "verb:tanulni";
    QTest::addRow("story, 2nd person") << "story:2:1";
    QTest::addRow("story, sentence 0") << "story:3:0";
    QTest::addRow("story, sentence 13") << "story:3:13";
    QTest::addRow("unknown kind") << "word:ablak";
}

void TstItemKey::unknownKeys()
{
    QFETCH(QString, key);
    QVERIFY(!parseItemKey(key));
}

void TstItemKey::formsOfEachExercise_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");

    QTest::addRow("1a") << Exercise::Nouns1a << 152 << "noun:ablak:1";
    QTest::addRow("1b") << Exercise::Nouns1b << 152 << "noun:ablak:2";
    QTest::addRow("1c") << Exercise::Nouns1c << 152 << "noun:ablak:3";
    QTest::addRow("1a-c") << Exercise::Nouns1aToC << 456 << "noun:ablak:1";
    // The first verb is read from the table, so a new order of verbs does not break this row.
    QTest::addRow("2") << Exercise::Verbs2 << 73 << verbItemKey(verbAt(0));
    // Two persons with 12 sentences each make 24, the 3rd person leading.
    QTest::addRow("4") << Exercise::Story4 << 24 << "story:3:1";
    QTest::addRow("none") << Exercise::None << 0 << "";
}

void TstItemKey::formsOfEachExercise()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, count);
    QFETCH(QString, first);

    const QStringList keys = exerciseItemKeys(exercise);
    QCOMPARE(keys.size(), count);
    // value(0) gives a default string for an empty list, where keys[0] would be out of range; the
    // row for Exercise::None relies on it.
    QCOMPARE(keys.value(0), first);
    for (const QString& key : keys)
        QVERIFY2(parseItemKey(key), qPrintable(key));
}

namespace {

// The braces fill ItemSchedule by position, so the order here must follow its fields. Only key,
// due day and stability are the caller's to choose.
ItemSchedule scheduleOf(const QString& key, const QDate& due, double stability)
{
    return {key, stability, 5.0, due, due.addDays(-3), 1, 0};
}

QStringList keysOf(const QList<DueItem>& items)
{
    QStringList keys;
    for (const DueItem& item : items)
        keys.append(item.itemKey);
    return keys;
}

} // namespace

// Only forms due by the day, the longest overdue first, among the equally
// overdue the less stable first; unknown items left out; at most the limit.
void TstItemKey::dueFormsMostOverdueFirst()
{
    // A fixed day keeps the result independent of the clock.
    const QDate today(2027, 3, 10);
    const QList<ItemSchedule> schedules = {
        scheduleOf(QStringLiteral("noun:ablak:1"), today, 3.0),
        scheduleOf(QStringLiteral("noun:arc:2"), today.addDays(-5), 9.0),
        scheduleOf(QStringLiteral("noun:asztal:3"), today.addDays(1), 1.0),
        scheduleOf(QStringLiteral("verb:tanul"), today.addDays(-5), 2.0),
        scheduleOf(QStringLiteral("noun:kutya:1"), today.addDays(-9), 2.0),
        scheduleOf(QStringLiteral("noun:baj:1"), today.addDays(-1), 2.0),
    };
    const QList<DueItem> due = dueOn(schedules, today);
    // tanul and arc are both 5 days overdue, and stability 2.0 goes before 9.0. asztal is due only
    // tomorrow, and kutya, though 9 days overdue, is in no table.
    QCOMPARE(keysOf(due), QStringList({"verb:tanul", "noun:arc:2", "noun:baj:1", "noun:ablak:1"}));
    QCOMPARE(due[0].daysOverdue, 5);
    QCOMPARE(due[3].daysOverdue, 0);
    QCOMPARE(due[1].item.person, Person::Second);
    // The limit cuts the sorted list: the first two schedules as given would be ablak and arc.
    QCOMPARE(keysOf(dueOn(schedules, today, 2)), QStringList({"verb:tanul", "noun:arc:2"}));

    QList<ItemSchedule> many;
    for (const QString& key : drillItemKeys())
        many.append(scheduleOf(key, today, 1.0));
    // All 529 drill forms are due here, so without a limit argument the default one decides the
    // size.
    QCOMPARE(dueOn(many, today).size(), MaxReviewItems);
}

// The forms where a kind of mistake was made become a Review run: drill
// forms only, each once, in the order given.
void TstItemKey::formsToPractiseAKindOfMistake()
{
    const QStringList keys = {"noun:arc:2", "story:3:4",    "verb:tanul",
                              "noun:arc:2", "noun:kutya:1", "noun:ablak:1"};
    QCOMPARE(keysOf(drillFormsOf(keys)), QStringList({"noun:arc:2", "verb:tanul", "noun:ablak:1"}));
    // The limit counts forms kept, not keys read: the story between arc and tanul takes no place.
    QCOMPARE(keysOf(drillFormsOf(keys, 2)), QStringList({"noun:arc:2", "verb:tanul"}));
    QVERIFY(drillFormsOf({QStringLiteral("story:1:1")}).isEmpty());
}

QTEST_GUILESS_MAIN(TstItemKey)
#include "tst_item_key.moc"
