/*
 * Paints a picture over the whole button and leaves mouse and keys to QAbstractButton.
 * setPicture() stores the picture and requests a repaint; paintEvent() draws from the stored copy.
 */
#include "ui/shell/picture_button.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

PictureButton::PictureButton(QWidget* parent, const char* name, const QRect& place,
                             const QString& accessibleName)
    : QAbstractButton(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(accessibleName);
    setGeometry(place);
    // Tab only: a mouse click presses the button without taking the focus from another control.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
