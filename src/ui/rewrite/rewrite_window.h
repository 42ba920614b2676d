#pragma once

#include "core/common/shared_state.h"
#include "core/rewrite/rewrite_state.h"
#include "core/rewrite/story_session.h"
#include "ui/common/exercise_window.h"

class QAction;
class QLabel;
class QPushButton;

// The rewrite window of exercise 4: the learner rewrites the story one
// sentence at a time with the modal "akar" and sees the rewritten story grow
// line by line. It draws what its story session reports and asks the session
// where the run stands; the rewrite state is handed in and outlives the window.
class RewriteWindow : public ExerciseWindow
{
    Q_OBJECT

public:
    RewriteWindow(SharedState& shared, RewriteState& state, const Services& services,
                  QWidget* parent = nullptr);

    // What the program sets after the window's load when it opens it: its
    // own "&4" disabled and the instruction line, which the opener words.
    void showOpening(const QString& instruction);

    // The window's run of the story, for a record of the learner's answers
    // (StorySession::answerJudged); it lives as long as the window.
    StorySession* session() const { return m_session; }

protected:
    // Closing the window unloads it.
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void load();
    void unload();

    void start();
    void next();
    void checkAnswer();
    void acceptRightAnswer(const StorySession::Check& result);
    void showCompletion();
    void plus();
    QString solution() const override;
    QMessageBox::Icon solutionIcon() const override;
    bool runInProgress() const override;
    QString onDisplay() const override;

    // Shows the sentence on display: lead-in, closing and phrase.
    void showSentence();
    // The answer box tells a screen reader what to rewrite: the phrase on
    // display, or nothing while none is shown.
    void describeAnswer();
    // Puts the answer as the tidy-up left it back into the answer box, with
    // the caret where the tidy-up says.
    void showAnswer(const StorySession::Tidied& answer);

    StorySession* m_session = nullptr;

    // The controls, with their objectNames.
    QPushButton* m_nextButton = nullptr;    // Command2: Next
    QPushButton* m_plusButton = nullptr;    // Plus
    QLabel* m_plusHint = nullptr;           // Label1: the hint about Plus
    QLabel* m_instruction = nullptr;        // Label2: the instruction line
    QLabel* m_phrase = nullptr;             // Label3: the phrase to rewrite
    QLabel* m_firstPersonPicture = nullptr; // Image1: the first-person figure
    TextBox* m_leadInBox = nullptr;         // Text2: the lead-in
    TextBox* m_closingBox = nullptr;        // Text3: the closing
    TextBox* m_rewrittenBox = nullptr;      // Text4: the rewritten text
};
