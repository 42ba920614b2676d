#pragma once

#include "common/form.h"
#include "common/services.h"
#include "common/shared_state.h"
#include "rewrite/rewrite_state.h"

class QAction;
class QLabel;
class QPushButton;

// The rewrite window of exercise 4: the learner rewrites the story one
// sentence at a time with the modal "akar" and sees the rewritten story grow
// line by line. The drill state is handed in and outlives the window.
class h09d4 : public Form
{
    Q_OBJECT

public:
    h09d4(SharedState& shared, RewriteState& state, const Services& services,
          QWidget* parent = nullptr);

signals:
    // A button that leads to another window was pressed (Exit and the
    // exercise buttons); the control's objectName tells which.
    void jump(const QString& control);

protected:
    // Closing the window unloads it.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void load();
    void unload();

    void start();
    void next();
    void sp(const QString& search);
    void upper();
    void wrong();
    void correct();
    void plus();
    void help();
    void solution();
    void toggleChars();

    // Shows sentence idx of the current variant: lead-in, closing and phrase.
    void showSentence();
    // The answer box tells a screen reader what to rewrite: the phrase on
    // display, or nothing while none is shown.
    void describeAnswer();
    // Puts the answer as sp and upper left it back into the answer box.
    void showAnswer();

    SharedState& m_shared;
    RewriteState& m_state;
    Services m_services;

    QPushButton* m_command1 = nullptr; // Start, later Restart
    QPushButton* m_command2 = nullptr; // Next
    QPushButton* m_plus = nullptr;
    QLabel* m_label1 = nullptr; // the hint about Plus
    QLabel* m_label2 = nullptr; // the instruction line
    QLabel* m_label3 = nullptr; // the phrase to rewrite
    QLabel* m_label5 = nullptr; // the character hint
    QLabel* m_image1 = nullptr; // the first-person figure
    TextBox* m_text1 = nullptr; // the answer
    TextBox* m_text2 = nullptr; // the lead-in
    TextBox* m_text3 = nullptr; // the closing
    TextBox* m_text4 = nullptr; // the rewritten text
    QAction* m_mnuOntop = nullptr;

    // The answer while Next tidies it. sp and upper work on this copy, and it
    // goes back into the box in one piece before anything is shown: every
    // change makes the box lay out all of its text again, which for a long
    // paste takes far longer than the tidy-up itself.
    struct Answer
    {
        QString text;
        qsizetype caret = -1; // where the caret goes; -1 leaves it
        bool changed = false;
    };
    Answer m_answer;
};
