#include "ui/shell/program_identity.h"

#include "ui/shell/product.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

void identifyProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("zimbo"));
    QCoreApplication::setOrganizationName(QString::fromUtf8(product::Vendor));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(product::Version));
    const QString appId = QString::fromLatin1(product::AppId);
    QGuiApplication::setDesktopFileName(appId);
    QApplication::setWindowIcon(
        QIcon::fromTheme(appId, QIcon(QStringLiteral(":/pictures/phone.xpm"))));
}

void parseCommandLine(const QApplication& app)
{
    QCommandLineParser parser;
    //: The program's description in the help of its command line (zimbo --help).
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Drills for lesson 9 of a Hungarian course book"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}
