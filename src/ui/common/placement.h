#pragma once

#include <functional>

class QAction;
class QMainWindow;
class QObject;
class QWidget;

// Keeps the window above all other windows, or releases it among them,
// without moving, resizing, hiding or re-creating it.
void setOnTop(QWidget* window, bool onTop);

// Keeps the window above the owner, as a window manager keeps a transient
// window above the window it belongs to, whatever the window's stacking
// against other programs' windows. Made before the window is first shown.
void keepAboveOwner(QWidget* window, QWidget* owner);

// Centres the window, frame and title bar included, on the part of its
// screen that windows may take (the screen less its panels), wherever that
// screen lies on the desktop: a window not yet shown on the primary screen,
// a shown one on the screen it is on. It does not clamp: a window larger
// than the screen has its corner off the screen.
//
// A window not yet shown has no frame yet. Where the window manager can tell
// the frame beforehand, the window asks it and is centred again when the
// answer comes; otherwise once it is shown and framed. Neither is waited
// for: the program goes on meanwhile.
void center(QWidget* window);

// Runs `then` once the frame that the window manager gives the program's
// windows is known, so that the first window too opens in its place: at once
// where it is known or the platform frames windows as it shows them; on X
// when the window manager has answered, or after a fifth of a second without
// an answer. The program goes on meanwhile; `then` is not run once the
// context has gone.
void whenFrameKnown(QObject* context, std::function<void()> then);

// Adds the menu "&Options" with the item "On&Top" to an exercise window and
// returns the item. Choosing it runs toggleOnTop.
QAction* addOnTopMenu(QMainWindow* window);

// The On&Top toggle: with the check mark clear, makes the window topmost and
// sets the mark; otherwise releases it and clears the mark. The window's
// stacking changes before the mark does.
void toggleOnTop(QWidget* window, QAction* onTopItem);
