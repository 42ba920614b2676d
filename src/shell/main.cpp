/*
 * Runs the program; the platform preference comes first because QApplication picks its platform
 * plugin on construction.
 */
#include "common/form_style.h"
#include "shell/platform_choice.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    preferX11Platform();
    QApplication app(argc, argv);
    QApplication::setStyle(new FormStyle);
    Program program;
    program.start();
    return app.exec();
}
