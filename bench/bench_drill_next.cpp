#include "core/drill/drill_state.h"
#include "support/window_fixture.h"
#include "ui/drill/drill_window.h"

#include <QTest>

// The time of Next in the drill window, from the click to the next item
// painted, on a run of the extended pool of 155 nouns.
class BenchDrillNext : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void next();
};

namespace {

struct Drill : WindowFixture<DrillWindow>
{
    Drill()
    {
        shared.exercise = Exercise::Nouns1a;
        rec.random.stepThrough(DrillState::NounCount);
        window = new DrillWindow(shared, state, rec.services);
        window->show();
    }
    ~Drill() { delete window; }

    DrillState state;
};

} // namespace

void BenchDrillNext::next()
{
    Drill d;
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    d.click("Command9");
    d.click("Command1");
    TextBox* answer = d.box("Text1");
    QPushButton* next = d.button("Command2");
    QBENCHMARK
    {
        const DrillSession* run = d.state.session.get();
        if (run->done() == run->size() - 1) {
            // Keep the run going with a fresh 155-noun run, as a learner
            // would switch exercises, choose Plus and Start again.
            d.click("Command5");
            d.click("Command10");
            d.click("Command9");
            d.click("Command1");
        }
        answer->setText(QStringLiteral(" ") + d.state.session->current()->solution());
        QTest::mouseClick(next, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QVERIFY(!d.label("Label8")->text().trimmed().isEmpty());
    QCOMPARE(d.rec.bell.count, 0);
}

QTEST_MAIN(BenchDrillNext)
#include "bench_drill_next.moc"
