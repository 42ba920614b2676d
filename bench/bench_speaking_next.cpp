// What the voice costs a right answer: Next in the drill window on a run of
// the extended pool of 155 nouns, with Speak ticked and unticked in turn so
// that both see the same drill, the program's own voice on a speech server of
// the benchmark's own that takes the first text and then never answers (as a
// machine without a sound device does). Prints the medians; the tests check
// that the drill never waits for the voice, this measures how little it costs.
#include "core/common/text_to_speech_speaker.h"
#include "core/drill/drill_state.h"
#include "speech/fake_speech_server.h"
#include "support/window_fixture.h"
#include "ui/drill/drill_window.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

struct Drill : WindowFixture<DrillWindow>
{
    explicit Drill(Speaker& speaker) : services{rec.dialogs, rec.bell, rec.random, speaker}
    {
        shared.exercise = Exercise::Nouns1a;
        rec.random.stepThrough(DrillState::NounCount);
        window = new DrillWindow(shared, state, services);
        window->show();
    }
    ~Drill() { delete window; }

    Services services;
    DrillState state;
};

double medianMs(QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds.at(nanoseconds.size() / 2)) / 1e6;
}

} // namespace

class BenchSpeakingNext : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void rightAnswerWithAndWithoutTheVoice();
};

void BenchSpeakingNext::rightAnswerWithAndWithoutTheVoice()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(keepSpeechPrivate(home.path()));
    FakeSpeechServer server(FakeSpeechServer::Behaviour::SilentOnceSpeaking,
                            speechSocket(home.path()));
    TextToSpeechSpeaker speaker;
    Drill d(speaker);
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    QTRY_COMPARE_WITH_TIMEOUT(speaker.voice(), Speaker::Voice::Hungarian, 10000);
    d.click("Command9");
    d.click("Command1");
    auto* speak = d.window->findChild<QAction*>(QStringLiteral("mnuSpeak"));
    QVERIFY(speak->isChecked());

    QList<qint64> silent;
    QList<qint64> speaking;
    for (int i = 0; i < 120; ++i) {
        const bool speakThis = i % 2 == 1;
        if (speak->isChecked() != speakThis)
            speak->trigger();
        d.box("Text1")->setText(QStringLiteral(" ") + d.state.session->current()->solution());
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(d.button("Command2"), Qt::LeftButton);
        (speakThis ? speaking : silent).append(clock.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    QCOMPARE(d.state.session->done(), 120);
    qInfo("A right answer, median of 60 each: %.3f ms without the voice, %.3f ms with it",
          medianMs(silent), medianMs(speaking));
}

QTEST_MAIN(BenchSpeakingNext)
#include "bench_speaking_next.moc"
