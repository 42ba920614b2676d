#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <array>
#include <optional>

// The exercises of the lesson, in the order of their buttons.
enum class Exercise
{
    None,       // none chosen yet
    Nouns1a,    // 1a: the possessive of the 1st person singular
    Nouns1b,    // 1b: of the 2nd person
    Nouns1c,    // 1c: of the 3rd person
    Nouns1aToC, // 1a-c: of a person drawn for every noun
    Verbs2,     // 2: the infinitive
    Story4,     // 4: the story rewritten with "akar"
};
Q_DECLARE_METATYPE(Exercise)

inline constexpr std::array<Exercise, 6> AllExercises = {Exercise::Nouns1a, Exercise::Nouns1b,
                                                         Exercise::Nouns1c, Exercise::Nouns1aToC,
                                                         Exercise::Verbs2,  Exercise::Story4};

// The little state that the windows of the program share. Everything else
// belongs to the window that uses it. Lives in memory for one run only.
struct SharedState
{
    // The chosen exercise.
    Exercise exercise = Exercise::None;
    // Title of the exercise windows and of their message boxes.
    QString titleText;
    // The wrong-answer message.
    QString wrongText;
    // Whether the start-up window has closed once.
    bool aboutSeen = false;
    // Whether the exercise windows speak: the learner's choice at their
    // "&Speak" item, unset until the learner makes it.
    std::optional<bool> speakChoice;
};

// Separator in composed messages: one line break. Twice makes a blank line.
inline const QString Gap = QStringLiteral("\r\n");

// Starts the shared texts afresh, so suffixes never pile up when exercise
// windows are opened one after another.
void resetSharedTexts(SharedState& shared);

// One row of the exercise table: what the windows show for an exercise.
struct ExerciseInfo
{
    Exercise exercise;
    const char* name;              // "1a", "1b", "1c", "1a-c", "2", "4"
    QString label;                 // exercise label of the drill window; empty for 4
    QString captionSuffix;         // appended to titleText in the caption
    const char* instructionSource; // instruction line when the window loads, in English
    QString hint;                  // hint of the endings; empty where there is none
    bool showsPersonPicture;       // 1a-c shows the person picture instead of a hint
    int person;                    // the person 1a, 1b and 1c ask for, 1 to 3; else 0

    // The instruction line in the interface's language.
    QString instruction() const
    {
        return QCoreApplication::translate("SharedTexts", instructionSource);
    }
};

// The row of the exercise; nullptr for Exercise::None.
const ExerciseInfo* exerciseInfo(Exercise exercise);

// The Help message of both exercise windows: three paragraphs, a blank line
// between them.
QString helpText();

// What the Solution button of either exercise window puts before the answer.
QString solutionIntro();
// What it says while no item is on display and the window cannot know the one
// to come: the caption is that of the button that begins a run ("Start" or
// "Restart").
QString pressStartFirst(const QString& startCaption);

// What both exercise windows say when a run is complete.
QString completedText();

// The instruction of exercise 2 once it has been started.
QString verbInstructionStarted();
