/*
 * Holds the story of the rewrite drill and the text rules used to check and assemble its
 * sentences. The fill functions write parallel tables, in which the same index across lead-in,
 * phrase, answer and closing makes up one sentence. The remaining functions keep no state: some
 * tidy and capitalise what was typed, others join a lead-in, a phrase and a closing into a
 * finished line.
 */
#include "rewrite/rewrite_state.h"

#include <QChar>
#include <QList>
#include <vector>

// The empty entries 1, 4, 10 and 11 are the ones beginsSentence lists and the ones whose answers
// start with a capital; change all of these together. Leaving an entry out still compiles and
// shifts the later ones against the other tables.
void fillLeadIns(RewriteState& state)
{
    state.leadIns = {
        QStringLiteral("Ma reggel Edit"),
        QString(),
        QStringLiteral("Délelőtt"),
        QStringLiteral("Délben"),
        QString(),
        QStringLiteral("csak"),
        QStringLiteral("és"),
        QStringLiteral("Délután"),
        QStringLiteral("Azután"),
        QStringLiteral("Este"),
        QString(),
        QString(),
    };
}

// A lone "." or "," is recognised by lineEnding and joined without a blank. Index 3 gives "Délben
// le akar menni a büfébe.".
void fillClosings(RewriteState& state)
{
    state.closings = {
        QStringLiteral("."),
        QStringLiteral("."),
        QStringLiteral("."),
        QStringLiteral("a büfébe."),
        QStringLiteral(","),
        QStringLiteral(","),
        QStringLiteral("."),
        QStringLiteral("az irodában."),
        QStringLiteral("."),
        QStringLiteral("."),
        QStringLiteral("a barátnőjének."),
        QStringLiteral("."),
    };
}

// Phrases stay in lower case even where the answer needs a capital, so supplying it is left to the
// learner.
void fillPhrases(RewriteState& state)
{
    state.phrases = {
        QStringLiteral("korán kel fel"),    QStringLiteral("pontosan érkezik az irodába"),
        QStringLiteral("három levelet ír"), QStringLiteral("lemegy"),
        QStringLiteral("nem ebédel"),       QStringLiteral("egy szendvicset eszik"),
        QStringLiteral("egy kólát iszik"),  QStringLiteral("5 óráig marad bent"),
        QStringLiteral("hazamegy"),         QStringLiteral("nem marad otthon"),
        QStringLiteral("telefonál"),        QStringLiteral("együtt mennek moziba"),
    };
}

// A separable prefix stands before "akar" when nothing else does: "lemegy" becomes "le akar
// menni", but "korán kel fel" becomes "korán akar felkelni". Entry 11 has a plural subject, hence
// "akarnak".
void fillAnswers(RewriteState& state)
{
    state.answers = {
        QStringLiteral("korán akar felkelni"),
        QStringLiteral("Pontosan akar az irodába érkezni"),
        QStringLiteral("három levelet akar írni"),
        QStringLiteral("le akar menni"),
        QStringLiteral("Nem akar ebédelni"),
        QStringLiteral("egy szendvicset akar enni"),
        QStringLiteral("egy kólát akar inni"),
        QStringLiteral("5 óráig akar bent maradni"),
        QStringLiteral("haza akar menni"),
        QStringLiteral("nem akar otthon maradni"),
        QStringLiteral("Telefonálni akar"),
        QStringLiteral("Együtt akarnak moziba menni"),
    };
}

void fillFirstPersonPhrases(RewriteState& state)
{
    state.phrases2 = {
        QStringLiteral("korán kelek fel"),    QStringLiteral("pontosan érkezem az irodába"),
        QStringLiteral("három levelet írok"), QStringLiteral("lemegyek"),
        QStringLiteral("nem ebédelek"),       QStringLiteral("egy szendvicset eszem"),
        QStringLiteral("egy kólát iszom"),    QStringLiteral("5 óráig maradok bent"),
        QStringLiteral("hazamegyek"),         QStringLiteral("nem maradok otthon"),
        QStringLiteral("telefonálok"),        QStringLiteral("együtt megyünk moziba"),
    };
}

void fillFirstPersonAnswers(RewriteState& state)
{
    state.answers2 = {
        QStringLiteral("korán akarok felkelni"),
        QStringLiteral("Pontosan akarok az irodába érkezni"),
        QStringLiteral("három levelet akarok írni"),
        QStringLiteral("le akarok menni"),
        QStringLiteral("Nem akarok ebédelni"),
        QStringLiteral("egy szendvicset akarok enni"),
        QStringLiteral("egy kólát akarok inni"),
        QStringLiteral("5 óráig akarok bent maradni"),
        QStringLiteral("haza akarok menni"),
        QStringLiteral("nem akarok otthon maradni"),
        QStringLiteral("Telefonálni akarok"),
        QStringLiteral("Együtt akarunk moziba menni"),
    };
}

// Overwrites entries that the third-person story also uses, so fillLeadIns and fillClosings must
// run again before that story is told. Repeating the call changes nothing further.
void tellInFirstPerson(RewriteState& state)
{
    state.leadIns[0] = QStringLiteral("Ma reggel");
    state.closings[10] = QStringLiteral("a barátnőmnek.");
}

// Fixed indices, not a look at the lead-in table, so they must be kept in step with it.
bool beginsSentence(int idx)
{
    return idx == 1 || idx == 4 || idx == 10 || idx == 11;
}

Replaced replaceByBlank(const QString& text, const QString& search)
{
    Replaced result;
    const qsizetype length = search.size();
    // Besides the endless single blank, this keeps an empty search away from the at(0) calls
    // below.
    if (length < 2) {
        result.text = text;
        return result;
    }

    // The prefix function of the search text: for each prefix, the length of
    // its longest proper prefix that is also its suffix.
    std::vector<qsizetype> border(std::size_t(length), 0);
    // For two blanks the result is 0, 1: after a mismatch the search resumes with the longest
    // beginning that still fits.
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
    // With "a", three blanks and "b", the second blank completes a match: both are taken off and
    // one blank is read again. The third blank does the same, leaving "a b" with the caret at 2.
    // The inner loop ends because each replacement removes at least two characters and adds one.
    for (QChar c : text) {
        for (;;) {
            // Taking off a match also uncovers the state from before it, so the new blank can
            // complete an occurrence with earlier text. Stored values stay below length, which
            // keeps search.at(k) in range.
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
            // The blank is appended on the next turn, hence the 1.
            result.caret = out.size() + 1;
        }
    }
    return result;
}

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // A surrogate pair is kept whole; a lone surrogate counts as one character.
    const qsizetype units =
        text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(units);
}

QString capitalOf(const QString& character)
{
    const QList<uint> codes = character.toUcs4();
    // Also returns an empty string unchanged, which is what an empty answer leads to.
    if (codes.size() != 1 || !QChar::isLower(codes.front()))
        return character;
    const char32_t capital = char32_t(QChar::toUpper(codes.front()));
    return QString::fromUcs4(&capital, 1);
}

QString lineEnding(const QString& closing)
{
    if (closing == QLatin1String(".") || closing == QLatin1String(","))
        return closing;
    return QLatin1Char(' ') + closing;
}

// The blank after the lead-in is there even when the lead-in is empty, so sentence 1 gives "
// Pontosan akar az irodába érkezni." with a leading blank.
QString rewrittenLine(const QString& leadIn, const QString& phrase, const QString& closing)
{
    return leadIn + QLatin1Char(' ') + phrase + lineEnding(closing) + QStringLiteral("\r\n");
}
