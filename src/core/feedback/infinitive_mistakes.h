#pragma once

#include "core/feedback/mistake.h"

// What kind of mistake a wrong infinitive is, from the verb and its
// infinitive as the verb table holds them: the -ik kept, the vowel before
// -ni, an irregular infinitive made by the rule, a conjugated form, a wrong
// accent mark, a wrong capital. The rule behind each: an -ik verb loses its
// -ik; most verbs add -ni to the stem, some -ani/-eni; the infinitives the
// rule does not make are irregular.
//
// How to call it, from the drill (a row of the verb table):
//     infinitiveMistakes(verbAt(idx), infinitiveAt(idx), answer)
// and from a sentence that holds an infinitive (the story's "felkelni", or
// "Telefonálni" at the start of a sentence, capital and all):
//     infinitiveMistakes(verbOfInfinitive(word), word, typedWord)
// The answer is tidied as the check takes it (NFC, no blanks around it); the
// spans are in it, so a caller that passes one word of a sentence adds the
// word's place. An answer equal to the infinitive gets no mistake; one that
// fits no kind gets none either. Without a verb (empty), only the spelling
// kinds (accent marks, capitals) are found.
Mistakes infinitiveMistakes(const QString& verb, const QString& infinitive, const QString& answer);

// The verb of the verb table whose infinitive this is, in any case ("felkel"
// for "felkelni" or "Felkelni"); empty when the table has none.
QString verbOfInfinitive(const QString& infinitive);

// The infinitive taken apart, for the solution: "tanul + ni",
// "dolgozik → dolgoz + ni", "tanít + a + ni", "eszik → irregular: enni".
QString infinitiveTakenApart(const QString& verb, const QString& infinitive);
