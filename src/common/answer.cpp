/*
 * Puts typed text into NFC and cuts the blanks at both ends, leaving inner ones.
 */
#include "common/answer.h"

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    // Stopping at first makes an all-blank text come out empty.
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString typedAnswer(const QString& boxText)
{
    return trimBlanks(boxText.normalized(QString::NormalizationForm_C));
}
