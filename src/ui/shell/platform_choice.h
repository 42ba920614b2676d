#pragma once

// The windows centre themselves and stay above other programs' windows, which
// a Wayland client cannot do. Where the learner chose no platform in
// QT_QPA_PLATFORM, the program asks Qt for its X11 platform first (on a
// Wayland desktop, its Xwayland) and for Wayland where no X display answers,
// even where Qt would take Wayland first. A platform the learner chose is
// left alone. Called before the application object is made.
void preferX11Platform();
