#pragma once

#include <QList>
#include <QString>

// What kind of mistake a wrong answer is, which letters of it the mistake
// concerns, and the sentence that says so to the learner. The classifiers of
// the drill and of the story return them; the windows show the text and
// select the letters.
enum class MistakeKind
{
    // The nouns with a possessive suffix.
    OtherPerson,       // the right form of another person
    LinkingVowel,      // the vowel between stem and ending wrong or missing
    FinalVowelLength,  // a final a or e not lengthened before the ending
    OwnStem,           // the dictionary form where the noun has a stem of its own, or the reverse
    ThirdPersonEnding, // -ja/-je where the word takes -a/-e, or the reverse, or -a for -e
    EndingMissing,     // the ending of the person left out (the bare noun, kerte for kertem)
    VowelLength,   // a long vowel for a short one, or the reverse (a/á, o/ó, ö/ő, u/ú, ü/ű)
    VowelLetter,   // another vowel of the same shape: o/ö/ő, u/ü/ű
    Capital,       // a capital letter where the word has none, or the reverse
    LetterExtra,   // one letter too many, where no rule of the lesson fits
    LetterMissing, // one letter missing, where no rule of the lesson fits

    // The infinitives.
    IkKept,                 // the -ik of the dictionary form kept before -ni
    InfinitiveLinkingVowel, // the a or e before -ni missing or added
    IrregularInfinitive,    // an irregular infinitive made by the rule
    ConjugatedForm,         // a conjugated form typed instead of the infinitive
    OtherVerbInfinitive,    // the infinitive of another verb (inni for eszik)

    // The sentences of the story.
    AkarMissing,       // no form of akar
    AkarPerson,        // akar not in the person of the story
    NotInfinitive,     // the verb after akar not in the infinitive
    WordOrder,         // the right words in another order
    WordMissing,       // a word missing
    WordExtra,         // a word too many, or typed twice
    PunctuationGiven,  // a full stop or comma the closing already gives, or one inside
    AkarForm,          // a form of akar that is not the present indefinite (akarja, akart)
    PrefixPlace,       // the prefix joined to the infinitive beside akar (lemenni akar)
    OtherVerb,         // another verb's infinitive
    WordsJoined,       // two words written as one (leakar)
    PhraseWordChanged, // a word the phrase keeps, changed (levél for levelet)
    Misspelling,       // a word with a letter missing, one too many or another
};
// How many kinds there are: the last one above and those before it.
constexpr int MistakeKindCount = int(MistakeKind::Misspelling) + 1;

struct Mistake
{
    MistakeKind kind;
    // The letters concerned, in the tidied answer: from start, length of
    // them. A length of 0 puts the caret at start, where a letter is missing.
    int start = 0;
    int length = 0;
    // One or two sentences for the learner; never an accepted answer whole.
    QString text;
};

// At most two, the most useful first; empty for an answer that fits no kind.
using Mistakes = QList<Mistake>;

// The kind as the completion of a run counts it ("the linking vowel: 3").
QString mistakeKindName(MistakeKind kind);
