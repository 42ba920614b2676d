/*
 * Holds the nouns and verbs of the drill and builds the possessive forms from them. A noun's row
 * names a suffix family and, where needed, a stem of its own; stem() and familySuffix() supply the
 * two halves of a form, and accepted() lists what counts as right for a person. Verbs carry their
 * infinitive in full, so nothing is built for them. Both tables are created at their first use and
 * stay for the rest of the program. Callers reach them by row index through nounRow() and
 * verbRow(), which check the range, so the order of the rows is part of the data.
 */
#include "core/drill/word_tables.h"

// The word material of the drill, one row a word. The first 59 nouns and the
// first 18 verbs are the standard pool.

QString familySuffix(SuffixFamily family, Person person)
{
    // The linking vowel of -m and -d, and the 3rd person's ending.
    struct Endings
    {
        const char16_t* vowel;
        const char16_t* third;
    };
    // One row a family, in the order of the SuffixFamily numbers, which start at 1. The first
    // string is the linking vowel, empty for the two families that put -m and -d straight on the
    // stem; the second is the whole ending of the 3rd person. A new family needs its row at the
    // matching place here, or the families after it would take the wrong endings.
    static constexpr Endings Table[] = {
        {u"o", u"a"},  {u"o", u"ja"}, {u"a", u"a"},  {u"a", u"ja"}, {u"e", u"e"},
        {u"e", u"je"}, {u"ö", u"e"},  {u"ö", u"je"}, {u"", u"ja"},  {u"", u"je"},
    };
    // Family 1 is row 0, hence the minus one. The index is not checked, so the family has to be
    // one of the ten: a value of 0 would read before the table.
    const Endings& endings = Table[int(family) - 1];
    switch (person) {
    case Person::First:
        // The vowel and the consonant together make the suffix: AmAdJa gives "am" here and "ad"
        // for the second person, while MDJa has an empty vowel and gives plain "m" and "d".
        return QString::fromUtf16(endings.vowel) + u'm';
    case Person::Second:
        return QString::fromUtf16(endings.vowel) + u'd';
    case Person::Third:
        // The 3rd person takes no linking vowel; its ending stands complete in the table, with the
        // j where the family has one. AmAdJa gives "ja", EmEdE gives "e".
        return QString::fromUtf16(endings.third);
    }
    // Reached when person holds a number that is none of the three enumerators, which a cast from
    // int can produce. The switch has no default, so a compiler can still warn if an enumerator is
    // added and not handled.
    return QString();
}

// Gives the stem of a noun that has none of its own: "szoba" becomes "szobá" and "lecke" becomes
// "lecké", while "ablak" comes back unchanged. The lengthening does not depend on the person, so
// "szobá" serves before -m, -d and -ja alike.
QString lengthenedStem(const QString& noun)
{
    // Works on a copy, so the word in the table keeps its short vowel. An empty noun ends with
    // neither letter, so back() is not called on an empty string. The long vowel replaces the
    // short one as a single character, which keeps the length the same and matches answers
    // normalized to NFC.
    QString stem = noun;
    // Only a plain final a or e is lengthened; a final é (kávé) stays.
    if (stem.endsWith(u'a'))
        stem.back() = u'\u00e1';
    else if (stem.endsWith(u'e'))
        stem.back() = u'\u00e9';
    return stem;
}

// Chooses between the row's own stem and the one derived from the word. The choice can differ from
// person to person within one noun, so a stem fetched for one person must not be reused for
// another.
QString LessonNoun::stem(Person person) const
{
    // Three ways to have an own stem. "gyomor" uses "gyomr" for all persons; "híd" uses "hid" for
    // the first and second but keeps "híd" for the third, which gives "hid" + "am" and "híd" +
    // "ja"; "ajtó" is the reverse, with "ajta" for the third alone. With None all three tests fail
    // and the word itself is the base.
    const bool own = ownStemFor == OwnStemFor::AllPersons ||
                     (ownStemFor == OwnStemFor::FirstAndSecond && person != Person::Third) ||
                     (ownStemFor == OwnStemFor::Third && person == Person::Third);
    // The own stem is returned exactly as the table has it and is not lengthened. This matters for
    // "ajtó", whose 3rd person is "ajta" + "ja": run through lengthenedStem() it would turn into
    // "ajtá". For "anya" both paths are used: "anyá" for the first and second person, "any" for
    // the third.
    return own ? ownStem : lengthenedStem(word);
}

// Lists the right answers for one person with the solution in front. Callers that show or explain
// a form rely on that order, so a second form has to stay behind it.
QStringList LessonNoun::accepted(Person person) const
{
    // An empty string in the row means that this person has no second form; it must not get into
    // the list, where an empty answer would then count as right.
    const QString& second = secondForms[personIndex(person)];
    // So the list holds one or two forms and is not empty. "virág" has a second form for the third
    // person alone: there the list is the solution followed by "virága", and for the first and
    // second person it is just the solution. "fotel" has two forms for all three persons.
    return second.isEmpty() ? QStringList{solution(person)} : QStringList{solution(person), second};
}

namespace {

// A row of the noun table; only a few nouns have a stem of their own or a
// second form.
LessonNoun noun(const QString& word, SuffixFamily family, const QString& ownStem = QString(),
                OwnStemFor ownStemFor = OwnStemFor::None, const std::array<QString, 3>& second = {})
{
    // Fills a row field by field so that a regular noun needs no more than its word and family.
    // The own stem and the persons it is for belong together: a stem given with None is ignored,
    // and persons given without a stem would get an empty one. A noun with second forms and no own
    // stem has to pass QString() and None first, as "fotel" does, since the arguments go by
    // position.
    LessonNoun row;
    row.word = word;
    row.family = family;
    row.ownStem = ownStem;
    row.ownStemFor = ownStemFor;
    row.secondForms = second;
    return row;
}

} // namespace

// A noun is known by its row index, noted after each row, so a row put in the middle renumbers
// those behind it and pushes "villa" (58) out of the standard pool; new words belong at the end.
// NounTableSize has to grow with the rows: too many do not compile, but too few compile and leave
// default rows at the end. A word may stand twice, as "cím" does at 30 and 108, so a word does not
// identify a row. Own stems and second forms need composed letters, because typed answers are
// compared in NFC.
const std::array<LessonNoun, NounTableSize>& lessonNouns()
{
    // A stem of its own, and for which persons; then the second forms of
    // persons 1, 2 and 3.
    static const std::array<LessonNoun, NounTableSize> table = {{
        noun(QStringLiteral("ablak"), SuffixFamily::OmOdA),       // 0
        noun(QStringLiteral("arc"), SuffixFamily::OmOdA),         // 1
        noun(QStringLiteral("asztal"), SuffixFamily::OmOdA),      // 2
        noun(QStringLiteral("baj"), SuffixFamily::OmOdA),         // 3
        noun(QStringLiteral("bútor"), SuffixFamily::OmOdA),       // 4
        noun(QStringLiteral("foglalkozás"), SuffixFamily::OmOdA), // 5
        noun(QStringLiteral("garázs"), SuffixFamily::OmOdA),      // 6
        noun(QStringLiteral("gyomor"), SuffixFamily::OmOdA, QStringLiteral("gyomr"),
             OwnStemFor::AllPersons),                         // 7
        noun(QStringLiteral("kulcs"), SuffixFamily::OmOdA),   // 8
        noun(QStringLiteral("lakás"), SuffixFamily::OmOdA),   // 9
        noun(QStringLiteral("orvos"), SuffixFamily::OmOdA),   // 10
        noun(QStringLiteral("templom"), SuffixFamily::OmOdA), // 11
        noun(QStringLiteral("torok"), SuffixFamily::OmOdA, QStringLiteral("tork"),
             OwnStemFor::AllPersons),                       // 12
        noun(QStringLiteral("bank"), SuffixFamily::OmOdJa), // 13
        noun(QStringLiteral("fiók"), SuffixFamily::OmOdJa), // 14
        noun(QStringLiteral("fotel"), SuffixFamily::OmOdJa, QString(), OwnStemFor::None,
             {QStringLiteral("fotelem"), QStringLiteral("foteled"),
              QStringLiteral("fotelje")}),                     // 15
        noun(QStringLiteral("kar"), SuffixFamily::OmOdJa),     // 16
        noun(QStringLiteral("nadrág"), SuffixFamily::OmOdJa),  // 17
        noun(QStringLiteral("pad"), SuffixFamily::OmOdJa),     // 18
        noun(QStringLiteral("program"), SuffixFamily::OmOdJa), // 19
        noun(QStringLiteral("telefon"), SuffixFamily::OmOdJa), // 20
        noun(QStringLiteral("ágy"), SuffixFamily::AmAdA),      // 21
        noun(QStringLiteral("étvágy"), SuffixFamily::AmAdA),   // 22
        noun(QStringLiteral("has"), SuffixFamily::AmAdA),      // 23
        noun(QStringLiteral("hát"), SuffixFamily::AmAdA),      // 24
        noun(QStringLiteral("kanál"), SuffixFamily::AmAdA, QStringLiteral("kanal"),
             OwnStemFor::AllPersons),                     // 25
        noun(QStringLiteral("láb"), SuffixFamily::AmAdA), // 26
        noun(QStringLiteral("pohár"), SuffixFamily::AmAdA, QStringLiteral("pohar"),
             OwnStemFor::AllPersons),                      // 27
        noun(QStringLiteral("toll"), SuffixFamily::AmAdA), // 28
        noun(QStringLiteral("híd"), SuffixFamily::AmAdJa, QStringLiteral("hid"),
             OwnStemFor::FirstAndSecond),                    // 29
        noun(QStringLiteral("cím"), SuffixFamily::EmEdE),    // 30
        noun(QStringLiteral("erkély"), SuffixFamily::EmEdE), // 31
        noun(QStringLiteral("fej"), SuffixFamily::EmEdE),    // 32
        noun(QStringLiteral("fül"), SuffixFamily::EmEdE),    // 33
        noun(QStringLiteral("név"), SuffixFamily::EmEdE, QStringLiteral("nev"),
             OwnStemFor::AllPersons),                     // 34
        noun(QStringLiteral("ing"), SuffixFamily::EmEdE), // 35
        noun(QStringLiteral("kés"), SuffixFamily::EmEdE), // 36
        noun(QStringLiteral("kéz"), SuffixFamily::EmEdE, QStringLiteral("kez"),
             OwnStemFor::AllPersons),                       // 37
        noun(QStringLiteral("könyv"), SuffixFamily::EmEdE), // 38
        noun(QStringLiteral("levél"), SuffixFamily::EmEdE, QStringLiteral("level"),
             OwnStemFor::AllPersons),                             // 39
        noun(QStringLiteral("szék"), SuffixFamily::EmEdE),        // 40
        noun(QStringLiteral("szem"), SuffixFamily::EmEdE),        // 41
        noun(QStringLiteral("üveg"), SuffixFamily::EmEdE),        // 42
        noun(QStringLiteral("vendég"), SuffixFamily::EmEdE),      // 43
        noun(QStringLiteral("kert"), SuffixFamily::EmEdJe),       // 44
        noun(QStringLiteral("evőeszköz"), SuffixFamily::OemOedE), // 45
        noun(QStringLiteral("tükör"), SuffixFamily::OemOedE, QStringLiteral("tükr"),
             OwnStemFor::AllPersons),                     // 46
        noun(QStringLiteral("autó"), SuffixFamily::MDJa), // 47
        noun(QStringLiteral("ajtó"), SuffixFamily::MDJa, QStringLiteral("ajta"),
             OwnStemFor::Third),                          // 48
        noun(QStringLiteral("cipő"), SuffixFamily::MDJe), // 49
        noun(QStringLiteral("idő"), SuffixFamily::MDJe, QStringLiteral("ide"),
             OwnStemFor::Third),                                 // 50
        noun(QStringLiteral("barátnő"), SuffixFamily::MDJe),     // 51
        noun(QStringLiteral("tanárnő"), SuffixFamily::MDJe),     // 52
        noun(QStringLiteral("előszoba"), SuffixFamily::MDJa),    // 53
        noun(QStringLiteral("óra"), SuffixFamily::MDJa),         // 54
        noun(QStringLiteral("szoba"), SuffixFamily::MDJa),       // 55
        noun(QStringLiteral("tea"), SuffixFamily::MDJa),         // 56
        noun(QStringLiteral("utca"), SuffixFamily::MDJa),        // 57
        noun(QStringLiteral("villa"), SuffixFamily::MDJa),       // 58
        noun(QStringLiteral("tanár"), SuffixFamily::OmOdA),      // 59
        noun(QStringLiteral("lány"), SuffixFamily::OmOdA),       // 60
        noun(QStringLiteral("doboz"), SuffixFamily::OmOdA),      // 61
        noun(QStringLiteral("blúz"), SuffixFamily::OmOdA),       // 62
        noun(QStringLiteral("villamos"), SuffixFamily::OmOdA),   // 63
        noun(QStringLiteral("gondolat"), SuffixFamily::OmOdA),   // 64
        noun(QStringLiteral("fogas"), SuffixFamily::OmOdA),      // 65
        noun(QStringLiteral("város"), SuffixFamily::OmOdA),      // 66
        noun(QStringLiteral("fogorvos"), SuffixFamily::OmOdA),   // 67
        noun(QStringLiteral("íróasztal"), SuffixFamily::OmOdA),  // 68
        noun(QStringLiteral("szórakozás"), SuffixFamily::OmOdA), // 69
        noun(QStringLiteral("dolog"), SuffixFamily::OmOdA, QStringLiteral("dolg"),
             OwnStemFor::AllPersons),                          // 70
        noun(QStringLiteral("diák"), SuffixFamily::OmOdJa),    // 71
        noun(QStringLiteral("bár"), SuffixFamily::OmOdJa),     // 72
        noun(QStringLiteral("boríték"), SuffixFamily::OmOdJa), // 73
        noun(QStringLiteral("forint"), SuffixFamily::OmOdJa),  // 74
        noun(QStringLiteral("bolt"), SuffixFamily::OmOdJa),    // 75
        noun(QStringLiteral("kabát"), SuffixFamily::OmOdJa),   // 76
        noun(QStringLiteral("kalap"), SuffixFamily::OmOdJa),   // 77
        noun(QStringLiteral("park"), SuffixFamily::OmOdJa),    // 78
        noun(QStringLiteral("tányér"), SuffixFamily::OmOdJa),  // 79
        noun(QStringLiteral("újság"), SuffixFamily::OmOdJa),   // 80
        noun(QStringLiteral("virág"), SuffixFamily::OmOdJa, QString(), OwnStemFor::None,
             {QString(), QString(), QStringLiteral("virága")}), // 81
        noun(QStringLiteral("nap"), SuffixFamily::OmOdJa),      // 82
        noun(QStringLiteral("barát"), SuffixFamily::OmOdJa),    // 83
        noun(QStringLiteral("ház"), SuffixFamily::AmAdA),       // 84
        noun(QStringLiteral("könyvtár"), SuffixFamily::AmAdA),  // 85
        noun(QStringLiteral("gyár"), SuffixFamily::AmAdA),      // 86
        noun(QStringLiteral("vár"), SuffixFamily::AmAdA),       // 87
        noun(QStringLiteral("színház"), SuffixFamily::AmAdA),   // 88
        noun(QStringLiteral("út"), SuffixFamily::AmAdJa, QStringLiteral("ut"),
             OwnStemFor::FirstAndSecond),                       // 89
        noun(QStringLiteral("fürdőkád"), SuffixFamily::AmAdJa), // 90
        noun(QStringLiteral("szekrény"), SuffixFamily::EmEdE),  // 91
        noun(QStringLiteral("étterem"), SuffixFamily::EmEdE, QStringLiteral("étterm"),
             OwnStemFor::AllPersons),                           // 92
        noun(QStringLiteral("egyetem"), SuffixFamily::EmEdE),   // 93
        noun(QStringLiteral("kép"), SuffixFamily::EmEdE),       // 94
        noun(QStringLiteral("bélyeg"), SuffixFamily::EmEdE),    // 95
        noun(QStringLiteral("kerület"), SuffixFamily::EmEdE),   // 96
        noun(QStringLiteral("tej"), SuffixFamily::EmEdE),       // 97
        noun(QStringLiteral("szendvics"), SuffixFamily::EmEdE), // 98
        noun(QStringLiteral("tér"), SuffixFamily::EmEdE, QStringLiteral("ter"),
             OwnStemFor::AllPersons), // 99
        noun(QStringLiteral("terem"), SuffixFamily::EmEdE, QStringLiteral("term"),
             OwnStemFor::AllPersons), // 100
        noun(QStringLiteral("pulóver"), SuffixFamily::EmEdE, QString(), OwnStemFor::None,
             {QString(), QString(), QStringLiteral("pulóverje")}), // 101
        noun(QStringLiteral("víz"), SuffixFamily::EmEdE, QStringLiteral("viz"),
             OwnStemFor::AllPersons),                            // 102
        noun(QStringLiteral("gáztűzhely"), SuffixFamily::EmEdE), // 103
        noun(QStringLiteral("mosógép"), SuffixFamily::EmEdE),    // 104
        noun(QStringLiteral("szőnyeg"), SuffixFamily::EmEdE),    // 105
        noun(QStringLiteral("lemez"), SuffixFamily::EmEdE),      // 106
        noun(QStringLiteral("meglepetés"), SuffixFamily::EmEdE), // 107
        noun(QStringLiteral("cím"), SuffixFamily::EmEdE),        // 108
        noun(QStringLiteral("síléc"), SuffixFamily::EmEdE),      // 109
        noun(QStringLiteral("üveg"), SuffixFamily::EmEdE),       // 110
        noun(QStringLiteral("lift"), SuffixFamily::EmEdJe),      // 111
        noun(QStringLiteral("föld"), SuffixFamily::EmEdJe),      // 112
        noun(QStringLiteral("ebéd"), SuffixFamily::EmEdJe),      // 113
        noun(QStringLiteral("gyümölcs"), SuffixFamily::OemOedE), // 114
        noun(QStringLiteral("sofőr"), SuffixFamily::OemOedJe),   // 115
        noun(QStringLiteral("bőrönd"), SuffixFamily::OemOedJe),  // 116
        noun(QStringLiteral("folyó"), SuffixFamily::MDJa),       // 117
        noun(QStringLiteral("parkoló"), SuffixFamily::MDJa),     // 118
        noun(QStringLiteral("taxi"), SuffixFamily::MDJa),        // 119
        noun(QStringLiteral("kávé"), SuffixFamily::MDJa),        // 120
        noun(QStringLiteral("televízió"), SuffixFamily::MDJa),   // 121
        noun(QStringLiteral("kanapé"), SuffixFamily::MDJa),      // 122
        noun(QStringLiteral("mosdó"), SuffixFamily::MDJa),       // 123
        noun(QStringLiteral("nappali"), SuffixFamily::MDJa),     // 124
        noun(QStringLiteral("rádió"), SuffixFamily::MDJa),       // 125
        noun(QStringLiteral("igazgató"), SuffixFamily::MDJa),    // 126
        noun(QStringLiteral("hajó"), SuffixFamily::MDJa),        // 127
        noun(QStringLiteral("kiadó"), SuffixFamily::MDJa),       // 128
        noun(QStringLiteral("lépcső"), SuffixFamily::MDJe),      // 129
        noun(QStringLiteral("étkező"), SuffixFamily::MDJe),      // 130
        noun(QStringLiteral("ebédlő"), SuffixFamily::MDJe),      // 131
        noun(QStringLiteral("büfé"), SuffixFamily::MDJe),        // 132
        noun(QStringLiteral("tévé"), SuffixFamily::MDJe),        // 133
        noun(QStringLiteral("vécé"), SuffixFamily::MDJe),        // 134
        noun(QStringLiteral("szerkesztő"), SuffixFamily::MDJe),  // 135
        noun(QStringLiteral("titkárnő"), SuffixFamily::MDJe),    // 136
        noun(QStringLiteral("bicikli"), SuffixFamily::MDJe),     // 137
        noun(QStringLiteral("szálloda"), SuffixFamily::MDJa),    // 138
        noun(QStringLiteral("lámpa"), SuffixFamily::MDJa),       // 139
        noun(QStringLiteral("táska"), SuffixFamily::MDJa),       // 140
        noun(QStringLiteral("ceruza"), SuffixFamily::MDJa),      // 141
        noun(QStringLiteral("cigaretta"), SuffixFamily::MDJa),   // 142
        noun(QStringLiteral("gyufa"), SuffixFamily::MDJa),       // 143
        noun(QStringLiteral("iroda"), SuffixFamily::MDJa),       // 144
        noun(QStringLiteral("kóla"), SuffixFamily::MDJa),        // 145
        noun(QStringLiteral("magyaróra"), SuffixFamily::MDJa),   // 146
        noun(QStringLiteral("pogácsa"), SuffixFamily::MDJa),     // 147
        noun(QStringLiteral("utca"), SuffixFamily::MDJa),        // 148
        noun(QStringLiteral("ruha"), SuffixFamily::MDJa),        // 149
        noun(QStringLiteral("szoknya"), SuffixFamily::MDJa),     // 150
        noun(QStringLiteral("anya"), SuffixFamily::MDJa, QStringLiteral("any"),
             OwnStemFor::Third),                            // 151
        noun(QStringLiteral("lecke"), SuffixFamily::MDJe),  // 152
        noun(QStringLiteral("zsemle"), SuffixFamily::MDJe), // 153
        noun(QStringLiteral("zene"), SuffixFamily::MDJe),   // 154
    }};
    // The table is a local static, so the reference, and pointers to its rows, stay valid after
    // the return. Its first call builds it, which C++ guarantees to happen once even with several
    // threads.
    return table;
}

// The infinitive is stored and not computed; the last field just says how it is formed, and the
// two have to agree. Ni adds -ni to the verb, without its -ik if it has one: "dolgozik" gives
// "dolgoz" + "ni". VowelNi puts a linking vowel between: "készít" + "e" + "ni", "tanít" + "a" +
// "ni". Irregular covers the rest, such as "megy" and "menni", and also "dohányzik", whose
// infinitive gains an o. The standard pool ends with "találkozik" (17), so new verbs go at the end
// here too.
const std::array<LessonVerb, VerbTableSize>& lessonVerbs()
{
    // The verb as shown, its infinitive, whether it is an -ik verb, and how
    // the infinitive is made.
    static const std::array<LessonVerb, VerbTableSize> table = {{
        {QStringLiteral("tanul"), QStringLiteral("tanulni"), false, InfinitiveFormation::Ni}, // 0
        {QStringLiteral("dolgozik"), QStringLiteral("dolgozni"), true,
         InfinitiveFormation::Ni}, // 1
        {QStringLiteral("készít"), QStringLiteral("készíteni"), false,
         InfinitiveFormation::VowelNi},                                                   // 2
        {QStringLiteral("főz"), QStringLiteral("főzni"), false, InfinitiveFormation::Ni}, // 3
        {QStringLiteral("befejeződik"), QStringLiteral("befejeződni"), true,
         InfinitiveFormation::Ni}, // 4
        {QStringLiteral("megy"), QStringLiteral("menni"), false,
         InfinitiveFormation::Irregular},                                                 // 5
        {QStringLiteral("jön"), QStringLiteral("jönni"), false, InfinitiveFormation::Ni}, // 6
        {QStringLiteral("dohányzik"), QStringLiteral("dohányozni"), true,
         InfinitiveFormation::Irregular}, // 7
        {QStringLiteral("van"), QStringLiteral("lenni"), false,
         InfinitiveFormation::Irregular}, // 8
        {QStringLiteral("tanít"), QStringLiteral("tanítani"), false,
         InfinitiveFormation::VowelNi},                                                 // 9
        {QStringLiteral("ír"), QStringLiteral("írni"), false, InfinitiveFormation::Ni}, // 10
        {QStringLiteral("eszik"), QStringLiteral("enni"), true,
         InfinitiveFormation::Irregular}, // 11
        {QStringLiteral("vesz"), QStringLiteral("venni"), false,
         InfinitiveFormation::Irregular}, // 12
        {QStringLiteral("iszik"), QStringLiteral("inni"), true,
         InfinitiveFormation::Irregular}, // 13
        {QStringLiteral("segít"), QStringLiteral("segíteni"), false,
         InfinitiveFormation::VowelNi},                                                        // 14
        {QStringLiteral("működik"), QStringLiteral("működni"), true, InfinitiveFormation::Ni}, // 15
        {QStringLiteral("lakik"), QStringLiteral("lakni"), true, InfinitiveFormation::Ni},     // 16
        {QStringLiteral("találkozik"), QStringLiteral("találkozni"), true,
         InfinitiveFormation::Ni},                                                        // 17
        {QStringLiteral("áll"), QStringLiteral("állni"), false, InfinitiveFormation::Ni}, // 18
        {QStringLiteral("beszél"), QStringLiteral("beszélni"), false,
         InfinitiveFormation::Ni},                                                            // 19
        {QStringLiteral("örül"), QStringLiteral("örülni"), false, InfinitiveFormation::Ni},   // 20
        {QStringLiteral("pihen"), QStringLiteral("pihenni"), false, InfinitiveFormation::Ni}, // 21
        {QStringLiteral("sétál"), QStringLiteral("sétálni"), false, InfinitiveFormation::Ni}, // 22
        {QStringLiteral("siet"), QStringLiteral("sietni"), false, InfinitiveFormation::Ni},   // 23
        {QStringLiteral("ül"), QStringLiteral("ülni"), false, InfinitiveFormation::Ni},       // 24
        {QStringLiteral("vár"), QStringLiteral("várni"), false, InfinitiveFormation::Ni},     // 25
        {QStringLiteral("fizet"), QStringLiteral("fizetni"), false, InfinitiveFormation::Ni}, // 26
        {QStringLiteral("kér"), QStringLiteral("kérni"), false, InfinitiveFormation::Ni},     // 27
        {QStringLiteral("olvas"), QStringLiteral("olvasni"), false, InfinitiveFormation::Ni}, // 28
        {QStringLiteral("parancsol"), QStringLiteral("parancsolni"), false,
         InfinitiveFormation::Ni},                                                            // 29
        {QStringLiteral("kerül"), QStringLiteral("kerülni"), false, InfinitiveFormation::Ni}, // 30
        {QStringLiteral("keres"), QStringLiteral("keresni"), false, InfinitiveFormation::Ni}, // 31
        {QStringLiteral("bérel"), QStringLiteral("bérelni"), false, InfinitiveFormation::Ni}, // 32
        {QStringLiteral("beszélget"), QStringLiteral("beszélgetni"), false,
         InfinitiveFormation::Ni}, // 33
        {QStringLiteral("csinál"), QStringLiteral("csinálni"), false,
         InfinitiveFormation::Ni},                                                            // 34
        {QStringLiteral("gépel"), QStringLiteral("gépelni"), false, InfinitiveFormation::Ni}, // 35
        {QStringLiteral("hallgat"), QStringLiteral("hallgatni"), false,
         InfinitiveFormation::Ni},                                                        // 36
        {QStringLiteral("mos"), QStringLiteral("mosni"), false, InfinitiveFormation::Ni}, // 37
        {QStringLiteral("mosogat"), QStringLiteral("mosogatni"), false,
         InfinitiveFormation::Ni},                                                            // 38
        {QStringLiteral("néz"), QStringLiteral("nézni"), false, InfinitiveFormation::Ni},     // 39
        {QStringLiteral("olvas"), QStringLiteral("olvasni"), false, InfinitiveFormation::Ni}, // 40
        {QStringLiteral("táncol"), QStringLiteral("táncolni"), false,
         InfinitiveFormation::Ni}, // 41
        {QStringLiteral("ebédel"), QStringLiteral("ebédelni"), false,
         InfinitiveFormation::Ni},                                                           // 42
        {QStringLiteral("jár"), QStringLiteral("járni"), false, InfinitiveFormation::Ni},    // 43
        {QStringLiteral("nyílik"), QStringLiteral("nyílni"), true, InfinitiveFormation::Ni}, // 44
        {QStringLiteral("reggelizik"), QStringLiteral("reggelizni"), true,
         InfinitiveFormation::Ni}, // 45
        {QStringLiteral("tetszik"), QStringLiteral("tetszeni"), true,
         InfinitiveFormation::VowelNi},                                                      // 46
        {QStringLiteral("utazik"), QStringLiteral("utazni"), true, InfinitiveFormation::Ni}, // 47
        {QStringLiteral("vacsorázik"), QStringLiteral("vacsorázni"), true,
         InfinitiveFormation::Ni},                                                             // 48
        {QStringLiteral("érkezik"), QStringLiteral("érkezni"), true, InfinitiveFormation::Ni}, // 49
        {QStringLiteral("felszáll"), QStringLiteral("felszállni"), false,
         InfinitiveFormation::Ni},                                                            // 50
        {QStringLiteral("indul"), QStringLiteral("indulni"), false, InfinitiveFormation::Ni}, // 51
        {QStringLiteral("lép"), QStringLiteral("lépni"), false, InfinitiveFormation::Ni},     // 52
        {QStringLiteral("telefonál"), QStringLiteral("telefonálni"), false,
         InfinitiveFormation::Ni}, // 53
        {QStringLiteral("kezdődik"), QStringLiteral("kezdődni"), true,
         InfinitiveFormation::Ni}, // 54
        {QStringLiteral("küld"), QStringLiteral("küldeni"), false,
         InfinitiveFormation::VowelNi},                                                       // 55
        {QStringLiteral("mutat"), QStringLiteral("mutatni"), false, InfinitiveFormation::Ni}, // 56
        {QStringLiteral("visz"), QStringLiteral("vinni"), false,
         InfinitiveFormation::Irregular},                                                   // 57
        {QStringLiteral("akar"), QStringLiteral("akarni"), false, InfinitiveFormation::Ni}, // 58
        {QStringLiteral("befordul"), QStringLiteral("befordulni"), false,
         InfinitiveFormation::Ni}, // 59
        {QStringLiteral("csenget"), QStringLiteral("csengetni"), false,
         InfinitiveFormation::Ni},                                                        // 60
        {QStringLiteral("fáj"), QStringLiteral("fájni"), false, InfinitiveFormation::Ni}, // 61
        {QStringLiteral("fekszik"), QStringLiteral("feküdni"), true,
         InfinitiveFormation::Irregular}, // 62
        {QStringLiteral("felkel"), QStringLiteral("felkelni"), false,
         InfinitiveFormation::Ni}, // 63
        {QStringLiteral("futballozik"), QStringLiteral("futballozni"), true,
         InfinitiveFormation::Ni}, // 64
        {QStringLiteral("gitározik"), QStringLiteral("gitározni"), true,
         InfinitiveFormation::Ni}, // 65
        {QStringLiteral("kirándul"), QStringLiteral("kirándulni"), false,
         InfinitiveFormation::Ni},                                                            // 66
        {QStringLiteral("köhög"), QStringLiteral("köhögni"), false, InfinitiveFormation::Ni}, // 67
        {QStringLiteral("marad"), QStringLiteral("maradni"), false, InfinitiveFormation::Ni}, // 68
        {QStringLiteral("nyit"), QStringLiteral("nyitni"), false, InfinitiveFormation::Ni},   // 69
        {QStringLiteral("szédül"), QStringLiteral("szédülni"), false,
         InfinitiveFormation::Ni}, // 70
        {QStringLiteral("szeret"), QStringLiteral("szeretni"), false,
         InfinitiveFormation::Ni},                                                         // 71
        {QStringLiteral("tud"), QStringLiteral("tudni"), false, InfinitiveFormation::Ni},  // 72
        {QStringLiteral("úszik"), QStringLiteral("úszni"), true, InfinitiveFormation::Ni}, // 73
    }};
    // The same lifetime as for the nouns: one table, built at the first call, whose rows may be
    // pointed to afterwards. "olvas" stands in it twice, at 28 and 40, so here too the index and
    // not the word tells rows apart.
    return table;
}

// The checked way into the noun table. It gives a pointer so that an index outside the table can
// be answered with null, which callers have to test before reading a field. The row belongs to the
// table and must not be deleted.
const LessonNoun* nounRow(int index)
{
    // Both bounds are tested while the index is still signed. Converted first, -1 would become a
    // huge std::size_t, and operator[] of std::array is not required to check its argument.
    return index >= 0 && index < NounTableSize ? &lessonNouns()[std::size_t(index)] : nullptr;
}

// The counterpart for verbs, with the same null for an index outside the table. Noun and verb
// indexes both start at 0, so the caller has to know which kind of item it holds: 11 is "templom"
// among the nouns and "eszik" among the verbs.
const LessonVerb* verbRow(int index)
{
    return index >= 0 && index < VerbTableSize ? &lessonVerbs()[std::size_t(index)] : nullptr;
}

// The verb as the learner sees it, for callers that want text and no row to test.
QString verbAt(int index)
{
    const LessonVerb* verb = verbRow(index);
    // Outside the table the result is a null QString, for which isEmpty() is true, so a caller can
    // tell a missing row from a verb without a pointer.
    return verb ? verb->dictionary : QString();
}

// The right answer of a verb item. DrillSession passes it together with verbAt() for the same
// index, so the two must read the same row: 11 gives "eszik" and "enni", from which the
// explanation is made.
QString infinitiveAt(int index)
{
    const LessonVerb* verb = verbRow(index);
    // Empty under the same condition as in verbAt(), so for one index a caller gets both texts or
    // neither.
    return verb ? verb->infinitive : QString();
}
