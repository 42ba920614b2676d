#include "ui/shell/program_identity.h"

#include "ui/shell/product.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

void identifyProgram()
{
    // The two names place the learner's files: the progress file in the data
    // folder (~/.local/share/zimbo/zimbo/) and "Keep my progress" in the
    // settings (~/.config/zimbo/zimbo.conf). A short name without blanks, as
    // a folder's name is typed at a prompt; the package names its maker.
    QCoreApplication::setApplicationName(QStringLiteral("zimbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("zimbo"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(product::Version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(product::AppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));
}

void useThemeIcon()
{
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(product::AppId),
                                                 QIcon(QStringLiteral(":/pictures/phone.xpm"))));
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
