#include "core/rewrite/rewrite_state.h"
#include "core/rewrite/story_tables.h"

#include <QTest>

class TstRewriteState : public QObject
{
    Q_OBJECT

private slots:
    void storyTables_data();
    void storyTables();
    void tablesAreEmptyUntilFilled();
    void firstPersonEntries();
    void storyLettersAreSingleCodes();
    void sentenceBeginnings();

    void rewrittenLine_data();
    void rewrittenLine();
};

namespace {

void fillAllTables(RewriteState& state)
{
    fillLeadIns(state);
    fillClosings(state);
    fillPhrases(state);
    fillAnswers(state);
    fillFirstPersonPhrases(state);
    fillFirstPersonAnswers(state);
}

RewriteState filled()
{
    RewriteState state;
    fillAllTables(state);
    return state;
}

const RewriteState::Table RewriteState::*const AllTables[] = {
    &RewriteState::leadIns, &RewriteState::closings, &RewriteState::phrases,
    &RewriteState::answers, &RewriteState::phrases2, &RewriteState::answers2,
};

} // namespace

void TstRewriteState::storyTables_data()
{
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("leadIn");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("phrase2");
    QTest::addColumn<QString>("answer2");
    QTest::addColumn<QString>("closing");
    const auto row = [](int i) -> QTestData& { return QTest::addRow("sentence %d", i) << i; };
    row(0) << "Ma reggel Edit"
           << "korán kel fel"
           << "korán akar felkelni"
           << "korán kelek fel"
           << "korán akarok felkelni"
           << ".";
    row(1) << ""
           << "pontosan érkezik az irodába"
           << "Pontosan akar az irodába érkezni"
           << "pontosan érkezem az irodába"
           << "Pontosan akarok az irodába érkezni"
           << ".";
    row(2) << "Délelőtt"
           << "három levelet ír"
           << "három levelet akar írni"
           << "három levelet írok"
           << "három levelet akarok írni"
           << ".";
    row(3) << "Délben"
           << "lemegy"
           << "le akar menni"
           << "lemegyek"
           << "le akarok menni"
           << "a büfébe.";
    row(4) << ""
           << "nem ebédel"
           << "Nem akar ebédelni"
           << "nem ebédelek"
           << "Nem akarok ebédelni"
           << ",";
    row(5) << "csak"
           << "egy szendvicset eszik"
           << "egy szendvicset akar enni"
           << "egy szendvicset eszem"
           << "egy szendvicset akarok enni"
           << ",";
    row(6) << "és"
           << "egy kólát iszik"
           << "egy kólát akar inni"
           << "egy kólát iszom"
           << "egy kólát akarok inni"
           << ".";
    row(7) << "Délután"
           << "5 óráig marad bent"
           << "5 óráig akar bent maradni"
           << "5 óráig maradok bent"
           << "5 óráig akarok bent maradni"
           << "az irodában.";
    row(8) << "Azután"
           << "hazamegy"
           << "haza akar menni"
           << "hazamegyek"
           << "haza akarok menni"
           << ".";
    row(9) << "Este"
           << "nem marad otthon"
           << "nem akar otthon maradni"
           << "nem maradok otthon"
           << "nem akarok otthon maradni"
           << ".";
    row(10) << ""
            << "telefonál"
            << "Telefonálni akar"
            << "telefonálok"
            << "Telefonálni akarok"
            << "a barátnőjének.";
    row(11) << ""
            << "együtt mennek moziba"
            << "Együtt akarnak moziba menni"
            << "együtt megyünk moziba"
            << "Együtt akarunk moziba menni"
            << ".";
}

void TstRewriteState::storyTables()
{
    QFETCH(int, sentence);
    const RewriteState state = filled();
    const auto i = std::size_t(sentence);
    QTEST(state.leadIns[i], "leadIn");
    QTEST(state.phrases[i], "phrase");
    QTEST(state.answers[i], "answer");
    QTEST(state.phrases2[i], "phrase2");
    QTEST(state.answers2[i], "answer2");
    QTEST(state.closings[i], "closing");

    // The variant's tables follow plusMode.
    RewriteState chosen = state;
    QCOMPARE(chosen.shownPhrases()[i], state.phrases[i]);
    QCOMPARE(chosen.expectedAnswers()[i], state.answers[i]);
    chosen.plusMode = true;
    QCOMPARE(chosen.shownPhrases()[i], state.phrases2[i]);
    QCOMPARE(chosen.expectedAnswers()[i], state.answers2[i]);
}

void TstRewriteState::tablesAreEmptyUntilFilled()
{
    RewriteState state;
    QCOMPARE(state.idx, 0);
    QVERIFY(!state.plusMode);
    for (auto table : AllTables) {
        for (const QString& entry : state.*table)
            QVERIFY(entry.isNull());
    }
    // Filling twice gives the same contents.
    const RewriteState once = filled();
    state = filled();
    fillAllTables(state);
    for (auto table : AllTables)
        QCOMPARE(state.*table, once.*table);
}

void TstRewriteState::firstPersonEntries()
{
    const RewriteState third = filled();
    RewriteState first = third;
    tellInFirstPerson(first);
    QCOMPARE(first.leadIns[0], QStringLiteral("Ma reggel"));
    QCOMPARE(first.closings[10], QStringLiteral("a barátnőmnek."));
    for (std::size_t i = 1; i < RewriteState::SentenceCount; ++i)
        QCOMPARE(first.leadIns[i], third.leadIns[i]);
    for (std::size_t i = 0; i < RewriteState::SentenceCount; ++i) {
        if (i != 10)
            QCOMPARE(first.closings[i], third.closings[i]);
    }
    // Filling the lead-ins and closings again gives back the third person.
    fillLeadIns(first);
    fillClosings(first);
    QCOMPARE(first.leadIns, third.leadIns);
    QCOMPARE(first.closings, third.closings);
}

void TstRewriteState::storyLettersAreSingleCodes()
{
    // Each accented letter is one code, so that a letter typed through the key
    // remapping compares equal: "ő" is U+0151, never "o" and a combining mark.
    RewriteState state = filled();
    tellInFirstPerson(state);
    for (auto table : AllTables) {
        for (const QString& entry : state.*table) {
            QCOMPARE(entry.normalized(QString::NormalizationForm_C), entry);
            QCOMPARE(entry.trimmed(), entry);
            QVERIFY2(!entry.contains(QStringLiteral("  ")), qPrintable(entry));
        }
    }
    QVERIFY(state.leadIns[2].contains(QChar(0x0151)));
    QCOMPARE(state.closings[10], QStringLiteral("a bar\u00e1tn\u0151mnek."));
    fillLeadIns(state);
    fillClosings(state);
    QCOMPARE(state.closings[10], QStringLiteral("a bar\u00e1tn\u0151j\u00e9nek."));
}

void TstRewriteState::sentenceBeginnings()
{
    // Exactly the sentences without a lead-in begin with the phrase; their
    // answers start with a capital, the phrases shown with a small letter.
    const RewriteState state = filled();
    for (int i = 0; i < RewriteState::SentenceCount; ++i) {
        const auto at = std::size_t(i);
        QCOMPARE(beginsSentence(i), state.leadIns[at].isEmpty());
        QVERIFY(state.phrases[at].at(0).isLower() || state.phrases[at].at(0).isDigit());
        QVERIFY(state.phrases2[at].at(0).isLower() || state.phrases2[at].at(0).isDigit());
        QCOMPARE(state.answers[at].at(0).isUpper(), beginsSentence(i));
        QCOMPARE(state.answers2[at].at(0).isUpper(), beginsSentence(i));
    }
}

void TstRewriteState::rewrittenLine_data()
{
    QTest::addColumn<QString>("leadIn");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("line");
    QTest::addRow("full stop follows directly") << "Ma reggel Edit"
                                                << "kor\u00e1n akar felkelni"
                                                << "."
                                                << "Ma reggel Edit kor\u00e1n akar felkelni.\r\n";
    QTest::addRow("comma follows directly") << "csak"
                                            << "egy szendvicset akar enni"
                                            << ","
                                            << "csak egy szendvicset akar enni,\r\n";
    QTest::addRow("words after a blank") << "D\u00e9lben"
                                         << "le akar menni"
                                         << "a b\u00fcf\u00e9be."
                                         << "D\u00e9lben le akar menni a b\u00fcf\u00e9be.\r\n";
    QTest::addRow("empty lead-in leaves a blank") << ""
                                                  << "Nem akar eb\u00e9delni"
                                                  << ","
                                                  << " Nem akar eb\u00e9delni,\r\n";
    QTest::addRow("only exactly a full stop") << "x"
                                              << "y"
                                              << ".."
                                              << "x y ..\r\n";
}

void TstRewriteState::rewrittenLine()
{
    QFETCH(QString, leadIn);
    QFETCH(QString, phrase);
    QFETCH(QString, closing);
    QTEST(::rewrittenLine(leadIn, phrase, closing), "line");
}

QTEST_APPLESS_MAIN(TstRewriteState)
#include "tst_rewrite_state.moc"
