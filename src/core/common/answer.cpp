#include "core/common/answer.h"

#include <QChar>
#include <QList>
#include <vector>

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString typedAnswer(const QString& boxText)
{
    return trimBlanks(boxText.normalized(QString::NormalizationForm_C));
}

Replaced replaceByBlank(const QString& text, const QString& search)
{
    Replaced result;
    const qsizetype length = search.size();
    if (length < 2) {
        result.text = text;
        return result;
    }

    // The prefix function of the search text: for each prefix, the length of
    // its longest proper prefix that is also its suffix.
    std::vector<qsizetype> border(std::size_t(length), 0);
    for (qsizetype i = 1, k = 0; i < length; ++i) {
        while (k > 0 && search.at(i) != search.at(k))
            k = border[std::size_t(k - 1)];
        if (search.at(i) == search.at(k))
            ++k;
        border[std::size_t(i)] = k;
    }

    // The text is read once, onto a stack that never holds an occurrence.
    // Beside each character stands how much of the search text ends there.
    // When the last character of an occurrence arrives, that occurrence is
    // the first one of the whole text as it stands, just as a scan from the
    // start would find it: it is taken off and a blank is read in its place.
    QString& out = result.text;
    out.reserve(text.size());
    std::vector<qsizetype> matched;
    matched.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        for (;;) {
            qsizetype k = matched.empty() ? 0 : matched.back();
            while (k > 0 && search.at(k) != c)
                k = border[std::size_t(k - 1)];
            if (search.at(k) == c)
                ++k;
            out.append(c);
            matched.push_back(k);
            if (k < length)
                break;
            out.chop(length);
            matched.resize(matched.size() - std::size_t(length));
            c = QLatin1Char(' ');
            result.caret = out.size() + 1;
        }
    }
    return result;
}

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const qsizetype units =
        text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(units);
}

QString capitalOf(const QString& character)
{
    const QList<uint> codes = character.toUcs4();
    if (codes.size() != 1 || !QChar::isLower(codes.front()))
        return character;
    const char32_t capital = char32_t(QChar::toUpper(codes.front()));
    return QString::fromUcs4(&capital, 1);
}
