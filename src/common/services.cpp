#include "common/services.h"

#include <QApplication>

void Dialogs::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    // The title names the box; its text is read from its label, so it is not
    // repeated as a description (a screen reader would read it twice).
    box.setAccessibleName(title);
    box.exec();
}

void Bell::beep()
{
    QApplication::beep();
}
