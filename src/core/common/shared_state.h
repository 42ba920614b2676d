#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

// The little state that the windows of the program share. Everything else
// belongs to the window that uses it. Lives in memory for one run only.
struct SharedState
{
    // The chosen exercise: 0 until the learner first chooses one, then 1 to 6
    // (see exercise()).
    int exerciseNo = 0;
    // Title of the exercise windows and of their message boxes.
    QString titleText;
    // The wrong-answer message.
    QString wrongText;
    // 0 until the start-up window has closed once, then 1.
    int aboutSeen = 0;
    // Whether the exercise windows speak: the learner's choice at their
    // "&Speak" item, unset until the learner makes it.
    std::optional<bool> speakChoice;
};

// Separator in composed messages: one line break. Twice makes a blank line.
inline const QString Gap = QStringLiteral("\r\n");

// Starts the shared texts afresh, so suffixes never pile up when exercise
// windows are opened one after another.
void resetSharedTexts(SharedState& shared);

// One row of the exercise table: what the windows show for an exerciseNo.
struct ExerciseInfo
{
    int number;                    // exerciseNo, 1 to 6
    const char* name;              // "1a", "1b", "1c", "1a-c", "2", "4"
    QString label;                 // exercise label of the drill window; empty for 4
    QString captionSuffix;         // appended to titleText in the caption
    const char* instructionSource; // instruction line when the window loads, in English
    QString hint;                  // hint of the endings; empty where there is none
    bool showsPersonPicture;       // 1a-c shows the person picture instead of a hint

    // The instruction line in the interface's language.
    QString instruction() const
    {
        return QCoreApplication::translate("ExerciseWindow", instructionSource);
    }
};

// The row of exerciseNo 1 to 6; nullptr for any other number.
const ExerciseInfo* exercise(int exerciseNo);

// The Help message of both exercise windows: three paragraphs, a blank line
// between them.
QString helpText();

// What the Solution button of either exercise window puts before the answer.
QString solutionIntro();
// What it says while no item is on display and the window cannot know the one
// to come: the caption is that of the button that begins a run ("Start" or
// "Restart").
QString pressStartFirst(const QString& startCaption);

// The instruction of exercise 2 once it has been started.
QString verbInstructionStarted();
