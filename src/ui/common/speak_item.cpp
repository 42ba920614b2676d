#include "ui/common/speak_item.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

SpeakItem::SpeakItem(QMenu* menu, QWidget* window, Speaker& speaker, std::optional<bool>& choice,
                     std::function<QString()> onDisplay)
    : QObject(window), m_speaker(speaker), m_choice(choice), m_onDisplay(std::move(onDisplay))
{
    m_item = menu->addAction(QCoreApplication::translate("ExerciseWindow", "&Speak"));
    m_item->setObjectName(QStringLiteral("mnuSpeak"));
    m_item->setCheckable(true);
    // The disabled item's tooltip says why there is no voice.
    menu->setToolTipsVisible(true);
    connect(m_item, &QAction::triggered, this, [this](bool checked) { m_choice = checked; });

    // In the menu, where the learner finds it with its shortcut, and on the
    // window, whose shortcut it is.
    //: Ctrl+L: says the Hungarian on display.
    auto* listen = menu->addAction(QCoreApplication::translate("ExerciseWindow", "&Listen"));
    listen->setObjectName(QStringLiteral("mnuListen"));
    listen->setShortcut(Qt::CTRL | Qt::Key_L);
    listen->setShortcutContext(Qt::WindowShortcut);
    window->addAction(listen);
    connect(listen, &QAction::triggered, this, [this] { speak(m_onDisplay()); });

    connect(&m_speaker, &Speaker::voiceChanged, this, &SpeakItem::follow);
    follow(m_speaker.voice());
}

void SpeakItem::speak(const QString& text)
{
    if (m_item->isChecked() && !text.isEmpty())
        m_speaker.say(text);
}

void SpeakItem::follow(Speaker::Voice voice)
{
    // While the engine is still looking, the item offers what it most likely
    // finds; what is said meanwhile waits for the voice.
    const bool available = voice == Speaker::Voice::Unknown || voice == Speaker::Voice::Hungarian;
    m_item->setEnabled(available);
    m_item->setToolTip(voiceTip(voice, m_speaker.missingPackage()));
    m_item->setChecked(available && m_choice.value_or(!QAccessible::isActive()));
}
