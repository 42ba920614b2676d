#include "common/services.h"

#include <QApplication>
#include <QPointer>

bool Dialogs::message(QWidget* window, QMessageBox::Icon icon, const QString& title,
                      const QString& text)
{
    // A window that has closed shows no more boxes: a click can still reach
    // it until it is deleted (an accessible press clicks a moment later),
    // and a box over it would keep a program without windows running.
    if (window && !window->isVisible())
        return false;
    const QPointer<QWidget> opener(window);
    showBox(window, icon, title, text);
    return !window || (opener && opener->isVisible());
}

void Dialogs::showBox(QWidget* window, QMessageBox::Icon icon, const QString& title,
                      const QString& text)
{
    // On the heap, as a child of the window: when the window is destroyed
    // while the box is open, the box goes with it and exec() returns (it
    // guards against its own deletion). Closing deletes it.
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setAccessibleName(title);
    box->setAccessibleDescription(text);
    box->exec();
}

void Bell::beep()
{
    QApplication::beep();
}
