/*
 * Draws a push button in layers: the style's bevel first, then the picture, the caption and the
 * focus frame on top of it. The places of picture and caption are worked out anew from the
 * button's size and the stored picture, so a new picture needs no more than a repaint.
 */
#include "ui/shell/picture_caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Room between the bevel and the picture, and between picture and caption.
constexpr int Margin = 3;
constexpr int Spacing = 2;

} // namespace

PictureCaptionButton::PictureCaptionButton(QWidget* parent, const char* name,
                                           const QString& caption, const QRect& place,
                                           const QFont& font)
    : QPushButton(caption, parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void PictureCaptionButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureCaptionButton::setColours(const QColor& text, const QColor& background)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Button, background);
    setPalette(p);
}

QRect PictureCaptionButton::pictureRect() const
{
    if (m_picture.isNull())
        return QRect();
    // In layout units, not raw pixels: a 64 pixel picture with a device pixel ratio of 2 takes up
    // 32.
    const QSize size = m_picture.deviceIndependentSize().toSize();
    return QRect(QPoint(Margin, (height() - size.height()) / 2), size);
}

QRect PictureCaptionButton::captionRect() const
{
    // right() is the last column inside the picture, hence the + 1: a picture 32 wide covers
    // columns 3 to 34, and the caption starts at 37.
    const int left = m_picture.isNull() ? Margin : pictureRect().right() + 1 + Spacing;
    return QRect(left, 0, width() - left - Margin, height());
}

void PictureCaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // A pressed button moves its contents as the style moves a label.
    QPoint shift;
    if (isDown() || isChecked()) {
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    if (!m_picture.isNull())
        painter.drawPixmap(pictureRect().translated(shift), m_picture);

    const QRect caption = captionRect().translated(shift);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.drawItemText(caption, flags, palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame follows the caption's text, slightly widened, not the button's edge. The
        // intersection keeps the frame of a long caption one pixel inside the button.
        focus.rect = painter.fontMetrics()
                         .boundingRect(caption, flags, text())
                         .adjusted(-2, -1, 2, 1)
                         .intersected(rect().adjusted(1, 1, -1, -1));
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
