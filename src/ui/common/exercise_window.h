#pragma once

#include "core/common/shared_state.h"
#include "core/feedback/mistake.h"
#include "ui/common/form.h"
#include "ui/common/services.h"
#include "ui/common/text_box.h"
#include "ui/common/window_id.h"

#include <array>

class QAction;
class QLabel;
class QPushButton;
class SpeakItem;
struct SharedState;

// A button of an exercise window's tables: its objectName, its caption and
// its place in twips; every such button is 495 twips high.
struct ButtonPlace
{
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
};

// The buttons along the top of an exercise window, as each window lays them
// out: Start, Help, Exit and Solution, the "Go to exercise:" label, and one
// button for each exercise (1a, 1b, 1c, 1a-c, 2 and 4, as in AllExercises).
struct TopButtons
{
    ButtonPlace start;
    ButtonPlace help;
    ButtonPlace exit;
    ButtonPlace solution;
    int goToWidth; // of the "Go to exercise:" label
    std::array<ButtonPlace, 6> exercises;
};

// The caption of the Char hint: the unshifted half of the answer box's key
// remapping, each accented letter with the key that types it.
inline const QString CharHint =
    QStringLiteral("\u00e1  ( ' );  \u00e9 ( ; );  \u00ed ( ` );  \u00f3 ( = );  \u00f6 ( 0 );  "
                   "\u0151 ( [ );  \u00fa ( ] );  \u00fc ( - );  \u0171 ( \\ )");

// The Char button and the hint of the accented-letter keys it shows.
struct CharHintPlace
{
    ButtonPlace button;
    const char* name; // the hint's objectName
    QRect place;      // the hint's place in pixels
    QFont font;
    QColor colour;
    bool wordWrap;
    // Whether showing the hint gives the answer box the focus.
    bool focusesAnswer;
};

// What the drill and rewrite windows share: the frame with its Options menu
// (On&Top, and "&Speak" with Ctrl+L),
// the title prologue of the load, the buttons along the top, the answer box,
// Help, Solution, the wrong-answer message and the Char hint. Exit, and every
// button of an exercise the window does not hold itself, ask the program to
// move to another window.
class ExerciseWindow : public Form
{
    Q_OBJECT

public:
    // The "&Options" menu, for the items the program adds to it.
    QMenu* optionsMenu() const;

signals:
    // The button of an exercise of another window: the program opens that
    // window for it.
    void exerciseChosen(Exercise exercise);
    // Exit, or the close control: back to the main menu.
    void exitChosen();

protected:
    // The frame: objectName, placeholder title, icon, client area and its
    // background, and the "&Options" menu with On&Top and "&Speak".
    ExerciseWindow(WindowId window, const QString& placeholderTitle, int clientWidthTwips,
                   SharedState& shared, const Services& services, QWidget* parent);

    // A command button in the client area, in the font of the given size.
    QPushButton* addButton(const ButtonPlace& place, qreal points);
    // The buttons along the top and the "Go to exercise:" label. Help,
    // Solution and Exit are connected here.
    void addTopButtons(const TopButtons& buttons);
    // The answer box ("Text1"): centred, with the Hungarian key remapping.
    TextBox* addAnswerBox(const QRect& place, const QFont& font);
    // The Char button and its hint, hidden until Char is pressed.
    void addCharHint(const CharHintPlace& hint);

    // The start of each load: the window centred, On&Top toggled, and the
    // shared texts afresh with the title of the lesson.
    void beginLoad();

    // Help: the Help message, then the focus back in the answer box.
    void help();
    // Solution: the solution of the item on display, then the focus back in
    // the answer box.
    void showSolution();
    // The step after a wrong answer: the beep, the wrong-answer message with
    // the sentences of the mistakes after it, and once it is closed the
    // letters of the first mistake selected in the answer box, so that typing
    // replaces them (or the caret at the end where there is none). The
    // mistakes' letters count from the start of the answer as it was
    // compared, which stands answerOffset letters into the box's text.
    void explainWrongAnswer(const QString& checked, const Mistakes& mistakes, int answerOffset = 0);
    // A modal box with the window's title. What follows runs when it is
    // closed, unless the window has gone meanwhile or its run has been given
    // up or moved on (runMovedOn()) under the box: a button that modality
    // does not block, pressed by an assistive tool.
    void message(QMessageBox::Icon icon, const QString& text, Dialogs::Then then = {});
    // A new run, a run given up, the story at its next sentence: what a box
    // of the step before would do when it closes is done with.
    void runMovedOn();
    // Says the Hungarian text while "&Speak" is ticked; never waits for the voice.
    void speak(const QString& text);

    // The button of the exercise.
    QPushButton* exerciseButton(Exercise exercise) const;
    // The exercise's button asks for the window of that exercise.
    void leadsToExercise(Exercise exercise);

    // What Solution shows after its introduction, and with which icon. Empty
    // while there is no item on display and none known to come: Solution then
    // says to press Start (or Restart) first.
    virtual QString solution() const = 0;
    virtual QMessageBox::Icon solutionIcon() const = 0;
    // Whether a run is under way, an item on display for the answer box.
    virtual bool runInProgress() const = 0;
    // What Ctrl+L speaks: the Hungarian on display to be answered; empty
    // while no item is shown.
    virtual QString onDisplay() const = 0;

    SharedState& m_shared;
    Services m_services;

    QPushButton* m_startButton = nullptr;    // Start, later Restart
    QPushButton* m_helpButton = nullptr;     // Help
    QPushButton* m_exitButton = nullptr;     // Exit
    QPushButton* m_solutionButton = nullptr; // Solution
    std::array<QPushButton*, 6> m_exerciseButtons{};
    TextBox* m_answerBox = nullptr; // "Text1"
    QLabel* m_charHint = nullptr;   // the accented-letter keys
    QAction* m_onTopAction = nullptr;
    SpeakItem* m_speakItem = nullptr;

private:
    void toggleCharHint(bool focusesAnswer);
    // The letters of the answer box from start, length of them, selected
    // (the caret at start for none), and the focus back in the box. Nothing
    // is selected when the box no longer holds the text that was checked.
    void selectInAnswer(const QString& checked, int start, int length);

    int m_runStep = 0; // counted by runMovedOn()
};
