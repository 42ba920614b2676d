#include "core/rewrite/rewrite_state.h"
#include "core/rewrite/story_session.h"

#include <QTest>
#include <map>

namespace {

using Outcome = StorySession::Outcome;
// What the learner types at each sentence before the right answer.
using Misses = QMap<int, QStringList>;

// What a session reported through its signals, in order.
struct Reports
{
    QList<int> shown;          // the sentences shown
    QList<Outcome> checked;    // every check
    QList<Outcome> judged;     // the attempts judged
    QStringList judgedAnswers; // as tidied
    QList<QList<MistakeKind>> judgedKinds;
    QList<StorySession::Summary> completed;

    explicit Reports(StorySession& session)
    {
        QObject::connect(&session, &StorySession::itemShown,
                         [this](const StoryItem& item) { shown.append(item.sentence); });
        QObject::connect(
            &session, &StorySession::answerChecked,
            [this](const StorySession::Check& check) { checked.append(check.outcome); });
        QObject::connect(&session, &StorySession::answerJudged,
                         [this](const StoryItem&, const QString& answer, Outcome outcome,
                                const QList<MistakeKind>& kinds) {
                             judged.append(outcome);
                             judgedAnswers.append(answer);
                             judgedKinds.append(kinds);
                         });
        QObject::connect(
            &session, &StorySession::runCompleted,
            [this](const StorySession::Summary& summary) { completed.append(summary); });
    }
};

QString answerOf(const StorySession& session)
{
    return session.sentenceToCheck()->answer;
}

} // namespace

class TstStorySession : public QObject
{
    Q_OBJECT

private slots:
    void wholeStory_data();
    void wholeStory();
    void wrongAnswerStays();
    void nothingTypedIsNoMiss();
    void solutionShownDuringRunOnly();
    void tidy_data();
    void tidy();
    void resetAfterPlus();
    void plusDuringRunKeepsPerson();
    void otherGoodOrders_data();
    void otherGoodOrders();
    void completionCounts_data();
    void completionCounts();
    void runBegunBeforeStart();
    void nothingToCheckAfterCompletion();
    void summaryText();
};

void TstStorySession::wholeStory_data()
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

// Each right answer gives its line and moves on, shows the next sentence;
// only the twelfth completes the run, and the run stays on it.
void TstStorySession::wholeStory()
{
    QFETCH(bool, plus);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);

    RewriteState state;
    StorySession session(state);
    Reports reports(session);
    if (plus)
        session.extend();
    QVERIFY(!session.isRunning());
    QVERIFY(!session.sentenceOnDisplay());
    session.start();
    QVERIFY(session.isRunning());
    QStringList lines;
    for (int i = 0; i < SentenceCount; ++i) {
        QCOMPARE(state.sentence, i);
        QCOMPARE(session.sentenceOnDisplay(), &toldSentence(i, state.person));
        QCOMPARE(session.solution(), answerOf(session));
        const StorySession::Check check = session.check(QLatin1Char(' ') + answerOf(session));
        QCOMPARE(check.outcome, Outcome::Right);
        QVERIFY(check.firstTry);
        QCOMPARE(check.item.sentence, i);
        QCOMPARE(check.completed, i == SentenceCount - 1);
        lines.append(check.line);
    }
    QCOMPARE(state.sentence, SentenceCount - 1);
    QCOMPARE(lines.constFirst(), firstLine);
    QCOMPARE(lines.constLast(), lastLine);
    QVERIFY(!session.isRunning());
    QVERIFY(session.isCompleted());
    QList<int> all;
    for (int i = 0; i < SentenceCount; ++i)
        all.append(i);
    QCOMPARE(reports.shown, all);
    QCOMPARE(reports.judged, QList<Outcome>(SentenceCount, Outcome::Right));
    QCOMPARE(reports.completed.size(), 1);
    QCOMPARE(reports.completed.constFirst().rightFirstTry, SentenceCount);
    QCOMPARE(reports.completed.constFirst().items, SentenceCount);
    QVERIFY(reports.completed.constFirst().kinds.isEmpty());

    // Start begins the story again.
    session.start();
    QCOMPARE(state.sentence, 0);
    QVERIFY(session.isRunning());
    QVERIFY(!session.isCompleted());
    QCOMPARE(session.summary().items, 0);
}

void TstStorySession::wrongAnswerStays()
{
    RewriteState state;
    StorySession session(state);
    Reports reports(session);
    session.start();
    const StorySession::Check check = session.check(QStringLiteral("korán kel fel"));
    QCOMPARE(check.outcome, Outcome::Wrong);
    QVERIFY(!check.right());
    QVERIFY(check.line.isEmpty());
    QVERIFY(!check.completed);
    QVERIFY(!check.mistakes.isEmpty());
    QCOMPARE(state.sentence, 0);
    QCOMPARE(reports.shown, QList<int>{0});
    QCOMPARE(reports.judgedAnswers, QStringList{"korán kel fel"});
    QCOMPARE(reports.judgedKinds.constFirst().constFirst(), check.mistakes.constFirst().kind);
}

// An empty box, as a second Enter gives it, is no attempt: no miss.
void TstStorySession::nothingTypedIsNoMiss()
{
    RewriteState state;
    StorySession session(state);
    Reports reports(session);
    session.start();
    for (const QString& typed : {QString(), QStringLiteral("   "), QStringLiteral("\u00a0")})
        QCOMPARE(session.check(typed).outcome, Outcome::NotTried);
    QVERIFY(reports.judged.isEmpty());
    QCOMPARE(reports.checked.size(), 3);
    QVERIFY(session.check(answerOf(session)).firstTry);
    QCOMPARE(session.summary().rightFirstTry, 1);
}

// The solution looked at is reported for the sentence on display, with the
// box's text; before Start and after the completion there is none to report.
// It is no check: the sentence stays, and its later right answer counts.
void TstStorySession::solutionShownDuringRunOnly()
{
    RewriteState state;
    StorySession session(state);
    Reports reports(session);
    session.solutionShown(QStringLiteral("korán"));
    QVERIFY(reports.judged.isEmpty());
    session.start();
    session.solutionShown(QStringLiteral(" korán akar "));
    QCOMPARE(reports.judged, QList<Outcome>{Outcome::SolutionShown});
    QCOMPARE(reports.judgedAnswers, QStringList{"korán akar"});
    QVERIFY(reports.checked.isEmpty());
    QCOMPARE(state.sentence, 0);
    while (!session.isCompleted())
        QVERIFY(session.check(answerOf(session)).right());
    const qsizetype judged = reports.judged.size();
    session.solutionShown(QString());
    QCOMPARE(reports.judged.size(), judged);
}

void TstStorySession::tidy_data()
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
    QTest::addRow("mid-sentence, a non-breaking space made a blank")
        << 0 << "korán\u00a0akar felkelni"
        << "korán akar felkelni" << -1 << false;
    QTest::addRow("sentence start, small letter made a capital")
        << 1 << "pontosan akar az irodába érkezni"
        << "Pontosan akar az irodába érkezni" << 1 << true;
    QTest::addRow("sentence start, blanks trimmed, capital kept")
        << 4 << "  Tizenkettőkor akar ebédelni "
        << "Tizenkettőkor akar ebédelni" << 1 << false;
    QTest::addRow("sentence start, non-breaking spaces trimmed")
        << 4 << "\u00a0Nem akar\u202febédelni\u00a0"
        << "Nem akar ebédelni" << 1 << false;
    QTest::addRow("sentence start, accented small letter") << 10 << "össze akar"
                                                           << "Össze akar" << 1 << true;
}

void TstStorySession::tidy()
{
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    RewriteState state;
    StorySession session(state);
    session.start();
    state.sentence = sentence;
    const StorySession::Tidied tidied = session.tidy(typed);
    QTEST(tidied.text, "tidied");
    QTEST(int(tidied.caret), "caret");
    QTEST(tidied.capitalised, "capitalised");
    QCOMPARE(tidied.changed, tidied.text != typed);
    // What the tidy-up gives is the story's answer, and right.
    if (tidied.text == answerOf(session))
        QCOMPARE(session.check(tidied.text).outcome, Outcome::Right);
}

// Closing the window forgets Plus: the next run is the third-person story.
void TstStorySession::resetAfterPlus()
{
    RewriteState state;
    StorySession session(state);
    session.extend();
    // Before Start, Next already checks the first person.
    QCOMPARE(session.solution(), toldSentence(0, StoryPerson::First).answer);
    session.start();
    QCOMPARE(session.person(), StoryPerson::First);
    QCOMPARE(session.solution(), toldSentence(0, StoryPerson::First).answer);
    session.reset();
    session.start();
    QCOMPARE(session.person(), StoryPerson::Third);
    QCOMPARE(session.solution(), toldSentence(0, StoryPerson::Third).answer);
}

void TstStorySession::plusDuringRunKeepsPerson()
{
    RewriteState state;
    StorySession session(state);
    session.start();
    session.extend();
    QCOMPARE(session.person(), StoryPerson::Third);
    QCOMPARE(session.check(QStringLiteral("korán akar felkelni")).outcome, Outcome::Right);
}

void TstStorySession::otherGoodOrders_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addRow("korán fel akar kelni") << false << 0 << "korán fel akar kelni";
    QTest::addRow("korán fel akarok kelni") << true << 0 << "korán  fel akarok kelni ";
    QTest::addRow("the place after the infinitive, small first letter")
        << false << 1 << "pontosan akar érkezni az irodába";
    QTest::addRow("5 óráig bent akarok maradni") << true << 7 << "5 óráig bent akarok maradni";
    QTest::addRow("Együtt moziba akarnak menni, the last sentence")
        << false << 11 << "Együtt moziba akarnak menni";
}

// Another good order is right: the sentence moves on as after the story's
// answer, and the line the text gains holds the story's own phrase.
void TstStorySession::otherGoodOrders()
{
    QFETCH(bool, plus);
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    RewriteState state;
    StorySession session(state);
    Reports reports(session);
    if (plus)
        session.extend();
    session.start();
    state.sentence = sentence;
    const ToldSentence& told = *session.sentenceToCheck();

    const StorySession::Check check = session.check(session.tidy(typed).text);
    QCOMPARE(check.outcome, Outcome::AlsoGood);
    QVERIFY(check.right());
    QVERIFY(check.firstTry);
    QCOMPARE(check.storyAnswer, told.answer);
    QCOMPARE(check.line, rewrittenLine(told));
    QVERIFY(check.mistakes.isEmpty());
    QCOMPARE(check.completed, sentence == SentenceCount - 1);
    QCOMPARE(state.sentence, std::min(sentence + 1, SentenceCount - 1));
    QCOMPARE(reports.judged, QList<Outcome>{Outcome::AlsoGood});
}

void TstStorySession::completionCounts_data()
{
    // What the learner types at each sentence before the right answer, which
    // follows; a sentence not listed is answered right at once. "?" stands
    // for a look at Solution.
    QTest::addColumn<Misses>("misses");
    QTest::addRow("no miss") << Misses{};
    QTest::addRow("akar missing twice at one sentence, once at another")
        << Misses{{0, {"korán felkelni", "korán felkelni"}}, {3, {"menni"}}};
    // An answer that fits no kind is a miss all the same.
    QTest::addRow("answers of no kind among them")
        << Misses{{1, {"xyz", "Pontosan akarok az irodába érkezni"}},
                  {6, {"egy kólát akar inni egy kólát akar inni"}},
                  {9, {"nem akar otthon maradni."}}};
    QTest::addRow("Solution looked at, an empty box, a good other order")
        << Misses{{2, {"?", ""}},
                  {5, {"?", "egy szendvicset akar inni", "?"}},
                  {0, {"korán fel akar kelni!"}}};
}

// The completion counts the sentences right at the first try and the kinds
// of the run's mistakes; the test counts them from what each check said.
void TstStorySession::completionCounts()
{
    QFETCH(Misses, misses);
    RewriteState state;
    StorySession session(state);
    Reports reports(session);
    session.start();

    int firstTries = 0;
    std::map<MistakeKind, int> kinds;
    for (int i = 0; i < SentenceCount; ++i) {
        bool missed = false;
        for (const QString& typed : misses.value(i)) {
            if (typed == QLatin1String("?")) {
                QCOMPARE(session.solution(), answerOf(session));
                continue;
            }
            const StorySession::Check check = session.check(session.tidy(typed).text);
            QVERIFY(!check.right());
            missed = missed || check.outcome == Outcome::Wrong;
            for (const Mistake& mistake : check.mistakes)
                ++kinds[mistake.kind];
        }
        const StorySession::Check right = session.check(answerOf(session));
        QVERIFY(right.right());
        QCOMPARE(right.firstTry, !missed);
        firstTries += missed ? 0 : 1;
    }

    QCOMPARE(reports.completed.size(), 1);
    const StorySession::Summary summary = reports.completed.constFirst();
    QCOMPARE(summary.rightFirstTry, firstTries);
    QCOMPARE(summary.items, SentenceCount);
    std::map<MistakeKind, int> counted(summary.kinds.begin(), summary.kinds.end());
    QCOMPARE(counted, kinds);
    QCOMPARE(int(counted.size()), int(summary.kinds.size()));
    // The most frequent first.
    for (qsizetype k = 1; k < summary.kinds.size(); ++k)
        QVERIFY(summary.kinds[k - 1].second >= summary.kinds[k].second);
    QCOMPARE(session.summary().rightFirstTry, summary.rightFirstTry);
}

// A right answer before Start begins a run at the sentence reached: the
// completion counts from there, and a miss just before it counts.
void TstStorySession::runBegunBeforeStart()
{
    RewriteState state;
    state.sentence = 9;
    StorySession session(state);
    Reports reports(session);
    QVERIFY(!session.isRunning());
    QCOMPARE(session.solution(), toldSentence(9, StoryPerson::Third).answer);
    QCOMPARE(session.check(QStringLiteral("nem akar otthon maradni.")).outcome, Outcome::Wrong);
    QVERIFY(!session.isRunning());
    QVERIFY(session.check(answerOf(session)).right());
    QVERIFY(session.isRunning());
    QCOMPARE(reports.shown, QList<int>{10});
    QVERIFY(session.check(answerOf(session)).right());
    QVERIFY(session.check(answerOf(session)).completed);
    QCOMPARE(reports.completed.size(), 1);
    QCOMPARE(reports.completed.constFirst().items, 3);
    QCOMPARE(reports.completed.constFirst().rightFirstTry, 2);
    QCOMPARE(reports.completed.constFirst().kinds.size(), 1);
}

// Once the story is complete no sentence is on display: Solution has nothing
// to show and Next nothing to check, until Start.
void TstStorySession::nothingToCheckAfterCompletion()
{
    RewriteState state;
    StorySession session(state);
    session.start();
    for (int i = 0; i < SentenceCount; ++i)
        session.check(answerOf(session));
    QVERIFY(session.isCompleted());
    QVERIFY(!session.sentenceToCheck());
    QVERIFY(!session.sentenceOnDisplay());
    QVERIFY(session.solution().isEmpty());
    QCOMPARE(session.check(toldSentence(11, StoryPerson::Third).answer).outcome,
             Outcome::NotChecked);
    QCOMPARE(session.tidy(QStringLiteral("együtt  x")).text, QStringLiteral("együtt x"));
    // A new session, as the next opening of the window makes, checks the
    // sentence reached again.
    StorySession next(state);
    QCOMPARE(next.solution(), toldSentence(11, StoryPerson::Third).answer);
}

// The completion's paragraph: the first tries, then the kinds, the most
// frequent first and of as many the one met first.
void TstStorySession::summaryText()
{
    RunSummary summary{12, 12, {}};
    QCOMPARE(runSummaryText(summary), QStringLiteral("Right at the first try: 12 of 12."));
    summary.rightFirstTry = 9;
    summary.count({{MistakeKind::AkarPerson, 0, 0, {}}, {MistakeKind::Misspelling, 0, 0, {}}});
    summary.count({{MistakeKind::Misspelling, 0, 0, {}}});
    summary.count({{MistakeKind::AkarMissing, 0, 0, {}}});
    QCOMPARE(runSummaryText(summary),
             QStringLiteral("Right at the first try: 9 of 12. Your mistakes: a letter missing, too "
                            "many or changed: 2, the person of akar: 1, akar missing: 1."));
}

QTEST_GUILESS_MAIN(TstStorySession)
#include "tst_story_session.moc"
