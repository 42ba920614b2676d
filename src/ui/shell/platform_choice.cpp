/*
 * Puts X11 before Wayland unless QT_QPA_PLATFORM holds a value; an empty one counts as unset.
 */
#include "ui/shell/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

void preferX11Platform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}
