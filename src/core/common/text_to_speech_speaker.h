#pragma once

#include "core/common/speaker.h"

#include <chrono>
#include <memory>

class QThread;

// The speaker of the real program, on Qt's TextToSpeech: a Hungarian voice
// (locale hu_HU, the plain voice rather than one of its variants) a little
// slower than the engine's default, for learners.
//
// The engine runs in a thread of its own, started when the voice is first
// asked for. A speech server can stop answering for good (with no sound
// device, speech-dispatcher takes the text and then never answers the next
// cancel, and the engine's next call blocks), so this thread never waits on
// the engine: say() leaves the text for the engine thread and returns, and
// only the latest text waits there. An engine that has not listed its voices
// within the search limit counts as not answering (NoAnswer) until it does;
// one that finds no voice says why (a missing package, a server that lists
// no Hungarian voice, or one that did not start).
// Going away, the speaker gives the engine thread a short time to close the
// engine, none if the thread is stuck in the engine already, and otherwise
// leaves it behind, blocked, for the end of the process, which must then end
// before the application object goes (engineLeftBehind()).
class TextToSpeechSpeaker : public Speaker
{
    Q_OBJECT

public:
    // How long going away waits for the engine to close; a healthy engine
    // takes a few milliseconds.
    static constexpr std::chrono::milliseconds CloseWait{100};
    // How long the engine may take to list its voices before the server
    // counts as not answering; a healthy one takes well under a second, a
    // build under the sanitizers a little more.
    static constexpr std::chrono::milliseconds SearchLimit{5000};
    // Qt's rate runs from -1 to 1, 0 being the engine's own.
    static constexpr double LearnerRate = -0.2;

    explicit TextToSpeechSpeaker(QObject* parent = nullptr,
                                 std::chrono::milliseconds searchLimit = SearchLimit);
    ~TextToSpeechSpeaker() override;

    Voice voice() override;
    void say(const QString& text) override;
    QString missingPackage() const override;

    // Whether a speaker of this process has left an engine thread behind,
    // stuck in the engine. Such a thread may wake at any time and run Qt
    // code, so the process must end before the application object goes.
    static bool engineLeftBehind();

    // Shared with the engine thread, which may outlive this object.
    struct Line;

private:
    class EngineSide;

    void start();
    // The state first, then the signal, so that a listener that asks
    // voice() learns the new state.
    void setVoice(Voice voice);

    std::shared_ptr<Line> m_line;
    std::chrono::milliseconds m_searchLimit;
    QThread* m_thread = nullptr;
    EngineSide* m_engineSide = nullptr; // lives in m_thread
    Voice m_voice = Voice::Unknown;
    QString m_missingPackage;
};
