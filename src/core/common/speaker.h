#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

// The voice that speaks the Hungarian of the exercise windows: the right
// answers, and what is on display when the learner asks. Speaking never makes
// the program wait: say() returns at once, and a new text replaces one still
// being spoken. Tests record what would be said instead.
class Speaker : public QObject
{
    Q_OBJECT

public:
    enum class Voice
    {
        Unknown,   // not looked for yet, or the engine has not answered yet
        Hungarian, // a Hungarian voice speaks
        Missing,   // no engine, or no Hungarian voice in it
        NoAnswer,  // the engine has not answered in the time it is given
    };
    Q_ENUM(Voice)

    using QObject::QObject;

    // Whether a Hungarian voice can be had. The first question starts the
    // engine; voiceChanged tells when it has looked, and voice() gives the
    // new state by then.
    virtual Voice voice() = 0;
    // Speaks the text in Hungarian, in place of whatever is still being said.
    virtual void say(const QString& text) = 0;

signals:
    void voiceChanged(Speaker::Voice voice);
};

// What the learner is told where no Hungarian voice can be had, in the
// interface's language.
inline QString noVoiceTip()
{
    //: Tooltip of the disabled Speak item; speech-dispatcher-espeak-ng is the
    //: name of a package, never translated.
    return QCoreApplication::translate("ExerciseWindow",
                                       "No Hungarian voice: install speech-dispatcher-espeak-ng");
}

// ... and where the speech server does not answer.
inline QString noAnswerTip()
{
    //: Tooltip of the disabled Speak item when the speech server (the system's
    //: speech service) does not answer.
    return QCoreApplication::translate("ExerciseWindow",
                                       "No voice: the speech server does not answer");
}

// A program built without speech: there is never a voice.
class NoSpeaker : public Speaker
{
    Q_OBJECT

public:
    using Speaker::Speaker;
    Voice voice() override { return Voice::Missing; }
    void say(const QString&) override {}
    // There is no engine thread to leave behind.
    static bool engineLeftBehind() { return false; }
};
