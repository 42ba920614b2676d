#include "ui/common/placement.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#ifdef ZIMBO_HAVE_XCB
#include <xcb/xcb.h>
#endif

#ifdef Q_OS_WIN
// The one Windows call the program makes; declared here from its documented
// signature so that nothing else of the platform's headers is needed.
extern "C" __declspec(dllimport) int __stdcall SetWindowPos(void* hWnd, void* hWndInsertAfter,
                                                            int X, int Y, int cx, int cy,
                                                            unsigned int uFlags);
#endif

namespace {

QSizeF screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->geometry().size()) : QSizeF();
}

int toPixel(float value)
{
    return int(std::lround(value));
}

#ifdef ZIMBO_HAVE_XCB
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The 32-bit values of a window property of type CARDINAL or ATOM.
std::vector<quint32> readProperty(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property, xcb_atom_t type)
{
    std::vector<quint32> values;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply && reply->type == type && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

// The frame the window manager will draw around a window that is not yet on
// the screen, in device pixels. A window manager of the freedesktop.org kind
// answers _NET_REQUEST_FRAME_EXTENTS by setting _NET_FRAME_EXTENTS on the
// unmapped window; asking it first lets the window open where it belongs
// instead of opening beside it and jumping. Null when there is no such
// window manager.
QMargins requestFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
{
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<quint32> atoms = readProperty(connection, root, supported, XCB_ATOM_ATOM);
    if (std::find(atoms.begin(), atoms.end(), request) == atoms.end())
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The window manager answers at once; give up after a fifth of a second
    // rather than hold the window back.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 200ms;
    do {
        const std::vector<quint32> edges =
            readProperty(connection, window, extents, XCB_ATOM_CARDINAL);
        // left, right, top, bottom
        if (edges.size() == 4)
            return QMargins(int(edges[0]), int(edges[2]), int(edges[1]), int(edges[3]));
        std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}
#endif

// The frame and title bar the window has, or will have once it is shown, in
// the device-independent pixels of its geometry.
QMargins frameMargins(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!known.isNull() || window->isVisible())
        return known;
#ifdef ZIMBO_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const auto native = static_cast<xcb_window_t>(window->winId());
        const QMargins device = requestFrameExtents(connection, screen->root, native);
        const qreal ratio = window->devicePixelRatioF();
        return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio),
                        qRound(device.right() / ratio), qRound(device.bottom() / ratio));
    }
#endif
    return {};
}

// A window and its outer rectangle, frame and title bar included, even
// before the window manager has framed it.
class OuterFrame
{
public:
    explicit OuterFrame(QWidget* window) : m_window(window)
    {
        // A window that is placed in its load, before it is shown, gets its
        // fixed size from its layout first.
        if (!window->isVisible() && window->layout())
            window->layout()->activate();
        m_frame = frameMargins(window);
    }

    bool frameKnown() const { return !m_frame.isNull(); }
    QSize size() const { return m_window->geometry().marginsAdded(m_frame).size(); }
    QPoint topLeft() const
    {
        return m_frame.isNull()
                   ? m_window->frameGeometry().topLeft()
                   : m_window->geometry().topLeft() - QPoint(m_frame.left(), m_frame.top());
    }

    // Puts the outer top-left corner at the point. With the frame known, the
    // client area is placed inside it, which the window manager keeps; left
    // to the toolkit, an unframed window would take the point for its client
    // area's corner.
    void moveTo(int left, int top)
    {
        if (m_frame.isNull())
            m_window->move(left, top);
        else
            m_window->setGeometry(
                QRect(QPoint(left + m_frame.left(), top + m_frame.top()), m_window->size()));
    }

private:
    QWidget* m_window;
    QMargins m_frame;
};

void centerOuter(OuterFrame& outer)
{
    const QSizeF screen = screenSize();
    const QSize size = outer.size();
    const float left = (float(screen.width()) - float(size.width())) / 2.0f;
    const float top = (float(screen.height()) - float(size.height())) / 2.0f;
    outer.moveTo(toPixel(left), toPixel(top));
}

// Centres the window again once it is on the screen, for a window manager
// that frames windows but cannot tell the frame beforehand: the one move
// that cannot be avoided there.
class CenterWhenFramed : public QObject
{
public:
    explicit CenterWhenFramed(QWidget* window) : QObject(window), m_window(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_window->isVisible()) {
            // After the expose: the frame is known by then.
            QTimer::singleShot(0, m_window, [window = m_window] {
                OuterFrame outer(window);
                if (outer.frameKnown())
                    centerOuter(outer);
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
};

// Where the window manager did not tell the frame before the window is
// shown, and one may come.
void centerAgainWhenFramed(QWidget* window, const OuterFrame& outer)
{
    if (!outer.frameKnown() && !window->isVisible() && window->windowHandle() &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        new CenterWhenFramed(window);
}

} // namespace

void sendStackingRequest(QWidget* window, InsertAfter insertAfter)
{
    if (!window)
        return;
#ifdef Q_OS_WIN
    constexpr unsigned int SwpNoSize = 1;
    constexpr unsigned int SwpNoMove = 2;
    SetWindowPos(reinterpret_cast<void*>(window->winId()),
                 reinterpret_cast<void*>(static_cast<long long>(insertAfter)), 0, 0, 0, 0,
                 SwpNoSize | SwpNoMove);
#else
    const bool onTop = insertAfter == InsertAfter::Topmost;
    // QWidget::setWindowFlags would hide and re-create a visible window. The
    // flag of the QWindow behind it updates the window manager's state live;
    // the widget's own flags are kept in step without touching the window.
    window->winId();
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
#endif
}

void keepAboveOwner(QWidget* window, QWidget* owner)
{
    if (!window || !owner)
        return;
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
#ifdef ZIMBO_HAVE_XCB
    // Qt tells the X window manager of a transient parent only for dialogs
    // and tool windows, and clears the hint of any other window when it
    // shows it; so the hint is set once the window is shown.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QPointer<QWidget> guardedOwner(owner);
    QMetaObject::invokeMethod(
        window,
        [window, guardedOwner, connection] {
            if (!guardedOwner)
                return;
            // The window's own handle: Qt may have made the native window
            // afresh when it showed it.
            const auto native = static_cast<xcb_window_t>(window->windowHandle()->winId());
            const auto parent = static_cast<xcb_window_t>(guardedOwner->windowHandle()->winId());
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native,
                                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
            xcb_flush(connection);
        },
        Qt::QueuedConnection);
#endif
}

void center(QWidget* window)
{
    OuterFrame outer(window);
    centerOuter(outer);
    centerAgainWhenFramed(window, outer);
}

void centerInline(QWidget* window)
{
    const QSizeF screen = screenSize();
    OuterFrame outer(window);
    const float top = float(screen.height()) / 2.0f - float(outer.size().height()) / 2.0f;
    outer.moveTo(outer.topLeft().x(), toPixel(top));
    const float left = float(screen.width()) / 2.0f - float(outer.size().width()) / 2.0f;
    outer.moveTo(toPixel(left), outer.topLeft().y());
    centerAgainWhenFramed(window, outer);
}

QAction* addOnTopMenu(QMainWindow* window)
{
    QMenu* options =
        window->menuBar()->addMenu(QCoreApplication::translate("ExerciseWindow", "&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    auto* item = options->addAction(
        //: The item that keeps the window above all others.
        QCoreApplication::translate("ExerciseWindow", "On&Top"));
    item->setObjectName(QStringLiteral("mnuOntop"));
    item->setCheckable(true);
    item->setChecked(false);
    QObject::connect(item, &QAction::triggered, window, [window, item](bool checked) {
        // QAction flips its own check mark before it reports the trigger; put
        // it back so that the toggle reads the mark the learner saw.
        const QSignalBlocker blocker(item);
        item->setChecked(!checked);
        toggleOnTop(window, item);
    });
    return item;
}

void toggleOnTop(QWidget* window, QAction* onTopItem)
{
    if (!onTopItem->isChecked()) {
        sendStackingRequest(window, InsertAfter::Topmost);
        onTopItem->setChecked(true);
    } else {
        sendStackingRequest(window, InsertAfter::NoTopmost);
        onTopItem->setChecked(false);
    }
}
