/*
 * Supplies the drill's words from two constant tables, one of nouns and one of verbs paired with
 * their infinitives. The fill functions copy them into a DrillState, where a run empties entries
 * as items are finished, while the functions that take an index read the constant tables directly
 * and still give a word after the run has emptied its copy. A position in a table is the word's
 * identity: the pool limits, the suffix families, the own stems and the second forms all refer to
 * nouns by number. Changing the order of the words therefore changes which rules apply to them.
 */
#include "core/drill/word_tables.h"

#include "core/drill/drill_state.h"

#include <algorithm>
#include <utility>

// The word material of the drill: the nouns of the possessive exercises and
// the verbs of the infinitive exercise with their infinitives. The first 59
// nouns and the first 18 verbs are the standard pool.

namespace {

// cím, üveg and utca stand twice (30 and 108, 42 and 110, 57 and 148), each
// time as an item of its own.
const std::array<QString, DrillState::NounCount>& nounTable()
{
    // Within the standard part (0 to 58) and again within the rest, nouns with the same suffixes
    // stand together, which lets the families be written as short ranges. Inserting a word shifts
    // all that follow: one placed before "gyomor" would move it from 7 to 8, where it has no stem
    // of its own and would give "gyomorom", while the word now at 7 would take the stem "gyomr". A
    // table with fewer words than NounCount still compiles and ends in empty strings; the draw
    // skips these, but the total counts them, so an extended run could not be completed.
    static const std::array<QString, DrillState::NounCount> table = {
        QStringLiteral("ablak"),       // 0
        QStringLiteral("arc"),         // 1
        QStringLiteral("asztal"),      // 2
        QStringLiteral("baj"),         // 3
        QStringLiteral("bútor"),       // 4
        QStringLiteral("foglalkozás"), // 5
        QStringLiteral("garázs"),      // 6
        QStringLiteral("gyomor"),      // 7
        QStringLiteral("kulcs"),       // 8
        QStringLiteral("lakás"),       // 9
        QStringLiteral("orvos"),       // 10
        QStringLiteral("templom"),     // 11
        QStringLiteral("torok"),       // 12
        QStringLiteral("bank"),        // 13
        QStringLiteral("fiók"),        // 14
        QStringLiteral("fotel"),       // 15
        QStringLiteral("kar"),         // 16
        QStringLiteral("nadrág"),      // 17
        QStringLiteral("pad"),         // 18
        QStringLiteral("program"),     // 19
        QStringLiteral("telefon"),     // 20
        QStringLiteral("ágy"),         // 21
        QStringLiteral("étvágy"),      // 22
        QStringLiteral("has"),         // 23
        QStringLiteral("hát"),         // 24
        QStringLiteral("kanál"),       // 25
        QStringLiteral("láb"),         // 26
        QStringLiteral("pohár"),       // 27
        QStringLiteral("toll"),        // 28
        QStringLiteral("híd"),         // 29
        QStringLiteral("cím"),         // 30
        QStringLiteral("erkély"),      // 31
        QStringLiteral("fej"),         // 32
        QStringLiteral("fül"),         // 33
        QStringLiteral("név"),         // 34
        QStringLiteral("ing"),         // 35
        QStringLiteral("kés"),         // 36
        QStringLiteral("kéz"),         // 37
        QStringLiteral("könyv"),       // 38
        QStringLiteral("levél"),       // 39
        QStringLiteral("szék"),        // 40
        QStringLiteral("szem"),        // 41
        QStringLiteral("üveg"),        // 42
        QStringLiteral("vendég"),      // 43
        QStringLiteral("kert"),        // 44
        QStringLiteral("evőeszköz"),   // 45
        QStringLiteral("tükör"),       // 46
        QStringLiteral("autó"),        // 47
        QStringLiteral("ajtó"),        // 48
        QStringLiteral("cipő"),        // 49
        QStringLiteral("idő"),         // 50
        QStringLiteral("barátnő"),     // 51
        QStringLiteral("tanárnő"),     // 52
        QStringLiteral("előszoba"),    // 53
        QStringLiteral("óra"),         // 54
        QStringLiteral("szoba"),       // 55
        QStringLiteral("tea"),         // 56
        QStringLiteral("utca"),        // 57
        QStringLiteral("villa"),       // 58
        QStringLiteral("tanár"),       // 59
        QStringLiteral("lány"),        // 60
        QStringLiteral("doboz"),       // 61
        QStringLiteral("blúz"),        // 62
        QStringLiteral("villamos"),    // 63
        QStringLiteral("gondolat"),    // 64
        QStringLiteral("fogas"),       // 65
        QStringLiteral("város"),       // 66
        QStringLiteral("fogorvos"),    // 67
        QStringLiteral("íróasztal"),   // 68
        QStringLiteral("szórakozás"),  // 69
        QStringLiteral("dolog"),       // 70
        QStringLiteral("diák"),        // 71
        QStringLiteral("bár"),         // 72
        QStringLiteral("boríték"),     // 73
        QStringLiteral("forint"),      // 74
        QStringLiteral("bolt"),        // 75
        QStringLiteral("kabát"),       // 76
        QStringLiteral("kalap"),       // 77
        QStringLiteral("park"),        // 78
        QStringLiteral("tányér"),      // 79
        QStringLiteral("újság"),       // 80
        QStringLiteral("virág"),       // 81
        QStringLiteral("nap"),         // 82
        QStringLiteral("barát"),       // 83
        QStringLiteral("ház"),         // 84
        QStringLiteral("könyvtár"),    // 85
        QStringLiteral("gyár"),        // 86
        QStringLiteral("vár"),         // 87
        QStringLiteral("színház"),     // 88
        QStringLiteral("út"),          // 89
        QStringLiteral("fürdőkád"),    // 90
        QStringLiteral("szekrény"),    // 91
        QStringLiteral("étterem"),     // 92
        QStringLiteral("egyetem"),     // 93
        QStringLiteral("kép"),         // 94
        QStringLiteral("bélyeg"),      // 95
        QStringLiteral("kerület"),     // 96
        QStringLiteral("tej"),         // 97
        QStringLiteral("szendvics"),   // 98
        QStringLiteral("tér"),         // 99
        QStringLiteral("terem"),       // 100
        QStringLiteral("pulóver"),     // 101
        QStringLiteral("víz"),         // 102
        QStringLiteral("gáztűzhely"),  // 103
        QStringLiteral("mosógép"),     // 104
        QStringLiteral("szőnyeg"),     // 105
        QStringLiteral("lemez"),       // 106
        QStringLiteral("meglepetés"),  // 107
        QStringLiteral("cím"),         // 108
        QStringLiteral("síléc"),       // 109
        QStringLiteral("üveg"),        // 110
        QStringLiteral("lift"),        // 111
        QStringLiteral("föld"),        // 112
        QStringLiteral("ebéd"),        // 113
        QStringLiteral("gyümölcs"),    // 114
        QStringLiteral("sofőr"),       // 115
        QStringLiteral("bőrönd"),      // 116
        QStringLiteral("folyó"),       // 117
        QStringLiteral("parkoló"),     // 118
        QStringLiteral("taxi"),        // 119
        QStringLiteral("kávé"),        // 120
        QStringLiteral("televízió"),   // 121
        QStringLiteral("kanapé"),      // 122
        QStringLiteral("mosdó"),       // 123
        QStringLiteral("nappali"),     // 124
        QStringLiteral("rádió"),       // 125
        QStringLiteral("igazgató"),    // 126
        QStringLiteral("hajó"),        // 127
        QStringLiteral("kiadó"),       // 128
        QStringLiteral("lépcső"),      // 129
        QStringLiteral("étkező"),      // 130
        QStringLiteral("ebédlő"),      // 131
        QStringLiteral("büfé"),        // 132
        QStringLiteral("tévé"),        // 133
        QStringLiteral("vécé"),        // 134
        QStringLiteral("szerkesztő"),  // 135
        QStringLiteral("titkárnő"),    // 136
        QStringLiteral("bicikli"),     // 137
        QStringLiteral("szálloda"),    // 138
        QStringLiteral("lámpa"),       // 139
        QStringLiteral("táska"),       // 140
        QStringLiteral("ceruza"),      // 141
        QStringLiteral("cigaretta"),   // 142
        QStringLiteral("gyufa"),       // 143
        QStringLiteral("iroda"),       // 144
        QStringLiteral("kóla"),        // 145
        QStringLiteral("magyaróra"),   // 146
        QStringLiteral("pogácsa"),     // 147
        QStringLiteral("utca"),        // 148
        QStringLiteral("ruha"),        // 149
        QStringLiteral("szoknya"),     // 150
        QStringLiteral("anya"),        // 151
        QStringLiteral("lecke"),       // 152
        QStringLiteral("zsemle"),      // 153
        QStringLiteral("zene"),        // 154
    };
    // The table is built at the first call and lives until the program ends, so the reference
    // stays valid for callers. It is const because entries are emptied during a run, which must
    // happen in a copy.
    return table;
}

// Each row: the verb as shown, and its infinitive, the only right answer.
// "olvas" stands twice (28 and 40): two items of the extended pool.
const std::array<std::pair<QString, QString>, DrillState::VerbCount>& verbTable()
{
    // Keeping both words in one row gives them the same index in the two lists filled from it, and
    // that index is how a run gets from the verb shown to its solution. Infinitives are written
    // out in full because no single rule yields them: "megy" gives "menni", "van" gives "lenni"
    // and "fekszik" gives "feküdni". The two rows of "olvas" have the same infinitive, so the
    // answer does not depend on which was drawn, and answering one at the first try empties that
    // row alone. Both lie beyond index 17, outside the standard pool.
    static const std::array<std::pair<QString, QString>, DrillState::VerbCount> table = {{
        {QStringLiteral("tanul"), QStringLiteral("tanulni")},           // 0
        {QStringLiteral("dolgozik"), QStringLiteral("dolgozni")},       // 1
        {QStringLiteral("készít"), QStringLiteral("készíteni")},        // 2
        {QStringLiteral("főz"), QStringLiteral("főzni")},               // 3
        {QStringLiteral("befejeződik"), QStringLiteral("befejeződni")}, // 4
        {QStringLiteral("megy"), QStringLiteral("menni")},              // 5
        {QStringLiteral("jön"), QStringLiteral("jönni")},               // 6
        {QStringLiteral("dohányzik"), QStringLiteral("dohányozni")},    // 7
        {QStringLiteral("van"), QStringLiteral("lenni")},               // 8
        {QStringLiteral("tanít"), QStringLiteral("tanítani")},          // 9
        {QStringLiteral("ír"), QStringLiteral("írni")},                 // 10
        {QStringLiteral("eszik"), QStringLiteral("enni")},              // 11
        {QStringLiteral("vesz"), QStringLiteral("venni")},              // 12
        {QStringLiteral("iszik"), QStringLiteral("inni")},              // 13
        {QStringLiteral("segít"), QStringLiteral("segíteni")},          // 14
        {QStringLiteral("működik"), QStringLiteral("működni")},         // 15
        {QStringLiteral("lakik"), QStringLiteral("lakni")},             // 16
        {QStringLiteral("találkozik"), QStringLiteral("találkozni")},   // 17
        {QStringLiteral("áll"), QStringLiteral("állni")},               // 18
        {QStringLiteral("beszél"), QStringLiteral("beszélni")},         // 19
        {QStringLiteral("örül"), QStringLiteral("örülni")},             // 20
        {QStringLiteral("pihen"), QStringLiteral("pihenni")},           // 21
        {QStringLiteral("sétál"), QStringLiteral("sétálni")},           // 22
        {QStringLiteral("siet"), QStringLiteral("sietni")},             // 23
        {QStringLiteral("ül"), QStringLiteral("ülni")},                 // 24
        {QStringLiteral("vár"), QStringLiteral("várni")},               // 25
        {QStringLiteral("fizet"), QStringLiteral("fizetni")},           // 26
        {QStringLiteral("kér"), QStringLiteral("kérni")},               // 27
        {QStringLiteral("olvas"), QStringLiteral("olvasni")},           // 28
        {QStringLiteral("parancsol"), QStringLiteral("parancsolni")},   // 29
        {QStringLiteral("kerül"), QStringLiteral("kerülni")},           // 30
        {QStringLiteral("keres"), QStringLiteral("keresni")},           // 31
        {QStringLiteral("bérel"), QStringLiteral("bérelni")},           // 32
        {QStringLiteral("beszélget"), QStringLiteral("beszélgetni")},   // 33
        {QStringLiteral("csinál"), QStringLiteral("csinálni")},         // 34
        {QStringLiteral("gépel"), QStringLiteral("gépelni")},           // 35
        {QStringLiteral("hallgat"), QStringLiteral("hallgatni")},       // 36
        {QStringLiteral("mos"), QStringLiteral("mosni")},               // 37
        {QStringLiteral("mosogat"), QStringLiteral("mosogatni")},       // 38
        {QStringLiteral("néz"), QStringLiteral("nézni")},               // 39
        {QStringLiteral("olvas"), QStringLiteral("olvasni")},           // 40
        {QStringLiteral("táncol"), QStringLiteral("táncolni")},         // 41
        {QStringLiteral("ebédel"), QStringLiteral("ebédelni")},         // 42
        {QStringLiteral("jár"), QStringLiteral("járni")},               // 43
        {QStringLiteral("nyílik"), QStringLiteral("nyílni")},           // 44
        {QStringLiteral("reggelizik"), QStringLiteral("reggelizni")},   // 45
        {QStringLiteral("tetszik"), QStringLiteral("tetszeni")},        // 46
        {QStringLiteral("utazik"), QStringLiteral("utazni")},           // 47
        {QStringLiteral("vacsorázik"), QStringLiteral("vacsorázni")},   // 48
        {QStringLiteral("érkezik"), QStringLiteral("érkezni")},         // 49
        {QStringLiteral("felszáll"), QStringLiteral("felszállni")},     // 50
        {QStringLiteral("indul"), QStringLiteral("indulni")},           // 51
        {QStringLiteral("lép"), QStringLiteral("lépni")},               // 52
        {QStringLiteral("telefonál"), QStringLiteral("telefonálni")},   // 53
        {QStringLiteral("kezdődik"), QStringLiteral("kezdődni")},       // 54
        {QStringLiteral("küld"), QStringLiteral("küldeni")},            // 55
        {QStringLiteral("mutat"), QStringLiteral("mutatni")},           // 56
        {QStringLiteral("visz"), QStringLiteral("vinni")},              // 57
        {QStringLiteral("akar"), QStringLiteral("akarni")},             // 58
        {QStringLiteral("befordul"), QStringLiteral("befordulni")},     // 59
        {QStringLiteral("csenget"), QStringLiteral("csengetni")},       // 60
        {QStringLiteral("fáj"), QStringLiteral("fájni")},               // 61
        {QStringLiteral("fekszik"), QStringLiteral("feküdni")},         // 62
        {QStringLiteral("felkel"), QStringLiteral("felkelni")},         // 63
        {QStringLiteral("futballozik"), QStringLiteral("futballozni")}, // 64
        {QStringLiteral("gitározik"), QStringLiteral("gitározni")},     // 65
        {QStringLiteral("kirándul"), QStringLiteral("kirándulni")},     // 66
        {QStringLiteral("köhög"), QStringLiteral("köhögni")},           // 67
        {QStringLiteral("marad"), QStringLiteral("maradni")},           // 68
        {QStringLiteral("nyit"), QStringLiteral("nyitni")},             // 69
        {QStringLiteral("szédül"), QStringLiteral("szédülni")},         // 70
        {QStringLiteral("szeret"), QStringLiteral("szeretni")},         // 71
        {QStringLiteral("tud"), QStringLiteral("tudni")},               // 72
        {QStringLiteral("úszik"), QStringLiteral("úszni")},             // 73
    }};
    // Each caller works on this one table, so the verb and infinitive lists cannot drift apart
    // however often they are filled.
    return table;
}

} // namespace

// Overwrites all entries, including those emptied in an earlier run, which is how finished verbs
// come back when a new run starts. Counters, current index and infinitives are left alone, so the
// caller has to set up those separately.
void fillVerbList(DrillState& state)
{
    const auto& table = verbTable();
    // The destination needs no size check, since the table and the state's array are both declared
    // with VerbCount entries. Order is kept: row 5 puts "megy" into verbs[5].
    std::transform(table.begin(), table.end(), state.verbs.begin(),
                   [](const auto& row) { return row.first; });
}

// Belongs with fillVerbList() at the start of a verb run. In a state where this has not been
// called, the infinitives are empty strings, and the solution taken from them for a drawn verb
// would be empty too. Entries are not emptied during a run, so the solution can still be read
// after its verb has left the pool.
void fillInfinitiveList(DrillState& state)
{
    const auto& table = verbTable();
    // Takes the other half of the same rows, so infinitives[5] is "menni", matching "megy" at
    // verbs[5].
    std::transform(table.begin(), table.end(), state.infinitives.begin(),
                   [](const auto& row) { return row.second; });
}

// Restores the full list of 155 nouns whichever pool is in use; the standard pool is a limit on
// the indices drawn, not a shorter list. It serves both the start of a noun run and the separate
// state in which nounItemForms() builds its forms.
void fillNounList(DrillState& state)
{
    // Assigning the array copies each QString, but QString shares its text until one side is
    // modified, so this costs little. Clearing an entry of the state later leaves the constant
    // table as it is.
    state.nouns = nounTable();
}

// Gives the verb by its place in the full table, regardless of the pool in use: index 18 yields
// "áll" even while a run is limited to 0 to 17. The string is returned by value, so the caller may
// change it freely.
QString verbAt(int index)
{
    // The range is tested on the signed index before the conversion, because -1 as std::size_t
    // would become a huge position. Index 73 gives "úszik"; 74 and -1 give a null string.
    return index >= 0 && index < DrillState::VerbCount ? verbTable()[std::size_t(index)].first
                                                       : QString();
}

// Pairs with verbAt() by index, so 8 gives "van" there and "lenni" here. It needs no DrillState,
// and so works without any list having been filled.
QString infinitiveAt(int index)
{
    // The conditional evaluates the table access just for an index in range, so an index outside
    // it is answered without touching the table.
    return index >= 0 && index < DrillState::VerbCount ? verbTable()[std::size_t(index)].second
                                                       : QString();
}
