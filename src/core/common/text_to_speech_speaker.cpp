#include "core/common/text_to_speech_speaker.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <locale.h>

struct TextToSpeechSpeaker::Line
{
    QMutex mutex;
    // The latest text not yet handed to the engine.
    QString pending;
    // Whether the engine thread has been asked to take it already.
    bool wakePosted = false;
    // Whether the engine thread is inside a call of the engine, which may
    // never return.
    bool inEngine = false;
    // Cleared when the speaker goes; the engine thread reports to it.
    TextToSpeechSpeaker* speaker = nullptr;
};

namespace {

// The Debian packages of the voice: Qt's engine for speech-dispatcher, the
// server, and the server's module with the Hungarian voice.
const QString EnginePackage = QStringLiteral("qt6-speech-speechd-plugin");
const QString ServerPackage = QStringLiteral("speech-dispatcher");
const QString VoicePackage = QStringLiteral("speech-dispatcher-espeak-ng");
const QString ServerProgram = QStringLiteral("speech-dispatcher");

// What one engine offers.
enum class Found
{
    Hungarian,   // a Hungarian voice, now chosen
    NoHungarian, // voices, but none Hungarian
    NoVoices,    // a server, but not one voice: it has no speech module
    NoServer,    // no connection to a server
};

// Picks the Hungarian voice of the engine: the plain one, which the engine
// names after the language ("Hungarian"), not one of its variants
// ("Hungarian+Adam", ...).
Found chooseHungarian(QTextToSpeech& engine)
{
    const QList<QLocale> locales = engine.availableLocales();
    if (locales.isEmpty()) {
        // Not its state alone: the engine reports an error where the locale
        // of the process has no voice, and speaks Hungarian all the same.
        const bool unreached = engine.state() == QTextToSpeech::Error &&
                               engine.errorReason() == QTextToSpeech::ErrorReason::Initialization;
        return unreached ? Found::NoServer : Found::NoVoices;
    }
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    bool hasHungarian = false;
    for (const QLocale& locale : locales)
        hasHungarian = hasHungarian || locale.language() == QLocale::Hungarian;
    if (!hasHungarian)
        return Found::NoHungarian;
    engine.setLocale(hungarian);
    const QList<QVoice> voices = engine.availableVoices();
    if (voices.isEmpty())
        return Found::NoHungarian;
    const QString plain = QLocale::languageToString(QLocale::Hungarian);
    QVoice chosen = voices.first();
    for (const QVoice& voice : voices) {
        if (voice.name() == plain)
            chosen = voice;
    }
    engine.setVoice(chosen);
    engine.setRate(TextToSpeechSpeaker::LearnerRate);
    return Found::Hungarian;
}

// speech-dispatcher ends at once ("setlocale: No such file or directory")
// where the locale that the environment names is not installed, as a desktop
// set to de_DE.UTF-8 without that locale generated has it; and the client
// library starts it with this process's environment. There the server is
// started here instead, in the locale that every system has. Where the
// address of a server is given, that server is used as it is.
void startServerInInstalledLocale()
{
    if (!qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS"))
        return;
    if (locale_t installed = newlocale(LC_ALL_MASK, "", locale_t(nullptr))) {
        freelocale(installed);
        return;
    }
    const QString program = QStandardPaths::findExecutable(ServerProgram);
    if (program.isEmpty())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess server;
    server.setProcessEnvironment(environment);
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    // With --spawn it returns once it listens, or at once where a server runs
    // already or the user's configuration forbids starting one. It is waited
    // for as the engine is, without a limit: one given up on would be killed,
    // and a server that never gets ready counts as not answering.
    server.start(program, {QStringLiteral("--spawn")});
    server.waitForFinished(-1);
}

// Engine threads that did not close in time. They stay blocked until the
// process ends; their QThread may not be destroyed while they run.
QList<QThread*>& threadsLeftBehind()
{
    static auto* const left = new QList<QThread*>;
    return *left;
}

} // namespace

// The side of the speaker that lives in the engine thread and owns the engine.
class TextToSpeechSpeaker::EngineSide : public QObject
{
public:
    explicit EngineSide(std::shared_ptr<TextToSpeechSpeaker::Line> line) : m_line(std::move(line))
    {}

    // Looks through the engines for one with a Hungarian voice, and says
    // what is wrong where there is none.
    void start()
    {
        setInEngine(true);
        startServerInInstalledLocale();
        const QStringList engines = QTextToSpeech::availableEngines();
        Found best = Found::NoServer;
        for (const QString& name : engines) {
            auto* engine = new QTextToSpeech(name, this);
            const Found found = chooseHungarian(*engine);
            // The nearest to a voice of those found.
            best = std::min(best, found);
            if (found == Found::Hungarian) {
                m_engine = engine;
                break;
            }
            delete engine;
        }
        setInEngine(false);
        if (engines.isEmpty())
            report(Speaker::Voice::Missing, EnginePackage);
        else if (best == Found::Hungarian)
            report(Speaker::Voice::Hungarian);
        else if (best == Found::NoHungarian)
            report(Speaker::Voice::NoHungarian);
        else if (best == Found::NoVoices)
            report(Speaker::Voice::Missing, VoicePackage);
        else if (QStandardPaths::findExecutable(ServerProgram).isEmpty())
            report(Speaker::Voice::Missing, ServerPackage);
        else
            report(Speaker::Voice::NoServer);
        speakPending();
    }

    void speakPending()
    {
        QString text;
        {
            QMutexLocker lock(&m_line->mutex);
            text.swap(m_line->pending);
            m_line->wakePosted = false;
        }
        // The engine stops what it is still saying first.
        if (m_engine && !text.isEmpty()) {
            setInEngine(true);
            m_engine->say(text);
            setInEngine(false);
        }
    }

private:
    void setInEngine(bool inEngine)
    {
        QMutexLocker lock(&m_line->mutex);
        m_line->inEngine = inEngine;
    }

    void report(Speaker::Voice voice, const QString& missingPackage = QString())
    {
        QMutexLocker lock(&m_line->mutex);
        // Posted while the speaker cannot go away; should it go before the
        // report arrives, the report goes with it.
        if (TextToSpeechSpeaker* speaker = m_line->speaker) {
            QMetaObject::invokeMethod(
                speaker,
                [speaker, voice, missingPackage] {
                    speaker->m_missingPackage = missingPackage;
                    speaker->setVoice(voice);
                },
                Qt::QueuedConnection);
        }
    }

    std::shared_ptr<TextToSpeechSpeaker::Line> m_line;
    QTextToSpeech* m_engine = nullptr;
};

TextToSpeechSpeaker::TextToSpeechSpeaker(QObject* parent, std::chrono::milliseconds searchLimit)
    : Speaker(parent), m_line(std::make_shared<Line>()), m_searchLimit(searchLimit)
{
    m_line->speaker = this;
}

TextToSpeechSpeaker::~TextToSpeechSpeaker()
{
    bool inEngine = false;
    {
        QMutexLocker lock(&m_line->mutex);
        m_line->speaker = nullptr;
        m_line->pending.clear();
        inEngine = m_line->inEngine;
    }
    if (!m_thread)
        return;
    QObject* engineSide = m_engineSide;
    QMetaObject::invokeMethod(
        engineSide,
        [engineSide] {
            // Deleted, with the engine, as the thread finishes.
            engineSide->deleteLater();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A thread inside the engine may be stuck there for good: it is not
    // waited for at all. One that is free closes the engine, which may block
    // too when the server has stopped answering.
    if (!inEngine && m_thread->wait(QDeadlineTimer(CloseWait)))
        delete m_thread;
    else
        threadsLeftBehind().append(m_thread);
}

QString TextToSpeechSpeaker::missingPackage() const
{
    return m_missingPackage;
}

bool TextToSpeechSpeaker::engineLeftBehind()
{
    return !threadsLeftBehind().isEmpty();
}

Speaker::Voice TextToSpeechSpeaker::voice()
{
    start();
    return m_voice;
}

void TextToSpeechSpeaker::say(const QString& text)
{
    start();
    // Texts wait only while the engine may still find a voice.
    if ((m_voice != Voice::Unknown && m_voice != Voice::Hungarian && m_voice != Voice::NoAnswer) ||
        text.isEmpty())
        return;
    QMutexLocker lock(&m_line->mutex);
    m_line->pending = text;
    if (m_line->wakePosted)
        return; // the engine thread has not taken the last one yet: it takes this instead
    m_line->wakePosted = true;
    EngineSide* engineSide = m_engineSide;
    QMetaObject::invokeMethod(
        engineSide, [engineSide] { engineSide->speakPending(); }, Qt::QueuedConnection);
}

void TextToSpeechSpeaker::start()
{
    if (m_thread)
        return;
    // An engine that answers late is still taken: its report replaces
    // NoAnswer.
    QTimer::singleShot(m_searchLimit, this, [this] {
        if (m_voice == Voice::Unknown)
            setVoice(Voice::NoAnswer);
    });
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    auto* engineSide = new EngineSide(m_line);
    m_engineSide = engineSide;
    engineSide->moveToThread(m_thread);
    QMetaObject::invokeMethod(
        engineSide, [engineSide] { engineSide->start(); }, Qt::QueuedConnection);
    m_thread->start();
}

void TextToSpeechSpeaker::setVoice(Voice voice)
{
    if (voice == m_voice)
        return;
    m_voice = voice;
    emit voiceChanged(voice);
}
