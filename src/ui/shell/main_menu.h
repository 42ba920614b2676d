#pragma once

#include "core/common/shared_state.h"
#include "ui/common/form.h"

// The main menu: a picture button for each exercise with its instruction
// beside it, the About item and End. It keeps no state; a click on an
// exercise button is reported as exerciseChosen(), and the program opens
// the exercise's window.
class MainMenu : public Form
{
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);

signals:
    void exerciseChosen(Exercise exercise);
    // "&About..." of the Help menu.
    void about();
    // The End button.
    void end();

private:
    void load();
};
