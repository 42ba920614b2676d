#include "ui/common/placement.h"

#include <QAbstractNativeEventFilter>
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
#include <functional>
#include <memory>
#include <vector>

#ifdef ZIMBO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

int toPixel(float value)
{
    return int(std::lround(value));
}

// The frame and title bar around the window as the window system has
// reported them, in the device-independent pixels of its geometry; null
// while it has reported none.
QMargins knownFrame(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Puts the window, with the given frame around it, in the middle of the part
// of its screen that windows may take, in one move.
void centerWithFrame(QWidget* window, const QMargins& frame)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    // The half pixel of an odd leftover is rounded within the area, so that
    // a window stands alike on every screen, wherever the screen lies on the
    // desktop (rounded on the desktop, it would be a pixel off on a screen
    // left of or above the origin).
    const int left = area.left() + toPixel((float(area.width()) - float(outer.width())) / 2.0f);
    const int top = area.top() + toPixel((float(area.height()) - float(outer.height())) / 2.0f);
    // With the frame known, the client area is placed inside it, which the
    // window manager keeps; without it, the point is the corner of the frame
    // to come, which the window manager puts there.
    if (frame.isNull())
        window->move(left, top);
    else
        window->setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), window->size()));
}

#ifdef ZIMBO_HAVE_XCB
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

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

// The frame that the window manager has given, or will give, the window:
// _NET_FRAME_EXTENTS in device pixels (left, right, top, bottom), in the
// window's device-independent pixels. Null while the property is not set.
QMargins frameExtents(xcb_connection_t* connection, QWindow* window, xcb_atom_t extents)
{
    const auto native = static_cast<xcb_window_t>(window->winId());
    const std::vector<quint32> edges = readProperty(connection, native, extents, XCB_ATOM_CARDINAL);
    if (edges.size() != 4)
        return {};
    const qreal ratio = window->devicePixelRatio();
    return QMargins(qRound(edges[0] / ratio), qRound(edges[2] / ratio), qRound(edges[1] / ratio),
                    qRound(edges[3] / ratio));
}

// Asks a window manager of the freedesktop.org kind what frame it will give
// the window, which is not yet on the screen; the answer comes as
// _NET_FRAME_EXTENTS set on the window. False where the window manager does
// not offer it.
bool requestFrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<quint32> atoms =
        readProperty(connection, screen->root, supported, XCB_ATOM_ATOM);
    if (std::find(atoms.begin(), atoms.end(), request) == atoms.end())
        return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}
#endif

// The window manager's answer to the request for a window's frame, waited
// for without blocking: answered() gets the frame when it comes.
class FrameAnswer : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameAnswer(QWindow* window, std::function<void(const QMargins&)> answered)
        : m_window(window), m_answered(std::move(answered))
    {
#ifdef ZIMBO_HAVE_XCB
        m_connection = x11Connection();
        if (!m_connection)
            return;
        m_extents = internAtom(m_connection, "_NET_FRAME_EXTENTS");
        m_asked = requestFrameExtents(m_connection, static_cast<xcb_window_t>(window->winId()));
        if (m_asked)
            QCoreApplication::instance()->installNativeEventFilter(this);
#endif
    }

    ~FrameAnswer() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    // Whether the request went out: the window manager offers it.
    bool asked() const
    {
        return m_asked;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
#ifdef ZIMBO_HAVE_XCB
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->atom == m_extents && notify->state == XCB_PROPERTY_NEW_VALUE &&
            notify->window == static_cast<xcb_window_t>(m_window->winId()))
            m_answered(frameExtents(m_connection, m_window, m_extents));
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    QWindow* m_window;
    std::function<void(const QMargins&)> m_answered;
    bool m_asked = false;
#ifdef ZIMBO_HAVE_XCB
    xcb_connection_t* m_connection = nullptr;
    xcb_atom_t m_extents = XCB_ATOM_NONE;
#endif
};

// The frame that the window manager gave the program's last framed window:
// the frame the next window is likely to get. Null until one was framed.
QMargins lastFrame;

// Centres a window that was placed before it had a frame again once the
// frame is known: when the window manager answers the request for it, or
// else after the window's first expose, when it is on the screen and
// framed. Whichever comes first; then it goes. A window placed with the
// frame of the window before it opens in its place, and stays there.
class CenterWhenFramed : public QObject
{
public:
    explicit CenterWhenFramed(QWidget* window)
        : QObject(window), m_window(window),
          m_answer(window->windowHandle(), [this](const QMargins& frame) { centerIn(frame); })
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // After the expose: the frame is known by then.
        if (event->type() == QEvent::Expose && m_window->isVisible())
            QMetaObject::invokeMethod(
                this, [this] { centerIn(knownFrame(m_window)); }, Qt::QueuedConnection);
        return false;
    }

private:
    void centerIn(const QMargins& frame)
    {
        if (frame.isNull())
            return;
        lastFrame = frame;
        centerWithFrame(m_window, frame);
        m_window->windowHandle()->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
    FrameAnswer m_answer;
};

// Asks the window manager for the frame of a window like the program's
// that is never shown, for the first window to come; runs `then` when the
// answer comes, or after a while without one, and goes.
class FrameProbe : public QObject
{
public:
    FrameProbe(QObject* context, std::function<void()> then)
        : QObject(context), m_then(std::move(then)), m_window(std::make_unique<QWindow>())
    {
        // Of a fixed size, as every window of the program: a window manager
        // may frame a window that can be resized with grips.
        m_window->setMinimumSize(QSize(100, 100));
        m_window->setMaximumSize(QSize(100, 100));
        m_window->create();
        m_answer = std::make_unique<FrameAnswer>(m_window.get(), [this](const QMargins& frame) {
            lastFrame = frame;
            finish();
        });
        if (!m_answer->asked())
            finish();
        else
            QTimer::singleShot(AnswerDeadline, this, &FrameProbe::finish);
    }

private:
    // A window manager answers at once; one that lists the request and
    // answers late holds the first window back no longer than this.
    static constexpr std::chrono::milliseconds AnswerDeadline{200};

    void finish()
    {
        if (!m_then)
            return;
        const std::function<void()> then = std::move(m_then);
        m_then = nullptr;
        deleteLater();
        then();
    }

    std::function<void()> m_then;
    std::unique_ptr<QWindow> m_window;
    std::unique_ptr<FrameAnswer> m_answer;
};

} // namespace

void setOnTop(QWidget* window, bool onTop)
{
    if (!window)
        return;
    // QWidget::setWindowFlags would hide and re-create a visible window. The
    // flag of the QWindow behind it updates the window manager's state live;
    // the widget's own flags are kept in step without touching the window.
    window->winId();
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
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
    xcb_connection_t* connection = x11Connection();
    if (!connection)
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
    // A window not yet shown opens on the primary screen, where the desktop
    // opens programs; a shown one stays on the screen it is on. A window
    // placed in its load, before it is shown, gets its fixed size from its
    // layout first, and its native window, so that a platform that frames
    // windows at once can tell the frame.
    if (!window->isVisible()) {
        if (window->layout())
            window->layout()->activate();
        window->winId();
        window->setScreen(QGuiApplication::primaryScreen());
    }
    const QMargins frame = knownFrame(window);
    // Only the X window system frames a window after the program has placed
    // it; on other platforms the frame is known from the start.
    const bool framedLater = frame.isNull() && !window->isVisible() &&
                             QGuiApplication::platformName() == QLatin1String("xcb");
    centerWithFrame(window, framedLater ? lastFrame : frame);
    if (framedLater)
        new CenterWhenFramed(window);
}

void whenFrameKnown(QObject* context, std::function<void()> then)
{
    if (lastFrame.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        new FrameProbe(context, std::move(then));
    else
        then();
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
    const bool onTop = !onTopItem->isChecked();
    setOnTop(window, onTop);
    onTopItem->setChecked(onTop);
}
