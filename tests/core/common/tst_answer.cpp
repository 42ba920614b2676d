/*
 * Checks three pure string functions against tables of input and expected output: one prepares a
 * typed answer for comparison, one shortens runs of blanks, and one pair takes a text's first
 * character and its capital. Each test slot runs once per row of the table filled by the slot of
 * the same name with _data added, and rows share no state. Columns are looked up by name and type
 * at run time, so a renamed or retyped column must change in both slots of a pair.
 */
#include "core/common/answer.h"

#include <QTest>

// The answer as it is compared, and the tidy-up of the rewrite exercise.
class TstAnswer : public QObject
{
    Q_OBJECT

private slots:
    void typedAnswer_data();
    void typedAnswer();

    void collapseBlanks_data();
    void collapseBlanks();

    void capital_data();
    void capital();
};

void TstAnswer::typedAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addRow("plain") << "ablakom"
                           << "ablakom";
    QTest::addRow("blanks around") << "   tanulni  "
                                   << "tanulni";
    QTest::addRow("inner blanks kept") << " a  b "
                                       << "a  b";
    // The letter a followed by U+0301 must come out as the single character U+00E1, so an answer
    // compares equal whichever way its accents were entered.
    QTest::addRow("decomposed accents") << QStringLiteral("a\u0301gyam") << "\u00e1gyam";
    QTest::addRow("decomposed double acute") << QStringLiteral("o\u030bs") << "\u0151s";
    QTest::addRow("only blanks") << "    "
                                 << "";
    // QString::trimmed() would strip this tab and the line break further down, so it cannot stand
    // in for the function under test.
    QTest::addRow("tab is no blank") << "\tx"
                                     << "\tx";
    // A space of another code looks the same as a blank in the box: the
    // drill's answer with one typed or pasted around it is still the word.
    QTest::addRow("non-breaking space around") << "\u00a0ablakom\u00a0"
                                               << "ablakom";
    QTest::addRow("narrow and ideographic spaces around") << "\u202f\u3000tanulni \u2009"
                                                          << "tanulni";
    // Inside the text the space is replaced one for one; the run of two blanks in the row above
    // keeps its length.
    QTest::addRow("non-breaking space inside made a blank") << "le\u00a0akar menni"
                                                            << "le akar menni";
    QTest::addRow("zero-width space is no blank") << "\u200bx"
                                                  << "\u200bx";
    QTest::addRow("line break is no blank") << "x\r\n"
                                            << "x\r\n";
}

void TstAnswer::typedAnswer()
{
    QFETCH(QString, typed);
    // The leading :: reaches the free function, which the slot of the same name hides inside the
    // class.
    QTEST(::typedAnswer(typed), "answer");
}

void TstAnswer::collapseBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("changed");
    // The caret lands just after the last run that was shortened: in the result, the blank after
    // "akar" is at index 10, so 11 is expected.
    QTest::addRow("runs between words") << "kor\u00e1n  akar     felkelni"
                                        << "kor\u00e1n akar felkelni" << 11 << true;
    // One blank stays at each end, unlike with QString::simplified(). The last shortened run is
    // the trailing one, so the caret is the result's full length, 15.
    QTest::addRow("blanks around") << "   le akar menni  "
                                   << " le akar menni " << 15 << true;
    QTest::addRow("single blanks stay") << "le akar menni"
                                        << "le akar menni" << -1 << false;
    QTest::addRow("only blanks") << "       "
                                 << " " << 1 << true;
    QTest::addRow("empty") << ""
                           << "" << -1 << false;
    QTest::addRow("tabs and line breaks are no blanks") << "a\t\tb \n  c\r\n"
                                                        << "a\t\tb \n c\r\n"
                                                        << 7 << true;
    // Here changed and caret part ways: the text differs, but no run got shorter, so the caret
    // stays -1.
    QTest::addRow("a non-breaking space alone made a blank") << "le\u00a0akar menni"
                                                             << "le akar menni" << -1 << true;
    QTest::addRow("a non-breaking space in a run") << "kor\u00e1n \u00a0akar\u2007\u202f felkelni"
                                                   << "kor\u00e1n akar felkelni" << 11 << true;
}

void TstAnswer::collapseBlanks()
{
    QFETCH(QString, text);
    const CollapsedBlanks collapsed = ::collapseBlanks(text);
    QTEST(collapsed.text, "result");
    // QTEST needs the value's type to match the column's, hence the cast to int.
    QTEST(int(collapsed.caret), "caret");
    QTEST(collapsed.changed, "changed");
}

void TstAnswer::capital_data()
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
    // The first character is one code point, not a letter with its combining accent, so U+0301 is
    // left behind.
    QTest::addRow("decomposed letter") << "a\u0301gy"
                                       << "a"
                                       << "A";
    // Full upper-casing would give the two letters SS; the expected result stays a single,
    // unchanged character.
    QTest::addRow("sharp s has no capital of its own") << "\u00dfx"
                                                       << "\u00df"
                                                       << "\u00df";
    QTest::addRow("titlecase digraph is no small letter") << "\u01c5"
                                                          << "\u01c5"
                                                          << "\u01c5";
    // This letter takes two UTF-16 units, so cutting the text after one QChar would split it.
    QTest::addRow("letter outside the BMP") << "\U00010428x"
                                            << "\U00010428"
                                            << "\U00010400";
    // Built from a QChar because a string literal cannot name a surrogate; 0xd801 is the first
    // half of the pair in the row above.
    QTest::addRow("lone surrogate")
        << QString(QChar(0xd801)) << QString(QChar(0xd801)) << QString(QChar(0xd801));
    QTest::addRow("control character") << "\a"
                                       << "\a"
                                       << "\a";
    QTest::addRow("empty") << ""
                           << ""
                           << "";
}

void TstAnswer::capital()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QCOMPARE(firstCharacter(text), first);
    // Takes the expected first character from the table, so this check covers the capital on its
    // own.
    QTEST(capitalOf(first), "capital");
}

// Runs without an application object, which these string functions do not need.
QTEST_APPLESS_MAIN(TstAnswer)
#include "tst_answer.moc"
