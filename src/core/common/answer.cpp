/*
 * Normalises, trims and re-cases short texts, with isBlank as the one test of what counts as a
 * space. The functions keep no state and return new strings, leaving the caller's text untouched.
 * typedAnswer chains the helpers; collapseBlanks also reports where it shortened a run.
 */
#include "core/common/answer.h"

#include <QChar>
#include <QList>

bool isBlank(QChar c)
{
    return c.category() == QChar::Separator_Space;
}

namespace {

QString blanksAsBlank(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (isBlank(c))
            c = u' ';
    }
    return result;
}

} // namespace

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString typedAnswer(const QString& boxText)
{
    return blanksAsBlank(trimBlanks(boxText.normalized(QString::NormalizationForm_C)));
}

CollapsedBlanks collapseBlanks(const QString& text)
{
    CollapsedBlanks result;
    result.text.reserve(text.size());
    for (const QChar c : text) {
        if (!isBlank(c)) {
            result.text.append(c);
            continue;
        }
        result.changed = result.changed || c != u' ';
        // Blanks are stored as code 32, so this test catches mixed runs too. "a", two blanks, "b"
        // gives "a b" with caret 2, counted in the result.
        if (result.text.endsWith(u' ')) {
            result.caret = result.text.size();
            result.changed = true;
            continue;
        }
        result.text.append(u' ');
    }
    return result;
}

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // A character beyond U+FFFF takes two units; an unpaired surrogate counts as one.
    const qsizetype units =
        text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(units);
}

QString capitalOf(const QString& character)
{
    const QList<uint> codes = character.toUcs4();
    // Empty or longer texts come back unchanged.
    if (codes.size() != 1 || !QChar::isLower(codes.front()))
        return character;
    const char32_t capital = char32_t(QChar::toUpper(codes.front()));
    return QString::fromUcs4(&capital, 1);
}
