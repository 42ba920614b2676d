#pragma once

#include "core/common/person.h"
#include "core/common/shared_state.h"

#include <QString>
#include <QStringList>
#include <optional>

// An item of the lesson named by its content, not by its place in a table,
// so that a later change of a table's order never mixes up a learner's
// history: a noun with a person ("noun:ablak:1"), a verb in its dictionary
// form ("verb:tanul"), a sentence of the story in one telling ("story:3:7",
// the third-person story's seventh sentence). A noun that the table lists
// twice is one item: the same word asks for the same form.

enum class ItemKind
{
    Noun,  // a noun's possessive form of a person
    Verb,  // a verb's infinitive
    Story, // a sentence of the story rewritten with "akar"
};

struct ItemRef
{
    ItemKind kind = ItemKind::Noun;
    // The noun or the verb as the tables have it; empty for the story.
    QString word;
    // The noun's person, or the person the story is told in (Third or
    // First); unused for a verb.
    Person person = Person::First;
    // The story's sentence, 1 to 12; 0 otherwise.
    int sentence = 0;

    bool operator==(const ItemRef& other) const;
    bool operator!=(const ItemRef& other) const { return !(*this == other); }
};

// The key of the noun's form of the person.
QString nounItemKey(const QString& noun, Person person);
// The key of the verb's infinitive.
QString verbItemKey(const QString& verb);
// The key of the story's sentence (1 to 12) told in the person (Third or
// First).
QString storyItemKey(Person teller, int sentence);
// The key of the item.
QString itemKey(const ItemRef& item);

// The item of a key; nothing for a string that is no key of an item this
// program knows (a word of no table, a person or sentence out of range).
std::optional<ItemRef> parseItemKey(const QString& key);

// Whether the item has a schedule of its own: the drill's forms do, the
// story's sentences do not (Review asks drill forms only).
bool isScheduled(ItemKind kind);

// The forms a drill exercise can ask, each once, in the table's order: 1a,
// 1b and 1c the nouns in their person, 1a-c the nouns in all three, 2 the
// verbs, 4 the story's sentences in both tellings. Empty for None.
QStringList exerciseItemKeys(Exercise exercise);

// Every scheduled item of the lesson, each once: the noun forms and the
// verbs.
QStringList drillItemKeys();

// The first row of the noun or verb table that holds the word; nothing if
// no row does. The drill builds an item of its row.
std::optional<int> nounTableIndex(const QString& noun);
std::optional<int> verbTableIndex(const QString& verb);
