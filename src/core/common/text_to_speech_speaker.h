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
// only the latest text waits there. Going away, it gives the engine thread a
// short time to close the engine, none if the thread is stuck in the engine
// already, and otherwise leaves it behind, blocked, for the end of the
// process.
class TextToSpeechSpeaker : public Speaker
{
    Q_OBJECT

public:
    // How long going away waits for the engine to close; a healthy engine
    // takes a few milliseconds.
    static constexpr std::chrono::milliseconds CloseWait{100};
    // Qt's rate runs from -1 to 1, 0 being the engine's own.
    static constexpr double LearnerRate = -0.2;

    explicit TextToSpeechSpeaker(QObject* parent = nullptr);
    ~TextToSpeechSpeaker() override;

    Voice voice() override;
    void say(const QString& text) override;

    // Shared with the engine thread, which may outlive this object.
    struct Line;

private:
    void start();

    std::shared_ptr<Line> m_line;
    QThread* m_thread = nullptr;
    QObject* m_engineSide = nullptr; // lives in m_thread
    Voice m_voice = Voice::Unknown;
};
