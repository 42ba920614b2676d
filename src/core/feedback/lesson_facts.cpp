/*
 * Copies rows of the lesson's noun and verb tables into plain values for the classifiers, filling
 * noun slots by personIndex, which the NounFacts accessors also use.
 */
#include "core/feedback/lesson_facts.h"

#include "core/drill/word_tables.h"

NounFacts nounFacts(int idx)
{
    NounFacts facts;
    const LessonNoun* row = nounRow(idx);
    // An index without a row leaves noun empty, which nounMistakes and nounTakenApart test first.
    if (!row)
        return facts;
    facts.noun = row->word;
    facts.dictionaryStem = lengthenedStem(row->word);
    for (const Person person : AllPersons) {
        const std::size_t i = personIndex(person);
        facts.stems[i] = row->stem(person);
        facts.suffixes[i] = row->suffix(person);
        facts.accepted[i] = row->accepted(person);
    }
    return facts;
}

QList<VerbFacts> verbFactsOfTable()
{
    QList<VerbFacts> verbs;
    for (const LessonVerb& row : lessonVerbs())
        verbs.append({row.dictionary, row.infinitive});
    return verbs;
}
