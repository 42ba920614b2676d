#include "support/recorders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimerEvent>

void DialogRecorder::showBox(QWidget*, QMessageBox::Icon icon, const QString& title,
                             const QString& text)
{
    messages.append({icon, title, text});
    if (bell)
        beepsAtMessage.append(bell->count);
    if (onMessage)
        onMessage(messages.constLast());
}

ModalBoxCloser::ModalBoxCloser(QObject* parent) : QObject(parent)
{
    startTimer(10);
}

void ModalBoxCloser::timerEvent(QTimerEvent*)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    texts.append(box->text());
    titles.append(box->windowTitle());
    icons.append(box->icon());
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
