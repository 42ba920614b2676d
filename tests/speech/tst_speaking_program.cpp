// The program with its own voice, on speech servers of the test's own that
// stop answering: the drill goes on at once, every right answer recorded
// before the voice is asked to say it, the windows answer, End quits, and
// where the server does not answer Speak says so. (What a right answer costs
// with the voice is measured in bench/.)
#include "core/common/shared_state.h"
#include "core/common/text_to_speech_speaker.h"
#include "core/drill/drill_state.h"
#include "fake_speech_server.h"
#include "support/must_return.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "ui/common/text_box.h"
#include "ui/drill/drill_window.h"
#include "ui/shell/program.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using Behaviour = FakeSpeechServer::Behaviour;
using Voice = Speaker::Voice;

Q_DECLARE_METATYPE(Behaviour)

namespace {

// Passes every text on to the real speaker, and notes what the drill had
// recorded at the moment the voice was asked.
class WatchedSpeaker : public Speaker
{
public:
    explicit WatchedSpeaker(Speaker& speaker) : m_speaker(speaker)
    {
        connect(&speaker, &Speaker::voiceChanged, this, &Speaker::voiceChanged);
    }
    Voice voice() override { return m_speaker.voice(); }
    void say(const QString& text) override
    {
        recordedWhenSaid.append(recorded ? recorded() : QString());
        m_speaker.say(text);
    }

    std::function<QString()> recorded;
    QStringList recordedWhenSaid;

private:
    Speaker& m_speaker;
};

// The drill window of exercise 1a with the program's own voice.
struct SpeakingDrill
{
    explicit SpeakingDrill(Speaker& speaker)
        : watched(speaker), services{rec.dialogs, rec.bell, rec.random, watched}
    {
        rec.random.stepThrough(DrillState::NounCount);
        shared.exercise = Exercise::Nouns1a;
        window = new DrillWindow(shared, state, services);
        // The run's count of right answers and the answer it took.
        watched.recorded = [this] {
            return QStringLiteral("%1 %2")
                .arg(state.session ? state.session->done() : 0)
                .arg(taken);
        };
        window->show();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the drill window did not become active");
    }
    ~SpeakingDrill() { delete window; }

    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
    QAction* speakItem() const { return window->findChild<QAction*>(QStringLiteral("mnuSpeak")); }
    QString record() const { return window->findChild<TextBox*>("Text3")->text(); }

    // Start, and the answers the run takes from then on.
    void start()
    {
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QObject::connect(state.session.get(), &DrillSession::answerJudged, window,
                         [this](const DrillItem&, const QString& answer) { taken = answer; });
    }
    QString solution() const { return state.session->current()->solution(); }

    // Writes the solution of the item on display and presses Next, which
    // must return whatever the engine does.
    void answerRight()
    {
        window->findChild<TextBox*>("Text1")->setText(QStringLiteral(" ") + solution());
        mustReturn("Next", [this] { QTest::mouseClick(button("Command2"), Qt::LeftButton); });
    }

    RecordingServices rec;
    WatchedSpeaker watched;
    Services services;
    SharedState shared;
    DrillState state;
    QString taken; // the last answer the run took
    DrillWindow* window = nullptr;
};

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
    void endQuits_data();
    void endQuits();
    void speakSaysWhenTheServerDoesNotAnswer();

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
        drill.start();

        QString record;
        QStringList recordedWhenSaid;
        for (int i = 0; i < 8; ++i) {
            const QString solution = drill.solution();
            drill.answerRight();
            record += solution + QStringLiteral("; ");
            recordedWhenSaid.append(QStringLiteral("%1 %2").arg(i + 1).arg(solution));
            QCOMPARE(drill.record(), record);
            QTest::qWait(50);
        }
        // The run had counted each answer before the voice was asked to say
        // it: the drill goes on first.
        QCOMPARE(drill.watched.recordedWhenSaid, recordedWhenSaid);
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
    mustReturn("the speaker's destructor", [&] { speaker.reset(); });
}

void TstSpeakingProgram::endQuits_data()
{
    QTest::addColumn<bool>("speech");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addRow("without speech") << false << Behaviour::NeverAnswers;
    QTest::addRow("server accepts and never answers") << true << Behaviour::NeverAnswers;
    QTest::addRow("server stops answering once speaking") << true << Behaviour::SilentOnceSpeaking;
}

void TstSpeakingProgram::endQuits()
{
    // From End on the main menu to the program gone, as main() ends it: the
    // windows, then the voice, none of it waiting on the engine.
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

    QTimer::singleShot(0, menu->findChild<QPushButton*>("Command1"), [menu] {
        QTest::mouseClick(menu->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    int status = -1;
    mustReturn("the event loop after End", [&] { status = QCoreApplication::exec(); });
    QCOMPARE(status, 0);
    mustReturn("the program's destructor", [&] { program.reset(); });
    mustReturn("the speaker's destructor", [&] { speaker.reset(); });
}

void TstSpeakingProgram::speakSaysWhenTheServerDoesNotAnswer()
{
    // The engine blocks while it lists its voices: once the time it is given
    // has run out, Speak is disabled and says why.
    FakeSpeechServer server(Behaviour::NeverAnswers, socketPath());
    TextToSpeechSpeaker speaker(nullptr, std::chrono::milliseconds(300));
    SpeakingDrill drill(speaker);
    QAction* speak = drill.speakItem();
    QVERIFY(speak->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!speak->isEnabled(), 10000);
    QVERIFY(!speak->isChecked());
    QCOMPARE(speak->toolTip(), QStringLiteral("No voice: the speech server does not answer"));
    // The drill goes on without the voice.
    drill.start();
    const QString solution = drill.solution();
    drill.answerRight();
    QCOMPARE(drill.record(), solution + QStringLiteral("; "));
    QVERIFY(drill.watched.recordedWhenSaid.isEmpty());
}

QTEST_MAIN(TstSpeakingProgram)
#include "tst_speaking_program.moc"
