#pragma once

#include <QByteArray>

// The windows centre themselves and stay above other programs' windows, which
// a Wayland client cannot do. Where Qt would pick its Wayland platform first
// (a Wayland desktop with Qt's Wayland plugin installed) but an X display is
// reachable too (Xwayland), the program asks for the X11 platform instead.
// A platform the learner chose in QT_QPA_PLATFORM is left alone.

// The platform to ask for: "xcb" when none was chosen and an X display
// answers; empty to leave the choice to Qt.
QByteArray preferredPlatform(const QByteArray& chosen, bool xDisplayReachable);

// Whether the X display named in DISPLAY accepts a connection.
bool xDisplayReachable();

// Sets QT_QPA_PLATFORM to the preferred platform, if there is one. Called
// before the application object is made.
void preferX11Platform();
