#include "core/drill/drill_state.h"
#include "core/drill/noun_forms.h"
#include "core/drill/word_tables.h"
#include "support/scripted_random.h"
#include "support/word_fixture.h"

#include <QTest>
#include <algorithm>

// The word tables and the possessive forms, checked against the tables
// written out in word_fixture.cpp, and driven the way the drill runs a noun
// item: fill the table, set idx and person, findStem, chooseSuffix.
class TstWordTables : public QObject
{
    Q_OBJECT

private slots:
    void nounForms_data();
    void nounForms();
    void nounTableRefill();

    void verbTables_data();
    void verbTables();
    void verbTablesRefill();

    void szemDraws_data();
    void szemDraws();
};

namespace {

const char* const PersonNames[3] = {"1st person", "2nd person", "3rd person"};

// A noun's row name; the three nouns that stand twice carry their index.
QString rowName(const NounRow& row, const QList<NounRow>& table)
{
    const bool twice = std::count_if(table.begin(), table.end(), [&row](const NounRow& other) {
                           return other.noun == row.noun;
                       }) > 1;
    return twice ? QStringLiteral("%1 (%2)").arg(row.noun).arg(row.index) : row.noun;
}

} // namespace

void TstWordTables::nounForms_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QStringList>("accepted");

    const QList<NounRow> table = nounTable();
    QCOMPARE(table.size(), qsizetype(DrillState::NounCount));
    for (int i = 0; i < DrillState::NounCount; ++i) {
        const NounRow& row = table[i];
        QCOMPARE(row.index, i);
        for (int person = 1; person <= 3; ++person) {
            const int p = person - 1;
            const QStringList accepted = row.alsoAccepted[p].isEmpty()
                                             ? QStringList()
                                             : QStringList{row.forms[p], row.alsoAccepted[p]};
            QTest::addRow("%s, %s", qPrintable(rowName(row, table)), PersonNames[p])
                << row.index << person << row.noun << row.family << row.stems[p] << row.forms[p]
                << accepted;
        }
    }
}

void TstWordTables::nounForms()
{
    QFETCH(int, index);
    QFETCH(int, person);
    QFETCH(QString, noun);
    QFETCH(int, family);
    QFETCH(QString, stem);
    QFETCH(QString, solution);
    QFETCH(QStringList, accepted);

    DrillState state;
    fillNounList(state);
    QCOMPARE(state.nouns[std::size_t(index)], noun);

    // The fields still hold the item before, as they do in a run: anya in the
    // third person, with an own stem and the suffixes of family 9.
    state.idx = 151;
    state.person = 3;
    findStem(state);
    chooseSuffix(state);

    state.idx = index;
    state.person = person;
    findStem(state);
    chooseSuffix(state);

    QCOMPARE(state.stem, stem);
    QCOMPARE(state.solution, solution);
    QCOMPARE(state.stem + state.suffix, solution);
    QCOMPARE(state.picturePerson, person);
    QCOMPARE(nounFamily(index), family);
    QCOMPARE(secondForms(index, person), accepted);
}

void TstWordTables::nounTableRefill()
{
    DrillState state;
    QVERIFY(std::all_of(state.nouns.begin(), state.nouns.end(),
                        [](const QString& noun) { return noun.isEmpty(); }));

    fillNounList(state);
    const auto filled = state.nouns;
    for (const NounRow& row : nounTable())
        QCOMPARE(filled[std::size_t(row.index)], row.noun);

    // The nouns that stand twice are items of their own: emptying one leaves
    // the other in the table.
    const std::pair<int, int> twice[] = {{30, 108}, {42, 110}, {57, 148}};
    for (const auto& [first, second] : twice) {
        QCOMPARE(state.nouns[std::size_t(first)], state.nouns[std::size_t(second)]);
        state.nouns[std::size_t(first)].clear();
        QVERIFY(!state.nouns[std::size_t(second)].isEmpty());
    }

    // A finished run empties its entries; the next start restores all of them.
    std::fill(state.nouns.begin(), state.nouns.begin() + 59, QString());
    state.nouns[154].clear();
    fillNounList(state);
    QCOMPARE(state.nouns, filled);
}

void TstWordTables::verbTables_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("infinitive");

    const QList<VerbRow> table = verbTable();
    QCOMPARE(table.size(), qsizetype(DrillState::VerbCount));
    for (int i = 0; i < DrillState::VerbCount; ++i) {
        const VerbRow& row = table[i];
        QCOMPARE(row.index, i);
        QTest::addRow("%d %s", row.index, qPrintable(row.verb))
            << row.index << row.verb << row.infinitive;
    }
}

void TstWordTables::verbTables()
{
    QFETCH(int, index);
    QFETCH(QString, verb);
    QFETCH(QString, infinitive);

    DrillState state;
    fillInfinitiveList(state);
    fillVerbList(state);
    QCOMPARE(state.verbs[std::size_t(index)], verb);
    QCOMPARE(state.infinitives[std::size_t(index)], infinitive);
}

void TstWordTables::verbTablesRefill()
{
    const auto isEmpty = [](const QString& text) { return text.isEmpty(); };
    DrillState state;
    QVERIFY(std::all_of(state.verbs.begin(), state.verbs.end(), isEmpty));
    QVERIFY(std::all_of(state.infinitives.begin(), state.infinitives.end(), isEmpty));

    // Each fills its own table.
    fillInfinitiveList(state);
    QVERIFY(std::all_of(state.verbs.begin(), state.verbs.end(), isEmpty));
    QVERIFY(std::none_of(state.infinitives.begin(), state.infinitives.end(), isEmpty));
    fillVerbList(state);
    QVERIFY(std::none_of(state.verbs.begin(), state.verbs.end(), isEmpty));
    const auto verbs = state.verbs;
    const auto infinitives = state.infinitives;

    // "olvas" stands twice: answering one leaves the other in the pool.
    QCOMPARE(state.verbs[28], QStringLiteral("olvas"));
    state.verbs[28].clear();
    QCOMPARE(state.verbs[40], QStringLiteral("olvas"));

    // After a finished run of the standard pool, 0 to 17 are empty and the
    // rest untouched; the next start restores them.
    std::fill(state.verbs.begin(), state.verbs.begin() + 18, QString());
    QCOMPARE(state.verbs[18], verbs[18]);
    fillInfinitiveList(state);
    fillVerbList(state);
    QCOMPARE(state.verbs, verbs);
    QCOMPARE(state.infinitives, infinitives);
}

void TstWordTables::szemDraws_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("person");
    QTest::addRow("lowest value") << 0.0 << 1;
    QTest::addRow("just below a third") << 0.3333 << 1;
    QTest::addRow("a third") << 1.0 / 3.0 << 2;
    QTest::addRow("middle") << 0.5 << 2;
    QTest::addRow("two thirds") << 2.0 / 3.0 << 3;
    QTest::addRow("highest value") << 0.999999 << 3;
}

void TstWordTables::szemDraws()
{
    QFETCH(double, value);
    QFETCH(int, person);

    ScriptedRandom random({value, 0.0});
    DrillState state;
    state.person = 0;
    drawPerson(state, random, 1, 3);
    QCOMPARE(state.person, person);
    // One single draw: one value.
    QCOMPARE(random.draws, 1);
}

QTEST_GUILESS_MAIN(TstWordTables)
#include "tst_word_tables.moc"
