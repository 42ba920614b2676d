/*
 * Feeds preferX11Platform() an unset, an empty and a filled QT_QPA_PLATFORM and compares what it
 * leaves in the environment. An empty variable counts as no choice.
 */
#include "ui/shell/platform_choice.h"

#include <QtTest>

// Which Qt platforms the program asks for before its application object is
// made: X11, then Wayland, where the learner chose nothing.
class TstPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platformList_data();
    void platformList();
};

void TstPlatformChoice::platformList_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("expected");
    QTest::addRow("nothing chosen") << false << QByteArray() << QByteArray("xcb;wayland");
    QTest::addRow("set but empty") << true << QByteArray() << QByteArray("xcb;wayland");
    QTest::addRow("wayland chosen") << true << QByteArray("wayland") << QByteArray("wayland");
    QTest::addRow("offscreen chosen") << true << QByteArray("offscreen") << QByteArray("offscreen");
}

void TstPlatformChoice::platformList()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, chosen);
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    // qgetenv() gives an empty array for an unset variable as well as an empty one, so this is
    // asked separately.
    const bool wasSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (set)
        qputenv("QT_QPA_PLATFORM", chosen);
    else
        qunsetenv("QT_QPA_PLATFORM");
    preferX11Platform();
    // Read now and compared last: a failing QTEST returns at once, which would skip the restoring.
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (wasSet)
        qputenv("QT_QPA_PLATFORM", saved);
    else
        qunsetenv("QT_QPA_PLATFORM");
    QTEST(asked, "expected");
}

// The QCoreApplication made here loads no platform plugin.
QTEST_GUILESS_MAIN(TstPlatformChoice)
#include "tst_platform_choice.moc"
