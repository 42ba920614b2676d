#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture that can be clicked, with the mouse or, once it has the focus,
// with Space. It shows its picture stretched to its box, and a focus frame
// while it has the focus.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(QWidget* parent, const char* name, const QRect& place,
                  const QString& accessibleName);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
