#include "core/feedback/lesson_facts.h"

#include "core/drill/noun_forms.h"
#include "core/drill/word_tables.h"

NounFacts nounFacts(int idx)
{
    // The row's forms as the noun forms give them for the explanations.
    const NounItemForms forms = nounItemForms(idx);
    NounFacts facts;
    facts.noun = forms.noun;
    facts.dictionaryStem = lengthenedStem(forms.noun);
    std::copy(std::begin(forms.stems), std::end(forms.stems), std::begin(facts.stems));
    std::copy(std::begin(forms.suffixes), std::end(forms.suffixes), std::begin(facts.suffixes));
    std::copy(std::begin(forms.accepted), std::end(forms.accepted), std::begin(facts.accepted));
    return facts;
}

QList<VerbFacts> verbFactsOfTable()
{
    QList<VerbFacts> verbs;
    for (const LessonVerb& row : lessonVerbs())
        verbs.append({row.dictionary, row.infinitive});
    return verbs;
}
