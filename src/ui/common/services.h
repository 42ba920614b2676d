#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;
class RandomSource;
class Speaker;

// The modal message boxes of the program. Tests record them instead.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows a modal box with a single OK button over the window and returns
    // when it is closed. While it is open the window may be closed or
    // destroyed (an assistive tool presses a button that modality does not
    // block, the run ends); then the result is false, and the step that asked
    // for the box must stop without touching its window again. A window
    // that is closed already gets no box, and false.
    bool message(QWidget* window, QMessageBox::Icon icon, const QString& title,
                 const QString& text);

protected:
    // The box itself, from opening to closing.
    virtual void showBox(QWidget* window, QMessageBox::Icon icon, const QString& title,
                         const QString& text);
};

// The system beep. Tests count it instead.
class Bell
{
public:
    virtual ~Bell() = default;
    virtual void beep();
};

// What the windows need of the world outside the program, handed in, so that
// tests can put recorders and a scripted random source in its place.
struct Services
{
    Dialogs& dialogs;
    Bell& bell;
    RandomSource& random;
    Speaker& speaker;
};
