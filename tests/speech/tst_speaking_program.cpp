// The program with its own voice, on speech servers of the test's own that
// stop answering: the drill goes on at once, the windows answer, End quits
// as quickly as without speech, and a right answer costs the drill no more
// with the voice than without.
#include "core/common/shared_state.h"
#include "core/common/text_to_speech_speaker.h"
#include "core/drill/drill_state.h"
#include "fake_speech_server.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "ui/common/text_box.h"
#include "ui/drill/drill_window.h"
#include "ui/shell/program.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using Behaviour = FakeSpeechServer::Behaviour;
using Voice = Speaker::Voice;

Q_DECLARE_METATYPE(Behaviour)

namespace {

// The drill window of exercise 1a with the program's own voice.
struct SpeakingDrill
{
    explicit SpeakingDrill(Speaker& speaker) : services{rec.dialogs, rec.bell, rec.random, speaker}
    {
        rec.random.stepThrough(DrillState::NounCount);
        shared.exercise = Exercise::Nouns1a;
        window = new DrillWindow(shared, state, services);
        window->show();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the drill window did not become active");
    }
    ~SpeakingDrill() { delete window; }

    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
    QAction* speakItem() const { return window->findChild<QAction*>(QStringLiteral("mnuSpeak")); }
    QString record() const { return window->findChild<TextBox*>("Text3")->text(); }

    // Writes the solution of the item on display and presses Next; returns
    // how long Next took, in nanoseconds.
    qint64 answerRight()
    {
        window->findChild<TextBox*>("Text1")->setText(QStringLiteral(" ") + state.solution);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        return clock.nsecsElapsed();
    }

    RecordingServices rec;
    Services services;
    SharedState shared;
    DrillState state;
    DrillWindow* window = nullptr;
};

double medianMs(QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds.at(nanoseconds.size() / 2)) / 1e6;
}

} // namespace

class TstSpeakingProgram : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void initTestCase();
    void init();
    void drillGoesOnWhileTheServerIsStuck_data();
    void drillGoesOnWhileTheServerIsStuck();
    void endQuitsQuickly_data();
    void endQuitsQuickly();
    void rightAnswerCostsNoMoreWithTheVoice();

private:
    QString socketPath() const { return speechSocket(m_home.path()); }
    QTemporaryDir m_home;
};

void TstSpeakingProgram::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(keepSpeechPrivate(m_home.path()));
}

void TstSpeakingProgram::init()
{
    QFile::remove(socketPath());
}

void TstSpeakingProgram::drillGoesOnWhileTheServerIsStuck_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addRow("server accepts and never answers") << Behaviour::NeverAnswers;
    QTest::addRow("server stops answering once speaking") << Behaviour::SilentOnceSpeaking;
}

void TstSpeakingProgram::drillGoesOnWhileTheServerIsStuck()
{
    QFETCH(Behaviour, behaviour);
    FakeSpeechServer server(behaviour, socketPath());
    auto speaker = std::make_unique<TextToSpeechSpeaker>();
    {
        SpeakingDrill drill(*speaker);
        if (behaviour == Behaviour::SilentOnceSpeaking)
            QTRY_COMPARE_WITH_TIMEOUT(speaker->voice(), Voice::Hungarian, 10000);
        QVERIFY(drill.speakItem()->isEnabled());
        QVERIFY(drill.speakItem()->isChecked());
        QTest::mouseClick(drill.button("Command1"), Qt::LeftButton);

        QString record;
        for (int i = 0; i < 8; ++i) {
            const QString solution = drill.state.solution;
            const qint64 took = drill.answerRight();
            record += solution + QStringLiteral("; ");
            QCOMPARE(drill.record(), record);
            QVERIFY2(took < 100'000'000, qPrintable(QStringLiteral("Next took %1 ms after %2")
                                                        .arg(double(took) / 1e6)
                                                        .arg(solution)));
            QTest::qWait(50);
        }
        if (behaviour == Behaviour::SilentOnceSpeaking) {
            // The first answer was spoken; since then the engine is stuck.
            QCOMPARE(server.texts.size(), 1);
            QCOMPARE(server.commands.constLast(), QStringLiteral("CANCEL ALL"));
        }

        // The window answers: Help at once, and a switch to exercise 1b.
        QTest::mouseClick(drill.button("Command12"), Qt::LeftButton);
        QCOMPARE(drill.rec.dialogs.messages.size(), 1);
        QTest::mouseClick(drill.button("Command5"), Qt::LeftButton);
        QVERIFY(drill.window->windowTitle().endsWith(QStringLiteral(": 1b.")));
    }
    QElapsedTimer clock;
    clock.start();
    speaker.reset();
    QVERIFY2(clock.elapsed() < TextToSpeechSpeaker::CloseWait.count() + 100,
             qPrintable(QStringLiteral("the voice took %1 ms to go").arg(clock.elapsed())));
}

void TstSpeakingProgram::endQuitsQuickly_data()
{
    QTest::addColumn<bool>("speech");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addRow("without speech") << false << Behaviour::NeverAnswers;
    QTest::addRow("server accepts and never answers") << true << Behaviour::NeverAnswers;
    QTest::addRow("server stops answering once speaking") << true << Behaviour::SilentOnceSpeaking;
}

void TstSpeakingProgram::endQuitsQuickly()
{
    // From End on the main menu to the program gone, as main() ends it: the
    // windows, then the voice.
    QFETCH(bool, speech);
    QFETCH(Behaviour, behaviour);
    FakeSpeechServer server(behaviour, socketPath());
    std::unique_ptr<Speaker> speaker;
    if (speech)
        speaker = std::make_unique<TextToSpeechSpeaker>();
    else
        speaker = std::make_unique<NoSpeaker>();
    RecordingServices rec;
    rec.random.stepThrough(DrillState::NounCount);
    auto program = std::make_unique<Program>(Services{rec.dialogs, rec.bell, rec.random, *speaker});
    program->shared().aboutSeen = true;
    program->slot(WindowId::MainMenu).show();
    program->navigate(WindowId::MainMenu, QStringLiteral("AniButton1"));
    QWidget* drill = program->slot(WindowId::Drill).window();
    QVERIFY(drill);
    if (behaviour == Behaviour::SilentOnceSpeaking)
        QTRY_COMPARE_WITH_TIMEOUT(speaker->voice(), Voice::Hungarian, 10000);
    QTest::mouseClick(drill->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Two right answers: with the second the engine gets stuck, if ever.
    for (int i = 0; i < 2; ++i) {
        rec.dialogs.messages.clear();
        QTest::mouseClick(drill->findChild<QPushButton*>("Command4"), Qt::LeftButton);
        const QString solution = rec.dialogs.messages.value(0).text.section(u':', 1).trimmed();
        drill->findChild<TextBox*>("Text1")->setText(QStringLiteral(" ") + solution);
        QTest::mouseClick(drill->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QTest::qWait(200);
    }
    program->navigate(WindowId::Drill, QStringLiteral("Command3"));
    QWidget* menu = program->slot(WindowId::MainMenu).window();
    QVERIFY(menu);

    QElapsedTimer clock;
    QTimer::singleShot(0, menu->findChild<QPushButton*>("Command1"), [&clock, menu] {
        clock.start();
        QTest::mouseClick(menu->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(-1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    program.reset();
    speaker.reset();
    const qint64 took = clock.elapsed();
    qInfo("From End to the program gone: %lld ms", took);
    QVERIFY2(took < TextToSpeechSpeaker::CloseWait.count() + 150,
             qPrintable(QStringLiteral("End took %1 ms").arg(took)));
}

void TstSpeakingProgram::rightAnswerCostsNoMoreWithTheVoice()
{
    // Right answers on a 155-noun run, every other one with "&Speak" ticked,
    // so that both halves see the same drill. The server takes the first
    // text and then never answers, as without a sound device.
    FakeSpeechServer server(Behaviour::SilentOnceSpeaking, socketPath());
    TextToSpeechSpeaker speaker;
    SpeakingDrill drill(speaker);
    QTRY_COMPARE_WITH_TIMEOUT(speaker.voice(), Voice::Hungarian, 10000);
    QTest::mouseClick(drill.button("Command9"), Qt::LeftButton);
    QTest::mouseClick(drill.button("Command1"), Qt::LeftButton);
    QAction* speak = drill.speakItem();
    QVERIFY(speak->isChecked());

    QList<qint64> silent;
    QList<qint64> speaking;
    for (int i = 0; i < 120; ++i) {
        const bool speakThis = i % 2 == 1;
        if (speak->isChecked() != speakThis)
            speak->trigger();
        (speakThis ? speaking : silent).append(drill.answerRight());
        QCoreApplication::processEvents();
    }
    QCOMPARE(drill.state.done, 120);
    const double silentMs = medianMs(silent);
    const double speakingMs = medianMs(speaking);
    qInfo("A right answer, median of 60 each: %.3f ms without the voice, %.3f ms with it", silentMs,
          speakingMs);
    QVERIFY2(speakingMs - silentMs <= 1.0,
             qPrintable(QStringLiteral("%1 ms more with the voice").arg(speakingMs - silentMs)));
}

QTEST_MAIN(TstSpeakingProgram)
#include "tst_speaking_program.moc"
