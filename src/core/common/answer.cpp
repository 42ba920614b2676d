/*
 * Stateless helpers for typed text: an answer is composed to NFC and then trimmed, while the
 * others work separately on blank runs, a first character or its capital.
 */
#include "core/common/answer.h"

#include <QChar>
#include <QList>

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    // In an all-blank text first has already reached last, so this loop stops at once and the
    // result is empty.
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString typedAnswer(const QString& boxText)
{
    return trimBlanks(boxText.normalized(QString::NormalizationForm_C));
}

CollapsedBlanks collapseBlanks(const QString& text)
{
    CollapsedBlanks result;
    result.text.reserve(text.size());
    for (const QChar c : text) {
        // "a", two blanks, "b" gives "a b" with caret 2; a later run overwrites the caret.
        if (c == u' ' && result.text.endsWith(u' ')) {
            result.caret = result.text.size();
            continue;
        }
        result.text.append(c);
    }
    return result;
}

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // An unpaired surrogate counts as one unit.
    const qsizetype units =
        text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(units);
}

QString capitalOf(const QString& character)
{
    const QList<uint> codes = character.toUcs4();
    // Empty text and a letter still decomposed into two code points come back unchanged.
    if (codes.size() != 1 || !QChar::isLower(codes.front()))
        return character;
    const char32_t capital = char32_t(QChar::toUpper(codes.front()));
    return QString::fromUcs4(&capital, 1);
}
