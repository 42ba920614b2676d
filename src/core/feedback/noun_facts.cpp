/*
 * Copies a noun's item forms into NounFacts; slot i must be the person whose personIndex is i, as
 * the accessors assume.
 */
#include "core/feedback/noun_facts.h"

#include "core/drill/noun_forms.h"

NounFacts nounFacts(int idx)
{
    const NounItemForms forms = nounItemForms(idx);
    NounFacts facts;
    facts.noun = forms.noun;
    for (std::size_t i = 0; i < 3; ++i) {
        facts.stems[i] = forms.stems[i];
        facts.suffixes[i] = forms.suffixes[i];
        facts.accepted[i] = forms.accepted[i];
    }
    return facts;
}
