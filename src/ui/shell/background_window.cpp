#include "ui/shell/background_window.h"

#include "ui/common/window_id.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef ZIMBO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

const QColor Background(224, 224, 224);

// A window that covers the whole screen with one colour needs no picture of
// itself in the program's memory: where the X window system is at hand, it
// fills the window with its background colour itself, as it does for any
// window it exposes.
bool letWindowSystemPaint(BackgroundWindow* window)
{
#ifdef ZIMBO_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    // Nothing is painted by the program, so no backing store is filled; this
    // has to be settled before the native window is made.
    for (QWidget* widget : {static_cast<QWidget*>(window), window->client()}) {
        widget->setAttribute(Qt::WA_PaintOnScreen);
        widget->setAttribute(Qt::WA_NoSystemBackground);
    }
    xcb_connection_t* connection = x11->connection();
    const auto native = static_cast<xcb_window_t>(window->winId());
    const quint32 pixel = Background.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(connection, native, XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

} // namespace

BackgroundWindow::BackgroundWindow(QWidget* parent) : Form(parent)
{
    setObjectName(windowObjectName(WindowId::Background));
    setWindowTitle(QStringLiteral("   Z I M B O  !"));
    // The letter-spaced caption, as a word: a screen reader would spell it out.
    setAccessibleName(QStringLiteral("Zimbo!"));
    // Maximised on the primary screen, where the other windows open.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        move(primary->availableGeometry().topLeft());
    setWindowState(Qt::WindowMaximized);
    m_paintedByWindowSystem = letWindowSystemPaint(this);
    if (!m_paintedByWindowSystem)
        setBackground(Background);
}

bool BackgroundWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    return Form::event(event);
}

QPaintEngine* BackgroundWindow::paintEngine() const
{
    return m_paintedByWindowSystem ? nullptr : Form::paintEngine();
}
