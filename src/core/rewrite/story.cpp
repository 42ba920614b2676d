#include "core/rewrite/story.h"

namespace {

// Each sentence holds both tellings side by side. The lead-ins and closings
// differ between them only where the story names Edit ("Ma reggel Edit") or
// her friend ("a barátnőjének", "a barátnőmnek").
//
// The other orders a teacher accepts follow from two facts of Hungarian word
// order. A verb with a prefix or a word that works as one (fel of felkel,
// bent of bent marad, moziba of moziba megy) splits around akar in a plain
// sentence, the prefix before akar; a stressed word right before akar keeps
// the prefix on the infinitive. Whether korán, 5 óráig or együtt is stressed
// is the speaker's choice, so both orders are good Hungarian and say the
// same. And the place may follow the infinitive as well as stand between
// akar and it. Orders that change what is stressed in a way that changes the
// sense (nem, csak, an object in focus) are not listed: they stay wrong.
Story makeStory()
{
    return {{
        {QStringLiteral("felkel"),
         {QStringLiteral("Ma reggel Edit"),
          QStringLiteral("korán kel fel"),
          QStringLiteral("korán akar felkelni"),
          QStringLiteral("."),
          QStringLiteral("kel fel"),
          // korán unstressed: the prefix before akar.
          {QStringLiteral("korán fel akar kelni")}},
         {QStringLiteral("Ma reggel"),
          QStringLiteral("korán kelek fel"),
          QStringLiteral("korán akarok felkelni"),
          QStringLiteral("."),
          QStringLiteral("kelek fel"),
          {QStringLiteral("korán fel akarok kelni")}}},
        {QStringLiteral("érkezik"),
         {QString(),
          QStringLiteral("pontosan érkezik az irodába"),
          QStringLiteral("Pontosan akar az irodába érkezni"),
          QStringLiteral("."),
          QStringLiteral("érkezik"),
          // The place after the infinitive.
          {QStringLiteral("Pontosan akar érkezni az irodába")}},
         {QString(),
          QStringLiteral("pontosan érkezem az irodába"),
          QStringLiteral("Pontosan akarok az irodába érkezni"),
          QStringLiteral("."),
          QStringLiteral("érkezem"),
          {QStringLiteral("Pontosan akarok érkezni az irodába")}}},
        {QStringLiteral("ír"),
         {QStringLiteral("Délelőtt"),
          QStringLiteral("három levelet ír"),
          QStringLiteral("három levelet akar írni"),
          QStringLiteral("."),
          QStringLiteral("ír"),
          {}},
         {QStringLiteral("Délelőtt"),
          QStringLiteral("három levelet írok"),
          QStringLiteral("három levelet akarok írni"),
          QStringLiteral("."),
          QStringLiteral("írok"),
          {}}},
        {QStringLiteral("megy"),
         {QStringLiteral("Délben"),
          QStringLiteral("lemegy"),
          QStringLiteral("le akar menni"),
          QStringLiteral("a büfébe."),
          QStringLiteral("lemegy"),
          {}},
         {QStringLiteral("Délben"),
          QStringLiteral("lemegyek"),
          QStringLiteral("le akarok menni"),
          QStringLiteral("a büfébe."),
          QStringLiteral("lemegyek"),
          {}}},
        {QStringLiteral("ebédel"),
         {QString(),
          QStringLiteral("nem ebédel"),
          QStringLiteral("Nem akar ebédelni"),
          QStringLiteral(","),
          QStringLiteral("ebédel"),
          {}},
         {QString(),
          QStringLiteral("nem ebédelek"),
          QStringLiteral("Nem akarok ebédelni"),
          QStringLiteral(","),
          QStringLiteral("ebédelek"),
          {}}},
        {QStringLiteral("eszik"),
         {QStringLiteral("csak"),
          QStringLiteral("egy szendvicset eszik"),
          QStringLiteral("egy szendvicset akar enni"),
          QStringLiteral(","),
          QStringLiteral("eszik"),
          {}},
         {QStringLiteral("csak"),
          QStringLiteral("egy szendvicset eszem"),
          QStringLiteral("egy szendvicset akarok enni"),
          QStringLiteral(","),
          QStringLiteral("eszem"),
          {}}},
        {QStringLiteral("iszik"),
         {QStringLiteral("és"),
          QStringLiteral("egy kólát iszik"),
          QStringLiteral("egy kólát akar inni"),
          QStringLiteral("."),
          QStringLiteral("iszik"),
          {}},
         {QStringLiteral("és"),
          QStringLiteral("egy kólát iszom"),
          QStringLiteral("egy kólát akarok inni"),
          QStringLiteral("."),
          QStringLiteral("iszom"),
          {}}},
        {QStringLiteral("marad"),
         {QStringLiteral("Délután"),
          QStringLiteral("5 óráig marad bent"),
          QStringLiteral("5 óráig akar bent maradni"),
          QStringLiteral("az irodában."),
          QStringLiteral("marad"),
          // 5 óráig unstressed: bent, which goes with marad as a prefix
          // does, before akar.
          {QStringLiteral("5 óráig bent akar maradni")}},
         {QStringLiteral("Délután"),
          QStringLiteral("5 óráig maradok bent"),
          QStringLiteral("5 óráig akarok bent maradni"),
          QStringLiteral("az irodában."),
          QStringLiteral("maradok"),
          {QStringLiteral("5 óráig bent akarok maradni")}}},
        {QStringLiteral("megy"),
         {QStringLiteral("Azután"),
          QStringLiteral("hazamegy"),
          QStringLiteral("haza akar menni"),
          QStringLiteral("."),
          QStringLiteral("hazamegy"),
          {}},
         {QStringLiteral("Azután"),
          QStringLiteral("hazamegyek"),
          QStringLiteral("haza akarok menni"),
          QStringLiteral("."),
          QStringLiteral("hazamegyek"),
          {}}},
        {QStringLiteral("marad"),
         {QStringLiteral("Este"),
          QStringLiteral("nem marad otthon"),
          QStringLiteral("nem akar otthon maradni"),
          QStringLiteral("."),
          QStringLiteral("marad"),
          {}},
         {QStringLiteral("Este"),
          QStringLiteral("nem maradok otthon"),
          QStringLiteral("nem akarok otthon maradni"),
          QStringLiteral("."),
          QStringLiteral("maradok"),
          {}}},
        {QStringLiteral("telefonál"),
         {QString(),
          QStringLiteral("telefonál"),
          QStringLiteral("Telefonálni akar"),
          QStringLiteral("a barátnőjének."),
          QStringLiteral("telefonál"),
          {}},
         {QString(),
          QStringLiteral("telefonálok"),
          QStringLiteral("Telefonálni akarok"),
          QStringLiteral("a barátnőmnek."),
          QStringLiteral("telefonálok"),
          {}}},
        {QStringLiteral("megy"),
         {QString(),
          QStringLiteral("együtt mennek moziba"),
          QStringLiteral("Együtt akarnak moziba menni"),
          QStringLiteral("."),
          QStringLiteral("mennek"),
          // együtt unstressed: moziba, which goes with megy as a prefix
          // does, before akar.
          {QStringLiteral("Együtt moziba akarnak menni")}},
         {QString(),
          QStringLiteral("együtt megyünk moziba"),
          QStringLiteral("Együtt akarunk moziba menni"),
          QStringLiteral("."),
          QStringLiteral("megyünk"),
          {QStringLiteral("Együtt moziba akarunk menni")}}},
    }};
}

} // namespace

const Story& story()
{
    static const Story sentences = makeStory();
    return sentences;
}

const ToldSentence& toldSentence(int sentence, StoryPerson person)
{
    return story()[std::size_t(sentence)].toldBy(person);
}

QString lineEnding(const QString& closing)
{
    if (closing == QLatin1String(".") || closing == QLatin1String(","))
        return closing;
    return QLatin1Char(' ') + closing;
}

QString rewrittenLine(const ToldSentence& sentence)
{
    return sentence.leadIn + QLatin1Char(' ') + sentence.answer + lineEnding(sentence.closing) +
           QStringLiteral("\r\n");
}
