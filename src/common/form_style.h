#pragma once

#include <QProxyStyle>

// The program's look: the platform's style, with the default button of a
// window drawn with a dark outline, as the classic desktop toolkits drew it,
// so that the learner can see which button Enter presses. (Qt draws default
// buttons distinctly only faintly, since it knows them only inside dialogs.)
class FormStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
