#include "ui/common/form_style.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPainter>
#include <QStyleOptionButton>

int FormStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    // With a screen reader on, Qt hands each key press to it and takes it back
    // late, so that the Alt of an access key (Alt+S) looks like Alt pressed
    // alone, which would move the focus to the menu bar after every access
    // key. Alt+O still opens the Options menu.
    if (hint == SH_MenuBar_AltKeyNavigation && QAccessible::isActive())
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // The platform style marks the focus of a push button, if at all, only
    // after a focus change by keyboard, and faintly.
    if (element == CE_PushButton && button && (button->state & State_HasFocus)) {
        drawFocusMark(subElementRect(SE_PushButtonFocusRect, button, widget), painter);
        return;
    }
    if (element != CE_PushButtonBevel)
        return;
    if (!button || !(button->features & QStyleOptionButton::DefaultButton) ||
        !(button->state & State_Enabled))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(button->palette.color(QPalette::Active, QPalette::WindowText), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(button->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget))
        drawFocusMark(option->rect, painter);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FormStyle::drawFocusMark(const QRect& rect, QPainter* painter)
{
    // One device-independent pixel wide, so that it grows with the scale
    // factor: white under, black dots over.
    const QRectF frame = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 1));
    painter->drawRect(frame);
    QPen dots(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
    dots.setDashPattern({1, 1});
    painter->setPen(dots);
    painter->drawRect(frame);
    painter->restore();
}
