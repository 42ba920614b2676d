#pragma once

#include "core/common/answer.h"

#include <QString>

// The tidy-up as it reads step by step: find the first occurrence from the
// start, replace it by one blank, and start again. Its cost grows with the
// square of the length; the tests hold the one-pass version against it.
inline Replaced scanFromStart(const QString& text, const QString& search)
{
    Replaced result{text, -1};
    if (search.size() < 2)
        return result;
    for (;;) {
        const qsizetype at = result.text.indexOf(search);
        if (at < 0)
            return result;
        result.text.replace(at, search.size(), QLatin1Char(' '));
        result.caret = at + 1;
    }
}
