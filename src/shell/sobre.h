#pragma once

#include "common/form.h"

struct Services;
struct SharedState;
class QLabel;
class QPushButton;
class QTimer;
class PictureButton;

// The start-up splash and the About window, one window in two forms: while
// AboutSeen is 0 it is the splash (hourglass, no button, Timer1 opens the main
// menu after 800 ms and closes it), later the About window ("&OK" closes it).
// In both forms the logo shimmers and the notepad shows the information
// message.
class sobre : public Form
{
    Q_OBJECT

public:
    sobre(SharedState& shared, const Services& services, QWidget* parent = nullptr);

    // The About form, set once more by the main menu's "&About...": Timer1
    // stopped, the default pointer, "&OK" enabled and shown.
    void setAboutForm();

    // The text of the information message.
    static QString informationMessage();

signals:
    // Timer1 has fired: the main menu is to be shown; the window closes next.
    void showMainMenu();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void startUpTimeUp();
    void advanceLogo();
    void moreInformation();

    SharedState& m_shared;
    const Services& m_services;
    QLabel* m_image1;
    QLabel* m_image3;
    QLabel* m_image4;
    QLabel* m_image5;
    PictureButton* m_image2;
    QPushButton* m_command1;
    QTimer* m_timer1;
    QTimer* m_timer2;
};
