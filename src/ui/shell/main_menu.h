#pragma once

#include "core/common/shared_state.h"
#include "ui/common/form.h"

#include <QStringList>

class ProgressKeeper;
class QPushButton;

// The main menu: a picture button for each exercise with its instruction
// beside it, the About item and End. It keeps no state; a click on an
// exercise button is reported as exerciseChosen(), and the program opens
// the exercise's window.
class MainMenu : public Form
{
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);

    // The learner's progress: the Review and Progress buttons under the
    // exercises and the Options menu with "Keep my progress" and "Forget my
    // progress…", kept up to date with the keeper.
    void addProgressControls(ProgressKeeper& keeper);

signals:
    void exerciseChosen(Exercise exercise);
    // "&About..." of the Help menu.
    void about();
    // The End button.
    void end();
    // Review: the forms due today, by their keys, the most overdue first.
    void review(const QStringList& itemKeys);
    // Progress: the Progress window.
    void progress();

private:
    void load();
    void showProgressState(const ProgressKeeper& keeper);

    QWidget* m_lastTabStop = nullptr;        // where Tab goes on to Review
    QPushButton* m_reviewButton = nullptr;   // cmdReview
    QPushButton* m_progressButton = nullptr; // cmdProgress
};
