#pragma once

#include "core/feedback/mistake.h"
#include "core/rewrite/story.h"

#include <QString>

// What kind of mistake a wrong rewritten phrase is, from the sentence of the
// story and the verb table: akar missing, in another person or in another of
// its forms, the prefix and the infinitive joined beside akar, the verb after
// akar not in the infinitive, its infinitive wrong or another verb's, the
// right words in another order, words joined, a word of the phrase changed,
// a word missing, one too many or typed twice, a letter missing, too many or
// changed, a vowel of the wrong length, a full stop or comma typed, a capital
// where the phrase has none. The answer is compared with the accepted order
// of the sentence nearest to it (the story's, or another good one). The
// answer is the answer box's text after the tidy-up; the spans are positions
// in it as the check compares it, in Unicode NFC (one code per accented
// letter). An accepted answer, and one that fits no kind, gives none.
Mistakes classifyStoryAnswer(const StorySentence& sentence, StoryPerson person,
                             const QString& answer);
