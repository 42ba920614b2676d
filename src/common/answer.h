#pragma once

#include <QString>

// What the learner typed, as it is compared with the expected text: Unicode
// NFC (so a decomposed "a" + combining acute equals the letter "á", as the
// single code per letter of the original code page did), without leading and
// trailing blanks.
QString typedAnswer(const QString& boxText);

// The text without leading and trailing blanks (only the blank, code 32).
QString trimBlanks(const QString& text);
