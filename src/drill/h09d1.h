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
class h09d1 : public Form
{
    Q_OBJECT

public:
    h09d1(SharedState& shared, DrillState& state, const Services& services,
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
    void Change();
    void Start();
    void Next();
    void Plus();
    void Randi();
    void pick(int low, int high);
    void control();
    void contr();
    void wrong();
    void correct();

    // The window's other actions.
    void Help();
    void Solution();
    void Char();
    void fals();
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

    QPushButton* Command1 = nullptr;     // Start / Restart
    QPushButton* Command2 = nullptr;     // Next, the default button
    QPushButton* Command3 = nullptr;     // Exit
    QPushButton* Command4 = nullptr;     // Solution
    QPushButton* Command9 = nullptr;     // Plus
    QPushButton* Command11 = nullptr;    // Char
    QPushButton* Command12 = nullptr;    // Help
    QPushButton* Command15 = nullptr;    // to exercise 4
    QList<QPushButton*> exerciseButtons; // 1a, 1b, 1c, 1abc, 2
    QLabel* Label2 = nullptr;            // instruction
    QLabel* Label3 = nullptr;            // hint of the endings
    QLabel* Label5 = nullptr;            // the Plus offer
    QLabel* Label6 = nullptr;            // the accented-letter keys
    QLabel* Label7 = nullptr;            // exercise label
    QLabel* Label8 = nullptr;            // prompt
    QLabel* Picture1 = nullptr;          // frame of the person picture
    QLabel* Image4 = nullptr;            // the person picture, stretched
    QList<QLabel*> personImages;         // Image1 to Image3
    TextBox* Text1 = nullptr;            // answer box
    TextBox* Text3 = nullptr;            // record box
    QAction* mnuOntop = nullptr;
};
