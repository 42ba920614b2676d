#include "common/services.h"

#include <QApplication>

void Dialogs::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setAccessibleName(title);
    box.setAccessibleDescription(text);
    box.exec();
}

void Bell::beep()
{
    QApplication::beep();
}
