/*
 * Turns an index and a person number into the forms of a table row, giving 0 or empty results
 * where there is no such row.
 */
#include "core/drill/noun_forms.h"

int nounFamily(int idx)
{
    const LessonNoun* noun = nounRow(idx);
    return noun ? int(noun->family) : 0;
}

QStringList secondForms(int idx, int person)
{
    const LessonNoun* noun = nounRow(idx);
    const std::optional<Person> asked = personFromNumber(person);
    // The order matters: the row and the person are tested before either is used to reach the
    // second form.
    if (!noun || !asked || noun->secondForms[personIndex(*asked)].isEmpty())
        return {};
    return noun->accepted(*asked);
}

NounItemForms nounItemForms(int idx)
{
    NounItemForms forms;
    const LessonNoun* noun = nounRow(idx);
    if (!noun)
        return forms;
    forms.noun = noun->word;
    for (const Person person : AllPersons) {
        const std::size_t i = personIndex(person);
        forms.stems[i] = noun->stem(person);
        forms.suffixes[i] = noun->suffix(person);
        forms.accepted[i] = noun->accepted(person);
    }
    return forms;
}
