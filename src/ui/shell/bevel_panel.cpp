#include "ui/shell/bevel_panel.h"

#include "ui/common/form.h"

BevelPanel::BevelPanel(QWidget* parent, const char* name, const QString& caption,
                       const QRect& place)
    : QLabel(caption, parent)
{
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setGeometry(place);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // A raised panel: one light line on the top and left, one dark line on
    // the bottom and right, and a second, softer line inside them.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void BevelPanel::setColours(const QColor& text, const QColor& background)
{
    ::setColours(this, text, background);
    QPalette p = palette();
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, background.lighter(115));
    p.setColor(QPalette::Mid, background.darker(150));
    p.setColor(QPalette::Dark, background.darker(150));
    p.setColor(QPalette::Shadow, background.darker(300));
    setPalette(p);
}
