#pragma once

#include "ui/common/form.h"

// The main menu: a picture button for each exercise with its instruction
// beside it, the About item and End. It keeps no state; a click on an
// exercise button is reported as jump() with the button's objectName, and the
// navigation table does the rest.
class MainMenu : public Form
{
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);

signals:
    void jump(const QString& control);
    // "&About..." of the Help menu.
    void about();
    // The End button.
    void end();

private:
    void load();
};
