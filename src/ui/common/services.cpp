#include "ui/common/services.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The text as a box lays it out: a hyphen before a letter holds on to it
// (a word joiner, which is neither seen nor spoken), so that no line ends
// inside an ending such as "-m" or a word such as "fotel-je". Quoted letters
// and words stay whole by the rules of line breaking themselves.
QString keptTogether(const QString& text)
{
    static const QRegularExpression hyphenBeforeLetter(QStringLiteral("-(?=\\p{L})"));
    QString laidOut = text;
    return laidOut.replace(hyphenBeforeLetter, QStringLiteral("-\u2060"));
}

} // namespace

void Dialogs::message(QWidget* window, QMessageBox::Icon icon, const QString& title,
                      const QString& text, Then then)
{
    // A window that has closed shows no more boxes: a click can still reach
    // it until it is deleted (an accessible press clicks a moment later).
    if (window && !window->isVisible())
        return;
    const QPointer<QWidget> opener(window);
    const bool hasWindow = window != nullptr;
    openBox(window, icon, title, text, [opener, hasWindow, then = std::move(then)] {
        if (then && (!hasWindow || (opener && opener->isVisible())))
            then();
    });
}

void Dialogs::question(QWidget* window, const QString& title, const QString& text,
                       Answered answered)
{
    // As message(): a closed window asks nothing, and a window gone while
    // its box was open hears no answer.
    if (window && !window->isVisible())
        return;
    const QPointer<QWidget> opener(window);
    const bool hasWindow = window != nullptr;
    openQuestion(window, title, text,
                 [opener, hasWindow, answered = std::move(answered)](bool yes) {
                     if (answered && (!hasWindow || (opener && opener->isVisible())))
                         answered(yes);
                 });
}

namespace {

// The box as every box of the program is: a child of its window, deleted
// when closed, named by its title, modal for the whole program.
QMessageBox* makeBox(QWidget* window, QMessageBox::Icon icon, const QString& title,
                     const QString& text, QMessageBox::StandardButtons buttons)
{
    // A child of the window: when the window is destroyed while the box is
    // open, the box goes with it, and what follows it never runs. Closing
    // the box deletes it.
    auto* box = new QMessageBox(icon, title, keptTogether(text), buttons, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("messageBox"));
    // The title names the box; its text is read from its label, so it is not
    // repeated as a description (a screen reader would read it twice).
    box->setAccessibleName(title);
    // Modal for the whole program, as the learner knows the boxes: no other
    // window takes a click while one is open. (open() would make it modal
    // for its own window only.)
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

} // namespace

void Dialogs::openQuestion(QWidget* window, const QString& title, const QString& text,
                           Answered answered)
{
    QMessageBox* box =
        makeBox(window, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    QObject::connect(box, &QDialog::finished, box, [answered = std::move(answered)](int result) {
        answered(result == QMessageBox::Yes);
    });
    box->show();
}

void Dialogs::openBox(QWidget* window, QMessageBox::Icon icon, const QString& title,
                      const QString& text, Then closed)
{
    QMessageBox* box = makeBox(window, icon, title, text, QMessageBox::Ok);
    QObject::connect(box, &QDialog::finished, box, std::move(closed));
    box->show();
}

void Bell::beep()
{
    QApplication::beep();
}
