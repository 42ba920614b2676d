#pragma once

#include "core/drill/drill_session.h"
#include "core/drill/drill_state.h"
#include "ui/common/exercise_window.h"

#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

class Notice;
class QLabel;
class QPushButton;

struct SharedState;

// The drill window of exercises 1a, 1b, 1c, 1a-c and 2: one item at a time,
// the answer box, the record of right answers, the person picture of 1a-c,
// and the buttons that drive the drill.
//
// The controls are built afresh at each opening; the drill state is handed in
// and lives for the whole run, so it carries over between openings.
class DrillWindow : public ExerciseWindow
{
    Q_OBJECT

public:
    DrillWindow(SharedState& shared, DrillState& state, const Services& services,
                QWidget* parent = nullptr);

    // What the window shows for the exercise (1a to 2), as its own exercise
    // buttons and the program opening it for an exercise ask: the exercise
    // afresh, its label, its hint of the endings or the person picture, and
    // its own exercise button disabled.
    void showExercise(Exercise exercise);

    // A Review run of these items, begun at once: each item shown with its
    // own instruction and its person picture or hint of the endings, checked
    // and explained as in its exercise. The completion says how many were
    // right at the first try, then what nextReview says (when the next
    // review is due). Restart runs the same items again; an exercise button
    // leaves the Review.
    void showReview(const QList<DrillItem>& items, std::function<QString()> nextReview);
    // Whether the window shows a Review run (or its completion).
    bool isReview() const { return !m_reviewItems.isEmpty(); }

signals:
    // Start has begun a run: what a record of the learner's answers listens
    // to (DrillSession::answerJudged).
    void runStarted(DrillSession* run);

private:
    void createControls();

    // The load and the drill.
    void load();
    void resetExercise();
    void start();
    // Begins the run and shows its first item.
    void beginRun(std::unique_ptr<DrillSession> run, const QString& label);
    void next();
    void plus();
    // What the session says: an item shown, an answer checked, the run
    // completed.
    void showItem(const DrillItem& item);
    void answerChecked(const DrillSession::Check& result);
    void acceptRightAnswer(const DrillSession::Check& result);
    // Enter on the item as it was put in the box.
    void answerNotTried();
    void showCompletion(const DrillSession::Summary& summary);

    QString solution() const override;
    QMessageBox::Icon solutionIcon() const override;
    bool runInProgress() const override;
    QString onDisplay() const override;

    // The run under way, or the one just completed; nullptr before Start.
    DrillSession* session() const { return m_state.session.get(); }
    bool itemOnDisplay() const { return session() && session()->isActive(); }
    void showPersonPicture(Person person);
    // The answer box tells a screen reader what to answer: the word on
    // display, with the person for a noun; nothing while no item is shown.
    // A screen reader says the new description of the box with the focus,
    // or in 1a-c hears it from the item notice.
    void describeItem(const std::optional<DrillItem>& item);

    DrillState& m_state;
    // Plus: the next Start draws from the whole table, until the exercise
    // is chosen again.
    bool m_extended = false;
    // The items of the Review shown, and what its completion says of the
    // next; empty for an exercise.
    QList<DrillItem> m_reviewItems;
    std::function<QString()> m_nextReview;
    // Since the item on display was shown: a second Enter of a double press
    // comes within a double-click interval of it.
    QElapsedTimer m_itemShown;

    // The controls, with their objectNames.
    QPushButton* m_nextButton = nullptr;     // Command2: Next, the default button
    QPushButton* m_plusButton = nullptr;     // Command9: Plus
    QLabel* m_instruction = nullptr;         // Label2: the instruction line
    QLabel* m_endingsHint = nullptr;         // Label3: the hint of the endings
    QLabel* m_plusOffer = nullptr;           // Label5: the Plus offer
    QLabel* m_exerciseLabel = nullptr;       // Label7: the exercise label
    QLabel* m_prompt = nullptr;              // Label8: the word asked for
    QLabel* m_personFrame = nullptr;         // Picture1: frame of the person picture
    QLabel* m_personPicture = nullptr;       // Image4: the person picture, stretched
    std::array<QPixmap, 3> m_personPictures; // of persons 1 to 3
    TextBox* m_recordBox = nullptr;          // Text3: the record of right answers
    Notice* m_itemNotice = nullptr;          // ItemNotice: the next noun, to a screen reader
};
