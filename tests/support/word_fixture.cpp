/*
 * Parses two tables, kept here as text rows, into lists of nouns with their possessive forms and
 * of verbs with their infinitives. nounTable() and verbTable() each walk their row texts, cut a
 * row with cells(), check the number of columns and fill one record from fixed positions; the noun
 * path also spreads two columns over the three persons with byPerson(). A row that fails a step
 * stays in the list with index -1, so a caller must look at index before using the rest. The row
 * texts are shared static data, while each call parses them anew and returns its own list.
 */
#include "support/word_fixture.h"

#include <QRegularExpression>

namespace {

// clang-format off
const QStringList& nounTableText()
{
    // | Index | Noun | Family | Stem | 1st person | 2nd person | 3rd person | Also accepted |
    static const QStringList rows = {
        QStringLiteral("| 0 | ablak | 1 | = | ablakom | ablakod | ablaka |  |"),
        QStringLiteral("| 1 | arc | 1 | = | arcom | arcod | arca |  |"),
        QStringLiteral("| 2 | asztal | 1 | = | asztalom | asztalod | asztala |  |"),
        QStringLiteral("| 3 | baj | 1 | = | bajom | bajod | baja |  |"),
        QStringLiteral("| 4 | bútor | 1 | = | bútorom | bútorod | bútora |  |"),
        QStringLiteral("| 5 | foglalkozás | 1 | = | foglalkozásom | foglalkozásod | foglalkozása |  |"),
        QStringLiteral("| 6 | garázs | 1 | = | garázsom | garázsod | garázsa |  |"),
        QStringLiteral("| 7 | gyomor | 1 | gyomr | gyomrom | gyomrod | gyomra |  |"),
        QStringLiteral("| 8 | kulcs | 1 | = | kulcsom | kulcsod | kulcsa |  |"),
        QStringLiteral("| 9 | lakás | 1 | = | lakásom | lakásod | lakása |  |"),
        QStringLiteral("| 10 | orvos | 1 | = | orvosom | orvosod | orvosa |  |"),
        QStringLiteral("| 11 | templom | 1 | = | templomom | templomod | temploma |  |"),
        QStringLiteral("| 12 | torok | 1 | tork | torkom | torkod | torka |  |"),
        QStringLiteral("| 13 | bank | 2 | = | bankom | bankod | bankja |  |"),
        QStringLiteral("| 14 | fiók | 2 | = | fiókom | fiókod | fiókja |  |"),
        QStringLiteral("| 15 | fotel | 2 | = | fotelom | fotelod | fotelja | fotelem (1st), foteled (2nd), fotelje (3rd) |"),
        QStringLiteral("| 16 | kar | 2 | = | karom | karod | karja |  |"),
        QStringLiteral("| 17 | nadrág | 2 | = | nadrágom | nadrágod | nadrágja |  |"),
        QStringLiteral("| 18 | pad | 2 | = | padom | padod | padja |  |"),
        QStringLiteral("| 19 | program | 2 | = | programom | programod | programja |  |"),
        QStringLiteral("| 20 | telefon | 2 | = | telefonom | telefonod | telefonja |  |"),
        QStringLiteral("| 21 | ágy | 3 | = | ágyam | ágyad | ágya |  |"),
        QStringLiteral("| 22 | étvágy | 3 | = | étvágyam | étvágyad | étvágya |  |"),
        QStringLiteral("| 23 | has | 3 | = | hasam | hasad | hasa |  |"),
        QStringLiteral("| 24 | hát | 3 | = | hátam | hátad | háta |  |"),
        QStringLiteral("| 25 | kanál | 3 | kanal | kanalam | kanalad | kanala |  |"),
        QStringLiteral("| 26 | láb | 3 | = | lábam | lábad | lába |  |"),
        QStringLiteral("| 27 | pohár | 3 | pohar | poharam | poharad | pohara |  |"),
        QStringLiteral("| 28 | toll | 3 | = | tollam | tollad | tolla |  |"),
        QStringLiteral("| 29 | híd | 4 | hid (1st, 2nd); híd (3rd) | hidam | hidad | hídja |  |"),
        QStringLiteral("| 30 | cím | 5 | = | címem | címed | címe |  |"),
        QStringLiteral("| 31 | erkély | 5 | = | erkélyem | erkélyed | erkélye |  |"),
        QStringLiteral("| 32 | fej | 5 | = | fejem | fejed | feje |  |"),
        QStringLiteral("| 33 | fül | 5 | = | fülem | füled | füle |  |"),
        QStringLiteral("| 34 | név | 5 | nev | nevem | neved | neve |  |"),
        QStringLiteral("| 35 | ing | 5 | = | ingem | inged | inge |  |"),
        QStringLiteral("| 36 | kés | 5 | = | késem | késed | kése |  |"),
        QStringLiteral("| 37 | kéz | 5 | kez | kezem | kezed | keze |  |"),
        QStringLiteral("| 38 | könyv | 5 | = | könyvem | könyved | könyve |  |"),
        QStringLiteral("| 39 | levél | 5 | level | levelem | leveled | levele |  |"),
        QStringLiteral("| 40 | szék | 5 | = | székem | széked | széke |  |"),
        QStringLiteral("| 41 | szem | 5 | = | szemem | szemed | szeme |  |"),
        QStringLiteral("| 42 | üveg | 5 | = | üvegem | üveged | üvege |  |"),
        QStringLiteral("| 43 | vendég | 5 | = | vendégem | vendéged | vendége |  |"),
        QStringLiteral("| 44 | kert | 6 | = | kertem | kerted | kertje |  |"),
        QStringLiteral("| 45 | evőeszköz | 7 | = | evőeszközöm | evőeszközöd | evőeszköze |  |"),
        QStringLiteral("| 46 | tükör | 7 | tükr | tükröm | tükröd | tükre |  |"),
        QStringLiteral("| 47 | autó | 9 | = | autóm | autód | autója |  |"),
        QStringLiteral("| 48 | ajtó | 9 | ajtó (1st, 2nd); ajta (3rd) | ajtóm | ajtód | ajtaja |  |"),
        QStringLiteral("| 49 | cipő | 10 | = | cipőm | cipőd | cipője |  |"),
        QStringLiteral("| 50 | idő | 10 | idő (1st, 2nd); ide (3rd) | időm | időd | ideje |  |"),
        QStringLiteral("| 51 | barátnő | 10 | = | barátnőm | barátnőd | barátnője |  |"),
        QStringLiteral("| 52 | tanárnő | 10 | = | tanárnőm | tanárnőd | tanárnője |  |"),
        QStringLiteral("| 53 | előszoba | 9 | előszobá | előszobám | előszobád | előszobája |  |"),
        QStringLiteral("| 54 | óra | 9 | órá | órám | órád | órája |  |"),
        QStringLiteral("| 55 | szoba | 9 | szobá | szobám | szobád | szobája |  |"),
        QStringLiteral("| 56 | tea | 9 | teá | teám | teád | teája |  |"),
        QStringLiteral("| 57 | utca | 9 | utcá | utcám | utcád | utcája |  |"),
        QStringLiteral("| 58 | villa | 9 | villá | villám | villád | villája |  |"),
        QStringLiteral("| 59 | tanár | 1 | = | tanárom | tanárod | tanára |  |"),
        QStringLiteral("| 60 | lány | 1 | = | lányom | lányod | lánya |  |"),
        QStringLiteral("| 61 | doboz | 1 | = | dobozom | dobozod | doboza |  |"),
        QStringLiteral("| 62 | blúz | 1 | = | blúzom | blúzod | blúza |  |"),
        QStringLiteral("| 63 | villamos | 1 | = | villamosom | villamosod | villamosa |  |"),
        QStringLiteral("| 64 | gondolat | 1 | = | gondolatom | gondolatod | gondolata |  |"),
        QStringLiteral("| 65 | fogas | 1 | = | fogasom | fogasod | fogasa |  |"),
        QStringLiteral("| 66 | város | 1 | = | városom | városod | városa |  |"),
        QStringLiteral("| 67 | fogorvos | 1 | = | fogorvosom | fogorvosod | fogorvosa |  |"),
        QStringLiteral("| 68 | íróasztal | 1 | = | íróasztalom | íróasztalod | íróasztala |  |"),
        QStringLiteral("| 69 | szórakozás | 1 | = | szórakozásom | szórakozásod | szórakozása |  |"),
        QStringLiteral("| 70 | dolog | 1 | dolg | dolgom | dolgod | dolga |  |"),
        QStringLiteral("| 71 | diák | 2 | = | diákom | diákod | diákja |  |"),
        QStringLiteral("| 72 | bár | 2 | = | bárom | bárod | bárja |  |"),
        QStringLiteral("| 73 | boríték | 2 | = | borítékom | borítékod | borítékja |  |"),
        QStringLiteral("| 74 | forint | 2 | = | forintom | forintod | forintja |  |"),
        QStringLiteral("| 75 | bolt | 2 | = | boltom | boltod | boltja |  |"),
        QStringLiteral("| 76 | kabát | 2 | = | kabátom | kabátod | kabátja |  |"),
        QStringLiteral("| 77 | kalap | 2 | = | kalapom | kalapod | kalapja |  |"),
        QStringLiteral("| 78 | park | 2 | = | parkom | parkod | parkja |  |"),
        QStringLiteral("| 79 | tányér | 2 | = | tányérom | tányérod | tányérja |  |"),
        QStringLiteral("| 80 | újság | 2 | = | újságom | újságod | újságja |  |"),
        QStringLiteral("| 81 | virág | 2 | = | virágom | virágod | virágja | virága (3rd) |"),
        QStringLiteral("| 82 | nap | 2 | = | napom | napod | napja |  |"),
        QStringLiteral("| 83 | barát | 2 | = | barátom | barátod | barátja |  |"),
        QStringLiteral("| 84 | ház | 3 | = | házam | házad | háza |  |"),
        QStringLiteral("| 85 | könyvtár | 3 | = | könyvtáram | könyvtárad | könyvtára |  |"),
        QStringLiteral("| 86 | gyár | 3 | = | gyáram | gyárad | gyára |  |"),
        QStringLiteral("| 87 | vár | 3 | = | váram | várad | vára |  |"),
        QStringLiteral("| 88 | színház | 3 | = | színházam | színházad | színháza |  |"),
        QStringLiteral("| 89 | út | 4 | ut (1st, 2nd); út (3rd) | utam | utad | útja |  |"),
        QStringLiteral("| 90 | fürdőkád | 4 | = | fürdőkádam | fürdőkádad | fürdőkádja |  |"),
        QStringLiteral("| 91 | szekrény | 5 | = | szekrényem | szekrényed | szekrénye |  |"),
        QStringLiteral("| 92 | étterem | 5 | étterm | éttermem | éttermed | étterme |  |"),
        QStringLiteral("| 93 | egyetem | 5 | = | egyetemem | egyetemed | egyeteme |  |"),
        QStringLiteral("| 94 | kép | 5 | = | képem | képed | képe |  |"),
        QStringLiteral("| 95 | bélyeg | 5 | = | bélyegem | bélyeged | bélyege |  |"),
        QStringLiteral("| 96 | kerület | 5 | = | kerületem | kerületed | kerülete |  |"),
        QStringLiteral("| 97 | tej | 5 | = | tejem | tejed | teje |  |"),
        QStringLiteral("| 98 | szendvics | 5 | = | szendvicsem | szendvicsed | szendvicse |  |"),
        QStringLiteral("| 99 | tér | 5 | ter | terem | tered | tere |  |"),
        QStringLiteral("| 100 | terem | 5 | term | termem | termed | terme |  |"),
        QStringLiteral("| 101 | pulóver | 5 | = | pulóverem | pulóvered | pulóvere | pulóverje (3rd) |"),
        QStringLiteral("| 102 | víz | 5 | viz | vizem | vized | vize |  |"),
        QStringLiteral("| 103 | gáztűzhely | 5 | = | gáztűzhelyem | gáztűzhelyed | gáztűzhelye |  |"),
        QStringLiteral("| 104 | mosógép | 5 | = | mosógépem | mosógéped | mosógépe |  |"),
        QStringLiteral("| 105 | szőnyeg | 5 | = | szőnyegem | szőnyeged | szőnyege |  |"),
        QStringLiteral("| 106 | lemez | 5 | = | lemezem | lemezed | lemeze |  |"),
        QStringLiteral("| 107 | meglepetés | 5 | = | meglepetésem | meglepetésed | meglepetése |  |"),
        QStringLiteral("| 108 | cím | 5 | = | címem | címed | címe |  |"),
        QStringLiteral("| 109 | síléc | 5 | = | sílécem | síléced | síléce |  |"),
        QStringLiteral("| 110 | üveg | 5 | = | üvegem | üveged | üvege |  |"),
        QStringLiteral("| 111 | lift | 6 | = | liftem | lifted | liftje |  |"),
        QStringLiteral("| 112 | föld | 6 | = | földem | földed | földje |  |"),
        QStringLiteral("| 113 | ebéd | 6 | = | ebédem | ebéded | ebédje |  |"),
        QStringLiteral("| 114 | gyümölcs | 7 | = | gyümölcsöm | gyümölcsöd | gyümölcse |  |"),
        QStringLiteral("| 115 | sofőr | 8 | = | sofőröm | sofőröd | sofőrje |  |"),
        QStringLiteral("| 116 | bőrönd | 8 | = | bőröndöm | bőröndöd | bőröndje |  |"),
        QStringLiteral("| 117 | folyó | 9 | = | folyóm | folyód | folyója |  |"),
        QStringLiteral("| 118 | parkoló | 9 | = | parkolóm | parkolód | parkolója |  |"),
        QStringLiteral("| 119 | taxi | 9 | = | taxim | taxid | taxija |  |"),
        QStringLiteral("| 120 | kávé | 9 | = | kávém | kávéd | kávéja |  |"),
        QStringLiteral("| 121 | televízió | 9 | = | televízióm | televíziód | televíziója |  |"),
        QStringLiteral("| 122 | kanapé | 9 | = | kanapém | kanapéd | kanapéja |  |"),
        QStringLiteral("| 123 | mosdó | 9 | = | mosdóm | mosdód | mosdója |  |"),
        QStringLiteral("| 124 | nappali | 9 | = | nappalim | nappalid | nappalija |  |"),
        QStringLiteral("| 125 | rádió | 9 | = | rádióm | rádiód | rádiója |  |"),
        QStringLiteral("| 126 | igazgató | 9 | = | igazgatóm | igazgatód | igazgatója |  |"),
        QStringLiteral("| 127 | hajó | 9 | = | hajóm | hajód | hajója |  |"),
        QStringLiteral("| 128 | kiadó | 9 | = | kiadóm | kiadód | kiadója |  |"),
        QStringLiteral("| 129 | lépcső | 10 | = | lépcsőm | lépcsőd | lépcsője |  |"),
        QStringLiteral("| 130 | étkező | 10 | = | étkezőm | étkeződ | étkezője |  |"),
        QStringLiteral("| 131 | ebédlő | 10 | = | ebédlőm | ebédlőd | ebédlője |  |"),
        QStringLiteral("| 132 | büfé | 10 | = | büfém | büféd | büféje |  |"),
        QStringLiteral("| 133 | tévé | 10 | = | tévém | tévéd | tévéje |  |"),
        QStringLiteral("| 134 | vécé | 10 | = | vécém | vécéd | vécéje |  |"),
        QStringLiteral("| 135 | szerkesztő | 10 | = | szerkesztőm | szerkesztőd | szerkesztője |  |"),
        QStringLiteral("| 136 | titkárnő | 10 | = | titkárnőm | titkárnőd | titkárnője |  |"),
        QStringLiteral("| 137 | bicikli | 10 | = | biciklim | biciklid | biciklije |  |"),
        QStringLiteral("| 138 | szálloda | 9 | szállodá | szállodám | szállodád | szállodája |  |"),
        QStringLiteral("| 139 | lámpa | 9 | lámpá | lámpám | lámpád | lámpája |  |"),
        QStringLiteral("| 140 | táska | 9 | táská | táskám | táskád | táskája |  |"),
        QStringLiteral("| 141 | ceruza | 9 | ceruzá | ceruzám | ceruzád | ceruzája |  |"),
        QStringLiteral("| 142 | cigaretta | 9 | cigarettá | cigarettám | cigarettád | cigarettája |  |"),
        QStringLiteral("| 143 | gyufa | 9 | gyufá | gyufám | gyufád | gyufája |  |"),
        QStringLiteral("| 144 | iroda | 9 | irodá | irodám | irodád | irodája |  |"),
        QStringLiteral("| 145 | kóla | 9 | kólá | kólám | kólád | kólája |  |"),
        QStringLiteral("| 146 | magyaróra | 9 | magyarórá | magyarórám | magyarórád | magyarórája |  |"),
        QStringLiteral("| 147 | pogácsa | 9 | pogácsá | pogácsám | pogácsád | pogácsája |  |"),
        QStringLiteral("| 148 | utca | 9 | utcá | utcám | utcád | utcája |  |"),
        QStringLiteral("| 149 | ruha | 9 | ruhá | ruhám | ruhád | ruhája |  |"),
        QStringLiteral("| 150 | szoknya | 9 | szoknyá | szoknyám | szoknyád | szoknyája |  |"),
        QStringLiteral("| 151 | anya | 9 | anyá (1st, 2nd); any (3rd) | anyám | anyád | anyja |  |"),
        QStringLiteral("| 152 | lecke | 10 | lecké | leckém | leckéd | leckéje |  |"),
        QStringLiteral("| 153 | zsemle | 10 | zsemlé | zsemlém | zsemléd | zsemléje |  |"),
        QStringLiteral("| 154 | zene | 10 | zené | zeném | zenéd | zenéje |  |"),
    };
    // The list is built on the first call and kept until the program ends, so the reference
    // outlives the loop in nounTable(). Its 155 rows have the indexes 0 to 154, each equal to the
    // row's position. A noun may come twice (cím stands at 30 and 108, utca at 57 and 148), so a
    // row is known by its index, not by its noun. A new row needs all eight columns, the last one
    // even when it is empty.
    return rows;
}

// Rows of three columns, under the same rules for bars as the nouns. The infinitive is given in
// full, as it does not follow from the verb by one fixed ending: tanul gives tanulni, but megy
// gives menni and van gives lenni.
const QStringList& verbTableText()
{
    // | Index | Verb | Infinitive |
    static const QStringList rows = {
        QStringLiteral("| 0 | tanul | tanulni |"),
        QStringLiteral("| 1 | dolgozik | dolgozni |"),
        QStringLiteral("| 2 | készít | készíteni |"),
        QStringLiteral("| 3 | főz | főzni |"),
        QStringLiteral("| 4 | befejeződik | befejeződni |"),
        QStringLiteral("| 5 | megy | menni |"),
        QStringLiteral("| 6 | jön | jönni |"),
        QStringLiteral("| 7 | dohányzik | dohányozni |"),
        QStringLiteral("| 8 | van | lenni |"),
        QStringLiteral("| 9 | tanít | tanítani |"),
        QStringLiteral("| 10 | ír | írni |"),
        QStringLiteral("| 11 | eszik | enni |"),
        QStringLiteral("| 12 | vesz | venni |"),
        QStringLiteral("| 13 | iszik | inni |"),
        QStringLiteral("| 14 | segít | segíteni |"),
        QStringLiteral("| 15 | működik | működni |"),
        QStringLiteral("| 16 | lakik | lakni |"),
        QStringLiteral("| 17 | találkozik | találkozni |"),
        QStringLiteral("| 18 | áll | állni |"),
        QStringLiteral("| 19 | beszél | beszélni |"),
        QStringLiteral("| 20 | örül | örülni |"),
        QStringLiteral("| 21 | pihen | pihenni |"),
        QStringLiteral("| 22 | sétál | sétálni |"),
        QStringLiteral("| 23 | siet | sietni |"),
        QStringLiteral("| 24 | ül | ülni |"),
        QStringLiteral("| 25 | vár | várni |"),
        QStringLiteral("| 26 | fizet | fizetni |"),
        QStringLiteral("| 27 | kér | kérni |"),
        QStringLiteral("| 28 | olvas | olvasni |"),
        QStringLiteral("| 29 | parancsol | parancsolni |"),
        QStringLiteral("| 30 | kerül | kerülni |"),
        QStringLiteral("| 31 | keres | keresni |"),
        QStringLiteral("| 32 | bérel | bérelni |"),
        QStringLiteral("| 33 | beszélget | beszélgetni |"),
        QStringLiteral("| 34 | csinál | csinálni |"),
        QStringLiteral("| 35 | gépel | gépelni |"),
        QStringLiteral("| 36 | hallgat | hallgatni |"),
        QStringLiteral("| 37 | mos | mosni |"),
        QStringLiteral("| 38 | mosogat | mosogatni |"),
        QStringLiteral("| 39 | néz | nézni |"),
        QStringLiteral("| 40 | olvas | olvasni |"),
        QStringLiteral("| 41 | táncol | táncolni |"),
        QStringLiteral("| 42 | ebédel | ebédelni |"),
        QStringLiteral("| 43 | jár | járni |"),
        QStringLiteral("| 44 | nyílik | nyílni |"),
        QStringLiteral("| 45 | reggelizik | reggelizni |"),
        QStringLiteral("| 46 | tetszik | tetszeni |"),
        QStringLiteral("| 47 | utazik | utazni |"),
        QStringLiteral("| 48 | vacsorázik | vacsorázni |"),
        QStringLiteral("| 49 | érkezik | érkezni |"),
        QStringLiteral("| 50 | felszáll | felszállni |"),
        QStringLiteral("| 51 | indul | indulni |"),
        QStringLiteral("| 52 | lép | lépni |"),
        QStringLiteral("| 53 | telefonál | telefonálni |"),
        QStringLiteral("| 54 | kezdődik | kezdődni |"),
        QStringLiteral("| 55 | küld | küldeni |"),
        QStringLiteral("| 56 | mutat | mutatni |"),
        QStringLiteral("| 57 | visz | vinni |"),
        QStringLiteral("| 58 | akar | akarni |"),
        QStringLiteral("| 59 | befordul | befordulni |"),
        QStringLiteral("| 60 | csenget | csengetni |"),
        QStringLiteral("| 61 | fáj | fájni |"),
        QStringLiteral("| 62 | fekszik | feküdni |"),
        QStringLiteral("| 63 | felkel | felkelni |"),
        QStringLiteral("| 64 | futballozik | futballozni |"),
        QStringLiteral("| 65 | gitározik | gitározni |"),
        QStringLiteral("| 66 | kirándul | kirándulni |"),
        QStringLiteral("| 67 | köhög | köhögni |"),
        QStringLiteral("| 68 | marad | maradni |"),
        QStringLiteral("| 69 | nyit | nyitni |"),
        QStringLiteral("| 70 | szédül | szédülni |"),
        QStringLiteral("| 71 | szeret | szeretni |"),
        QStringLiteral("| 72 | tud | tudni |"),
        QStringLiteral("| 73 | úszik | úszni |"),
    };
    // The 74 rows run from 0 to 73 in order. The verb olvas stands at both 28 and 40, so here too
    // the index tells rows apart and the word does not.
    return rows;
}
// clang-format on

QStringList cells(const QString& row)
{
    // split() keeps empty parts, and the check below relies on that: "| 5 | megy | menni |" gives
    // five parts, an empty one before the first bar and another after the last. A blank column
    // inside the row stays a part too, so the columns keep their positions.
    QStringList parts = row.split(u'|');
    // The row starts and ends with a bar: drop the empty text outside them.
    if (parts.size() < 2 || !parts.first().trimmed().isEmpty() || !parts.last().trimmed().isEmpty())
        return {};
    // At least two parts exist here, so both removals have something to take. A lone bar gives
    // exactly two and leaves an empty list, the same result as a row refused above; the callers
    // turn both into index -1 through their column count.
    parts.removeFirst();
    parts.removeLast();
    // Trims in place through the reference. The callers compare with "=" and byPerson() takes a
    // plain column as it is, so the padding must go first; the two blanks of an unused column
    // become an empty string.
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

// Reads a column that names the persons it holds, such as
// "hid (1st, 2nd); híd (3rd)" or "fotelem (1st), foteled (2nd), fotelje (3rd)",
// into the three persons' texts. A text without persons serves all three.
bool byPerson(const QString& column, QString (&out)[3])
{
    // Captures one word and the persons in the brackets after it. The word is the run of non-blank
    // characters before the blank and the bracket, so each form listed this way must be a single
    // word. Being static, the expression is built once and not for each column.
    static const QRegularExpression item(QStringLiteral("(\\S+) \\(([^)]*)\\)"));
    // The bracket alone decides which of the two notations a column uses. A column such as gyomr
    // goes to all three persons, and an empty one gives three empty texts, as happens in the 152
    // noun rows that accept no other form.
    if (!column.contains(u'(')) {
        out[0] = out[1] = out[2] = column;
        return true;
    }
    // Only the matches are read and the text between them is skipped, so both "; " and ", " work
    // as separators. "hid (1st, 2nd); híd (3rd)" gives two matches: hid with "1st, 2nd", then híd
    // with "3rd".
    auto matches = item.globalMatch(column);
    while (matches.hasNext()) {
        const auto match = matches.next();
        // One word can serve several persons, so the text in the brackets is split again. The
        // separator is a comma with one blank: "1st,2nd" would stay one text and be refused below.
        // split() returns strings of its own, so the loop does not depend on the temporary from
        // captured().
        for (const QString& person : match.captured(2).split(QStringLiteral(", "))) {
            // The position in this list is the index into out: 1st is 0, 2nd is 1 and 3rd is 2.
            // The comparison is exact, so case and stray blanks count.
            const int n =
                QStringList{QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd")}
                    .indexOf(person);
            // An unknown person ends the reading at once, while persons set before it keep their
            // new texts. The caller must therefore go by the result and not by what out holds.
            if (n < 0)
                return false;
            // Only the persons named are written. For "virága (3rd)" out[2] is set, while out[0]
            // and out[1] stay as the caller passed them in. If a person is named twice, the later
            // word replaces the earlier.
            out[n] = match.captured(1);
        }
    }
    return true;
}

} // namespace

// Here ok carries the state of a row from step to step. Each step runs only while it is true and
// may set it to false, so a failure cannot be overwritten by a later column that reads well. A new
// step needs the same guard.
QList<NounRow> nounTable()
{
    QList<NounRow> table;
    for (const QString& text : nounTableText()) {
        const QStringList c = cells(text);
        // The record is new for each row, so the persons that byPerson() leaves alone cannot show
        // texts from the row before.
        NounRow row;
        // This test has to come first: the fixed positions up to 7 used below exist only when all
        // eight columns do, and cells() returns an empty list for a row without its outer bars.
        bool ok = c.size() == 8;
        if (ok) {
            row.noun = c[1];
            row.family = c[2].toInt(&ok);
        }
        // An "=" means that the stem is the noun itself, so row 0 passes ablak on for all three
        // persons. Row 7 names its own stem, gyomr, and row 29 one for each person: hid, hid and
        // híd. The stem with an ending makes the form: gyomr and om give gyomrom, híd and ja give
        // hídja.
        if (ok)
            ok = byPerson(c[3] == u'=' ? c[1] : c[3], row.stems);
        if (ok) {
            // The forms are taken as written and not compared with stem or family, so a change to
            // one column must be carried to the others by hand. The slots follow the order of
            // byPerson(), so one subscript means the same person in stems, forms and alsoAccepted.
            row.forms[0] = c[4];
            row.forms[1] = c[5];
            row.forms[2] = c[6];
            // Row 15 gives fotelem, foteled and fotelje here, one for each person; row 81 gives
            // virága for the 3rd alone.
            ok = byPerson(c[7], row.alsoAccepted);
        }
        if (ok)
            row.index = c[0].toInt(&ok);
        // toInt() returns 0 when it fails, which is also the index of ablak, so the mark is set to
        // -1, a value that no row text holds. The other fields may be partly filled at this point.
        if (!ok)
            row.index = -1;
        // A bad row is appended too: dropping it would move each later row up one place and break
        // the match between position and index.
        table.append(row);
    }
    return table;
}

// Works as nounTable() does, without persons to spread. Both words are stored before the index is
// read, so a row whose index is not a number still shows them next to index -1.
QList<VerbRow> verbTable()
{
    QList<VerbRow> table;
    for (const QString& text : verbTableText()) {
        const QStringList c = cells(text);
        VerbRow row;
        bool ok = c.size() == 3;
        if (ok) {
            row.verb = c[1];
            row.infinitive = c[2];
            row.index = c[0].toInt(&ok);
        }
        // Covers both ways to fail, a wrong number of columns and an index that does not read as a
        // number.
        if (!ok)
            row.index = -1;
        table.append(row);
    }
    return table;
}
