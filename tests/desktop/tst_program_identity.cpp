// Who the program says it is, as main() sets it up: its names and version
// for Qt and the desktop, and the icon that every window shows, the icon
// theme's where the theme has one under the application id, the built-in
// telephone where it has none.
#include "program_run.h"
#include "ui/shell/program_identity.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

class TstProgramIdentity : public QObject
{
    Q_OBJECT

private slots:
    void namesAndVersion();
    void everyWindowShowsTheApplicationIcon_data();
    void everyWindowShowsTheApplicationIcon();
};

void TstProgramIdentity::namesAndVersion()
{
    identifyProgram();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("zimbo"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("zimbo"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(ZIMBO_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ZIMBO_APP_ID));
}

void TstProgramIdentity::everyWindowShowsTheApplicationIcon_data()
{
    QTest::addColumn<bool>("themeHasIcon");
    // The theme the build installs, with the icon under the application id.
    QTest::addRow("from the icon theme") << true;
    QTest::addRow("built in, where the theme has none") << false;
}

void TstProgramIdentity::everyWindowShowsTheApplicationIcon()
{
    QFETCH(bool, themeHasIcon);
    // A hicolor theme of the test's own: its index, as the desktop's has it,
    // and the icon the build renders for the theme, or none.
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    const QString apps = themes.filePath(QStringLiteral("hicolor/32x32/apps"));
    QVERIFY(QDir().mkpath(apps));
    QFile index(themes.filePath(QStringLiteral("hicolor/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                "[32x32/apps]\nSize=32\nContext=Applications\nType=Threshold\n");
    index.close();
    const QString png = QStringLiteral(ZIMBO_APP_ID ".png");
    if (themeHasIcon) {
        QVERIFY(QFile::copy(QStringLiteral(ZIMBO_BUILT_ICON_THEME "/32x32/apps/") + png,
                            apps + QLatin1Char('/') + png));
    }
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    // The built-in icon until the first window is painted, then the theme's,
    // which the windows open by then take too: they set none of their own.
    identifyProgram();
    const QImage builtIn = QIcon(QStringLiteral(":/pictures/phone.xpm")).pixmap(32).toImage();
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(), builtIn);
    ProgramRun run;
    QList<QWidget*> windows;
    for (WindowId id : {WindowId::About, WindowId::Background, WindowId::MainMenu, WindowId::Drill,
                        WindowId::Rewrite}) {
        windows.append(run.program.slot(id).show());
        QVERIFY(windows.back());
    }
    useThemeIcon();

    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    if (themeHasIcon)
        QCOMPARE(icon.name(), QStringLiteral(ZIMBO_APP_ID));
    else
        QCOMPARE(icon.pixmap(32).toImage(), builtIn);
    for (QWidget* window : std::as_const(windows))
        QCOMPARE(window->windowIcon().cacheKey(), icon.cacheKey());
}

QTEST_MAIN(TstProgramIdentity)
#include "tst_program_identity.moc"
