#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button that shows a picture at its left and a caption with an access
// key beside it, in its own font and colours. It is an ordinary push button
// in everything else: it takes the keyboard focus, answers its access key,
// Space and Enter, and reports a click with clicked(). The mouse pointer over
// it is set with setCursor.
class PictureCaptionButton : public QPushButton
{
    Q_OBJECT

public:
    PictureCaptionButton(QWidget* parent, const char* name, const QString& caption,
                         const QRect& place, const QFont& font);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

    void setColours(const QColor& text, const QColor& background);

    // Where the picture and the caption stand inside the button.
    QRect pictureRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
