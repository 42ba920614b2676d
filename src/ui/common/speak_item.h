#pragma once

#include "core/common/speaker.h"

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

// The "&Speak" item of an exercise window's Options menu, and "&Listen"
// (Ctrl+L), which speaks what is on display. While the item is ticked the
// window speaks through speak(); unticked, nothing is said.
//
// Whether to speak is one choice for the whole run, kept in `choice`: until the
// learner makes it, the item is ticked where a Hungarian voice can be had and
// no screen reader is running (the reader speaks already, and the two would
// talk over each other). Where no voice can be had, or the speech server does
// not answer, the item is disabled and its tooltip says why.
class SpeakItem : public QObject
{
    Q_OBJECT

public:
    // Adds the item at the end of the menu and Ctrl+L to the window; onDisplay
    // gives what Ctrl+L speaks, empty while nothing is on display.
    SpeakItem(QMenu* menu, QWidget* window, Speaker& speaker, std::optional<bool>& choice,
              std::function<QString()> onDisplay);

    // Speaks the text while the item is ticked.
    void speak(const QString& text);

private:
    void follow(Speaker::Voice voice);

    Speaker& m_speaker;
    std::optional<bool>& m_choice;
    std::function<QString()> m_onDisplay;
    QAction* m_item = nullptr;
};
