#include "core/drill/drill_state.h"
#include "core/drill/word_tables.h"
#include "core/feedback/lesson_facts.h"
#include "support/word_fixture.h"

#include <QFile>
#include <QTest>
#include <algorithm>

// The typed word tables and the possessive forms they give, checked against
// the tables written out in word_fixture.cpp, and every accepted answer
// against those the drill took before its tables were typed.
class TstWordTables : public QObject
{
    Q_OBJECT

private slots:
    void nounForms_data();
    void nounForms();
    void acceptedAnswersAsBefore();
    void nounsThatStandTwice();

    void verbTables_data();
    void verbTables();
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

    const LessonNoun* row = nounRow(index);
    QVERIFY(row);
    const Person asked = *personFromNumber(person);
    QCOMPARE(row->word, noun);
    QCOMPARE(int(row->family), family);
    QCOMPARE(row->stem(asked), stem);
    QCOMPARE(row->solution(asked), solution);
    QCOMPARE(row->stem(asked) + row->suffix(asked), solution);
    // A stem of its own is one that differs from the lengthened noun in
    // some person.
    const bool ownInSomePerson = std::any_of(AllPersons.begin(), AllPersons.end(), [row](Person p) {
        return row->stem(p) != lengthenedStem(row->word);
    });
    QCOMPARE(row->hasOwnStem(), ownInSomePerson);
    QCOMPARE(row->accepted(asked), accepted.isEmpty() ? QStringList{solution} : accepted);

    // The family, whether there is a second form, and the facts the
    // explanations read by index.
    QCOMPARE(int(row->family), family);
    QCOMPARE(row->secondForms[personIndex(asked)].isEmpty(), accepted.isEmpty());
    const NounFacts facts = nounFacts(index);
    QCOMPARE(facts.noun, noun);
    QCOMPARE(facts.stem(asked), stem);
    QCOMPARE(facts.answers(asked), row->accepted(asked));
}

// Every answer the check takes, for every noun and person and every verb,
// is the same as before the tables were typed: accepted_answers.tsv was
// written once by the drill's old code (see its head).
void TstWordTables::acceptedAnswersAsBefore()
{
    QFile file(QFINDTESTDATA("accepted_answers.tsv"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), "accepted_answers.tsv is missing");
    int nouns = 0;
    int verbs = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const int index = fields.value(1).toInt();
        if (fields.first() == QLatin1String("noun")) {
            QCOMPARE(fields.size(), 6);
            const LessonNoun* row = nounRow(index);
            QVERIFY(row);
            QCOMPARE(row->word, fields.at(2));
            for (const Person person : AllPersons)
                QCOMPARE(row->accepted(person).join(u'|'), fields.at(3 + int(personIndex(person))));
            ++nouns;
        } else {
            QCOMPARE(fields.size(), 4);
            QCOMPARE(verbAt(index), fields.at(2));
            QCOMPARE(infinitiveAt(index), fields.at(3));
            ++verbs;
        }
    }
    QCOMPARE(nouns, DrillState::NounCount);
    QCOMPARE(verbs, DrillState::VerbCount);
}

// cím, üveg and utca stand twice in the noun table, "olvas" in the verb
// table: rows of their own, alike.
void TstWordTables::nounsThatStandTwice()
{
    const std::pair<int, int> twice[] = {{30, 108}, {42, 110}, {57, 148}};
    for (const auto& [first, second] : twice) {
        QCOMPARE(nounRow(first)->word, nounRow(second)->word);
        QCOMPARE(nounRow(first)->family, nounRow(second)->family);
    }
    QCOMPARE(verbAt(28), QStringLiteral("olvas"));
    QCOMPARE(verbAt(40), QStringLiteral("olvas"));
    QVERIFY(!nounRow(-1));
    QVERIFY(!nounRow(DrillState::NounCount));
    QVERIFY(verbAt(DrillState::VerbCount).isEmpty());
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

    const LessonVerb* row = verbRow(index);
    QVERIFY(row);
    QCOMPARE(row->dictionary, verb);
    QCOMPARE(row->infinitive, infinitive);
    QCOMPARE(verbAt(index), verb);
    QCOMPARE(infinitiveAt(index), infinitive);
    // The fields say how the infinitive is made, and the rule they name
    // makes it; an irregular one is made by neither rule.
    QCOMPARE(row->ik, verb.endsWith(QLatin1String("ik")));
    const QString byRule = row->stem() + QStringLiteral("ni");
    const QStringList withVowel{row->stem() + QStringLiteral("ani"),
                                row->stem() + QStringLiteral("eni")};
    switch (row->rule) {
    case InfinitiveFormation::Ni:
        QCOMPARE(infinitive, byRule);
        break;
    case InfinitiveFormation::VowelNi:
        QVERIFY(withVowel.contains(infinitive));
        break;
    case InfinitiveFormation::Irregular:
        QVERIFY(infinitive != byRule && !withVowel.contains(infinitive));
        break;
    }
}

QTEST_GUILESS_MAIN(TstWordTables)
#include "tst_word_tables.moc"
