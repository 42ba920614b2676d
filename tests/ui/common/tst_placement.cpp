#include "support/recorders.h"
#include "support/window_fixture.h"
#include "support/window_ids.h"
#include "ui/common/placement.h"
#include "ui/shell/program.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Where the windows open on a desktop of two screens, a primary one and
// another, of different sizes. The suite runs once for each layout a desk
// has, each a layout file of the offscreen platform beside this file:
// side by side, the primary right of the other (screens_side_by_side.json);
// the other stacked above the primary, from a negative origin
// (screens_above.json); the primary stacked below the other, away from the
// origin (screens_below.json); the other left of and above the primary,
// both coordinates negative (screens_left.json). The expected places are
// worked out from the screens as the test finds them. (The offscreen
// platform has no panels, so a screen's free area is all of it here; the
// window manager's suite puts a panel on the screen.)

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Where the outer corner of a window of that outer size stands when it is
// centred on the area: half the room left over on either side, rounded
// alike on every screen, wherever the screen lies on the desktop.
QPoint centredCorner(const QRect& area, const QSize& outer)
{
    return area.topLeft() + QPoint(qRound((area.width() - outer.width()) / 2.0),
                                   qRound((area.height() - outer.height()) / 2.0));
}

// The offscreen platform frames a window with 2 pixels all round.
QSize framed(const QSize& size)
{
    return size + QSize(4, 4);
}

} // namespace

class TstPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void centresOnItsOwnScreen_data();
    void centresOnItsOwnScreen();
    void programWindowsOpenCentred_data();
    void programWindowsOpenCentred();
};

void TstPlacement::initTestCase()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QScreen* other = screenNamed(QStringLiteral("secondary"));
    QVERIFY2(primary->name() == QLatin1String("primary") && other &&
                 QGuiApplication::screens().size() == 2,
             "run with QT_QPA_PLATFORM=offscreen:configfile=tests/ui/common/screens_*.json");
    QVERIFY2(!primary->geometry().intersects(other->geometry()), "the screens overlap");
    qInfo().noquote() << "primary" << primary->geometry() << "other" << other->geometry();
}

void TstPlacement::centresOnItsOwnScreen_data()
{
    QTest::addColumn<QString>("shownOn"); // empty: not yet shown
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("screen");
    QTest::addRow("not yet shown: on the primary screen")
        << QString() << QSize(400, 300) << "primary";
    QTest::addRow("shown on the primary screen") << "primary" << QSize(400, 300) << "primary";
    QTest::addRow("shown on the other screen") << "secondary" << QSize(400, 300) << "secondary";
    // Not clamped: the corner lies off the screen, the size stays.
    QTest::addRow("larger than its screen") << QString() << QSize(2400, 1300) << "primary";
}

void TstPlacement::centresOnItsOwnScreen()
{
    QFETCH(QString, shownOn);
    QFETCH(QSize, size);
    QFETCH(QString, screen);
    QWidget window;
    window.setFixedSize(size);
    window.winId();
    if (!shownOn.isEmpty()) {
        // As a window the learner moved there.
        window.move(screenNamed(shownOn)->geometry().topLeft() + QPoint(10, 10));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    center(&window);
    QCOMPARE(window.screen()->name(), screen);
    QCOMPARE(window.frameGeometry().topLeft(),
             centredCorner(screenNamed(screen)->availableGeometry(), framed(size)));
    QCOMPARE(window.size(), size);
}

void TstPlacement::programWindowsOpenCentred_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("aboutSeen");
    QTest::addColumn<Exercise>("exercise");
    QTest::addRow("splash") << "sobre" << false << Exercise::None;
    QTest::addRow("About window") << "sobre" << true << Exercise::None;
    QTest::addRow("main menu") << "alap" << false << Exercise::None;
    QTest::addRow("drill window") << "h09d1" << true << Exercise::Nouns1b;
    QTest::addRow("rewrite window") << "h09d4" << true << Exercise::Story4;
}

// Each centred window of the program opens, frame and title bar included, in
// the middle of the primary screen, over the background window, which fills
// the part of that screen that windows may take.
void TstPlacement::programWindowsOpenCentred()
{
    QFETCH(QString, window);
    QFETCH(bool, aboutSeen);
    QFETCH(Exercise, exercise);
    RecordingServices recorders;
    Program program(recorders.services);
    program.shared().aboutSeen = aboutSeen;
    program.shared().exercise = exercise;
    QWidget* background = program.slot(WindowId::Background).show();
    QWidget* shown = program.slot(windowIdNamed(window)).show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QScreen* primary = QGuiApplication::primaryScreen();
    QCOMPARE(shown->screen(), primary);
    QCOMPARE(background->screen(), primary);
    QVERIFY(background->isMaximized());
    QCOMPARE(background->frameGeometry(), primary->availableGeometry());
    const QRect frame = shown->frameGeometry();
    QCOMPARE(frame.topLeft(), centredCorner(primary->availableGeometry(), frame.size()));
}

QTEST_MAIN(TstPlacement)
#include "tst_placement.moc"
