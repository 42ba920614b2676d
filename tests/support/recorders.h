#pragma once

#include "common/random_source.h"
#include "common/services.h"
#include "common/speaker.h"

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

// Records message boxes instead of showing them; each returns at once, as if
// the learner had pressed OK. An optional hook runs while the "box" is open,
// so a test can look at the window at that moment.
class DialogRecorder : public Dialogs
{
public:
    void message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                 const QString& text) override;

    QList<RecordedMessage> messages;
    std::function<void(const RecordedMessage&)> onMessage;
    // Counts of the bell at the moment of each message, filled when a bell is given.
    class BellRecorder* bell = nullptr;
    QList<int> beepsAtMessage;
};

class BellRecorder : public Bell
{
public:
    void beep() override { ++count; }
    int count = 0;
};

// Plays back given values; after the script, repeats the last value.
// Reseeding changes nothing, so tests know every draw in advance.
class ScriptedRandom : public RandomSource
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> values) : script(std::move(values)) {}

    void reseed() override { ++reseeds; }
    double next() override;

    // A value that makes singleDraw(low, high) give exactly index.
    static double forIndex(int index, int low, int high)
    {
        return (double(index - low) + 0.5) / double(high - low + 1);
    }

    QList<double> script;
    qsizetype position = 0;
    int reseeds = 0;
    // When set, asked for each value instead of the script.
    std::function<double()> source;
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

    Voice currentVoice = Voice::Hungarian;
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
    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

protected:
    void timerEvent(QTimerEvent* event) override;
};
