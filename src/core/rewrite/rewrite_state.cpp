/*
 * Joins one story sentence into a line of text; an empty lead-in still leaves its blank before the
 * phrase.
 */
#include "core/rewrite/rewrite_state.h"

QString lineEnding(const QString& closing)
{
    if (closing == QLatin1String(".") || closing == QLatin1String(","))
        return closing;
    return QLatin1Char(' ') + closing;
}

QString rewrittenLine(const QString& leadIn, const QString& phrase, const QString& closing)
{
    return leadIn + QLatin1Char(' ') + phrase + lineEnding(closing) + QStringLiteral("\r\n");
}
