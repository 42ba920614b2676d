#include "core/common/interface_language.h"
#include "ui/common/form_style.h"
#include "ui/shell/platform_choice.h"
#include "ui/shell/program.h"
#include "ui/shell/program_identity.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    preferX11Platform();
    QApplication app(argc, argv);
    identifyProgram();
    installTranslations(app);
    parseCommandLine(app);
    QApplication::setStyle(new FormStyle);
    return runProgram();
}
