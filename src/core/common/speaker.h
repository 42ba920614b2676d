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
        Unknown,     // not looked for yet, or the engine has not answered yet
        Hungarian,   // a Hungarian voice speaks
        Missing,     // a package the voice needs is not installed (missingPackage())
        NoHungarian, // the speech server runs, but lists no Hungarian voice
        NoServer,    // the speech server did not start, or refused the engine
        NoAnswer,    // the engine has not answered in the time it is given
    };
    Q_ENUM(Voice)

    using QObject::QObject;

    // Whether a Hungarian voice can be had. The first question starts the
    // engine; voiceChanged tells when it has looked, and voice() gives the
    // new state by then.
    virtual Voice voice() = 0;
    // Speaks the text in Hungarian, in place of whatever is still being said.
    virtual void say(const QString& text) = 0;
    // Where the voice is Missing: the Debian package to install; empty where
    // no package would help (a program built without speech).
    virtual QString missingPackage() const { return QString(); }

signals:
    void voiceChanged(Speaker::Voice voice);
};

// What the disabled Speak item's tooltip tells the learner: why there is no
// voice, in the interface's language; empty while there may be one.
inline QString voiceTip(Speaker::Voice voice, const QString& missingPackage)
{
    switch (voice) {
    case Speaker::Voice::Unknown:
    case Speaker::Voice::Hungarian:
        return QString();
    case Speaker::Voice::Missing:
        if (missingPackage.isEmpty()) {
            //: Tooltip of the disabled Speak item in a program built without
            //: its speech engine.
            return QCoreApplication::translate("Voice",
                                               "No voice: this program was built without speech");
        }
        //: Tooltip of the disabled Speak item; %1 is the name of a Debian
        //: package (speech-dispatcher-espeak-ng, ...), never translated.
        return QCoreApplication::translate("Voice", "No Hungarian voice: install %1")
            .arg(missingPackage);
    case Speaker::Voice::NoHungarian:
        //: Tooltip of the disabled Speak item: the speech server (the system's
        //: speech service) runs, but has no Hungarian voice among its voices.
        return QCoreApplication::translate("Voice",
                                           "No Hungarian voice: the speech server lists none");
    case Speaker::Voice::NoServer:
        //: Tooltip of the disabled Speak item when the speech server (the
        //: system's speech service) could not be started or reached.
        return QCoreApplication::translate("Voice", "No voice: the speech server did not start");
    case Speaker::Voice::NoAnswer:
        //: Tooltip of the disabled Speak item when the speech server (the system's
        //: speech service) does not answer.
        return QCoreApplication::translate("Voice", "No voice: the speech server does not answer");
    }
    return QString();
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
