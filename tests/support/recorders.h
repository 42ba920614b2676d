#pragma once

#include "core/common/speaker.h"
#include "support/scripted_random.h"
#include "ui/common/services.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

// A message box as a test saw it.
struct RecordedMessage
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Records message boxes instead of showing them. Each is answered at once,
// as if the learner had pressed OK, and what follows it runs before the step
// that showed it returns; an optional hook runs while the "box" is open, so a
// test can look at the window at that moment. With holdBoxes the boxes stay
// open until answerBoxes().
class DialogRecorder : public Dialogs
{
public:
    QList<RecordedMessage> messages;
    std::function<void(const RecordedMessage&)> onMessage;
    // Counts of the bell at the moment of each message, filled when a bell is given.
    class BellRecorder* bell = nullptr;
    QList<int> beepsAtMessage;

    // The questions asked, each answered at once with answerYes (held open
    // with holdBoxes too, answered by answerBoxes()).
    QList<RecordedMessage> questions;
    bool answerYes = true;

    bool holdBoxes = false;
    // Closes the boxes held open, the first opened first.
    void answerBoxes();
    qsizetype heldBoxes() const { return m_held.size(); }

protected:
    void openBox(QWidget* window, QMessageBox::Icon icon, const QString& title, const QString& text,
                 Then closed) override;
    void openQuestion(QWidget* window, const QString& title, const QString& text,
                      Answered answered) override;

private:
    QList<Then> m_held;
};

class BellRecorder : public Bell
{
public:
    void beep() override { ++count; }
    int count = 0;
};

// Records what would be said instead of saying it. Its voice is the one the
// test gives; Hungarian unless told otherwise.
class SpeakerRecorder : public Speaker
{
public:
    Voice voice() override { return currentVoice; }
    void say(const QString& text) override { said.append(text); }
    // As the engine reports what it found.
    void setVoice(Voice voice)
    {
        currentVoice = voice;
        emit voiceChanged(voice);
    }

    QString missingPackage() const override { return package; }

    Voice currentVoice = Voice::Hungarian;
    // The package a Missing voice names.
    QString package = QStringLiteral("speech-dispatcher-espeak-ng");
    QStringList said;
};

// The recorders together, as the windows take them.
struct RecordingServices
{
    DialogRecorder dialogs;
    BellRecorder bell;
    ScriptedRandom random;
    SpeakerRecorder speaker;
    Services services{dialogs, bell, random, speaker};

    RecordingServices() { dialogs.bell = &bell; }
};

// Presses the OK button of the application's modal message box as soon as one
// is shown, from the event loop, and keeps its text. For the tests that drive
// the real QMessageBox.
class ModalBoxCloser : public QObject
{
public:
    explicit ModalBoxCloser(QObject* parent = nullptr);
    // Lets the event loop run until count boxes have been closed and none
    // is open; false if that does not come within a few seconds.
    [[nodiscard]] bool waitForClosed(qsizetype count);
    QStringList texts; // as read, without the word joiners of the layout
    QStringList titles;
    QList<QMessageBox::Icon> icons;

protected:
    void timerEvent(QTimerEvent* event) override;
};
