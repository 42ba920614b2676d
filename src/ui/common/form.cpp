#include "ui/common/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

Form::Form(QWidget* parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    m_client->setFixedSize(twips(widthTwips), twips(heightTwips));
    // The window is as large as its client area and menu bar, and no larger.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setBackground(const QColor& colour)
{
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, colour);
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
}

void Form::escapeMenusToWindow()
{
    const auto menus = menuBar()->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        connect(menu, &QMenu::aboutToShow, this, [this] { m_focusBeforeMenu = focusWidget(); });
        // Once the menu has taken the key that closed it.
        connect(menu, &QMenu::aboutToHide, this, &Form::leaveMenuBar, Qt::QueuedConnection);
    }
}

void Form::leaveMenuBar()
{
    // Escape in a menu leaves the menu bar holding the keyboard, for the
    // next letters to open the menu again; a second Escape there gives the
    // keyboard back. An item chosen leaves it by itself.
    QMenuBar* bar = menuBar();
    if (focusWidget() != bar || QApplication::activePopupWidget())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
    // In a window that is not active (yet) the bar keeps the focus.
    if (m_focusBeforeMenu && focusWidget() == bar)
        m_focusBeforeMenu->setFocus(Qt::MenuBarFocusReason);
}

QPushButton* Form::activeDefaultButton() const
{
    const auto buttons = m_client->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isEnabled() && button->isVisible())
            return button;
    }
    return nullptr;
}

void Form::closeEvent(QCloseEvent* event)
{
    // Only a close that comes from the window system is spontaneous.
    if (event->spontaneous() && m_closeControlButton) {
        event->ignore();
        // After the close event: the button's step may close this window.
        QMetaObject::invokeMethod(m_closeControlButton, &QPushButton::click, Qt::QueuedConnection);
        return;
    }
    QMainWindow::closeEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused && focused->isEnabled() ? focused : activeDefaultButton();
        if (target) {
            target->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

QString withoutAccessKey(const QString& caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // "&&" stands for one ampersand that is shown.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                result += u'&';
            ++i;
            if (i < caption.size() && caption.at(i) != u'&')
                result += caption.at(i);
            continue;
        }
        result += caption.at(i);
    }
    return result;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // No accessible name of its own: Qt names a button by its caption
    // without the access-key mark, and so follows a caption that changes.
    button->setGeometry(place);
    button->setFont(font);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setSingleBorder(QLabel* label)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
}

QLabel* makePicture(QWidget* parent, const char* name, const QRect& place, bool stretched)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(place);
    picture->setScaledContents(stretched);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}
