/*
 * Keeps one line of text for each verb and parses it on demand into a VerbFormsRow.
 * verbFormsTable() parses the lines in the order written, while verbFormsOf() first finds a line
 * by its opening word and parses that one alone; both go through readRow(), so a verb reads the
 * same either way. The lines are built once and shared, the parsed rows are made anew at each
 * call. lengthened() stands apart and looks at nothing but the last letter of its word.
 */
#include "support/grammar_fixture.h"

namespace {

// clang-format off
// Each row: the verb, then I, you, he or she, we, you (plural), they, and
// after the semicolon the past for he or she. Alternatives stand with a comma.
const QStringList& verbFormsText()
{
    // Built at the first call and kept until the process ends, so the reference handed out stays
    // valid. The colon, the slashes, the commas and the semicolon are the marks readRow() splits
    // at, so none of them may stand inside a form, and the six parts must keep the order of
    // VerbPerson.
    static const QStringList rows = {
        QStringLiteral("tanul: tanulok / tanulsz / tanul / tanulunk / tanultok / tanulnak; tanult"),
        QStringLiteral("dolgozik: dolgozom, dolgozok / dolgozol / dolgozik / dolgozunk / dolgoztok / dolgoznak; dolgozott"),
        QStringLiteral("készít: készítek / készítesz / készít / készítünk / készítetek / készítenek; készített"),
        QStringLiteral("főz: főzök / főzöl / főz / főzünk / főztök / főznek; főzött"),
        QStringLiteral("befejeződik: befejeződöm, befejeződök / befejeződsz / befejeződik / befejeződünk / befejeződtök / befejeződnek; befejeződött"),
        QStringLiteral("megy: megyek / mész / megy / megyünk / mentek / mennek; ment"),
        QStringLiteral("jön: jövök / jössz / jön / jövünk / jöttök / jönnek; jött"),
        QStringLiteral("dohányzik: dohányzom, dohányzok / dohányzol / dohányzik / dohányzunk / dohányoztok / dohányoznak; dohányzott"),
        QStringLiteral("van: vagyok / vagy / van / vagyunk / vagytok / vannak; volt"),
        QStringLiteral("tanít: tanítok / tanítasz / tanít / tanítunk / tanítotok / tanítanak; tanított"),
        QStringLiteral("ír: írok / írsz / ír / írunk / írtok / írnak; írt"),
        QStringLiteral("eszik: eszem, eszek / eszel / eszik / eszünk / esztek / esznek; evett"),
        QStringLiteral("vesz: veszek / veszel / vesz / veszünk / vesztek / vesznek; vett"),
        QStringLiteral("iszik: iszom, iszok / iszol / iszik / iszunk / isztok / isznak; ivott"),
        QStringLiteral("segít: segítek / segítesz / segít / segítünk / segítetek / segítenek; segített"),
        QStringLiteral("működik: működöm, működök / működsz / működik / működünk / működtök / működnek; működött"),
        QStringLiteral("lakik: lakom, lakok / laksz / lakik / lakunk / laktok / laknak; lakott"),
        QStringLiteral("találkozik: találkozom, találkozok / találkozol / találkozik / találkozunk / találkoztok / találkoznak; találkozott"),
        QStringLiteral("áll: állok / állsz / áll / állunk / álltok / állnak; állt"),
        QStringLiteral("beszél: beszélek / beszélsz / beszél / beszélünk / beszéltek / beszélnek; beszélt"),
        QStringLiteral("örül: örülök / örülsz / örül / örülünk / örültök / örülnek; örült"),
        QStringLiteral("pihen: pihenek / pihensz / pihen / pihenünk / pihentek / pihennek; pihent"),
        QStringLiteral("sétál: sétálok / sétálsz / sétál / sétálunk / sétáltok / sétálnak; sétált"),
        QStringLiteral("siet: sietek / sietsz / siet / sietünk / siettek / sietnek; sietett"),
        QStringLiteral("ül: ülök / ülsz / ül / ülünk / ültök / ülnek; ült"),
        QStringLiteral("vár: várok / vársz / vár / várunk / vártok / várnak; várt"),
        QStringLiteral("fizet: fizetek / fizetsz / fizet / fizetünk / fizettek / fizetnek; fizetett"),
        QStringLiteral("kér: kérek / kérsz / kér / kérünk / kértek / kérnek; kért"),
        QStringLiteral("olvas: olvasok / olvasol / olvas / olvasunk / olvastok / olvasnak; olvasott"),
        QStringLiteral("parancsol: parancsolok / parancsolsz / parancsol / parancsolunk / parancsoltok / parancsolnak; parancsolt"),
        QStringLiteral("kerül: kerülök / kerülsz / kerül / kerülünk / kerültök / kerülnek; került"),
        QStringLiteral("keres: keresek / keresel / keres / keresünk / kerestek / keresnek; keresett"),
        QStringLiteral("bérel: bérelek / bérelsz / bérel / bérelünk / béreltek / bérelnek; bérelt"),
        QStringLiteral("beszélget: beszélgetek / beszélgetsz / beszélget / beszélgetünk / beszélgettek / beszélgetnek; beszélgetett"),
        QStringLiteral("csinál: csinálok / csinálsz / csinál / csinálunk / csináltok / csinálnak; csinált"),
        QStringLiteral("gépel: gépelek / gépelsz / gépel / gépelünk / gépeltek / gépelnek; gépelt"),
        QStringLiteral("hallgat: hallgatok / hallgatsz / hallgat / hallgatunk / hallgattok / hallgatnak; hallgatott"),
        QStringLiteral("mos: mosok / mosol / mos / mosunk / mostok / mosnak; mosott"),
        QStringLiteral("mosogat: mosogatok / mosogatsz / mosogat / mosogatunk / mosogattok / mosogatnak; mosogatott"),
        QStringLiteral("néz: nézek / nézel / néz / nézünk / néztek / néznek; nézett"),
        QStringLiteral("táncol: táncolok / táncolsz / táncol / táncolunk / táncoltok / táncolnak; táncolt"),
        QStringLiteral("ebédel: ebédelek / ebédelsz / ebédel / ebédelünk / ebédeltek / ebédelnek; ebédelt"),
        QStringLiteral("jár: járok / jársz / jár / járunk / jártok / járnak; járt"),
        QStringLiteral("nyílik: nyílom, nyílok / nyílsz / nyílik / nyílunk / nyíltok / nyílnak; nyílt"),
        QStringLiteral("reggelizik: reggelizem, reggelizek / reggelizel / reggelizik / reggelizünk / reggeliztek / reggeliznek; reggelizett"),
        QStringLiteral("tetszik: tetszem, tetszek / tetszel / tetszik / tetszünk / tetszetek / tetszenek; tetszett"),
        QStringLiteral("utazik: utazom, utazok / utazol / utazik / utazunk / utaztok / utaznak; utazott"),
        QStringLiteral("vacsorázik: vacsorázom, vacsorázok / vacsorázol / vacsorázik / vacsorázunk / vacsoráztok / vacsoráznak; vacsorázott"),
        QStringLiteral("érkezik: érkezem, érkezek / érkezel / érkezik / érkezünk / érkeztek / érkeznek; érkezett"),
        QStringLiteral("felszáll: felszállok / felszállsz / felszáll / felszállunk / felszálltok / felszállnak; felszállt"),
        QStringLiteral("indul: indulok / indulsz / indul / indulunk / indultok / indulnak; indult"),
        QStringLiteral("lép: lépek / lépsz / lép / lépünk / léptek / lépnek; lépett"),
        QStringLiteral("telefonál: telefonálok / telefonálsz / telefonál / telefonálunk / telefonáltok / telefonálnak; telefonált"),
        QStringLiteral("kezdődik: kezdődöm, kezdődök / kezdődsz / kezdődik / kezdődünk / kezdődtök / kezdődnek; kezdődött"),
        QStringLiteral("küld: küldök / küldesz / küld / küldünk / küldötök / küldenek; küldött"),
        QStringLiteral("mutat: mutatok / mutatsz / mutat / mutatunk / mutattok / mutatnak; mutatott"),
        QStringLiteral("visz: viszek / viszel / visz / viszünk / visztek / visznek; vitt"),
        QStringLiteral("akar: akarok / akarsz / akar / akarunk / akartok / akarnak; akart"),
        QStringLiteral("befordul: befordulok / befordulsz / befordul / befordulunk / befordultok / befordulnak; befordult"),
        QStringLiteral("csenget: csengetek / csengetsz / csenget / csengetünk / csengettek / csengetnek; csengetett"),
        QStringLiteral("fáj: fájok / fájsz / fáj / fájunk / fájtok / fájnak; fájt"),
        QStringLiteral("fekszik: fekszem, fekszek / fekszel / fekszik / fekszünk / fekszetek / fekszenek; feküdt"),
        QStringLiteral("felkel: felkelek / felkelsz / felkel / felkelünk / felkeltek / felkelnek; felkelt"),
        QStringLiteral("futballozik: futballozom, futballozok / futballozol / futballozik / futballozunk / futballoztok / futballoznak; futballozott"),
        QStringLiteral("gitározik: gitározom, gitározok / gitározol / gitározik / gitározunk / gitároztok / gitároznak; gitározott"),
        QStringLiteral("kirándul: kirándulok / kirándulsz / kirándul / kirándulunk / kirándultok / kirándulnak; kirándult"),
        QStringLiteral("köhög: köhögök / köhögsz / köhög / köhögünk / köhögtök / köhögnek; köhögött"),
        QStringLiteral("marad: maradok / maradsz / marad / maradunk / maradtok / maradnak; maradt"),
        QStringLiteral("nyit: nyitok / nyitsz / nyit / nyitunk / nyittok / nyitnak; nyitott"),
        QStringLiteral("szédül: szédülök / szédülsz / szédül / szédülünk / szédültök / szédülnek; szédült"),
        QStringLiteral("szeret: szeretek / szeretsz / szeret / szeretünk / szerettek / szeretnek; szeretett"),
        QStringLiteral("tud: tudok / tudsz / tud / tudunk / tudtok / tudnak; tudott"),
        QStringLiteral("úszik: úszom, úszok / úszol / úszik / úszunk / úsztok / úsznak; úszott"),
    };
    return rows;
}
// clang-format on

VerbFormsRow readRow(const QString& text)
{
    VerbFormsRow row;
    // The first colon and the first semicolon cut the line in three: the verb, the persons and the
    // past. In "van: vagyok / ...; volt" the colon is at 3, so the verb is the first 3 characters
    // and the persons begin at 4.
    const int colon = int(text.indexOf(u':'));
    const int semicolon = int(text.indexOf(u';'));
    // A missing semicolon is -1, which is below the position of a colon that was found, so the
    // second test catches that case as well as a semicolon standing before the colon.
    if (colon < 0 || semicolon < colon)
        return {};
    // The length leaves out both marks: the subtraction gives the distance from one to the other,
    // and the 1 takes off the colon itself. The blanks around the slashes are still in the parts
    // here.
    const QStringList persons = text.mid(colon + 1, semicolon - colon - 1).split(u'/');
    // Exactly six, because row.present has six places and the loop below uses the same index for
    // both. split() keeps empty parts, so a person left blank between two slashes still counts and
    // gets a single empty form.
    if (persons.size() != 6)
        return {};
    for (int i = 0; i < 6; ++i) {
        // Alternatives keep their written order, which is what puts the usual form first: "
        // dolgozom, dolgozok " becomes "dolgozom" and then "dolgozok". A part without a comma
        // comes back from split() whole, as the one form.
        for (const QString& form : persons[i].split(u','))
            row.present[i].append(form.trimmed());
    }
    row.verb = text.left(colon).trimmed();
    // What follows the semicolon is taken to the end of the line as one form; unlike the persons
    // it is not split at commas. Trimming drops the blank after the semicolon, so " volt" becomes
    // "volt".
    row.past = text.mid(semicolon + 1).trimmed();
    return row;
}

} // namespace

QList<VerbFormsRow> verbFormsTable()
{
    // A line that does not parse still adds its empty row, so the result has as many rows as the
    // text has lines, and a test that goes through it can notice the bad one instead of missing a
    // verb in silence.
    QList<VerbFormsRow> rows;
    for (const QString& text : verbFormsText())
        rows.append(readRow(text));
    return rows;
}

VerbFormsRow verbFormsOf(const QString& verb)
{
    for (const QString& text : verbFormsText()) {
        // The colon belongs to the search, so the whole verb has to match: without it "tan" would
        // find the line of "tanul". An empty verb finds nothing, since no line begins with a
        // colon. The comparison minds capitals and accents.
        if (text.startsWith(verb + u':'))
            return readRow(text);
    }
    // An unknown verb ends here, and a line that readRow() cannot parse gives the same empty row,
    // so the caller cannot tell the two cases apart.
    return {};
}

QString lengthened(const QString& word)
{
    // A copy, since the caller's word must stay as it is while the last letter is replaced.
    QString stem = word;
    // back() may only be used on a string that is not empty, and endsWith() sees to that, being
    // false for an empty one. "alma" becomes "almá" and "este" becomes "esté"; a word with another
    // ending, an already long á or é, or a capital A or E comes back unchanged.
    if (stem.endsWith(u'a'))
        stem.back() = u'á';
    else if (stem.endsWith(u'e'))
        stem.back() = u'é';
    return stem;
}
