#pragma once

class ProgressKeeper;
class QMenu;
class QWidget;

// "Keep my progress" (checkable) and "Forget my progress…" at the end of the
// Options menu of a window, kept up to date with the keeper: Forget is off,
// its tooltip saying why, while nothing is kept.
void addProgressItems(QMenu* options, ProgressKeeper& keeper, QWidget* window);
