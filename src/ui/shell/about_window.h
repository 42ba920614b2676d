#pragma once

#include "ui/common/form.h"
#include "ui/common/services.h"

#include <QPixmap>
#include <array>
#include <chrono>

struct SharedState;
class QLabel;
class QPushButton;
class QTimer;
class PictureButton;

// The start-up splash and the About window, one window in two forms: while
// aboutSeen is false it is the splash (hourglass, no button, Timer1 opens the main
// menu after 800 ms and closes it), later the About window ("&OK" closes it).
// In both forms the logo shimmers and the notepad shows the information
// message.
class AboutWindow : public Form
{
    Q_OBJECT

public:
    // How long the splash stands before the main menu comes (Timer1), and
    // how long each frame of the shimmering logo stays (Timer2).
    static constexpr std::chrono::milliseconds SplashTime{800};
    static constexpr std::chrono::milliseconds LogoFrameTime{700};

    AboutWindow(SharedState& shared, const Services& services, QWidget* parent = nullptr);

    // The About form, set once more by the main menu's "&About...": Timer1
    // stopped, the default pointer, "&OK" enabled and shown.
    void setAboutForm();

    // The text of the information message.
    static QString informationMessage();

    // The course book's authors as paragraph 1 names them: the names of the
    // setting (separated by ";") joined in the interface's language
    // ("A. Szerző and B. Szerző", "A, B and C").
    static QString bookAuthors(const QString& setting);

signals:
    // Timer1 has fired: the main menu is to be shown; the window closes next.
    void showMainMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void startUpTimeUp();
    void advanceLogo();
    void moreInformation();

    SharedState& m_shared;
    Services m_services;
    // The controls, with their objectNames.
    QLabel* m_logo; // Image1: the shimmering logo
    std::array<QPixmap, 3> m_logoFrames;
    std::size_t m_logoFrame = 0;      // the one on show
    PictureButton* m_moreInformation; // Image2: the notepad
    QPushButton* m_okButton;          // Command1: OK
    QTimer* m_startUpTimer;           // Timer1: the splash's time
    QTimer* m_logoTimer;              // Timer2: the logo's next frame
};
