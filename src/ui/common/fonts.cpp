#include "ui/common/fonts.h"

#include <QStringList>

namespace {

struct Substitute
{
    Face face;
    const char* family; // the metric-compatible or nearest free face
    const char* fallback;
    QFont::StyleHint hint;
};

// The font substitution table. Liberation Sans and Serif have the metrics of
// Arial and Times New Roman; the old bitmap faces MS Sans Serif and MS Serif
// are nearest to them as well. DejaVu is the fallback; all of them carry ő and ű.
constexpr Substitute Substitutes[] = {
    {Face::MsSansSerif, "Liberation Sans", "DejaVu Sans", QFont::SansSerif},
    {Face::MsSerif, "Liberation Serif", "DejaVu Serif", QFont::Serif},
    {Face::Arial, "Liberation Sans", "DejaVu Sans", QFont::SansSerif},
    {Face::TimesNewRoman, "Liberation Serif", "DejaVu Serif", QFont::Serif},
};

} // namespace

QFont formFont(Face face, qreal points, Weight weight, Slant slant)
{
    QFont font;
    for (const Substitute& s : Substitutes) {
        if (s.face == face) {
            font.setFamilies({QString::fromLatin1(s.family), QString::fromLatin1(s.fallback)});
            font.setStyleHint(s.hint);
            break;
        }
    }
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    font.setItalic(slant == Slant::Italic);
    return font;
}
