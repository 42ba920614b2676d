/*
 * Checks the story tables and the text functions of a Hungarian sentence-rewriting exercise. A
 * sentence is stored in parts, lead-in, phrase, answer and closing, with a second phrase and
 * answer for the first person. The table tests build their own state, mostly through filled(), so
 * none depends on a test that ran before. The other tests call free functions with rows from the
 * slot of the same name ending in _data: replaceByBlank, firstCharacter, capitalOf and
 * rewrittenLine, which joins the parts into a line.
 */
#include "common/answer.h"
#include "rewrite/rewrite_state.h"
#include "rewrite/story_tables.h"
#include "support/scan_from_start.h"

#include <QRandomGenerator>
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

    void replaceByBlank_data();
    void replaceByBlank();
    void replaceByBlankMatchesScanFromStart_data();
    void replaceByBlankMatchesScanFromStart();

    void capital_data();
    void capital();

    void rewrittenLine_data();
    void rewrittenLine();
};

namespace {

// Leaves out tellInFirstPerson, so lead-ins and closings are those of the third person, while the
// first-person phrases and answers stand beside the others in phrases2 and answers2.
RewriteState filled()
{
    RewriteState state;
    fillLeadIns(state);
    fillClosings(state);
    fillPhrases(state);
    fillAnswers(state);
    fillFirstPersonPhrases(state);
    fillFirstPersonAnswers(state);
    return state;
}

// Pointers to members let one loop visit the tables of any state through state.*table, read-only
// because the type is const. The list is kept by hand: a table added to RewriteState escapes the
// emptiness, refill and letter checks until it is entered here.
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
    // Streams the sentence number first, so that a row goes on with the lead-in; the values must
    // follow the order of the columns above.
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
    // The answer is more than the phrase with a word added: akar parts the verbal prefix from the
    // verb, so lemegy becomes le akar menni. Sentence 8 does the same with hazamegy.
    row(3) << "Délben"
           << "lemegy"
           << "le akar menni"
           << "lemegyek"
           << "le akarok menni"
           << "a büfébe.";
    // Sentences 4 to 6 run on as one: 4 and 5 close with a comma, and of the three only 4, which
    // has no lead-in, has answers beginning with a capital.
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
    // plusMode is still 0 here, which must select phrases and answers; 1 selects phrases2 and
    // answers2.
    QCOMPARE(chosen.shownPhrases()[i], state.phrases[i]);
    QCOMPARE(chosen.expectedAnswers()[i], state.answers[i]);
    chosen.plusMode = 1;
    QCOMPARE(chosen.shownPhrases()[i], state.phrases2[i]);
    QCOMPARE(chosen.expectedAnswers()[i], state.answers2[i]);
}

void TstRewriteState::tablesAreEmptyUntilFilled()
{
    RewriteState state;
    QCOMPARE(state.idx, 0);
    QCOMPARE(state.plusMode, 0);
    for (auto table : AllTables) {
        // Null is stricter than empty: an entry set from an empty literal would be empty but not
        // null, and would fail here.
        for (const QString& entry : state.*table)
            QVERIFY(entry.isNull());
    }
    // Filling twice gives the same contents.
    const RewriteState once = filled();
    state = filled();
    // These calls write over full tables, where filled() started from empty ones; an entry that
    // was extended instead of replaced would differ from once.
    fillLeadIns(state);
    fillClosings(state);
    fillPhrases(state);
    fillAnswers(state);
    fillFirstPersonPhrases(state);
    fillFirstPersonAnswers(state);
    for (auto table : AllTables)
        QCOMPARE(state.*table, once.*table);
}

void TstRewriteState::firstPersonEntries()
{
    const RewriteState third = filled();
    RewriteState first = third;
    // Works in place: leadIns and closings have no second table, unlike phrases and answers, so
    // the first person overwrites entry 0 of the one and entry 10 of the other. The loops below
    // skip just these two.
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
    // Brings the two replaced entries into the tables, so that the loops check them too; the
    // third-person closing is looked at after the refill below.
    tellInFirstPerson(state);
    for (auto table : AllTables) {
        for (const QString& entry : state.*table) {
            // Form C joins a letter and its combining mark where a single code exists, for example
            // o and U+030B into U+0151, so an entry stored in parts would come back changed.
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
        // at(0) needs a text that is not empty, so this relies on the phrases and answers being
        // filled. Digits are let through for sentence 7, which begins with 5.
        QVERIFY(state.phrases[at].at(0).isLower() || state.phrases[at].at(0).isDigit());
        QVERIFY(state.phrases2[at].at(0).isLower() || state.phrases2[at].at(0).isDigit());
        // Comparing two truth values fails both for a small letter at the start of a sentence and
        // for a capital after a lead-in. Sentence 7 fits: 5 is no capital, and its lead-in is not
        // empty.
        QCOMPARE(state.answers[at].at(0).isUpper(), beginsSentence(i));
        QCOMPARE(state.answers2[at].at(0).isUpper(), beginsSentence(i));
    }
}

void TstRewriteState::replaceByBlank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("result");
    // The caret is the position just after the last blank put in, counted in the result, or -1
    // where nothing was replaced.
    QTest::addColumn<int>("caret");
    const QString two = QStringLiteral("  ");
    QTest::addRow("runs between words")
        << "kor\u00e1n  akar     felkelni" << two << "kor\u00e1n akar felkelni" << 11;
    QTest::addRow("blanks around") << "   le akar menni  " << two << " le akar menni " << 15;
    QTest::addRow("single blanks stay") << "le akar menni" << two << "le akar menni" << -1;
    QTest::addRow("only blanks") << "       " << two << " " << 1;
    QTest::addRow("empty") << "" << two << "" << -1;
    // Only the two blanks before c are joined. In the result a, two tabs, b, a blank, the line
    // feed and the new blank make seven characters, hence caret 7.
    QTest::addRow("tabs and line breaks are no blanks") << "a\t\tb \n  c\r\n"
                                                        << two << "a\t\tb \n c\r\n"
                                                        << 7;
    QTest::addRow("other search") << "aabb"
                                  << "ab"
                                  << "a b" << 2;
    // The first replacement turns "x aa" into "x a", where the new blank and the remaining a form
    // the search text again. The second leaves x and a blank, so the caret is 2.
    QTest::addRow("replacement makes a new occurrence") << "x aa"
                                                        << " a"
                                                        << "x " << 2;
    // A search of one blank is contained in its own replacement, so the text must come back
    // untouched, with -1 as if nothing had been found.
    QTest::addRow("one blank would never end") << "a  b"
                                               << " "
                                               << "a  b" << -1;
    QTest::addRow("empty search") << "a  b"
                                  << ""
                                  << "a  b" << -1;
}

void TstRewriteState::replaceByBlank()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    // The :: reaches the free function; inside the class the plain name means this test slot.
    const Replaced replaced = ::replaceByBlank(text, search);
    QTEST(replaced.text, "result");
    QTEST(int(replaced.caret), "caret");
}

void TstRewriteState::replaceByBlankMatchesScanFromStart_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("alphabet");
    QTest::addRow("two blanks") << "  "
                                << " ab";
    QTest::addRow("three blanks") << "   "
                                  << " a";
    QTest::addRow("blank first") << " a"
                                 << " a";
    // The blank put in can complete an occurrence with a letter to its left: "aa " becomes "a "
    // and then " ". Looking only to the right of a replacement would miss it.
    QTest::addRow("blank last") << "a "
                                << " ab";
    // In "ababa" the occurrences at 0 and 2 share the middle a, so replacing one destroys the
    // other, and the one taken first decides the result.
    QTest::addRow("self-overlapping") << "aba"
                                      << " ab";
    QTest::addRow("no blank") << "abab"
                              << "ab";
    QTest::addRow("blanks around a letter") << " a "
                                            << " ab";
}

void TstRewriteState::replaceByBlankMatchesScanFromStart()
{
    QFETCH(QString, search);
    QFETCH(QString, alphabet);
    // The fixed seed gives the same texts in each run, so a failure can be repeated. Lengths range
    // from 0 to 39, which lets in texts shorter than the search.
    QRandomGenerator random(20240509);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = int(random.bounded(40));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random.bounded(int(alphabet.size()))));
        const Replaced expected = scanFromStart(text, search);
        const Replaced replaced = ::replaceByBlank(text, search);
        QVERIFY2(replaced.text == expected.text && replaced.caret == expected.caret,
                 qPrintable(QStringLiteral("'%1'").arg(text)));
    }
}

void TstRewriteState::capital_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("capital");
    QTest::addRow("plain letter") << "pontosan"
                                  << "p"
                                  << "P";
    QTest::addRow("a acute") << "\u00e1"
                             << "\u00e1"
                             << "\u00c1";
    QTest::addRow("o double acute") << "\u0151r"
                                    << "\u0151"
                                    << "\u0150";
    QTest::addRow("u double acute") << "\u0171"
                                    << "\u0171"
                                    << "\u0170";
    QTest::addRow("e acute") << "\u00e9s"
                             << "\u00e9"
                             << "\u00c9";
    QTest::addRow("o diaeresis") << "\u00f6t"
                                 << "\u00f6"
                                 << "\u00d6";
    QTest::addRow("already a capital") << "Nem"
                                       << "N"
                                       << "N";
    QTest::addRow("digit") << "5 \u00f3r\u00e1ig"
                           << "5"
                           << "5";
    QTest::addRow("punctuation") << ",x"
                                 << ","
                                 << ",";
    // The first character is one code point, not the letter as seen: the combining acute stays
    // behind in the text, and a alone becomes A.
    QTest::addRow("decomposed letter") << "a\u0301gy"
                                       << "a"
                                       << "A";
    // QString::toUpper would make SS of it, two letters for one; here the character has to come
    // back as it is.
    QTest::addRow("sharp s has no capital of its own") << "\u00dfx"
                                                       << "\u00df"
                                                       << "\u00df";
    // U+01C5 does have a capital form, U+01C4, but as it is not lower case it must stay.
    QTest::addRow("titlecase digraph is no small letter") << "\u01c5"
                                                          << "\u01c5"
                                                          << "\u01c5";
    // In UTF-16 this letter takes two units, D801 and DC28. firstCharacter must return both, since
    // half a pair has no capital.
    QTest::addRow("letter outside the BMP") << "\U00010428x"
                                            << "\U00010428"
                                            << "\U00010400";
    // Half of a surrogate pair with nothing after it, built from a QChar because a literal cannot
    // name it.
    QTest::addRow("lone surrogate")
        << QString(QChar(0xd801)) << QString(QChar(0xd801)) << QString(QChar(0xd801));
    QTest::addRow("control character") << "\a"
                                       << "\a"
                                       << "\a";
    QTest::addRow("empty") << ""
                           << ""
                           << "";
}

void TstRewriteState::capital()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QCOMPARE(firstCharacter(text), first);
    QTEST(capitalOf(first), "capital");
}

void TstRewriteState::rewrittenLine_data()
{
    QTest::addColumn<QString>("leadIn");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("line");
    // The blank before the closing is left out when the closing is exactly a full stop or a comma.
    // The last row shows the limit: ".." gets its blank. The blank after the lead-in stays even
    // when the lead-in is empty.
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

// No application object is created: the tests work on values and text and need no event loop.
QTEST_APPLESS_MAIN(TstRewriteState)
#include "tst_rewrite_state.moc"
