#pragma once

#include <QString>

// The Hungarian key remapping of the answer boxes: nine punctuation keys of an
// English keyboard, unshifted and shifted, type the eighteen accented letters.
// Any other code passes unchanged. Keeps no state.
void accent(char16_t& key);

// The same remapping applied to every character of a committed text.
QString accentText(const QString& typed);
