#pragma once

#include "common/form.h"
#include "common/services.h"

class QAction;
class QLabel;
class QPushButton;
struct DrillState;
struct SharedState;

// The drill window of exercises 1a, 1b, 1c, 1a-c and 2: one item at a time,
// the answer box, the record of right answers, the person picture of 1a-c,
// and the buttons that drive the drill.
//
// The controls are built afresh at each opening; the drill state is handed in
// and lives for the whole run, so it carries over between openings.
class DrillWindow : public Form
{
    Q_OBJECT

public:
    DrillWindow(SharedState& shared, DrillState& state, const Services& services,
                QWidget* parent = nullptr);

signals:
    // Exit ("Command3") and "&4" ("Command15"): the navigation does the jump.
    void jump(const QString& control);

private:
    void createControls();
    QPushButton* addButton(const char* name, const QString& caption, const QRect& place,
                           qreal points);

    // The load and the drill.
    void load();
    void resetExercise();
    void start();
    void next();
    void plus();
    void drawNext();
    void drawItem(int low, int high);
    void checkNounAnswer();
    void checkVerbAnswer();
    void showWrongAnswer();
    void acceptRightAnswer();

    // The window's other actions.
    void help();
    void showSolution();
    void toggleCharHint();
    void enableExerciseButtons();
    void switchExercise(QPushButton* button, int exerciseNo);

    void showItem(const QString& word);
    void showPersonPicture();
    // The answer box tells a screen reader what to answer: the word on
    // display, with the person for a noun; nothing while no item is shown.
    void describeItem();
    void appendToRecord(const QString& text);
    void message(QMessageBox::Icon icon, const QString& text);

    SharedState& m_shared;
    DrillState& m_state;
    Services m_services;

    // The controls, with their objectNames.
    QPushButton* m_startButton = nullptr;    // Command1: Start, later Restart
    QPushButton* m_nextButton = nullptr;     // Command2: Next, the default button
    QPushButton* m_exitButton = nullptr;     // Command3: Exit
    QPushButton* m_solutionButton = nullptr; // Command4: Solution
    QPushButton* m_plusButton = nullptr;     // Command9: Plus
    QPushButton* m_charButton = nullptr;     // Command11: Char
    QPushButton* m_helpButton = nullptr;     // Command12: Help
    QPushButton* m_rewriteButton = nullptr;  // Command15: to exercise 4
    QList<QPushButton*> m_exerciseButtons;   // 1a, 1b, 1c, 1abc, 2
    QLabel* m_instruction = nullptr;         // Label2: the instruction line
    QLabel* m_endingsHint = nullptr;         // Label3: the hint of the endings
    QLabel* m_plusOffer = nullptr;           // Label5: the Plus offer
    QLabel* m_charHint = nullptr;            // Label6: the accented-letter keys
    QLabel* m_exerciseLabel = nullptr;       // Label7: the exercise label
    QLabel* m_prompt = nullptr;              // Label8: the word asked for
    QLabel* m_personFrame = nullptr;         // Picture1: frame of the person picture
    QLabel* m_personPicture = nullptr;       // Image4: the person picture, stretched
    QList<QLabel*> m_personImages;           // Image1 to Image3
    TextBox* m_answerBox = nullptr;          // Text1: the answer
    TextBox* m_recordBox = nullptr;          // Text3: the record of right answers
    QAction* m_onTopAction = nullptr;
};
