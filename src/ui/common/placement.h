#pragma once

class QAction;
class QMainWindow;
class QWidget;

// Where a stacking request puts a window: above all ordinary windows, or back
// among them. The values are those of the Windows call behind it.
enum class InsertAfter : int
{
    Topmost = -1,
    NoTopmost = -2,
};

// Keeps the window above all other windows, or releases it, without moving,
// resizing, hiding or re-creating it. The result is not examined.
void sendStackingRequest(QWidget* window, InsertAfter insertAfter);

// Keeps the window above the owner, as a window manager keeps a transient
// window above the window it belongs to, whatever the window's stacking
// against other programs' windows. Made before the window is first shown.
void keepAboveOwner(QWidget* window, QWidget* owner);

// Centres the window on the primary screen in one move. The size centred is
// the outer one, frame and title bar included; a window not yet shown asks
// the window manager beforehand what frame it will get, so that it opens in
// its place. Where the window manager cannot tell, the window is centred
// again once it is shown and framed.
void center(QWidget* window);

// The same placement as two moves, Top before Left, as the main menu and the
// exercise windows do at the start of their load. Neither form clamps: a
// window larger than the screen gets a negative Left or Top.
void centerInline(QWidget* window);

// Adds the menu "&Options" with the item "On&Top" to an exercise window and
// returns the item. Choosing it runs toggleOnTop.
QAction* addOnTopMenu(QMainWindow* window);

// The On&Top toggle: with the check mark clear, makes the window topmost and
// sets the mark; otherwise releases it and clears the mark. The request always
// comes before the mark changes.
void toggleOnTop(QWidget* window, QAction* onTopItem);
