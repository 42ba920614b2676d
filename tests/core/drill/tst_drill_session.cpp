#include "core/drill/drill_session.h"
#include "core/drill/drill_state.h"
#include "support/scripted_random.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// A judged answer as the session reports it for a record.
struct Judged
{
    DrillItem item;
    QString answer;
    DrillSession::Outcome outcome;
    QList<MistakeKind> kinds;
};

// A run with draws that step through the table, and what its signals said.
struct Run
{
    explicit Run(Exercise exercise, bool extended = false) : session(exercise, extended, random)
    {
        random.stepThrough(DrillState::NounCount);
        listen();
    }
    explicit Run(QList<DrillItem> items) : session(std::move(items), random)
    {
        random.stepThrough(DrillState::NounCount);
        listen();
    }

    void listen()
    {
        QObject::connect(&session, &DrillSession::itemShown,
                         [this](const DrillItem& item) { shown.append(item); });
        QObject::connect(&session, &DrillSession::answerJudged,
                         [this](const DrillItem& item, const QString& answer,
                                DrillSession::Outcome outcome, const QList<MistakeKind>& kinds) {
                             judged.append({item, answer, outcome, kinds});
                         });
        QObject::connect(
            &session, &DrillSession::runCompleted,
            [this](const DrillSession::Summary& summary) { completed.append(summary); });
    }

    QString word() const { return session.current() ? session.current()->word() : QString(); }
    // Answers the item on display with its solution, as typed after the word.
    DrillSession::Check answerRight()
    {
        return session.check(QLatin1Char(' ') + session.current()->solution());
    }

    ScriptedRandom random;
    DrillSession session;
    QList<DrillItem> shown;
    QList<Judged> judged;
    QList<DrillSession::Summary> completed;
};

} // namespace

class TstDrillSession : public QObject
{
    Q_OBJECT

private slots:
    void wholeRun_data();
    void wholeRun();
    void missComesBackWithAStar();
    void missedItemNotDrawnNext();
    void missedLastItemComesBack();
    void personDrawnAtEachShowing_data();
    void personDrawnAtEachShowing();
    void judgedAnswers();
    void reviewOfMixedItems();
    void reviewAsksAMissedFormAfterTheOthers();
    void sameWordTwice();
    void noItemsNoCheck();
};

void TstDrillSession::wholeRun_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("items");
    QTest::addRow("1a, my, standard pool") << Exercise::Nouns1a << false << 59;
    QTest::addRow("1b, your, standard pool") << Exercise::Nouns1b << false << 59;
    QTest::addRow("1c, his or her, standard pool") << Exercise::Nouns1c << false << 59;
    QTest::addRow("1a-c, a person each item, standard pool") << Exercise::Nouns1aToC << false << 59;
    QTest::addRow("2, infinitives, standard pool") << Exercise::Verbs2 << false << 18;
    QTest::addRow("1b with Plus, extended pool") << Exercise::Nouns1b << true << 155;
    QTest::addRow("2 with Plus, extended pool") << Exercise::Verbs2 << true << 74;
}

// Every item of the pool comes once, each right answer at the first try goes
// into the record, and only the last one completes the run.
void TstDrillSession::wholeRun()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, plus);
    QFETCH(int, items);

    Run r(exercise, plus);
    QCOMPARE(r.session.size(), items);
    QCOMPARE(r.session.isExtended(), plus);
    QVERIFY(!r.session.isActive());
    r.session.start();

    QSet<int> drawn;
    QString record;
    for (int i = 0; i < items; ++i) {
        QVERIFY2(r.session.isActive(), qPrintable(QString::number(i)));
        QCOMPARE(r.shown.size(), i + 1);
        const DrillItem item = *r.session.current();
        QCOMPARE(r.shown.last(), item);
        QVERIFY2(!drawn.contains(item.row), "an item answered right came again");
        QVERIFY(item.row < items);
        drawn.insert(item.row);
        QCOMPARE(item.kind,
                 exercise == Exercise::Verbs2 ? DrillItem::Kind::Verb : DrillItem::Kind::Noun);
        if (const ExerciseInfo* info = exerciseInfo(exercise); info->person != 0)
            QCOMPARE(personNumber(item.person), info->person);
        QCOMPARE(item.showsPersonPicture, exercise == Exercise::Nouns1aToC);

        const DrillSession::Check check = r.answerRight();
        QCOMPARE(check.result, DrillSession::Check::RightFirstTry);
        QCOMPARE(check.item, item);
        QCOMPARE(check.recordText, item.solution() + QStringLiteral("; "));
        QCOMPARE(check.completed, i == items - 1);
        QCOMPARE(r.session.done(), i + 1);
        record += check.recordText;
    }
    QCOMPARE(drawn.size(), items);
    QVERIFY(!r.session.isActive());
    QVERIFY(r.session.itemsLeft().isEmpty());
    QCOMPARE(r.completed.size(), 1);
    QCOMPARE(r.completed.first().rightFirstTry, items);
    QCOMPARE(r.completed.first().items, items);
    QCOMPARE(r.session.check(QStringLiteral(" x")).result, DrillSession::Check::NotChecked);
    QCOMPARE(record.count(QStringLiteral("; ")), items);
}

// A wrong answer leaves the item in the pool; its right answer is recorded
// with a * and does not count, and the item is drawn again later.
void TstDrillSession::missComesBackWithAStar()
{
    Run r(Exercise::Nouns1b);
    // gyomor; then, gyomor left out, the 8th of the other 58 (kulcs); then
    // gyomor again from the 58 left.
    r.random.play({ScriptedRandom::forIndex(7, 0, 58), ScriptedRandom::forIndex(7, 0, 57),
                   ScriptedRandom::forIndex(7, 0, 57)});
    r.session.start();
    QCOMPARE(r.word(), QStringLiteral("gyomor"));

    DrillSession::Check check = r.session.check(QStringLiteral(" gyomorod?"));
    QCOMPARE(check.result, DrillSession::Check::Wrong);
    QVERIFY(check.recordText.isEmpty());
    QVERIFY(r.session.missed());
    QCOMPARE(r.shown.size(), 1); // the item stays on display

    check = r.answerRight();
    QCOMPARE(check.result, DrillSession::Check::RightAfterMiss);
    QCOMPARE(check.recordText, QStringLiteral("gyomrod*; "));
    QVERIFY(!check.completed);
    QVERIFY(!r.session.missed());
    QCOMPARE(r.session.done(), 0);
    QVERIFY(r.session.itemsLeft().contains(DrillItem::noun(7, Person::Second)));

    QCOMPARE(r.word(), QStringLiteral("kulcs"));
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightFirstTry);
    QCOMPARE(r.word(), QStringLiteral("gyomor"));
    check = r.answerRight();
    QCOMPARE(check.result, DrillSession::Check::RightFirstTry);
    QCOMPARE(check.recordText, QStringLiteral("gyomrod; "));
    QCOMPARE(r.session.done(), 2);
    QVERIFY(!r.session.itemsLeft().contains(DrillItem::noun(7, Person::Second)));
}

// The item just missed is never the next one while others remain, whatever
// the draw: every value of the single draw lands on another item.
void TstDrillSession::missedItemNotDrawnNext()
{
    for (int value = 0; value < 59; ++value) {
        Run r(Exercise::Nouns1a);
        r.random.play({ScriptedRandom::forIndex(9, 0, 58), ScriptedRandom::forIndex(value, 0, 58)});
        r.session.start();
        QCOMPARE(r.word(), QStringLiteral("lak\u00e1s"));
        QCOMPARE(r.session.check(QStringLiteral(" lak\u00e1sam")).result,
                 DrillSession::Check::Wrong);
        const int draws = r.random.draws;
        QCOMPARE(r.answerRight().result, DrillSession::Check::RightAfterMiss);
        QCOMPARE(r.random.draws, draws + 1); // one single draw
        QVERIFY2(r.word() != QStringLiteral("lak\u00e1s"), qPrintable(QString::number(value)));
        QCOMPARE(r.session.itemsLeft().size(), 59);
    }
}

// The last item left comes back at once after a miss: nothing else remains.
void TstDrillSession::missedLastItemComesBack()
{
    Run r({DrillItem::verb(0), DrillItem::noun(18, Person::First)});
    r.session.start();
    QCOMPARE(r.word(), QStringLiteral("tanul"));
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightFirstTry);
    QCOMPARE(r.word(), QStringLiteral("pad"));
    r.session.check(QStringLiteral(" padam"));
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightAfterMiss);
    QCOMPARE(r.word(), QStringLiteral("pad"));
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightFirstTry);
    QVERIFY(!r.session.isActive());
    QCOMPARE(r.completed.size(), 1);
    QCOMPARE(r.completed.first().rightFirstTry, 1);
    QCOMPARE(r.completed.first().items, 2);
}

void TstDrillSession::personDrawnAtEachShowing_data()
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

// 1a-c: Start draws a person, then each item its noun and its own person,
// one single draw each.
void TstDrillSession::personDrawnAtEachShowing()
{
    QFETCH(double, value);
    QFETCH(int, person);

    Run r(Exercise::Nouns1aToC);
    r.random.play({0.0, ScriptedRandom::forIndex(29, 0, 58), value});
    r.session.start();
    QCOMPARE(r.random.draws, 3);
    QCOMPARE(r.word(), QStringLiteral("h\u00edd"));
    QCOMPARE(personNumber(r.session.current()->person), person);
    QVERIFY(r.session.current()->showsPersonPicture);
    QCOMPARE(r.session.current()->solution(),
             person == 3 ? QStringLiteral("h\u00eddja")
                         : QStringLiteral("hida") + QChar(person == 1 ? u'm' : u'd'));
}

// Every judged answer is reported with its item, the answer as the check
// took it, the outcome and the kinds of its mistakes; Solution too, which
// changes nothing in the run. Enter on the untouched item is no answer.
void TstDrillSession::judgedAnswers()
{
    Run r(Exercise::Verbs2);
    r.random.play({ScriptedRandom::forIndex(1, 0, 17)});
    r.session.start();
    QCOMPARE(r.word(), QStringLiteral("dolgozik"));
    QCOMPARE(r.session.check(QStringLiteral(" dolgozik")).result, DrillSession::Check::NotTried);
    r.session.solutionShown(QStringLiteral(" dolgozik"));
    QCOMPARE(r.session.done(), 0);
    QVERIFY(!r.session.missed());
    r.session.check(QStringLiteral("  dolgozikni "));
    r.answerRight();

    QCOMPARE(r.judged.size(), 3);
    const DrillItem dolgozik = DrillItem::verb(1);
    QCOMPARE(r.judged.at(0).item, dolgozik);
    QCOMPARE(r.judged.at(0).outcome, DrillSession::Outcome::SolutionShown);
    QCOMPARE(r.judged.at(0).answer, QStringLiteral("dolgozik"));
    QCOMPARE(r.judged.at(1).outcome, DrillSession::Outcome::Wrong);
    QCOMPARE(r.judged.at(1).answer, QStringLiteral("dolgozikni"));
    QCOMPARE(r.judged.at(1).kinds, QList<MistakeKind>{MistakeKind::IkKept});
    QCOMPARE(r.judged.at(2).outcome, DrillSession::Outcome::RightAfterMiss);
    QCOMPARE(r.judged.at(2).answer, QStringLiteral("dolgozni"));
    QVERIFY(r.judged.at(2).kinds.isEmpty());

    r.answerRight();
    QCOMPARE(r.judged.size(), 4);
    QCOMPARE(r.judged.last().outcome, DrillSession::Outcome::RightFirstTry);
    QVERIFY(r.judged.last().item != dolgozik);
}

// A run of any items, nouns and verbs mixed, each noun in its own person and
// shown with the person picture and the hint of its person's endings, asked
// in the order given (a Review's: the most overdue first).
void TstDrillSession::reviewOfMixedItems()
{
    const QList<DrillItem> due{DrillItem::noun(7, Person::Third, true), DrillItem::verb(11),
                               DrillItem::noun(29, Person::First, true)};
    Run r(due);
    QCOMPARE(r.session.size(), 3);
    QCOMPARE(r.session.exercise(), Exercise::None);
    r.session.start();
    QCOMPARE(r.random.draws, 0); // no draw: each item has its place and its person

    const QStringList words{QStringLiteral("gyomor"), QStringLiteral("eszik"),
                            QStringLiteral("h\u00edd")};
    const QStringList answers{QStringLiteral("gyomra"), QStringLiteral("enni"),
                              QStringLiteral("hidam")};
    const QStringList hints{QStringLiteral("-a/-ja/-e/-je"), QStringLiteral("-ni/-ani/-eni"),
                            QStringLiteral("-m/-om/-am/-em/-\u00f6m")};
    const QStringList instructions{QStringLiteral("Put in the correct possessive suffixes."),
                                   QStringLiteral("Put in the infinitive of the verb."),
                                   QStringLiteral("Put in the correct possessive suffixes.")};
    for (int i = 0; i < 3; ++i) {
        const DrillItem item = *r.session.current();
        QCOMPARE(item, due.at(i));
        QCOMPARE(item.word(), words.at(i));
        QCOMPARE(item.hint(), hints.at(i));
        QCOMPARE(item.instruction(), instructions.at(i));
        QCOMPARE(item.showsPersonPicture, item.kind == DrillItem::Kind::Noun);
        QCOMPARE(r.session.check(QLatin1Char(' ') + answers.at(i)).result,
                 DrillSession::Check::RightFirstTry);
    }
    QCOMPARE(r.completed.size(), 1);
    QCOMPARE(r.completed.first().items, 3);
    QCOMPARE(r.random.draws, 0);

    // A wrong noun is told by its own person's rules.
    Run wrong({DrillItem::noun(7, Person::Third, true)});
    wrong.session.start();
    const DrillSession::Check check = wrong.session.check(QStringLiteral(" gyomora"));
    QCOMPARE(check.result, DrillSession::Check::Wrong);
    QVERIFY(!check.mistakes.isEmpty());
    QCOMPARE(check.mistakes.first().kind, MistakeKind::OwnStem);
}

// In a run of items in their order, a form missed comes again after the
// others, and once more if missed again; the rest keep their order.
void TstDrillSession::reviewAsksAMissedFormAfterTheOthers()
{
    const QList<DrillItem> due{DrillItem::noun(0, Person::First, true), DrillItem::verb(11),
                               DrillItem::noun(29, Person::Third, true)};
    Run r(due);
    r.session.start();
    QCOMPARE(*r.session.current(), due.at(0));
    QCOMPARE(r.session.check(QStringLiteral(" ablakam")).result, DrillSession::Check::Wrong);
    QCOMPARE(*r.session.current(), due.at(0)); // a wrong answer leaves it on display
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightAfterMiss);
    QCOMPARE(*r.session.current(), due.at(1));
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightFirstTry);
    QCOMPARE(*r.session.current(), due.at(2));
    QCOMPARE(r.session.check(QStringLiteral(" x")).result, DrillSession::Check::Wrong);
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightAfterMiss);
    QCOMPARE(*r.session.current(), due.at(0));
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightFirstTry);
    QCOMPARE(*r.session.current(), due.at(2));
    QCOMPARE(r.answerRight().result, DrillSession::Check::RightFirstTry);
    QVERIFY(!r.session.current());
    QCOMPARE(r.completed.size(), 1);
    QCOMPARE(r.completed.first().rightFirstTry, 1);
    QCOMPARE(r.completed.first().items, 3);
    QCOMPARE(r.random.draws, 0);
}

// A word that stands twice is two items: answering one leaves the other.
void TstDrillSession::sameWordTwice()
{
    Run r(Exercise::Verbs2, true);
    r.random.play({ScriptedRandom::forIndex(28, 0, 73)});
    r.session.start();
    QCOMPARE(r.word(), QStringLiteral("olvas"));
    r.answerRight();
    const QList<DrillItem> left = r.session.itemsLeft();
    QCOMPARE(left.size(), 73);
    QVERIFY(!left.contains(DrillItem::verb(28)));
    QVERIFY(left.contains(DrillItem::verb(40)));
}

// Before start(), and for an exercise that is no drill, nothing is checked;
// a run without items completes at once.
void TstDrillSession::noItemsNoCheck()
{
    Run before(Exercise::Nouns1a);
    QCOMPARE(before.session.check(QStringLiteral("ablakom")).result,
             DrillSession::Check::NotChecked);
    QVERIFY(before.judged.isEmpty());
    QVERIFY(before.session.solutionTakenApart().isEmpty());

    for (const Exercise exercise : {Exercise::None, Exercise::Story4}) {
        Run r(exercise);
        QCOMPARE(r.session.size(), 0);
        r.session.start();
        QVERIFY(!r.session.isActive());
        QCOMPARE(r.completed.size(), 1);
        QCOMPARE(r.random.draws, 0);
    }
}

QTEST_GUILESS_MAIN(TstDrillSession)
#include "tst_drill_session.moc"
