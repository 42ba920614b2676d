#pragma once

#include "core/drill/drill_state.h"
#include "core/rewrite/rewrite_state.h"
#include "support/window_fixture.h"
#include "ui/common/exercise_window.h"
#include "ui/common/window_id.h"

#include <memory>

class QPixmap;

// The person a person picture shows, 1 to 3; 0 for no picture, -1 for any
// other picture.
int personOfPicture(const QPixmap& shown);
// The person 1a, 1b and 1c ask for; 0 for the other exercises.
int askedPerson(Exercise exercise);

// Either exercise window under test, with the states and recorders that
// outlive it, and its controls named by what they do, so that one table of
// cases covers what the two windows share: Help, Solution, Char, Ctrl+L,
// Speak and the real boxes.
class ExerciseFixture : public WindowFixture<ExerciseWindow>
{
public:
    // The objectNames of the controls both windows have.
    struct Names
    {
        const char* help;
        const char* solution;
        const char* charButton;
        const char* charHint;
    };

    // The drill window in the exercise given, or the rewrite window (its
    // exercise is 4). The drill's draws step through the table.
    ExerciseFixture(WindowId which, Exercise exercise);
    ~ExerciseFixture() { delete window; }

    // Opens the window with the recorders, or with the real message boxes.
    bool open(bool realBoxes = false);

    bool isDrill() const { return m_which == WindowId::Drill; }
    const Names& names() const;
    TextBox* answerBox() const { return box("Text1"); }
    QLabel* charHint() const { return label(names().charHint); }

    // The Hungarian on display to be answered: the word, or the phrase to
    // rewrite; empty while none is shown.
    QString onDisplay() const;
    // The right answer to it, from the tables written out in the tests
    // (the word fixture) and the story's state.
    QString expectedAnswer() const;
    // Types the answer on an English keyboard in place of the box's text and
    // presses Enter.
    void answer(const QString& text) const;
    // How far the run has come: the drill's items done at the first try, or
    // the story's sentence.
    int progress() const;

    DrillState drill;
    RewriteState story;

private:
    WindowId m_which;
    Dialogs m_realDialogs;
    std::unique_ptr<Services> m_realServices;
};
