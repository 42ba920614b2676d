/*
 * Lets the base style draw every control, then adds a one-pixel outline to the bevel of an enabled
 * default push button.
 */
#include "common/form_style.h"

#include <QPainter>
#include <QStyleOptionButton>

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButtonBevel)
        return;
    // Gives null when the option is not a button's, hence the check before its features are read.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || !(button->features & QStyleOptionButton::DefaultButton) ||
        !(button->state & State_Enabled))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(button->palette.color(QPalette::Active, QPalette::WindowText), 1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen paints one pixel past the given width, so an 80-pixel button needs 79.
    painter->drawRect(button->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
