#pragma once

#include <QString>

// A blank of the tidy-up: the blank (code 32) and every other space of
// Unicode (a non-breaking space, a thin space, ...), which looks the same in
// the box; not a tab or a line break.
bool isBlank(QChar c);

// What the learner typed, as it is compared with the expected text: Unicode
// NFC (so a decomposed "a" + combining acute, as some keyboards and pastes
// give it, equals the letter "á" of the tables), without leading and
// trailing blanks, every other space inside made the blank (code 32).
QString typedAnswer(const QString& boxText);

// The text without leading and trailing blanks.
QString trimBlanks(const QString& text);

// A text whose runs of blanks have been made one blank (code 32) each.
struct CollapsedBlanks
{
    QString text;
    // Just after the blank of the last run made one; -1 when there was none.
    qsizetype caret = -1;
    // The text differs from the one given: a run made one, or another space
    // made the blank.
    bool changed = false;
};

CollapsedBlanks collapseBlanks(const QString& text);

// The first character (one code point) of the text; empty for an empty text.
QString firstCharacter(const QString& text);

// The capital of a small letter ("á" gives "Á", "ő" gives "Ő"); any other
// character is given back as it is.
QString capitalOf(const QString& character);
