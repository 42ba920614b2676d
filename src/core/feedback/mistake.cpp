/*
 * Maps a mistake kind to the short phrase under which a completed run counts it. The phrase is
 * looked up at call time in the "MistakeKind" translation context, so it follows the translators
 * installed then. The English literal doubles as the lookup key: rewording one detaches its
 * existing translations. Several rules may share a kind, and their mistakes then count under one
 * phrase.
 */
#include "core/feedback/mistake.h"

#include <QCoreApplication>

// Context and text stay literals in each call because lupdate collects strings from the source;
// text passed through a variable would not be extracted.
QString mistakeKindName(MistakeKind kind)
{
    // The names stand in a list after "Your mistakes:", with their counts.
    switch (kind) {
    case MistakeKind::OtherPerson:
        return QCoreApplication::translate("MistakeKind", "another person's form");
    case MistakeKind::LinkingVowel:
        return QCoreApplication::translate("MistakeKind", "the linking vowel");
    case MistakeKind::FinalVowelLength:
        return QCoreApplication::translate("MistakeKind", "the lengthened final vowel");
    // Two noun rules report this kind: the dictionary stem put in place of the person's own, and
    // the stem of the other persons, as in hidja for hídja.
    case MistakeKind::OwnStem:
        return QCoreApplication::translate("MistakeKind", "the stem of its own");
    // Counts a wrong j and a wrong vowel alike, so ablakja and ablake for ablaka both land here.
    case MistakeKind::ThirdPersonEnding:
        return QCoreApplication::translate("MistakeKind", "-ja/-je or -a/-e");
    case MistakeKind::VowelLength:
        return QCoreApplication::translate("MistakeKind", "long vowels");
    case MistakeKind::Capital:
        return QCoreApplication::translate("MistakeKind", "capitals");
    case MistakeKind::IkKept:
        return QCoreApplication::translate("MistakeKind", "-ik kept");
    case MistakeKind::InfinitiveLinkingVowel:
        return QCoreApplication::translate("MistakeKind", "the vowel before -ni");
    case MistakeKind::IrregularInfinitive:
        return QCoreApplication::translate("MistakeKind", "irregular infinitives");
    case MistakeKind::ConjugatedForm:
        return QCoreApplication::translate("MistakeKind", "a conjugated form");
    case MistakeKind::AkarMissing:
        return QCoreApplication::translate("MistakeKind", "akar missing");
    case MistakeKind::AkarPerson:
        return QCoreApplication::translate("MistakeKind", "the person of akar");
    case MistakeKind::NotInfinitive:
        return QCoreApplication::translate("MistakeKind", "the verb not in the infinitive");
    case MistakeKind::WordOrder:
        return QCoreApplication::translate("MistakeKind", "the order of the words");
    case MistakeKind::WordMissing:
        return QCoreApplication::translate("MistakeKind", "a word missing");
    case MistakeKind::WordExtra:
        return QCoreApplication::translate("MistakeKind", "a word too many");
    case MistakeKind::PunctuationGiven:
        return QCoreApplication::translate("MistakeKind", "punctuation");
    case MistakeKind::AkarForm:
        return QCoreApplication::translate("MistakeKind", "another form of akar");
    case MistakeKind::PrefixPlace:
        return QCoreApplication::translate("MistakeKind", "the place of the prefix");
    case MistakeKind::OtherVerb:
        return QCoreApplication::translate("MistakeKind", "another verb");
    case MistakeKind::WordsJoined:
        return QCoreApplication::translate("MistakeKind", "words written as one");
    case MistakeKind::PhraseWordChanged:
        return QCoreApplication::translate("MistakeKind", "a word of the phrase changed");
    case MistakeKind::Misspelling:
        return QCoreApplication::translate("MistakeKind", "a letter missing, too many or changed");
    }
    // The switch has no default, so a value that matches none of its cases gets a null string.
    return QString();
}
