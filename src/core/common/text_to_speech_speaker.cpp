#include "core/common/text_to_speech_speaker.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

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

// Picks the Hungarian voice of the engine: the plain one, which the engine
// names after the language ("Hungarian"), not one of its variants
// ("Hungarian+Adam", ...). False if the engine has none.
bool chooseHungarian(QTextToSpeech& engine)
{
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    bool hasHungarian = false;
    for (const QLocale& locale : engine.availableLocales())
        hasHungarian = hasHungarian || locale.language() == QLocale::Hungarian;
    if (!hasHungarian)
        return false;
    engine.setLocale(hungarian);
    const QList<QVoice> voices = engine.availableVoices();
    if (voices.isEmpty())
        return false;
    const QString plain = QLocale::languageToString(QLocale::Hungarian);
    QVoice chosen = voices.first();
    for (const QVoice& voice : voices) {
        if (voice.name() == plain)
            chosen = voice;
    }
    engine.setVoice(chosen);
    engine.setRate(TextToSpeechSpeaker::LearnerRate);
    return true;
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

    // Looks through the engines for one with a Hungarian voice.
    void start()
    {
        setInEngine(true);
        for (const QString& name : QTextToSpeech::availableEngines()) {
            auto* engine = new QTextToSpeech(name, this);
            // Not its state: the engine reports an error where the locale of
            // the process has no voice, and speaks Hungarian all the same.
            if (chooseHungarian(*engine)) {
                m_engine = engine;
                break;
            }
            delete engine;
        }
        setInEngine(false);
        report(m_engine ? Speaker::Voice::Hungarian : Speaker::Voice::Missing);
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

    void report(Speaker::Voice voice)
    {
        QMutexLocker lock(&m_line->mutex);
        // Posted while the speaker cannot go away; should it go before the
        // report arrives, the report goes with it.
        if (TextToSpeechSpeaker* speaker = m_line->speaker) {
            QMetaObject::invokeMethod(
                speaker, [speaker, voice] { speaker->setVoice(voice); }, Qt::QueuedConnection);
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
    if (m_voice == Voice::Missing || text.isEmpty())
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
