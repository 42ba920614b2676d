#pragma once

#include <QString>

// What the learner typed, as it is compared with the expected text: Unicode
// NFC (so a decomposed "a" + combining acute equals the letter "á", as the
// single code per letter of the original code page did), without leading and
// trailing blanks.
QString typedAnswer(const QString& boxText);

// The text without leading and trailing blanks (only the blank, code 32).
QString trimBlanks(const QString& text);

// A text in which every occurrence of a search text has been replaced by one
// blank, again and again, the first occurrence first, until none is left.
struct Replaced
{
    QString text;
    // Just after the blank put in last; -1 when nothing was replaced.
    qsizetype caret = -1;
};

// The replacement above, in time that grows linearly with the length of the
// text: a single pass that finds each occurrence when its last character is
// read, with the same result as scanning from the start after every
// replacement. A search shorter than two characters replaces nothing (a
// single blank would be replaced by itself for ever).
Replaced replaceByBlank(const QString& text, const QString& search);

// The first character (one code point) of the text; empty for an empty text.
QString firstCharacter(const QString& text);

// The capital of a small letter ("á" gives "Á", "ő" gives "Ő"); any other
// character is given back as it is.
QString capitalOf(const QString& character);
