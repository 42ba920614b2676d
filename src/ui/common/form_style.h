#pragma once

#include <QProxyStyle>

// The program's look: the platform's style, with two marks on buttons that
// tell the learner what Enter presses, the focused button or, where no button
// has the focus, the default one:
// - the default button of a window has a dark outline (Qt draws default
//   buttons distinctly only faintly, since it knows them only inside dialogs);
// - the button with the keyboard focus, picture buttons included, has a
//   dotted frame of alternate black and white dots, which shows on any face
//   and any background, whether the focus came by keyboard or by mouse.
class FormStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    static void drawFocusMark(const QRect& rect, QPainter* painter);
};
