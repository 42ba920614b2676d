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

enum class Weight
{
    Regular,
    Bold,
};

enum class Slant
{
    Upright,
    Italic,
};

// The nearest available face of the same size and weight that shows every
// Hungarian letter.
QFont formFont(Face face, qreal points, Weight weight = Weight::Bold, Slant slant = Slant::Upright);
