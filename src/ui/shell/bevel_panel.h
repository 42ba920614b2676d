#pragma once

#include <QLabel>

// A panel with a raised 3-D bevel and an optional caption, centred, in the
// panel's font and colours. Other controls may stand on it. Being a label, its
// caption is what a screen reader reads; it has no name of its own.
class BevelPanel : public QLabel
{
    Q_OBJECT

public:
    BevelPanel(QWidget* parent, const char* name, const QString& caption, const QRect& place);

    // Caption in the text colour on the background, with the bevel's light
    // and shadow taken from the background.
    void setColours(const QColor& text, const QColor& background);
};
