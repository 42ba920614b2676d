#pragma once

#include "core/common/shared_state.h"
#include "core/common/window_id.h"

#include <QList>
#include <QString>

// One row of the navigation table: a control of one window that opens
// another. The jump sets the exercise (unless it is None), shows the target, makes
// the settings in their order and closes the window that holds the control.
struct Jump
{
    WindowId window;   // the window that holds the control
    QString control;   // objectName of the control
    QString caption;   // the control's caption, as the learner sees it
    Exercise exercise; // None: the chosen exercise stays
    WindowId target;   // the window it opens
    // The rewrite window's instruction line, worded by the opener, in English;
    // the opener shows it in the interface's language (context
    // "RewriteWindow").
    const char* instruction;
};

// Every jump between the main menu and the two exercise windows.
const QList<Jump>& navigationTable();

// The row of the control of the window; nullptr if that control opens nothing.
const Jump* findJump(WindowId window, const QString& control);
