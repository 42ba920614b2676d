#pragma once

#include "core/feedback/mistake.h"

#include <QStringList>

// What the classifiers of the nouns, the infinitives and the story share:
// how a typed word differs from a form in its spelling alone (capitals and
// accent marks), which of its letters differ from a form, and the choice of
// the built form that a typed answer is.

// How a typed word differs from a form letter for letter, in case and
// accent marks only. In Hungarian a vowel with another mark is another
// letter (a/á, o/ó/ö/ő, u/ú/ü/ű), so each such place is a real mistake.
struct SpellingDifference
{
    // The two are the same letters but for case and accent marks.
    bool sameLetters = false;
    QList<int> capitals; // where one is a capital and the other is not
    QList<int> accents;  // where the accent marks differ
    int kindCount() const { return (capitals.isEmpty() ? 0 : 1) + (accents.isEmpty() ? 0 : 1); }
};
SpellingDifference spellingDifference(const QString& typed, const QString& form);

// The letters of typed that differ from form, once their common beginning
// and end are set aside: what to type over. A length of 0 means letters of
// form are missing there.
struct LetterSpan
{
    int start = 0;
    int length = 0;
};
LetterSpan differingLetters(const QString& typed, const QString& form);

// One way of getting the item wrong: a form built by the item's own rules
// with one or two of them missed, and the kinds it stands for.
struct BuiltForm
{
    QString form;
    QList<MistakeKind> kinds;
};

// The built form that typed is, up to its spelling, with the fewest kinds in
// all (a form matched exactly before one matched up to its spelling); -1
// when it is none of them.
struct FormMatch
{
    int index = -1;
    SpellingDifference spelling;
};
FormMatch matchBuiltForm(const QString& typed, const QList<BuiltForm>& forms);

// The mistakes of capitals and accent marks between typed and the form it
// was matched with, each with its letters and its sentence: a long vowel
// for a short one (VowelLength) apart from another vowel of the same letter
// (VowelLetter, o/ö/ő, u/ü/ű); a word all in capitals as one mistake, the
// whole word.
Mistakes spellingMistakes(const QString& typed, const QString& form,
                          const SpellingDifference& spelling);

// The sentences of one letter too many (the letter named) and of one missing.
QString extraLetterText(const QString& letter);
QString missingLetterText();

// The two most useful of the mistakes, in the order given, leaving out any
// whose text holds an accepted answer whole (a sentence gives the form away,
// in whatever language it is written).
Mistakes mostUseful(Mistakes mistakes, const QList<MistakeKind>& usefulness,
                    const QStringList& accepted);

// Whether the letter is a vowel of Hungarian, with or without its mark.
bool isVowel(QChar letter);
