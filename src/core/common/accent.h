#pragma once

#include <QString>

// The Hungarian key remapping of the answer boxes: nine punctuation keys of an
// English keyboard, unshifted and shifted, type the eighteen accented letters.
// Any other code passes unchanged. Keeps no state.
void accent(char16_t& key);

// The same remapping applied to every character of a committed text.
QString accentText(const QString& typed);

// The caption of the character hint label: the unshifted half of the table.
inline const QString CharHint =
    QStringLiteral("\u00e1  ( ' );  \u00e9 ( ; );  \u00ed ( ` );  \u00f3 ( = );  \u00f6 ( 0 );  "
                   "\u0151 ( [ );  \u00fa ( ] );  \u00fc ( - );  \u0171 ( \\ )");
