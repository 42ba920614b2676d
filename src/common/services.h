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
    // Shows a modal box with a single OK button; returns when it is closed.
    virtual void message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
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
