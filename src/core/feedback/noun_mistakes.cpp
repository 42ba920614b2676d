#include "core/feedback/noun_mistakes.h"

#include "core/drill/noun_forms.h"
#include "core/feedback/spelling.h"

#include <QCoreApplication>

namespace {

// Which stem a built form takes.
enum class Stem
{
    Right,      // the stem of the person
    Dictionary, // the dictionary form (a final a or e lengthened), for a stem of its own
    OtherGroup, // the own stem of persons 1 and 2 in the 3rd person, or the reverse
    Short,      // the final a or e left short
};

// A possessive form built by the noun's rules with some of them missed.
struct Choice
{
    int person = 1;
    Stem stem = Stem::Right;
    QString vowel;           // persons 1 and 2: the linking vowel typed
    bool jToggled = false;   // person 3: -ja for -a, or -a for -ja
    bool secondForm = false; // a second accepted form of another person, as it stands
};

QString linkingVowel(const NounItemForms& forms, int person)
{
    return forms.suffixes[person - 1].chopped(1);
}

// The stem a choice takes; empty where the choice makes no other form.
QString stemOf(const NounItemForms& forms, const Choice& choice)
{
    const QString& right = forms.stems[choice.person - 1];
    const QString dictionary = lengthenedStem(forms.noun);
    switch (choice.stem) {
    case Stem::Right:
        return right;
    case Stem::Dictionary:
        return dictionary == right ? QString() : dictionary;
    case Stem::OtherGroup: {
        const QString& other = forms.stems[choice.person == 3 ? 0 : 2];
        return other == right || other == dictionary ? QString() : other;
    }
    case Stem::Short:
        // Only where the ending lengthened a final a or e.
        if (right != dictionary || right == forms.noun)
            return QString();
        return right.chopped(1) + forms.noun.back();
    }
    return QString();
}

QString build(const NounItemForms& forms, const Choice& choice)
{
    const QString stem = stemOf(forms, choice);
    if (stem.isEmpty())
        return QString();
    const QString& suffix = forms.suffixes[choice.person - 1];
    if (choice.person < 3)
        return stem + choice.vowel + suffix.back();
    if (!choice.jToggled)
        return stem + suffix;
    return stem + (suffix.startsWith(u'j') ? suffix.mid(1) : QLatin1Char('j') + suffix);
}

QString personName(int person)
{
    switch (person) {
    case 1:
        //: The person of a possessive form, in the sentences that explain a
        //: mistake ("That is the 2nd person (your).").
        return QCoreApplication::translate("WrongAnswerBox", "1st person (my)");
    case 2:
        return QCoreApplication::translate("WrongAnswerBox", "2nd person (your)");
    default:
        return QCoreApplication::translate("WrongAnswerBox", "3rd person (his, her)");
    }
}

// The vowel the word's vowels would choose between stem and -m/-d: ö after
// a last vowel ö or ő, o after back vowels, e after front vowels alone.
QString harmonyVowel(const QString& noun)
{
    QChar last;
    bool back = false;
    for (QChar letter : noun) {
        if (!isVowel(letter))
            continue;
        last = letter;
        back = back || QStringLiteral("aáoóuú").contains(letter);
    }
    if (last == u'ö' || last == u'ő')
        return QStringLiteral("ö");
    return back ? QStringLiteral("o") : QStringLiteral("e");
}

QString linkingVowelText(const NounItemForms& forms, int person)
{
    const QString vowel = linkingVowel(forms, person);
    const QString ending = QLatin1Char('-') + forms.suffixes[person - 1].back();
    const QString& noun = forms.noun;
    if (vowel.isEmpty()) {
        //: %1 is a Hungarian noun ending in a vowel, such as "autó"; %2 the
        //: ending, "-m" or "-d".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 ends in a vowel, so %2 follows it directly, with "
                                           "no vowel between.")
            .arg(noun, ending);
    }
    if (vowel == QStringLiteral("a")) {
        //: %1 is a Hungarian noun, such as "ház"; %2 the ending, "-m" or "-d".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 is one of the words that take a, not o, between "
                                           "the stem and %2.")
            .arg(noun, ending);
    }
    // Where the word's vowels and the table disagree (pulóver takes e), the
    // rule is not told: it would be wrong for this word.
    if (vowel != harmonyVowel(noun)) {
        //: %1 is a Hungarian noun; %2 a vowel, such as "e"; %3 the ending.
        return QCoreApplication::translate("WrongAnswerBox", "%1 takes %2 between the stem and %3.")
            .arg(noun, vowel, ending);
    }
    if (vowel == QStringLiteral("o")) {
        //: %1 is a Hungarian noun, such as "ablak"; %2 the ending, "-m" or "-d".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 has back vowels (a, o, u), so the vowel between "
                                           "the stem and %2 is o.")
            .arg(noun, ending);
    }
    if (vowel == QStringLiteral("ö")) {
        //: %1 is a Hungarian noun, such as "tükör"; %2 the ending, "-m" or "-d".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "The last vowel of %1 is ö or ő, so the vowel between "
                                           "the stem and %2 is ö.")
            .arg(noun, ending);
    }
    //: %1 is a Hungarian noun, such as "kert"; %2 the ending, "-m" or "-d".
    return QCoreApplication::translate("WrongAnswerBox",
                                       "%1 has only front vowels, so the vowel between the stem "
                                       "and %2 is e.")
        .arg(noun, ending);
}

QString ownStemText(const NounItemForms& forms, const Choice& choice)
{
    const QString& noun = forms.noun;
    const QString& own = forms.stems[choice.person - 1];
    if (choice.stem == Stem::OtherGroup) {
        if (choice.person == 3) {
            //: %1 is a Hungarian noun, such as "híd".
            return QCoreApplication::translate("WrongAnswerBox",
                                               "In the 3rd person (his, her) %1 keeps the stem "
                                               "of its dictionary form; only the 1st and 2nd "
                                               "person change it.")
                .arg(noun);
        }
        //: %1 is a Hungarian noun, such as "ajtó".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 has that stem only in the 3rd person (his, her).")
            .arg(noun);
    }
    // The vowel of the last syllable drops out: gyomor, gyomr-.
    if (own.size() == noun.size() - 1) {
        for (int i = 0; i < noun.size(); ++i) {
            if (isVowel(noun.at(i)) && QString(noun).remove(i, 1) == own) {
                //: %1 is a Hungarian noun, such as "gyomor"; %2 the vowel that
                //: drops out, such as "o".
                return QCoreApplication::translate("WrongAnswerBox",
                                                   "%1 has a stem of its own before an ending: "
                                                   "the %2 of its last syllable drops out.")
                    .arg(noun, noun.at(i));
            }
        }
    }
    // A long vowel becomes short: kanál, kanal-.
    const SpellingDifference shortened = spellingDifference(own, noun);
    if (shortened.sameLetters && shortened.accents.size() == 1) {
        const int at = shortened.accents.front();
        //: %1 is a Hungarian noun, such as "kanál"; %2 its long vowel, such as
        //: "á"; %3 the short vowel, such as "a".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 has a stem of its own before an ending: its long "
                                           "%2 becomes short %3.")
            .arg(noun, noun.at(at), own.at(at));
    }
    //: %1 is a Hungarian noun, such as "ajtó"; %2 a person, such as "3rd
    //: person (his, her)".
    return QCoreApplication::translate("WrongAnswerBox", "%1 has a stem of its own in the %2.")
        .arg(noun, personName(choice.person));
}

QString thirdPersonText(const NounItemForms& forms)
{
    const QString& suffix = forms.suffixes[2];
    if (isVowel(forms.stems[2].back())) {
        return QCoreApplication::translate("WrongAnswerBox",
                                           "After a vowel the ending of the 3rd person (his, "
                                           "her) is always -ja or -je.");
    }
    if (suffix.startsWith(u'j')) {
        //: %1 is a Hungarian noun, such as "bank"; %2 its ending, such as "-ja".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 takes %2 in the 3rd person (his, her), with j.")
            .arg(forms.noun, QLatin1Char('-') + suffix);
    }
    //: %1 is a Hungarian noun, such as "ablak"; %2 its ending, such as "-a".
    return QCoreApplication::translate("WrongAnswerBox",
                                       "%1 takes %2 in the 3rd person (his, her), without j.")
        .arg(forms.noun, QLatin1Char('-') + suffix);
}

// Everything the item's rules make with one or two of them missed, the
// right forms of the other persons among them, with the fewest kinds first.
void buildForms(const NounItemForms& forms, int asked, QList<BuiltForm>& built,
                QList<Choice>& choices)
{
    const QStringList& accepted = forms.accepted[asked - 1];
    QList<BuiltForm> all;
    QList<Choice> made;
    for (int person = 1; person <= 3; ++person) {
        const int other = person == asked ? 0 : 1;
        for (const QString& second : forms.accepted[person - 1].mid(1)) {
            if (other) {
                all.append({second, {MistakeKind::OtherPerson}});
                made.append(
                    {person, Stem::Right, /*vowel=*/{}, /*jToggled=*/false, /*secondForm=*/true});
            }
            // A second form of the 3rd person with -ja for -a or the reverse
            // (fotele for fotelje).
            const QString& stem = forms.stems[2];
            if (person == 3 && second.startsWith(stem)) {
                const QString ending = second.mid(stem.size());
                const QString toggled =
                    stem + (ending.startsWith(u'j') ? ending.mid(1) : QLatin1Char('j') + ending);
                QList<MistakeKind> kinds = {MistakeKind::ThirdPersonEnding};
                if (other)
                    kinds.prepend(MistakeKind::OtherPerson);
                if (!accepted.contains(toggled) && !forms.accepted[2].contains(toggled)) {
                    all.append({toggled, kinds});
                    made.append({person, Stem::Right, /*vowel=*/{}, /*jToggled=*/true,
                                 /*secondForm=*/true});
                }
            }
        }
        for (const Stem stem : {Stem::Right, Stem::Dictionary, Stem::OtherGroup, Stem::Short}) {
            QList<MistakeKind> kinds;
            if (other)
                kinds.append(MistakeKind::OtherPerson);
            if (stem == Stem::Dictionary || stem == Stem::OtherGroup)
                kinds.append(MistakeKind::OwnStem);
            else if (stem == Stem::Short)
                kinds.append(MistakeKind::FinalVowelLength);
            QList<Choice> variants;
            if (person < 3) {
                const QString right = linkingVowel(forms, person);
                variants.append({person, stem, right, false});
                for (const char* vowel : {"", "o", "a", "e", "ö"}) {
                    if (QString::fromUtf8(vowel) != right)
                        variants.append({person, stem, QString::fromUtf8(vowel), false});
                }
            } else {
                variants.append({person, stem, {}, false});
                variants.append({person, stem, {}, true});
            }
            for (const Choice& choice : variants) {
                QList<MistakeKind> formKinds = kinds;
                if (person < 3 && choice.vowel != linkingVowel(forms, person))
                    formKinds.append(MistakeKind::LinkingVowel);
                if (choice.jToggled)
                    formKinds.append(MistakeKind::ThirdPersonEnding);
                if (formKinds.size() > 2)
                    continue;
                const QString form = build(forms, choice);
                if (form.isEmpty() || accepted.contains(form))
                    continue;
                // Another person's accepted form is that person's form and
                // nothing else (fotelem for fotelom's person).
                if (forms.accepted[person - 1].contains(form))
                    formKinds = {MistakeKind::OtherPerson};
                all.append({form, formKinds});
                made.append(choice);
            }
        }
    }
    for (int count = 1; count <= 2; ++count) {
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].kinds.size() == count) {
                built.append(all[i]);
                choices.append(made[i]);
            }
        }
    }
}

const QList<MistakeKind> Usefulness = {
    MistakeKind::OtherPerson,  MistakeKind::OwnStem,           MistakeKind::FinalVowelLength,
    MistakeKind::LinkingVowel, MistakeKind::ThirdPersonEnding, MistakeKind::VowelLength,
    MistakeKind::Capital,
};

} // namespace

Mistakes nounMistakes(int idx, int person, const QString& answer)
{
    if (person < 1 || person > 3)
        return {};
    const NounItemForms forms = nounItemForms(idx);
    if (forms.noun.isEmpty() || forms.accepted[person - 1].contains(answer))
        return {};

    // The accepted forms themselves, for an answer that differs from one in
    // its spelling alone (Pulóverje).
    QList<BuiltForm> built;
    QList<Choice> choices;
    for (const QString& accepted : forms.accepted[person - 1]) {
        built.append({accepted, {}});
        choices.append({person, Stem::Right, linkingVowel(forms, person), false,
                        accepted != forms.accepted[person - 1].front()});
    }
    buildForms(forms, person, built, choices);
    const FormMatch match = matchBuiltForm(answer, built);
    if (match.index < 0)
        return {};
    const QString& form = built[match.index].form;
    const Choice& choice = choices[match.index];

    // The letters of a kind: where the form differs from the one built with
    // that rule kept.
    auto lettersOf = [&](Choice kept) {
        const QString right = choice.secondForm ? QString() : build(forms, kept);
        const LetterSpan span =
            differingLetters(form, right.isEmpty() ? forms.accepted[person - 1].front() : right);
        return span;
    };

    Mistakes found;
    for (const MistakeKind kind : built[match.index].kinds) {
        Choice kept = choice;
        QString text;
        switch (kind) {
        case MistakeKind::OtherPerson:
            kept.person = person;
            kept.vowel = person < 3 && choice.person < 3 &&
                                 choice.vowel != linkingVowel(forms, choice.person)
                             ? choice.vowel
                             : linkingVowel(forms, person);
            kept.jToggled = false;
            //: %1 is the person of the form typed, %2 the person asked, such as
            //: "2nd person (your)" and "1st person (my)".
            text = QCoreApplication::translate("WrongAnswerBox", "That is the %1. The %2 is asked.")
                       .arg(personName(choice.person), personName(person));
            break;
        case MistakeKind::OwnStem:
            kept.stem = Stem::Right;
            text = ownStemText(forms, choice);
            break;
        case MistakeKind::FinalVowelLength:
            kept.stem = Stem::Right;
            //: %1 is a Hungarian noun, such as "alma"; %2 its final vowel, such
            //: as "a"; %3 the long vowel, such as "á".
            text = QCoreApplication::translate("WrongAnswerBox",
                                               "%1 ends in %2, which becomes long before an "
                                               "ending: %3.")
                       .arg(forms.noun, forms.noun.back(), lengthenedStem(forms.noun).back());
            break;
        case MistakeKind::LinkingVowel:
            kept.vowel = linkingVowel(forms, choice.person);
            text = linkingVowelText(forms, choice.person);
            break;
        case MistakeKind::ThirdPersonEnding:
            kept.jToggled = false;
            text = thirdPersonText(forms);
            break;
        default:
            break;
        }
        const LetterSpan span = lettersOf(kept);
        found.append({kind, span.start, span.length, text});
    }
    found.append(spellingMistakes(answer, form, match.spelling));
    return mostUseful(found, Usefulness, forms.accepted[person - 1]);
}

QString nounTakenApart(int idx, int person)
{
    if (person < 1 || person > 3)
        return QString();
    const NounItemForms forms = nounItemForms(idx);
    if (forms.noun.isEmpty())
        return QString();
    const QString& stem = forms.stems[person - 1];
    QStringList parts = {stem};
    const QString& suffix = forms.suffixes[person - 1];
    if (person < 3 && suffix.size() > 1)
        parts += {suffix.chopped(1), suffix.right(1)};
    else
        parts.append(suffix);
    const QString apart = parts.join(QStringLiteral(" + "));
    return stem == forms.noun ? apart : forms.noun + QStringLiteral(" → ") + apart;
}
