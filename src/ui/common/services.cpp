#include "ui/common/services.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

namespace {

// Closing the last window ends the program, but not while a box is still
// open: a window closed under its box goes down with it a moment later, and
// the end it asked for has been held off. It comes when that box is gone.
void endIfNoWindowIsLeft()
{
    if (!QGuiApplication::quitOnLastWindowClosed() || QThread::currentThread()->loopLevel() == 0)
        return;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window->isVisible())
            return;
    }
    QCoreApplication::quit();
}

} // namespace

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
    const bool stillOpen = !window || (opener && opener->isVisible());
    if (!stillOpen)
        endIfNoWindowIsLeft();
    return stillOpen;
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
    // The title names the box; its text is read from its label, so it is not
    // repeated as a description (a screen reader would read it twice).
    box->setAccessibleName(title);
    box->exec();
}

void Bell::beep()
{
    QApplication::beep();
}
