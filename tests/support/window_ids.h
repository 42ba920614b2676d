#pragma once

#include "ui/common/window_id.h"

#include <QtGlobal>

// The window whose objectName that is; the tests name windows as the outside
// world sees them.
inline WindowId windowIdNamed(const QString& objectName)
{
    for (WindowId window : AllWindows) {
        if (windowObjectName(window) == objectName)
            return window;
    }
    qFatal("No window named %s", qPrintable(objectName));
}
