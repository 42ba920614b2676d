#include "ui/shell/platform_choice.h"

#include <QtTest>

// Which Qt platform the program asks for before its application object is
// made: X11 where an X display answers and the learner chose nothing.
class TstPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void preferred_data();
    void preferred();
    void unreachableDisplay_data();
    void unreachableDisplay();
};

void TstPlatformChoice::preferred_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QByteArray>("expected");
    QTest::addRow("nothing chosen, X display there") << QByteArray() << true << QByteArray("xcb");
    QTest::addRow("nothing chosen, no X display") << QByteArray() << false << QByteArray();
    QTest::addRow("wayland chosen, X display there")
        << QByteArray("wayland") << true << QByteArray();
    QTest::addRow("offscreen chosen, X display there")
        << QByteArray("offscreen") << true << QByteArray();
}

void TstPlatformChoice::preferred()
{
    QFETCH(QByteArray, chosen);
    QFETCH(bool, reachable);
    QFETCH(QByteArray, expected);
    QCOMPARE(preferredPlatform(chosen, reachable), expected);
}

void TstPlatformChoice::unreachableDisplay_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addRow("unset") << QByteArray();
    QTest::addRow("no server on that number") << QByteArray(":4095");
    QTest::addRow("malformed") << QByteArray("not a display");
}

void TstPlatformChoice::unreachableDisplay()
{
    QFETCH(QByteArray, display);
    const QByteArray saved = qgetenv("DISPLAY");
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    if (display.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", display);
    const bool reachable = xDisplayReachable();
    if (hadDisplay)
        qputenv("DISPLAY", saved);
    else
        qunsetenv("DISPLAY");
    QVERIFY(!reachable);
}

QTEST_GUILESS_MAIN(TstPlatformChoice)
#include "tst_platform_choice.moc"
