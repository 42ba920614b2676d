#pragma once

#include <QFont>

// The faces the windows were designed with.
enum class Face
{
    MsSansSerif,
    MsSerif,
    Arial,
    TimesNewRoman,
};

// The nearest available face of the same size and weight that shows every
// Hungarian letter.
QFont formFont(Face face, qreal points, bool bold = true, bool italic = false);
