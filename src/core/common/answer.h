#pragma once

#include <QString>

// What the learner typed, as it is compared with the expected text: Unicode
// NFC (so a decomposed "a" + combining acute, as some keyboards and pastes
// give it, equals the letter "á" of the tables), without leading and
// trailing blanks.
QString typedAnswer(const QString& boxText);

// The text without leading and trailing blanks (only the blank, code 32).
QString trimBlanks(const QString& text);

// A text whose runs of blanks (code 32) have been made one blank each.
struct CollapsedBlanks
{
    QString text;
    // Just after the blank of the last run made one; -1 when there was none.
    qsizetype caret = -1;
};

CollapsedBlanks collapseBlanks(const QString& text);

// The first character (one code point) of the text; empty for an empty text.
QString firstCharacter(const QString& text);

// The capital of a small letter ("á" gives "Á", "ő" gives "Ő"); any other
// character is given back as it is.
QString capitalOf(const QString& character);
