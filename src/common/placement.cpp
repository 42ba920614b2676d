#include "common/placement.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#ifdef Q_OS_WIN
// The one Windows call the program makes; declared here from its documented
// signature so that nothing else of the platform's headers is needed.
extern "C" __declspec(dllimport) int __stdcall SetWindowPos(void* hWnd, void* hWndInsertAfter,
                                                            int X, int Y, int cx, int cy,
                                                            unsigned int uFlags);
#endif

namespace {

QSizeF screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->geometry().size()) : QSizeF();
}

int toPixel(float value)
{
    return int(std::lround(value));
}

// The outer size of the window. A window that is placed in its load, before
// it is shown, gets its fixed size from its layout first.
QSize outerSize(QWidget* window)
{
    if (!window->isVisible() && window->layout())
        window->layout()->activate();
    return window->frameGeometry().size();
}

} // namespace

void sendStackingRequest(QWidget* window, InsertAfter insertAfter)
{
    if (!window)
        return;
#ifdef Q_OS_WIN
    constexpr unsigned int SwpNoSize = 1;
    constexpr unsigned int SwpNoMove = 2;
    SetWindowPos(reinterpret_cast<void*>(window->winId()),
                 reinterpret_cast<void*>(static_cast<long long>(insertAfter)), 0, 0, 0, 0,
                 SwpNoSize | SwpNoMove);
#else
    const bool onTop = insertAfter == InsertAfter::Topmost;
    // QWidget::setWindowFlags would hide and re-create a visible window. The
    // flag of the QWindow behind it updates the window manager's state live;
    // the widget's own flags are kept in step without touching the window.
    window->winId();
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
#endif
}

void center(QWidget* window)
{
    const QSizeF screen = screenSize();
    const QSize frame = outerSize(window);
    const float left = (float(screen.width()) - float(frame.width())) / 2.0f;
    const float top = (float(screen.height()) - float(frame.height())) / 2.0f;
    window->move(toPixel(left), toPixel(top));
}

void centerInline(QWidget* window)
{
    const QSizeF screen = screenSize();
    const float top = float(screen.height()) / 2.0f - float(outerSize(window).height()) / 2.0f;
    window->move(window->frameGeometry().x(), toPixel(top));
    const float left = float(screen.width()) / 2.0f - float(window->frameGeometry().width()) / 2.0f;
    window->move(toPixel(left), window->frameGeometry().y());
}

QAction* addOnTopMenu(QMainWindow* window)
{
    QMenu* options = window->menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    auto* item = options->addAction(QStringLiteral("On&Top"));
    item->setObjectName(QStringLiteral("mnuOntop"));
    item->setCheckable(true);
    item->setChecked(false);
    QObject::connect(item, &QAction::triggered, window, [window, item](bool checked) {
        // QAction flips its own check mark before it reports the trigger; put
        // it back so that the toggle reads the mark the learner saw.
        const QSignalBlocker blocker(item);
        item->setChecked(!checked);
        toggleOnTop(window, item);
    });
    return item;
}

void toggleOnTop(QWidget* window, QAction* mnuOntop)
{
    if (!mnuOntop->isChecked()) {
        sendStackingRequest(window, InsertAfter::Topmost);
        mnuOntop->setChecked(true);
    } else {
        sendStackingRequest(window, InsertAfter::NoTopmost);
        mnuOntop->setChecked(false);
    }
}
