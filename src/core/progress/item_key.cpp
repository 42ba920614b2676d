/*
 * Builds the text keys under which answers and schedules are stored, takes such keys apart again,
 * and lists the keys that belong to an exercise. The building functions check nothing;
 * parseItemKey does the checking and accepts only words found in the lesson's tables and numbers
 * in range. The lists are made with the same building functions, so their entries can be compared
 * with stored keys as plain strings.
 */
#include "core/progress/item_key.h"

#include "core/drill/word_tables.h"
#include "core/rewrite/story.h"

#include <QSet>
#include <algorithm>
#include <functional>

namespace {

const QString NounPrefix = QStringLiteral("noun");
const QString VerbPrefix = QStringLiteral("verb");
// ProgressStore::exerciseProgress finds the story's answers by the text range from 'story:' to
// 'story;', so this word and the separator cannot change without that query.
const QString StoryPrefix = QStringLiteral("story");
// A word that held a colon itself would split into too many parts, and parseItemKey would refuse
// its key.
const QChar Separator = QLatin1Char(':');

// The table's words, each once, in the order of their first row.
QStringList distinctWords(int count, const std::function<QString(int)>& wordAt)
{
    QStringList words;
    QSet<QString> seen;
    for (int index = 0; index < count; ++index) {
        const QString word = wordAt(index);
        if (!seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    return words;
}

const QStringList& distinctNouns()
{
    // Worked out at the first call and kept, so later lists of keys do not sift the table again.
    static const QStringList nouns = distinctWords(
        NounTableSize, [](int index) { return lessonNouns()[std::size_t(index)].word; });
    return nouns;
}

const QStringList& distinctVerbs()
{
    static const QStringList verbs = distinctWords(VerbTableSize, verbAt);
    return verbs;
}

QStringList nounKeys(Person person)
{
    QStringList keys;
    for (const QString& noun : distinctNouns())
        keys.append(nounItemKey(noun, person));
    return keys;
}

QStringList verbKeys()
{
    QStringList keys;
    for (const QString& verb : distinctVerbs())
        keys.append(verbItemKey(verb));
    return keys;
}

QStringList storyKeys(Person teller)
{
    QStringList keys;
    for (int sentence = 1; sentence <= SentenceCount; ++sentence)
        keys.append(storyItemKey(teller, sentence));
    return keys;
}

} // namespace

bool ItemRef::operator==(const ItemRef& other) const
{
    // All four fields count, even those a kind does not use. Two references to the same verb are
    // equal only if both leave person and sentence at the same values, as parseItemKey does with
    // First and 0.
    return kind == other.kind && word == other.word && person == other.person &&
           sentence == other.sentence;
}

QString nounItemKey(const QString& noun, Person person)
{
    return NounPrefix + Separator + noun + Separator + QString::number(personNumber(person));
}

QString verbItemKey(const QString& verb)
{
    return VerbPrefix + Separator + verb;
}

QString storyItemKey(Person teller, int sentence)
{
    return StoryPrefix + Separator + QString::number(personNumber(teller)) + Separator +
           QString::number(sentence);
}

QString itemKey(const ItemRef& item)
{
    switch (item.kind) {
    case ItemKind::Noun:
        return nounItemKey(item.word, item.person);
    case ItemKind::Verb:
        return verbItemKey(item.word);
    case ItemKind::Story:
        return storyItemKey(item.person, item.sentence);
    }
    return QString();
}

std::optional<ItemRef> parseItemKey(const QString& key)
{
    // "noun:ablak:1" gives three parts and "verb:tanul" two. An empty key gives a single empty
    // part, which fits none of the forms below.
    const QStringList parts = key.split(Separator);
    bool numeric = false;
    if (parts.size() == 3 && parts[0] == NounPrefix) {
        // toInt gives 0 for text that is no number, so numeric tells a failed reading from a real
        // one.
        const auto person = personFromNumber(parts[2].toInt(&numeric));
        if (!numeric || !person || !nounTableIndex(parts[1]))
            return std::nullopt;
        return ItemRef{ItemKind::Noun, parts[1], *person, 0};
    }
    if (parts.size() == 2 && parts[0] == VerbPrefix) {
        if (!verbTableIndex(parts[1]))
            return std::nullopt;
        return ItemRef{ItemKind::Verb, parts[1], Person::First, 0};
    }
    if (parts.size() == 3 && parts[0] == StoryPrefix) {
        const auto teller = personFromNumber(parts[1].toInt(&numeric));
        // The story is told in the third or the first person only, so a valid person is not enough
        // here.
        if (!numeric || !teller || *teller == Person::Second)
            return std::nullopt;
        // Sentences count from 1: "story:3:7" passes, "story:3:0" does not.
        const int sentence = parts[2].toInt(&numeric);
        if (!numeric || sentence < 1 || sentence > SentenceCount)
            return std::nullopt;
        return ItemRef{ItemKind::Story, QString(), *teller, sentence};
    }
    return std::nullopt;
}

bool isScheduled(ItemKind kind)
{
    // Answers to story sentences are still recorded, but they get no row in the schedule; progress
    // counts them from the answers themselves.
    return kind != ItemKind::Story;
}

QStringList exerciseItemKeys(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Nouns1a:
        return nounKeys(Person::First);
    case Exercise::Nouns1b:
        return nounKeys(Person::Second);
    case Exercise::Nouns1c:
        return nounKeys(Person::Third);
    case Exercise::Nouns1aToC:
        // Grouped by person: all nouns in the first, then all in the second, then the third. The
        // progress rows count each key of a list, so a repeated key would raise the total.
        return nounKeys(Person::First) + nounKeys(Person::Second) + nounKeys(Person::Third);
    case Exercise::Verbs2:
        return verbKeys();
    case Exercise::Story4:
        return storyKeys(Person::Third) + storyKeys(Person::First);
    case Exercise::None:
        break;
    }
    return {};
}

QStringList drillItemKeys()
{
    // 1a-c already holds the keys of 1a, 1b and 1c; adding those lists too would name each noun
    // form twice.
    return exerciseItemKeys(Exercise::Nouns1aToC) + exerciseItemKeys(Exercise::Verbs2);
}

std::optional<int> nounTableIndex(const QString& noun)
{
    const auto& table = lessonNouns();
    // The match is exact, and the search stops at the first row, so a noun listed twice leads to
    // its earlier row.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&noun](const LessonNoun& row) { return row.word == noun; });
    if (found == table.end())
        return std::nullopt;
    return int(found - table.begin());
}

std::optional<int> verbTableIndex(const QString& verb)
{
    const auto& table = lessonVerbs();
    const auto found = std::find_if(table.begin(), table.end(), [&verb](const LessonVerb& row) {
        return row.dictionary == verb;
    });
    if (found == table.end())
        return std::nullopt;
    return int(found - table.begin());
}
