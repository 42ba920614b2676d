#include "ui/shell/platform_choice.h"

#include <QtGlobal>

#ifdef ZIMBO_HAVE_XCB
#include <xcb/xcb.h>
#endif

QByteArray preferredPlatform(const QByteArray& chosen, bool xDisplayReachable)
{
    if (!chosen.isEmpty() || !xDisplayReachable)
        return {};
    return QByteArrayLiteral("xcb");
}

bool xDisplayReachable()
{
#ifdef ZIMBO_HAVE_XCB
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
#else
    return false;
#endif
}

void preferX11Platform()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    // Only asked when it matters: connecting to a display takes a moment.
    if (!chosen.isEmpty())
        return;
    const QByteArray platform = preferredPlatform(chosen, xDisplayReachable());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
