/*
 * Sets up a light grey, maximised backdrop window with a title and an icon, adding no controls.
 */
#include "shell/hatter.h"

#include <QIcon>

hatter::hatter(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("hatter"));
    setWindowTitle(QStringLiteral("   Z I M B O  !"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));
    setBackground(QColor(224, 224, 224));
    setWindowState(Qt::WindowMaximized);
}
