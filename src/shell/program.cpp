/*
 * Builds the program's windows on request and moves the user between them. Each named slot gets a
 * factory, and the factory connects the new window's signals back to this class. A button press
 * arrives as a control name, navigate() looks it up, shows the target window, adjusts its controls
 * and closes the window left behind. The shared, drill and rewrite states live here and are passed
 * to the windows by reference, so they must outlast them.
 */
#include "shell/program.h"

#include "drill/drill_state.h"
#include "drill/h09d1.h"
#include "rewrite/h09d4.h"
#include "rewrite/rewrite_state.h"
#include "shell/alap.h"
#include "shell/hatter.h"
#include "shell/navigation.h"
#include "shell/sobre.h"

#include <QCoreApplication>
#include <QLabel>

Program::Program() : Program(Services{m_dialogs, m_bell, m_random, m_speaker}) {}

Program::Program(const Services& services) : m_services(services)
{
    slot(QStringLiteral("sobre")).setFactory([this] { return makeSobre(); });
    slot(QStringLiteral("hatter")).setFactory([this] { return makeHatter(); });
    slot(QStringLiteral("alap")).setFactory([this] { return makeAlap(); });
    slot(QStringLiteral("h09d1")).setFactory([this] { return makeDrillWindow(); });
    slot(QStringLiteral("h09d4")).setFactory([this] { return makeRewriteWindow(); });
}

Program::~Program()
{
    // The windows refer to the state and services held here.
    for (NamedSlot& named : m_slots)
        delete named.slot.window();
}

WindowSlot& Program::slot(const QString& window)
{
    for (NamedSlot& named : m_slots) {
        if (window == QLatin1String(named.name))
            return named.slot;
    }
    // qFatal() ends the program, so no return value is needed and callers always get a real slot.
    qFatal("No window named %s", qPrintable(window));
}

void Program::start()
{
    slot(QStringLiteral("sobre")).show();
}

QWidget* Program::makeSobre()
{
    auto* window = new sobre(m_shared, m_services);
    connect(window, &sobre::showMainMenu, this, [this] { slot(QStringLiteral("alap")).show(); });
    return window;
}

QWidget* Program::makeHatter()
{
    return new hatter;
}

QWidget* Program::makeAlap()
{
    auto* window = new alap(slot(QStringLiteral("hatter")));
    connect(window, &alap::jump, this,
            [this](const QString& control) { navigate(QStringLiteral("alap"), control); });
    connect(window, &alap::about, this, &Program::showAbout);
    connect(window, &alap::end, this, &Program::end);
    return window;
}

QWidget* Program::makeDrillWindow()
{
    // The state is made on first use and then kept: if the factory runs again, the new window
    // continues with the same DrillState.
    if (!m_drill)
        m_drill = std::make_unique<DrillState>();
    auto* window = new h09d1(m_shared, *m_drill, m_services);
    connect(window, &h09d1::jump, this,
            [this](const QString& control) { navigate(QStringLiteral("h09d1"), control); });
    return window;
}

QWidget* Program::makeRewriteWindow()
{
    if (!m_rewrite)
        m_rewrite = std::make_unique<RewriteState>();
    auto* window = new h09d4(m_shared, *m_rewrite, m_services);
    connect(window, &h09d4::jump, this,
            [this](const QString& control) { navigate(QStringLiteral("h09d4"), control); });
    return window;
}

void Program::navigate(const QString& window, const QString& control)
{
    const Jump* jump = findJump(window, control);
    if (!jump)
        return;
    // Zero marks a jump that picks no exercise, such as Exit, and leaves the number as it was. The
    // number is set before show(), so that a window built by that call already finds the new one.
    if (jump->exerciseNo != 0)
        m_shared.ExerciseNo = jump->exerciseNo;
    QWidget* target = slot(jump->target).show();
    for (const JumpStep& step : jump->then) {
        // This control is a widget of the target window and hides the parameter of the same name.
        // Without a target, every step ends in the warning below.
        auto* control = target ? target->findChild<QWidget*>(step.control) : nullptr;
        if (!control) {
            qWarning("The window %s has no control %s", qPrintable(jump->target),
                     qPrintable(step.control));
            continue;
        }
        switch (step.action) {
        case JumpStep::Disable:
            control->setEnabled(false);
            break;
        case JumpStep::SetText:
            // On a widget that is not a QLabel, a SetText step does nothing and gives no warning.
            if (auto* label = qobject_cast<QLabel*>(control))
                label->setText(step.text);
            break;
        case JumpStep::Show:
            control->show();
            break;
        case JumpStep::Hide:
            control->hide();
            break;
        }
    }
    // Closed last, so that the target is already up when the old window goes.
    slot(window).close();
}

void Program::showAbout()
{
    // The splash and the About window share this slot.
    auto* about = qobject_cast<sobre*>(slot(QStringLiteral("sobre")).show());
    about->setAboutForm();
    about->raise();
    about->activateWindow();
}

void Program::end()
{
    slot(QStringLiteral("hatter")).close();
    for (NamedSlot& named : m_slots)
        named.slot.close();
    QCoreApplication::exit(0);
}
