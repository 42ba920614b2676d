#include "support/window_fixture.h"
#include "ui/common/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <xcb/xcb.h>

// Under a window manager that says it tells a window its frame before the
// window is shown, but answers late: the program does not wait for the
// answer, and a window still opens centred, frame and title bar included,
// once the answer has come. The window manager here is the test's own: on
// an X display without any other, it says what it supports and answers a
// request only when the test lets it. Run on an X display (late_frame.sh).

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// The window manager that answers late: it lists _NET_REQUEST_FRAME_EXTENTS
// among what it supports and keeps the requests it gets until answer().
class LateWindowManager
{
public:
    LateWindowManager() : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_request = atom(m_connection, "_NET_REQUEST_FRAME_EXTENTS");
        m_extents = atom(m_connection, "_NET_FRAME_EXTENTS");
        const xcb_atom_t supported[] = {m_request, m_extents};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root,
                            atom(m_connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 2, supported);
        const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~LateWindowManager() { xcb_disconnect(m_connection); }

    bool connected() const { return !xcb_connection_has_error(m_connection); }

    // The windows that have asked for their frame so far, kept unanswered.
    QList<xcb_window_t> requests()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == m_request)
                m_requests.append(message->window);
            free(event);
        }
        return m_requests;
    }

    // Answers the requests: the frame (left, right, top, bottom) set on each.
    void answer(const std::array<quint32, 4>& frame)
    {
        for (xcb_window_t window : requests())
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_extents,
                                XCB_ATOM_CARDINAL, 32, 4, frame.data());
        m_requests.clear();
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_request = XCB_ATOM_NONE;
    xcb_atom_t m_extents = XCB_ATOM_NONE;
    QList<xcb_window_t> m_requests;
};

} // namespace

class TstLateFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void centredWhenTheAnswerComes();
};

void TstLateFrame::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TstLateFrame::centredWhenTheAnswerComes()
{
    LateWindowManager windowManager;
    QVERIFY(windowManager.connected());
    QWidget window;
    window.setFixedSize(400, 300);
    center(&window);
    // The request has gone out, and the program goes on without its answer.
    QTRY_COMPARE(windowManager.requests(),
                 QList<xcb_window_t>{static_cast<xcb_window_t>(window.winId())});

    // A frame of 5 pixels with a title bar of 30: 410 x 335 outside.
    windowManager.answer({5, 5, 30, 5});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = area.topLeft() + QPoint(qRound((area.width() - 410) / 2.0),
                                                  qRound((area.height() - 335) / 2.0));
    QTRY_COMPARE(window.geometry().topLeft(), corner + QPoint(5, 30));

    // Shown, it opens there.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry().topLeft(), corner + QPoint(5, 30));
}

QTEST_MAIN(TstLateFrame)
#include "tst_late_frame.moc"
