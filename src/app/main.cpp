#include "core/common/interface_language.h"
#include "ui/common/form_style.h"
#include "ui/shell/platform_choice.h"
#include "ui/shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    preferX11Platform();
    QApplication app(argc, argv);
    // The names of the learner's files: the progress file in the data folder
    // (~/.local/share/zimbo/zimbo/) and "Keep my progress" in the settings
    // (~/.config/zimbo/zimbo.conf).
    QApplication::setOrganizationName(QStringLiteral("zimbo"));
    QApplication::setApplicationName(QStringLiteral("zimbo"));
    installTranslations(app);
    QApplication::setStyle(new FormStyle);
    return runProgram();
}
