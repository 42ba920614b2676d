// The program's voice on Qt's TextToSpeech engine, against speech servers of
// the test's own: which voice it picks, what it reports, and that the program
// never waits on a server that stops answering.
#include "core/common/text_to_speech_speaker.h"
#include "fake_speech_server.h"
#include "support/must_return.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using Behaviour = FakeSpeechServer::Behaviour;
using Voice = Speaker::Voice;

Q_DECLARE_METATYPE(Behaviour)
Q_DECLARE_METATYPE(std::optional<FakeSpeechServer::Behaviour>)
Q_DECLARE_METATYPE(std::chrono::milliseconds)

class TstSpeaker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void choosesThePlainHungarianVoiceSlower();
    void listenersSeeTheNewState_data();
    void listenersSeeTheNewState();
    void lateAnswerIsTaken();
    void neverWaitsOnTheServer_data();
    void neverWaitsOnTheServer();
    void saysWhyThereIsNoVoice_data();
    void saysWhyThereIsNoVoice();

private:
    // Where the engine finds its server; a fresh path for each test.
    QString socketPath() const { return speechSocket(m_home.path()); }

    QTemporaryDir m_home;
};

void TstSpeaker::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(keepSpeechPrivate(m_home.path()));
}

void TstSpeaker::init()
{
    QFile::remove(socketPath());
}

void TstSpeaker::choosesThePlainHungarianVoiceSlower()
{
    FakeSpeechServer server(Behaviour::SilentOnceSpeaking, socketPath());
    TextToSpeechSpeaker speaker;
    QSignalSpy reports(&speaker, &Speaker::voiceChanged);
    QCOMPARE(speaker.voice(), Voice::Unknown);
    QTRY_COMPARE_WITH_TIMEOUT(speaker.voice(), Voice::Hungarian, 10000);
    QCOMPARE(reports.size(), 1);

    speaker.say(QStringLiteral("ablakom"));
    QTRY_COMPARE_WITH_TIMEOUT(server.texts, QStringList{QStringLiteral("ablakom")}, 5000);
    const QStringList& commands = server.commands;
    const qsizetype speak = commands.lastIndexOf(QStringLiteral("speak"));
    QVERIFY(speak > 0);
    // What the engine last set before it spoke: the plain voice, although a
    // variant comes first in the server's list, at a rate below the default.
    const QStringList settings = commands.mid(0, speak);
    auto lastStartingWith = [&settings](const QString& start) {
        for (qsizetype i = settings.size() - 1; i >= 0; --i) {
            if (settings[i].startsWith(start))
                return settings[i];
        }
        return QString();
    };
    QCOMPARE(lastStartingWith(QStringLiteral("SET SELF SYNTHESIS_VOICE ")),
             QStringLiteral("SET SELF SYNTHESIS_VOICE Hungarian"));
    QVERIFY2(lastStartingWith(QStringLiteral("SET SELF LANGUAGE "))
                 .startsWith(QStringLiteral("SET SELF LANGUAGE hu")),
             qPrintable(lastStartingWith(QStringLiteral("SET SELF LANGUAGE "))));
    QCOMPARE(lastStartingWith(QStringLiteral("SET SELF RATE ")),
             QStringLiteral("SET SELF RATE -20"));
}

// How long the engine is given to list its voices, in the tests where the
// server never answers.
constexpr std::chrono::milliseconds ShortLimit{300};

void TstSpeaker::listenersSeeTheNewState_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<Voice>("voice");
    QTest::addColumn<std::chrono::milliseconds>("limit");
    const auto standard = TextToSpeechSpeaker::SearchLimit;
    QTest::addRow("a Hungarian voice")
        << Behaviour::SilentOnceSpeaking << Voice::Hungarian << standard;
    QTest::addRow("no Hungarian voice") << Behaviour::NoHungarian << Voice::NoHungarian << standard;
    // The engine blocks while it connects, past the time it is given.
    QTest::addRow("server never answers")
        << Behaviour::NeverAnswers << Voice::NoAnswer << ShortLimit;
}

void TstSpeaker::listenersSeeTheNewState()
{
    // A listener that asks the speaker when told of a change learns the state
    // it was told of, whenever it began to listen.
    QFETCH(Behaviour, behaviour);
    QFETCH(Voice, voice);
    QFETCH(std::chrono::milliseconds, limit);
    FakeSpeechServer server(behaviour, socketPath());
    TextToSpeechSpeaker speaker(nullptr, limit);
    QList<Voice> told;
    QList<Voice> asked;
    connect(&speaker, &Speaker::voiceChanged, this, [&](Voice changed) {
        told.append(changed);
        asked.append(speaker.voice());
    });
    QCOMPARE(speaker.voice(), Voice::Unknown);
    QTRY_COMPARE_WITH_TIMEOUT(told, QList<Voice>{voice}, 10000);
    QCOMPARE(asked, QList<Voice>{voice});
    QCOMPARE(speaker.voice(), voice);
}

void TstSpeaker::lateAnswerIsTaken()
{
    // A server that answers only after the time the engine is given: the
    // voice counts as not answering, then as found.
    FakeSpeechServer server(Behaviour::NeverAnswers, socketPath());
    TextToSpeechSpeaker speaker(nullptr, ShortLimit);
    QSignalSpy reports(&speaker, &Speaker::voiceChanged);
    speaker.voice();
    QTRY_COMPARE_WITH_TIMEOUT(speaker.voice(), Voice::NoAnswer, 10000);
    QCOMPARE(voiceTip(speaker.voice(), speaker.missingPackage()),
             QStringLiteral("No voice: the speech server does not answer"));
    server.startAnswering();
    QTRY_COMPARE_WITH_TIMEOUT(speaker.voice(), Voice::Hungarian, 10000);
    QCOMPARE(reports.size(), 2);
    speaker.say(QStringLiteral("ablakom"));
    QTRY_COMPARE_WITH_TIMEOUT(server.texts, QStringList{QStringLiteral("ablakom")}, 10000);
}

void TstSpeaker::neverWaitsOnTheServer_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<Voice>("voice");
    // The engine blocks while it connects; the voice is never found.
    QTest::addRow("server accepts and never answers") << Behaviour::NeverAnswers << Voice::NoAnswer;
    // The engine takes the first text, then blocks in the cancel before the
    // next one, as with speech-dispatcher on a machine without a sound device.
    QTest::addRow("server stops answering once speaking")
        << Behaviour::SilentOnceSpeaking << Voice::Hungarian;
}

void TstSpeaker::neverWaitsOnTheServer()
{
    // Every call returns while the engine thread is stuck inside the engine;
    // one that waited on it would never return.
    QFETCH(Behaviour, behaviour);
    QFETCH(Voice, voice);
    FakeSpeechServer server(behaviour, socketPath());
    auto speaker = std::make_unique<TextToSpeechSpeaker>(nullptr, ShortLimit);
    speaker->voice();
    QTRY_COMPARE_WITH_TIMEOUT(speaker->voice(), voice, 10000);

    const QStringList words{QStringLiteral("ablakom"), QStringLiteral("kertem"),
                            QStringLiteral("tükröm"), QStringLiteral("teám")};
    for (const QString& word : words) {
        mustReturn("say()", [&] { speaker->say(word); });
        // Time for the engine thread to take the text and get stuck on it.
        QTest::qWait(300);
    }
    mustReturn("voice()", [&] { QCOMPARE(speaker->voice(), voice); });
    if (voice == Voice::Hungarian) {
        // The first word reached the server; the engine has been stuck since
        // in the cancel that was to make way for the second, and is still.
        QCOMPARE(server.texts, QStringList{words[0]});
        QCOMPARE(server.commands.constLast(), QStringLiteral("CANCEL ALL"));
    } else {
        QVERIFY(server.texts.isEmpty());
    }
    mustReturn("the speaker's destructor", [&] { speaker.reset(); });
}

void TstSpeaker::saysWhyThereIsNoVoice_data()
{
    QTest::addColumn<std::optional<Behaviour>>("server");
    QTest::addColumn<bool>("serverInstalled");
    QTest::addColumn<Voice>("voice");
    QTest::addColumn<QString>("tip");
    QTest::addRow("the server lists no Hungarian voice")
        << std::optional(Behaviour::NoHungarian) << true << Voice::NoHungarian
        << QStringLiteral("No Hungarian voice: the speech server lists none");
    QTest::addRow("the server has no speech module")
        << std::optional(Behaviour::NoVoices) << true << Voice::Missing
        << QStringLiteral("No Hungarian voice: install speech-dispatcher-espeak-ng");
    // None runs, and none may be started.
    QTest::addRow("the server did not start")
        << std::optional<Behaviour>() << true << Voice::NoServer
        << QStringLiteral("No voice: the speech server did not start");
    QTest::addRow("no server is installed")
        << std::optional<Behaviour>() << false << Voice::Missing
        << QStringLiteral("No Hungarian voice: install speech-dispatcher");
}

void TstSpeaker::saysWhyThereIsNoVoice()
{
    QFETCH(std::optional<Behaviour>, server);
    QFETCH(bool, serverInstalled);
    QFETCH(Voice, voice);
    QFETCH(QString, tip);
    std::unique_ptr<FakeSpeechServer> fake;
    if (server)
        fake = std::make_unique<FakeSpeechServer>(*server, socketPath());
    // No program is found on an empty search path.
    const QByteArray path = qgetenv("PATH");
    if (!serverInstalled)
        qputenv("PATH", m_home.filePath(QStringLiteral("empty")).toLocal8Bit());
    TextToSpeechSpeaker speaker;
    QSignalSpy reports(&speaker, &Speaker::voiceChanged);
    speaker.voice();
    const bool reported = reports.wait(10000);
    qputenv("PATH", path);
    QVERIFY(reported);
    QCOMPARE(reports.constFirst().constFirst().value<Voice>(), voice);
    QCOMPARE(speaker.voice(), voice);
    QCOMPARE(voiceTip(speaker.voice(), speaker.missingPackage()), tip);
    speaker.say(QStringLiteral("ablakom"));
    QTest::qWait(200);
    if (fake)
        QVERIFY(fake->texts.isEmpty());
}

QTEST_GUILESS_MAIN(TstSpeaker)
#include "tst_speaker.moc"
