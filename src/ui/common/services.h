#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;
class RandomSource;
class Speaker;

// The message boxes of the program. Tests record them instead.
class Dialogs
{
public:
    // What follows a box: the rest of the step that showed it.
    using Then = std::function<void()>;

    virtual ~Dialogs() = default;

    // Opens a box with a single OK button over the window and returns at
    // once: the step that shows a box ends there. What follows runs when the
    // box is closed, and not at all when the window has gone meanwhile
    // (closed or destroyed: an assistive tool presses a button that
    // modality does not block, the run ends). A window that is closed
    // already gets no box.
    void message(QWidget* window, QMessageBox::Icon icon, const QString& title, const QString& text,
                 Then then = {});

    // What follows a question: the rest of the step, told the answer.
    using Answered = std::function<void(bool yes)>;
    // Asks the question in a box with Yes and No (No the default, so that
    // Enter changes nothing) over the window and returns at once, as
    // message() does; answered runs with the learner's answer when the box
    // is closed (closing it otherwise is No), and not at all when the window
    // has gone meanwhile.
    void question(QWidget* window, const QString& title, const QString& text, Answered answered);

protected:
    // Opens the box itself; closed is called when the learner closes it.
    virtual void openBox(QWidget* window, QMessageBox::Icon icon, const QString& title,
                         const QString& text, Then closed);
    // Opens the question's box itself; answered is called when it closes.
    virtual void openQuestion(QWidget* window, const QString& title, const QString& text,
                              Answered answered);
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
