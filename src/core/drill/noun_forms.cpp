/*
 * Builds the possessive form of a noun from its table index and a person, using fixed tables of
 * suffixes, irregular stems and double forms. For a drill item the person is set first, then
 * findStem() stores the stem and calls findSuffixes(), and chooseSuffix() joins stem and suffix
 * into the solution. These steps pass their results on through fields of DrillState, so their
 * order matters. nounItemForms() runs the same steps on a state of its own for all three persons.
 */
#include "core/drill/noun_forms.h"

#include "core/common/random_source.h"
#include "core/drill/drill_state.h"
#include "core/drill/word_tables.h"

#include <algorithm>
#include <vector>

// The possessive forms of the nouns. Nothing is derived from the sound of a
// word: every noun index is listed in one of ten suffix families, eighteen
// indices carry a stem of their own, and three nouns accept a second form.

namespace {

// Both ends belong to the range, so {29, 29} holds a single noun.
struct IndexRange
{
    int first;
    int last;
};

struct Family
{
    QString suffixes[3]; // persons 1, 2 and 3
    std::vector<IndexRange> indices;
};

// Tried in this order; the first family whose indices hold the noun decides.
const std::array<Family, 10>& families()
{
    // Together the ranges cover 0 to 154 without gap or overlap, so each noun has exactly one
    // family. A noun added to the word table needs its index entered here, otherwise nounFamily()
    // gives 0 and the item would keep the suffixes of the one before it.
    static const std::array<Family, 10> table = {{
        {{QStringLiteral("om"), QStringLiteral("od"), QStringLiteral("a")}, {{0, 12}, {59, 70}}},
        {{QStringLiteral("om"), QStringLiteral("od"), QStringLiteral("ja")}, {{13, 20}, {71, 83}}},
        {{QStringLiteral("am"), QStringLiteral("ad"), QStringLiteral("a")}, {{21, 28}, {84, 88}}},
        {{QStringLiteral("am"), QStringLiteral("ad"), QStringLiteral("ja")}, {{29, 29}, {89, 90}}},
        {{QStringLiteral("em"), QStringLiteral("ed"), QStringLiteral("e")}, {{30, 43}, {91, 110}}},
        {{QStringLiteral("em"), QStringLiteral("ed"), QStringLiteral("je")},
         {{44, 44}, {111, 113}}},
        {{QStringLiteral("öm"), QStringLiteral("öd"), QStringLiteral("e")}, {{45, 46}, {114, 114}}},
        {{QStringLiteral("öm"), QStringLiteral("öd"), QStringLiteral("je")}, {{115, 116}}},
        {{QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("ja")},
         {{47, 48}, {53, 58}, {117, 128}, {138, 151}}},
        {{QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("je")},
         {{49, 52}, {129, 137}, {152, 154}}},
    }};
    return table;
}

// The two stems are separate because the third person can differ: noun 48 gives "ajtó" + "m" but
// "ajta" + "ja", and noun 151 gives "anyá" + "m" but "any" + "ja".
struct OwnStem
{
    int index;
    QString firstAndSecond; // the stem of persons 1 and 2
    QString third;          // the stem of person 3
};

const std::array<OwnStem, 18>& ownStems()
{
    static const std::array<OwnStem, 18> table = {{
        {7, QStringLiteral("gyomr"), QStringLiteral("gyomr")},
        {12, QStringLiteral("tork"), QStringLiteral("tork")},
        {25, QStringLiteral("kanal"), QStringLiteral("kanal")},
        {27, QStringLiteral("pohar"), QStringLiteral("pohar")},
        {29, QStringLiteral("hid"), QStringLiteral("híd")},
        {34, QStringLiteral("nev"), QStringLiteral("nev")},
        {37, QStringLiteral("kez"), QStringLiteral("kez")},
        {39, QStringLiteral("level"), QStringLiteral("level")},
        {46, QStringLiteral("tükr"), QStringLiteral("tükr")},
        {48, QStringLiteral("ajtó"), QStringLiteral("ajta")},
        {50, QStringLiteral("idő"), QStringLiteral("ide")},
        {70, QStringLiteral("dolg"), QStringLiteral("dolg")},
        {89, QStringLiteral("ut"), QStringLiteral("út")},
        {92, QStringLiteral("étterm"), QStringLiteral("étterm")},
        {99, QStringLiteral("ter"), QStringLiteral("ter")},
        {100, QStringLiteral("term"), QStringLiteral("term")},
        {102, QStringLiteral("viz"), QStringLiteral("viz")},
        {151, QStringLiteral("anyá"), QStringLiteral("any")},
    }};
    return table;
}

// The solution held here equals the stem and suffix joined by chooseSuffix(), as in "virág" + "ja"
// for noun 81. The two must stay in step, since the answer check uses this row instead of the
// computed solution when one exists.
struct SecondForm
{
    int index;
    int person;
    QString solution;
    QString second;
};

const std::array<SecondForm, 5>& secondFormTable()
{
    static const std::array<SecondForm, 5> table = {{
        {15, 1, QStringLiteral("fotelom"), QStringLiteral("fotelem")},
        {15, 2, QStringLiteral("fotelod"), QStringLiteral("foteled")},
        {15, 3, QStringLiteral("fotelja"), QStringLiteral("fotelje")},
        {81, 3, QStringLiteral("virágja"), QStringLiteral("virága")},
        {101, 3, QStringLiteral("pulóvere"), QStringLiteral("pulóverje")},
    }};
    return table;
}

bool isNounIndex(int idx)
{
    return idx >= 0 && idx < DrillState::NounCount;
}

} // namespace

void drawPerson(DrillState& state, RandomSource& random, int low, int high)
{
    state.person = singleDraw(random, low, high);
}

void findStem(DrillState& state)
{
    if (!isNounIndex(state.idx))
        return;
    // The general stem goes in first because findSuffixes() may replace it with the noun's own
    // stem; in the reverse order "anyá" for noun 151 would overwrite "any" in the third person.
    state.stem = lengthenedStem(state.nouns[std::size_t(state.idx)]);
    findSuffixes(state);
}

// The length stays the same, as one letter is exchanged: "szoba" becomes "szobá", giving "szobám"
// and "szobája". An empty noun comes back empty.
QString lengthenedStem(const QString& noun)
{
    QString stem = noun;
    // Only a plain final a or e is lengthened; a final é (kávé) stays.
    if (stem.endsWith(u'a'))
        stem.back() = u'\u00e1';
    else if (stem.endsWith(u'e'))
        stem.back() = u'\u00e9';
    return stem;
}

int nounFamily(int idx)
{
    const auto& table = families();
    for (std::size_t family = 0; family < table.size(); ++family) {
        const auto& indices = table[family].indices;
        if (std::any_of(indices.begin(), indices.end(), [idx](const IndexRange& range) {
                return idx >= range.first && idx <= range.last;
            }))
            return int(family) + 1;
    }
    return 0;
}

void findSuffixes(DrillState& state)
{
    // Depends on idx and person being set already. Without a family the stem and suffix fields
    // keep their previous contents.
    const int family = nounFamily(state.idx);
    if (family == 0)
        return;
    const auto& suffixes = families()[std::size_t(family - 1)].suffixes;
    state.suffix1 = suffixes[0];
    state.suffix2 = suffixes[1];
    state.suffix3 = suffixes[2];

    const auto& stems = ownStems();
    const auto own = std::find_if(stems.begin(), stems.end(),
                                  [&state](const OwnStem& row) { return row.index == state.idx; });
    // Nouns without a row here keep the stem that findStem() stored. Noun 29 has one: "hid" for
    // "hidam" and "hidad", but "híd" for "hídja".
    if (own != stems.end())
        state.stem = state.person == 3 ? own->third : own->firstAndSecond;
}

// Copies the suffix of the current person and completes the item. Noun 12 with person 3 has stem
// "tork" and suffix "a", so the solution becomes "torka".
void chooseSuffix(DrillState& state)
{
    switch (state.person) {
    case 1:
        state.suffix = state.suffix1;
        break;
    case 2:
        state.suffix = state.suffix2;
        break;
    case 3:
        state.suffix = state.suffix3;
        break;
    default:
        // With a person outside 1 to 3 the earlier suffix, picture and solution stay in place.
        return;
    }
    state.picturePerson = state.person;
    state.solution = state.stem + state.suffix;
}

QStringList secondForms(int idx, int person)
{
    // Both index and person must match: noun 81 has a second form for person 3 alone, so persons 1
    // and 2 get an empty list and are judged by the solution.
    for (const auto& row : secondFormTable()) {
        if (row.index == idx && row.person == person)
            return {row.solution, row.second};
    }
    return {};
}

NounItemForms nounItemForms(int idx)
{
    NounItemForms forms;
    const int family = nounFamily(idx);
    // This is also the bounds check for the table access below, as the families hold no index
    // outside 0 to 154.
    if (family == 0)
        return forms;
    // The drill's own steps on a state of this item alone.
    DrillState state;
    // A freshly filled table still has the nouns that a running drill has emptied in its own
    // state.
    fillNounList(state);
    state.idx = idx;
    forms.noun = state.nouns[std::size_t(idx)];
    for (int person = 1; person <= 3; ++person) {
        // Set before findStem(), since the own stem is chosen by person.
        state.person = person;
        findStem(state);
        chooseSuffix(state);
        const auto i = std::size_t(person - 1);
        forms.stems[i] = state.stem;
        forms.suffixes[i] = state.suffix;
        const QStringList second = secondForms(idx, person);
        // Callers thus find at least one accepted form per person: noun 15 with person 2 gives
        // "fotelod" and "foteled", noun 0 with person 2 gives just "ablakod".
        forms.accepted[i] = second.isEmpty() ? QStringList{state.solution} : second;
    }
    return forms;
}
