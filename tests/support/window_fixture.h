#pragma once

#include "core/common/shared_state.h"
#include "support/recorders.h"
#include "ui/common/text_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

// The keys of an English keyboard that type the text into a box with the
// Hungarian key remapping: "á" is typed as "'", "Ő" as "{". (The keys of the
// remapping cannot type themselves there; no answer needs them.)
QString englishKeys(const QString& text);

// Types the text on those keys into the widget. A character that no key of
// the keyboard types (a letter of another language) types nothing and fails
// the test function with a message; the rest of its suite goes on (Qt Test's
// keyClicks would stop the whole suite on an assert).
bool typeKeys(QWidget* target, const QString& text);

// Answers the program until it has reached a state: answer() once a round
// while reached() is false, at most `limit` times. A loop that waits on the
// program to get somewhere ends where the program never does (an answer that
// cannot be typed, one judged wrong, a run that does not complete): it stops
// at the first answer that failed the test, and fails the test once, naming
// `what`, when the limit is used up. True once the state is reached; on false
// the test has failed and should return, so that the failure is told once:
//     if (!answerUntil("Next disabled", StandardVerbs, nextDisabled, answerRight))
//         return;
[[nodiscard]] bool answerUntil(const char* what, int limit, const std::function<bool()>& reached,
                               const std::function<void()>& answer);

// The window's close control as the window system reports a click on it: a
// close event to the window on screen, not a close by the program.
inline void useCloseControl(QWidget* window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// The control of the window with that objectName; nullptr without a window.
template <class T = QWidget> T* findControl(const QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// A row name for a control: its objectName and, where it has one, the
// beginning of its caption as the learner reads it ("Command1 (Start)").
QByteArray controlRowName(const char* name, const QString& caption);
inline QByteArray controlRowName(const char* name, const char* caption)
{
    return controlRowName(name, QString::fromUtf8(caption));
}

// Lets the windows closed so far go, as the event loop would.
inline void destroyClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The objectNames (or class names) of the top-level windows that still
// exist once the closed ones have gone. A window suite's cleanup() expects
// none, so that no test leaves a window behind for the next.
QStringList leftOpenWindows();

// One window of the program under test, with the state and recorders that
// outlive it, as the program holds them. The test opens and closes the
// window as the learner would; whatever is still open goes at the end.
template <class Window> class WindowFixture
{
public:
    WindowFixture() = default;
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;
    ~WindowFixture() { delete window; }

    template <class T = QWidget> T* find(const char* name) const
    {
        return findControl<T>(window, name);
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QLabel* label(const char* name) const { return find<QLabel>(name); }
    TextBox* box(const char* name) const { return find<TextBox>(name); }

    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Closes the window and lets it go.
    void close()
    {
        window->close();
        destroyClosed();
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const RecordedMessage& m : rec.dialogs.messages)
            texts.append(m.text);
        return texts;
    }

    void forgetMessages()
    {
        rec.dialogs.messages.clear();
        rec.dialogs.beepsAtMessage.clear();
        rec.bell.count = 0;
    }

    SharedState shared;
    RecordingServices rec;
    QPointer<Window> window;
};
