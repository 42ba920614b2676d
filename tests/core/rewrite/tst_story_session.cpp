#include "core/rewrite/rewrite_run.h"
#include "core/rewrite/rewrite_state.h"

#include <QTest>

class TstRewriteRun : public QObject
{
    Q_OBJECT

private slots:
    void wholeStory_data();
    void wholeStory();
    void wrongAnswerStays();
    void tidy_data();
    void tidy();
    void resetAfterPlus();
};

void TstRewriteRun::wholeStory_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::addRow("third person, as loaded")
        << false << QStringLiteral("Ma reggel Edit korán akar felkelni.\r\n")
        << QStringLiteral(" Együtt akarnak moziba menni.\r\n");
    QTest::addRow("first person, after Plus")
        << true << QStringLiteral("Ma reggel korán akarok felkelni.\r\n")
        << QStringLiteral(" Együtt akarunk moziba menni.\r\n");
}

// Each right answer gives its line and moves on; only the twelfth completes
// the run, and the run stays on it.
void TstRewriteRun::wholeStory()
{
    QFETCH(bool, plus);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);

    RewriteState state;
    RewriteRun run(state);
    run.fillStory();
    if (plus)
        run.extend();
    run.start();
    QStringList lines;
    for (int i = 0; i < RewriteState::SentenceCount; ++i) {
        QCOMPARE(state.idx, i);
        const RewriteRun::Check check = run.check(QLatin1Char(' ') + run.expectedAnswer());
        QVERIFY(check.right);
        QCOMPARE(check.completed, i == RewriteState::SentenceCount - 1);
        lines.append(check.line);
    }
    QCOMPARE(state.idx, RewriteState::SentenceCount - 1);
    QCOMPARE(lines.constFirst(), firstLine);
    QCOMPARE(lines.constLast(), lastLine);

    // Start begins the story again.
    run.start();
    QCOMPARE(state.idx, 0);
}

void TstRewriteRun::wrongAnswerStays()
{
    RewriteState state;
    RewriteRun run(state);
    run.fillStory();
    run.start();
    const RewriteRun::Check check = run.check(QStringLiteral("korán kel fel"));
    QVERIFY(!check.right);
    QVERIFY(check.line.isEmpty());
    QVERIFY(!check.completed);
    QCOMPARE(state.idx, 0);
}

void TstRewriteRun::tidy_data()
{
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tidied");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("capitalised");
    QTest::addRow("mid-sentence, nothing to tidy") << 0 << "korán akar felkelni"
                                                   << "korán akar felkelni" << -1 << false;
    QTest::addRow("mid-sentence, double blanks made one") << 0 << "korán  akar   felkelni"
                                                          << "korán akar felkelni" << 11 << false;
    QTest::addRow("sentence start, small letter made a capital")
        << 1 << "pontosan akar az irodába érkezni"
        << "Pontosan akar az irodába érkezni" << 1 << true;
    QTest::addRow("sentence start, blanks trimmed, capital kept")
        << 4 << "  Tizenkettőkor akar ebédelni "
        << "Tizenkettőkor akar ebédelni" << 1 << false;
    QTest::addRow("sentence start, accented small letter") << 10 << "össze akar"
                                                           << "Össze akar" << 1 << true;
}

void TstRewriteRun::tidy()
{
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    RewriteState state;
    RewriteRun run(state);
    run.fillStory();
    run.start();
    state.idx = sentence;
    const RewriteRun::Tidied tidied = run.tidy(typed);
    QTEST(tidied.text, "tidied");
    QTEST(int(tidied.caret), "caret");
    QTEST(tidied.capitalised, "capitalised");
    QCOMPARE(tidied.changed, tidied.text != typed);
}

// Closing the window forgets Plus: the next run is the third-person story.
void TstRewriteRun::resetAfterPlus()
{
    RewriteState state;
    RewriteRun run(state);
    run.fillStory();
    run.extend();
    run.start();
    QCOMPARE(run.expectedAnswer(), state.answers2[0]);
    run.reset();
    run.start();
    QCOMPARE(run.expectedAnswer(), state.answers[0]);
}

QTEST_APPLESS_MAIN(TstRewriteRun)
#include "tst_rewrite_run.moc"
