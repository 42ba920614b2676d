/*
 * Fills the parallel tables of the story, in which one index stands for the same sentence in every
 * table. The lead-ins and closings serve both variants, so tellInFirstPerson patches them in place
 * and has to run after fillLeadIns and fillClosings, which would overwrite its two entries.
 */
#include "core/rewrite/story_tables.h"

#include "core/rewrite/rewrite_state.h"

void fillLeadIns(RewriteState& state)
{
    // The empty entries, 1, 4, 10 and 11, have to match beginsSentence, which decides where an
    // answer gets its capital.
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

void fillClosings(RewriteState& state)
{
    // A closing of just "." or "," joins the phrase directly; the others carry no leading blank
    // here, as lineEnding adds it.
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

void fillAnswers(RewriteState& state)
{
    // The typed answer is compared with these as a whole, so capitals count: entry 4 has "Nem"
    // because it opens a sentence, entry 9 has "nem" because "Este" stands before it.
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
    // The word order is that of the third person and only the form of akar differs: akar becomes
    // akarok, and akarnak in the last entry becomes akarunk.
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

void tellInFirstPerson(RewriteState& state)
{
    // "Edit" drops out of the lead-in, as the first-person verb already tells who acts.
    state.leadIns[0] = QStringLiteral("Ma reggel");
    state.closings[10] = QStringLiteral("a barátnőmnek.");
}

bool beginsSentence(int idx)
{
    // Counted from 0, so 10 is the eleventh sentence; an index outside the story gives false.
    return idx == 1 || idx == 4 || idx == 10 || idx == 11;
}
