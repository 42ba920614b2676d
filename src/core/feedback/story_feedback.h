#pragma once

#include "core/feedback/mistake.h"

#include <QString>

struct RewriteState;

// One sentence of the story as the rewrite window shows it: the words before
// the gap, the phrase to rewrite, the answer it expects and the closing after
// the gap.
struct StorySentence
{
    QString leadIn;
    QString phrase;
    QString answer;
    QString closing;
};

// The sentence on display, in the variant of the run.
StorySentence sentenceOnDisplay(const RewriteState& state);

// What kind of mistake a wrong rewritten phrase is, from the sentence's own
// tables and the verb table: akar missing or in another person, the verb
// after it not in the infinitive or its infinitive wrong, the right words in
// another order, a word missing or one too many, a vowel of the wrong length,
// a full stop or comma typed where the closing gives it, a capital where the
// phrase has none. The answer is the answer box's text after the tidy-up;
// the spans are positions in it as the check compares it, in Unicode NFC (one
// code per accented letter). An accepted answer, and one that fits no kind,
// gives none.
Mistakes classifyStoryAnswer(const StorySentence& sentence, const QString& answer);
