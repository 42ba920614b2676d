#include "core/common/answer.h"
#include "support/scan_from_start.h"

#include <QRandomGenerator>
#include <QTest>

// The answer as it is compared, and the tidy-up of the rewrite exercise.
class TstAnswer : public QObject
{
    Q_OBJECT

private slots:
    void typedAnswer_data();
    void typedAnswer();

    void replaceByBlank_data();
    void replaceByBlank();
    void replaceByBlankMatchesScanFromStart_data();
    void replaceByBlankMatchesScanFromStart();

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
    QTest::addRow("decomposed accents") << QStringLiteral("a\u0301gyam") << "\u00e1gyam";
    QTest::addRow("decomposed double acute") << QStringLiteral("o\u030bs") << "\u0151s";
    QTest::addRow("only blanks") << "    "
                                 << "";
    QTest::addRow("tab is no blank") << "\tx"
                                     << "\tx";
    QTest::addRow("line break is no blank") << "x\r\n"
                                            << "x\r\n";
}

void TstAnswer::typedAnswer()
{
    QFETCH(QString, typed);
    QTEST(::typedAnswer(typed), "answer");
}

void TstAnswer::replaceByBlank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");
    const QString two = QStringLiteral("  ");
    QTest::addRow("runs between words")
        << "kor\u00e1n  akar     felkelni" << two << "kor\u00e1n akar felkelni" << 11;
    QTest::addRow("blanks around") << "   le akar menni  " << two << " le akar menni " << 15;
    QTest::addRow("single blanks stay") << "le akar menni" << two << "le akar menni" << -1;
    QTest::addRow("only blanks") << "       " << two << " " << 1;
    QTest::addRow("empty") << "" << two << "" << -1;
    QTest::addRow("tabs and line breaks are no blanks") << "a\t\tb \n  c\r\n"
                                                        << two << "a\t\tb \n c\r\n"
                                                        << 7;
    QTest::addRow("other search") << "aabb"
                                  << "ab"
                                  << "a b" << 2;
    QTest::addRow("replacement makes a new occurrence") << "x aa"
                                                        << " a"
                                                        << "x " << 2;
    QTest::addRow("one blank would never end") << "a  b"
                                               << " "
                                               << "a  b" << -1;
    QTest::addRow("empty search") << "a  b"
                                  << ""
                                  << "a  b" << -1;
}

void TstAnswer::replaceByBlank()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    const Replaced replaced = ::replaceByBlank(text, search);
    QTEST(replaced.text, "result");
    QTEST(int(replaced.caret), "caret");
}

void TstAnswer::replaceByBlankMatchesScanFromStart_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("alphabet");
    QTest::addRow("two blanks") << "  "
                                << " ab";
    QTest::addRow("three blanks") << "   "
                                  << " a";
    QTest::addRow("blank first") << " a"
                                 << " a";
    QTest::addRow("blank last") << "a "
                                << " ab";
    QTest::addRow("self-overlapping") << "aba"
                                      << " ab";
    QTest::addRow("no blank") << "abab"
                              << "ab";
    QTest::addRow("blanks around a letter") << " a "
                                            << " ab";
}

void TstAnswer::replaceByBlankMatchesScanFromStart()
{
    QFETCH(QString, search);
    QFETCH(QString, alphabet);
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
    QTest::addRow("decomposed letter") << "a\u0301gy"
                                       << "a"
                                       << "A";
    QTest::addRow("sharp s has no capital of its own") << "\u00dfx"
                                                       << "\u00df"
                                                       << "\u00df";
    QTest::addRow("titlecase digraph is no small letter") << "\u01c5"
                                                          << "\u01c5"
                                                          << "\u01c5";
    QTest::addRow("letter outside the BMP") << "\U00010428x"
                                            << "\U00010428"
                                            << "\U00010400";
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
    QTEST(capitalOf(first), "capital");
}

QTEST_APPLESS_MAIN(TstAnswer)
#include "tst_answer.moc"
