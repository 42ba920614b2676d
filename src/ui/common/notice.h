#pragma once

#include <QWidget>

// What a window tells a screen reader while the focus stays where it is: a
// notification (QAccessible::Notification), shown afresh for each text, that
// a screen reader says as it appears. It takes no room and no focus, and
// nothing of it is drawn.
//
// The control with the focus cannot say it by a change of its description:
// Qt 6.4 hands a screen reader the control instead of the new text, and Orca
// says nothing.
class Notice : public QWidget
{
    Q_OBJECT

public:
    Notice(QWidget* parent, const char* name);

    // Shows the notice with the text, which a screen reader then says.
    void tell(const QString& text);
    // Hides it, with no text: there is nothing to tell.
    void clear();
    QString text() const { return m_text; }

private:
    QString m_text;
};
