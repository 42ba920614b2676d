// The program's voice with the real engine: Qt's speech-dispatcher plugin on
// a speech-dispatcher of the test's own with espeak-ng (real_voice.sh starts
// it and hands in its process id and logs). The plain Hungarian voice must be
// there, a right answer must reach the server with its text and language, and
// once the server has stopped the drill must go on without the voice.
#include "core/common/shared_state.h"
#include "core/common/text_to_speech_speaker.h"
#include "core/drill/drill_state.h"
#include "support/must_return.h"
#include "support/recorders.h"
#include "ui/common/text_box.h"
#include "ui/drill/drill_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextToSpeech>
#include <csignal>
#include <memory>

namespace {

QString fromEnvironment(const char* name)
{
    return qEnvironmentVariable(name);
}

QString protocolLog()
{
    QFile log(fromEnvironment("ZIMBO_SPEECHD_PROTOCOL"));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(log.readAll());
}

qint64 soundWritten()
{
    return QFileInfo(fromEnvironment("ZIMBO_SPEECHD_SOUND")).size();
}

// Whether the process has ended (or only waits for its parent to collect it).
bool ended(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    const qsizetype afterName = fields.lastIndexOf(')');
    return afterName < 0 || fields.mid(afterName + 2, 1) == "Z";
}

} // namespace

class TstRealVoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void plainHungarianVoiceIsListed();
    void rightAnswerReachesTheServer();
    void drillGoesOnWhenTheServerStops();

private:
    // Writes the solution of the item on display and presses Next, which
    // must return whatever the server does.
    void answerRight();

    std::unique_ptr<TextToSpeechSpeaker> m_speaker;
    RecordingServices m_rec;
    std::unique_ptr<Services> m_services;
    SharedState m_shared;
    DrillState m_state;
    DrillWindow* m_window = nullptr;
};

void TstRealVoice::initTestCase()
{
    if (fromEnvironment("ZIMBO_SPEECHD_PID").isEmpty())
        QSKIP("run by real_voice.sh, which starts the speech server");
    m_speaker = std::make_unique<TextToSpeechSpeaker>();
    m_services =
        std::make_unique<Services>(Services{m_rec.dialogs, m_rec.bell, m_rec.random, *m_speaker});
    // Exercise 1a, the nouns in the order of the table: "ablak" first.
    m_rec.random.stepThrough(59);
    m_shared.exercise = Exercise::Nouns1a;
}

void TstRealVoice::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    mustReturn("the speaker's destructor", [this] { m_speaker.reset(); });
}

void TstRealVoice::answerRight()
{
    m_window->findChild<TextBox*>("Text1")->setText(QStringLiteral(" ") +
                                                    m_state.session->current()->solution());
    mustReturn("Next", [this] {
        QTest::mouseClick(m_window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    });
}

void TstRealVoice::plainHungarianVoiceIsListed()
{
    // As the server lists it to any client of Qt's engine.
    QTextToSpeech engine(QStringLiteral("speechd"));
    engine.setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary));
    QStringList names;
    for (const QVoice& voice : engine.availableVoices())
        names.append(voice.name());
    QVERIFY2(names.contains(QStringLiteral("Hungarian")),
             qPrintable(QStringLiteral("no plain Hungarian voice (install "
                                       "speech-dispatcher-espeak-ng); the voices for hu_HU: ") +
                        names.mid(0, 5).join(QStringLiteral(", "))));
    qInfo("%lld voices for hu_HU, the plain one among them", qlonglong(names.size()));

    QTRY_COMPARE_WITH_TIMEOUT(m_speaker->voice(), Speaker::Voice::Hungarian, 30000);
}

void TstRealVoice::rightAnswerReachesTheServer()
{
    m_window = new DrillWindow(m_shared, m_state, *m_services);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    auto* speak = m_window->findChild<QAction*>(QStringLiteral("mnuSpeak"));
    QVERIFY(speak->isEnabled());
    QVERIFY(speak->isChecked());
    QTest::mouseClick(m_window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(m_state.session->current()->solution(), QStringLiteral("ablakom"));
    const qint64 soundBefore = soundWritten();
    answerRight();

    // The protocol log has the text, and the voice and language set for it.
    QTRY_VERIFY_WITH_TIMEOUT(protocolLog().contains(QStringLiteral("DATA:|ablakom")), 10000);
    const QString log = protocolLog();
    const qsizetype text = log.indexOf(QStringLiteral("DATA:|ablakom"));
    const QString before = log.left(text);
    const qsizetype voice = before.lastIndexOf(QStringLiteral("SET SELF SYNTHESIS_VOICE "));
    const qsizetype language = before.lastIndexOf(QStringLiteral("SET SELF LANGUAGE "));
    QVERIFY(voice >= 0 && language >= 0);
    QCOMPARE(before.mid(voice).section(u'\n', 0, 0).trimmed(),
             QStringLiteral("SET SELF SYNTHESIS_VOICE Hungarian"));
    const QString languageLine = before.mid(language).section(u'\n', 0, 0).trimmed();
    QVERIFY2(languageLine.startsWith(QStringLiteral("SET SELF LANGUAGE hu")),
             qPrintable(languageLine));
    QVERIFY(before.contains(QStringLiteral("SET SELF RATE -20")));
    qInfo("The server was given \"ablakom\" after \"%s\"", qPrintable(languageLine));

    // espeak-ng spoke it into the sound file.
    QTRY_VERIFY_WITH_TIMEOUT(soundWritten() > soundBefore, 10000);
    qInfo("%lld bytes of sound written", soundWritten() - soundBefore);
}

void TstRealVoice::drillGoesOnWhenTheServerStops()
{
    QVERIFY(m_window);
    const qint64 pid = fromEnvironment("ZIMBO_SPEECHD_PID").toLongLong();
    QVERIFY(pid > 0);
    QVERIFY(::kill(pid_t(pid), SIGTERM) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(ended(pid), 10000);

    // Every right answer is kept, at once, with nobody to speak it.
    QString record = m_window->findChild<TextBox*>("Text3")->text();
    for (int i = 0; i < 3; ++i) {
        const QString solution = m_state.session->current()->solution();
        answerRight();
        record += solution + QStringLiteral("; ");
        QCOMPARE(m_window->findChild<TextBox*>("Text3")->text(), record);
        QTest::qWait(300);
    }
    // The window answers.
    QTest::keyClick(m_window->findChild<TextBox*>("Text1"), Qt::Key_L, Qt::ControlModifier);
    QTest::mouseClick(m_window->findChild<QPushButton*>("Command12"), Qt::LeftButton);
    QCOMPARE(m_rec.dialogs.messages.size(), 1);
}

QTEST_MAIN(TstRealVoice)
#include "tst_real_voice.moc"
