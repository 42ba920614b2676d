#include "support/inspected_program.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "support/window_ids.h"
#include "ui/common/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Where the windows open on a desktop of two screens side by side: at the
// desktop's origin one of 1280 x 1024, and to its right, from x = 1280, the
// primary screen of 1920 x 1080 (the layout file two_screens.json, which the
// test is run with).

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
// centred on the area.
QPoint centredCorner(const QRect& area, const QSize& outer)
{
    return area.topLeft() + QPoint(qRound((area.width() - outer.width()) / 2.0),
                                   qRound((area.height() - outer.height()) / 2.0));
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
    QVERIFY2(QGuiApplication::primaryScreen()->name() == QLatin1String("primary") &&
                 screenNamed(QStringLiteral("secondary")),
             "run with QT_QPA_PLATFORM=offscreen:configfile=tests/ui/common/two_screens.json");
}

void TstPlacement::centresOnItsOwnScreen_data()
{
    QTest::addColumn<QString>("shownOn"); // empty: not yet shown
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("corner"); // of the frame, as centred
    // The offscreen platform frames a window with 2 pixels all round.
    QTest::addRow("not yet shown: on the primary screen, at x = 1280")
        << QString() << QSize(400, 300) << "primary" << QPoint(1280 + 758, 388);
    QTest::addRow("shown on the primary screen")
        << "primary" << QSize(400, 300) << "primary" << QPoint(1280 + 758, 388);
    QTest::addRow("shown on the screen at the origin")
        << "secondary" << QSize(400, 300) << "secondary" << QPoint(438, 360);
    // Not clamped: the corner lies off the screen, the size stays.
    QTest::addRow("larger than its screen")
        << QString() << QSize(2400, 1300) << "primary" << QPoint(1280 - 242, -112);
}

void TstPlacement::centresOnItsOwnScreen()
{
    QFETCH(QString, shownOn);
    QFETCH(QSize, size);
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
    QTEST(window.screen()->name(), "screen");
    QTEST(window.frameGeometry().topLeft(), "corner");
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
// the middle of the primary screen, over the background window.
void TstPlacement::programWindowsOpenCentred()
{
    QFETCH(QString, window);
    QFETCH(bool, aboutSeen);
    QFETCH(Exercise, exercise);
    RecordingServices recorders;
    InspectedProgram program(recorders.services);
    program.shared().aboutSeen = aboutSeen;
    program.shared().exercise = exercise;
    QWidget* background = program.slot(WindowId::Background).show();
    QWidget* shown = program.slot(windowIdNamed(window)).show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QScreen* primary = QGuiApplication::primaryScreen();
    QCOMPARE(shown->screen(), primary);
    QCOMPARE(background->screen(), primary);
    const QRect frame = shown->frameGeometry();
    QCOMPARE(frame.topLeft(), centredCorner(primary->availableGeometry(), frame.size()));
}

QTEST_MAIN(TstPlacement)
#include "tst_placement.moc"
