#pragma once

#include "core/common/person.h"
#include "core/feedback/mistake.h"

// What kind of mistake a wrong possessive form is, from the noun table's
// own rules for the noun at idx: its suffix family (linking vowel and
// third-person ending), the lengthened final a or e, its stem of its own,
// its second forms. The kinds: another person's form, the linking vowel,
// the final vowel kept short, the dictionary form for a stem of its own (or
// the reverse), -ja/-je against -a/-e or -a against -e, the ending left out,
// a wrong accent mark, a wrong capital, one letter too many or missing.
//
//     nounMistakes(idx, person, answer)
//
// person is the one asked (1 to 3; in 1a-c the one of the picture); the
// answer is tidied as the check takes it. Every accepted answer, second
// forms included, gets no mistake; so does an answer that fits no kind.
Mistakes nounMistakes(int idx, Person person, const QString& answer);
// The same for a person given as its number (1 to 3); none for another.
Mistakes nounMistakes(int idx, int person, const QString& answer);

// The solution of the item taken apart: "ablak + o + m", "alma → almá + m",
// "gyomor → gyomr + o + m", "bank + ja"; empty outside the noun table.
QString nounTakenApart(int idx, int person);
