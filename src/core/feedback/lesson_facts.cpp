#include "core/feedback/lesson_facts.h"

#include "core/drill/drill_state.h"
#include "core/drill/noun_forms.h"
#include "core/drill/word_tables.h"

NounFacts nounFacts(int idx)
{
    const NounItemForms forms = nounItemForms(idx);
    NounFacts facts;
    facts.noun = forms.noun;
    facts.dictionaryStem = lengthenedStem(forms.noun);
    for (std::size_t i = 0; i < 3; ++i) {
        facts.stems[i] = forms.stems[i];
        facts.suffixes[i] = forms.suffixes[i];
        facts.accepted[i] = forms.accepted[i];
    }
    return facts;
}

QList<VerbFacts> verbFactsOfTable()
{
    QList<VerbFacts> verbs;
    for (int index = 0; index < DrillState::VerbCount; ++index)
        verbs.append({verbAt(index), infinitiveAt(index)});
    return verbs;
}
