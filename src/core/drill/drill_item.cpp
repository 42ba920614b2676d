/*
 * Builds the item list of a drill and answers what to show and accept for one item. An item holds
 * no text, only its kind, row and person: word(), solution() and accepted() look the row up in the
 * lesson tables at each call and come back empty when the lookup gives nullptr. The instruction
 * and the hint depend on kind and person alone, not on the row.
 */
#include "core/drill/drill_item.h"

bool isNounExercise(Exercise exercise)
{
    return exercise == Exercise::Nouns1a || exercise == Exercise::Nouns1b ||
           exercise == Exercise::Nouns1c || exercise == Exercise::Nouns1aToC;
}

bool isVerbExercise(Exercise exercise)
{
    return exercise == Exercise::Verbs2;
}

// Leaves drawsPerson false even with the picture; drillItems() sets it afterwards.
DrillItem DrillItem::noun(int row, Person person, bool showsPersonPicture)
{
    DrillItem item;
    item.kind = Kind::Noun;
    item.row = row;
    item.person = person;
    item.showsPersonPicture = showsPersonPicture;
    return item;
}

DrillItem DrillItem::verb(int row)
{
    DrillItem item;
    item.kind = Kind::Verb;
    item.row = row;
    return item;
}

const LessonNoun* DrillItem::nounRow() const
{
    // The leading :: reaches the table lookup; without it the name would find this member, which
    // takes no row.
    return kind == Kind::Noun ? ::nounRow(row) : nullptr;
}

const LessonVerb* DrillItem::verbRow() const
{
    return kind == Kind::Verb ? ::verbRow(row) : nullptr;
}

QString DrillItem::word() const
{
    if (const LessonNoun* noun = nounRow())
        return noun->word;
    if (const LessonVerb* verb = verbRow())
        return verb->dictionary;
    return QString();
}

QString DrillItem::solution() const
{
    if (const LessonNoun* noun = nounRow())
        return noun->solution(person);
    if (const LessonVerb* verb = verbRow())
        return verb->infinitive;
    return QString();
}

QStringList DrillItem::accepted() const
{
    if (const LessonNoun* noun = nounRow())
        return noun->accepted(person);
    if (const LessonVerb* verb = verbRow())
        return {verb->infinitive};
    return {};
}

namespace {

// The exercise whose hint and instruction an item has: that of its person
// for a noun, exercise 2 for a verb.
Exercise exerciseOfItem(const DrillItem& item)
{
    if (item.kind == DrillItem::Kind::Verb)
        return Exercise::Verbs2;
    switch (item.person) {
    case Person::First:
        return Exercise::Nouns1a;
    case Person::Second:
        return Exercise::Nouns1b;
    case Person::Third:
        return Exercise::Nouns1c;
    }
    // For a value outside the three persons. It must not be Exercise::None, whose info is nullptr,
    // because hint() dereferences the result unchecked.
    return Exercise::Nouns1a;
}

} // namespace

QString DrillItem::instruction() const
{
    // Nouns share the line of 1a whatever their person; only the hint follows the person.
    return kind == Kind::Verb ? verbInstructionStarted()
                              : exerciseInfo(Exercise::Nouns1a)->instruction();
}

QString DrillItem::hint() const
{
    return exerciseInfo(exerciseOfItem(*this))->hint;
}

QList<DrillItem> drillItems(Exercise exercise, bool extended)
{
    QList<DrillItem> items;
    // This is nullptr for Exercise::None, so it is read only inside the noun branch.
    const ExerciseInfo* info = exerciseInfo(exercise);
    if (isNounExercise(exercise)) {
        const int count = extended ? NounTableSize : StandardNouns;
        // 1a-c's person is drawn at each showing; the first is a placeholder.
        const Person person = personFromNumber(info->person).value_or(Person::First);
        for (int row = 0; row < count; ++row) {
            DrillItem item = DrillItem::noun(row, person, info->showsPersonPicture);
            // Equality ignores both flags: with the placeholder person, row 5 of 1a-c equals row 5
            // of 1a.
            item.drawsPerson = info->showsPersonPicture;
            items.append(item);
        }
    } else if (isVerbExercise(exercise)) {
        const int count = extended ? VerbTableSize : StandardVerbs;
        for (int row = 0; row < count; ++row)
            items.append(DrillItem::verb(row));
    }
    return items;
}
