#include "core/feedback/infinitive_mistakes.h"

#include "core/drill/drill_state.h"
#include "core/drill/word_tables.h"
#include "core/feedback/spelling.h"

#include <QCoreApplication>

namespace {

const QString Ni = QStringLiteral("ni");
const QString Ik = QStringLiteral("ik");

// How the verb table's infinitive is made from its verb: the stem (the verb
// without an -ik), and -ni with or without a vowel before it; an infinitive
// the rule does not make is irregular.
struct InfinitiveRule
{
    QString verb; // in small letters, as the verb table has it
    QString stem;
    bool ikVerb = false;
    bool regular = false;
    QString vowel;      // before -ni: "", "a" or "e"
    QString infinitive; // in small letters
};

InfinitiveRule ruleOf(const QString& verb, const QString& infinitive)
{
    InfinitiveRule rule;
    rule.verb = verb.toLower();
    rule.infinitive = infinitive.toLower();
    rule.ikVerb = rule.verb.endsWith(Ik);
    rule.stem = rule.ikVerb ? rule.verb.chopped(2) : rule.verb;
    for (const QString& vowel : {QString(), QStringLiteral("a"), QStringLiteral("e")}) {
        if (rule.infinitive == rule.stem + vowel + Ni) {
            rule.regular = true;
            rule.vowel = vowel;
        }
    }
    return rule;
}

bool hasBackVowel(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar letter) {
        return QStringLiteral("aáoóuú").contains(letter.toLower());
    });
}

// The vowel before -ni that the word's vowels ask for: a after a word with
// back vowels, e after one with front vowels alone.
QString harmonyVowel(const QString& word)
{
    return hasBackVowel(word) ? QStringLiteral("a") : QStringLiteral("e");
}

// The present-tense personal endings, by the vowels of the stem, that make
// a conjugated form of it: I, you, we, you (plural), they.
QStringList personalEndings(const QString& stem)
{
    const QString vowels = QStringLiteral("aáeéiíoóöőuúüű");
    QChar last;
    for (QChar letter : stem) {
        if (vowels.contains(letter))
            last = letter;
    }
    if (hasBackVowel(stem))
        return {QStringLiteral("ok"),   QStringLiteral("om"),  QStringLiteral("sz"),
                QStringLiteral("asz"),  QStringLiteral("unk"), QStringLiteral("tok"),
                QStringLiteral("otok"), QStringLiteral("nak"), QStringLiteral("anak")};
    if (QStringLiteral("öőüű").contains(last))
        return {QStringLiteral("ök"),   QStringLiteral("öm"),  QStringLiteral("sz"),
                QStringLiteral("esz"),  QStringLiteral("ünk"), QStringLiteral("tök"),
                QStringLiteral("ötök"), QStringLiteral("nek"), QStringLiteral("enek")};
    return {QStringLiteral("ek"),   QStringLiteral("em"),  QStringLiteral("sz"),
            QStringLiteral("esz"),  QStringLiteral("ünk"), QStringLiteral("tek"),
            QStringLiteral("etek"), QStringLiteral("nek"), QStringLiteral("enek")};
}

// A form made by the rule with one or two of its steps missed, and the
// parts it was made of, for the letters each kind concerns.
struct InfinitiveForm
{
    bool ikKept = false;
    QString vowel;
    bool conjugated = false;
};

QString linkingVowelText(const InfinitiveRule& rule, const QString& typedVowel)
{
    const QString ending = QLatin1Char('-') + rule.vowel + Ni;
    if (rule.vowel.isEmpty()) {
        //: %1 is a Hungarian verb, such as "főz".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "After %1 the ending is just -ni, with no vowel "
                                           "before it.")
            .arg(rule.verb);
    }
    if (typedVowel.isEmpty()) {
        const QString stem = rule.stem;
        const bool twoConsonants =
            stem.size() >= 2 && !isVowel(stem.back()) && !isVowel(stem.at(stem.size() - 2));
        if (stem.endsWith(QStringLiteral("ít"))) {
            //: %1 is the stem of a Hungarian verb, such as "tanít"; %2 the
            //: ending, such as "-ani".
            return QCoreApplication::translate("WrongAnswerBox",
                                               "The stem %1 ends in -ít, so a vowel comes before "
                                               "-ni: %2.")
                .arg(stem, ending);
        }
        if (twoConsonants) {
            //: %1 is the stem of a Hungarian verb, such as "küld"; %2 the
            //: ending, such as "-eni".
            return QCoreApplication::translate("WrongAnswerBox",
                                               "The stem %1 ends in two consonants, so a vowel "
                                               "comes before -ni: %2.")
                .arg(stem, ending);
        }
        //: %1 is a Hungarian verb; %2 its ending, such as "-eni".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 takes %2, with a vowel before -ni.")
            .arg(rule.verb, ending);
    }
    if (harmonyVowel(rule.stem) == rule.vowel) {
        if (rule.vowel == QStringLiteral("a")) {
            //: %1 is a Hungarian verb, such as "tanít".
            return QCoreApplication::translate("WrongAnswerBox",
                                               "%1 has back vowels (a, o, u), so the vowel "
                                               "before -ni is a.")
                .arg(rule.verb);
        }
        //: %1 is a Hungarian verb, such as "segít".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 has only front vowels, so the vowel before -ni "
                                           "is e.")
            .arg(rule.verb);
    }
    //: %1 is a Hungarian verb; %2 its ending, such as "-eni".
    return QCoreApplication::translate("WrongAnswerBox", "%1 takes %2.").arg(rule.verb, ending);
}

QString irregularText(const InfinitiveRule& rule)
{
    const QString byRule = rule.stem + Ni;
    const LetterSpan changed = differingLetters(byRule, rule.infinitive);
    if (changed.length > 0) {
        //: %1 is a Hungarian verb, such as "eszik"; %2 the letters of its
        //: stem that change, such as "sz".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 is irregular: its infinitive is not made by the "
                                           "rule, and the %2 of its stem changes.")
            .arg(rule.verb, byRule.mid(changed.start, changed.length));
    }
    const LetterSpan added = differingLetters(rule.infinitive, byRule);
    const QString letters = rule.infinitive.mid(added.start, added.length);
    if (!letters.isEmpty() && std::all_of(letters.begin(), letters.end(), isVowel)) {
        //: %1 is a Hungarian verb, such as "dohányzik".
        return QCoreApplication::translate("WrongAnswerBox",
                                           "%1 is irregular: before -ni its stem gets back the "
                                           "vowel it lost.")
            .arg(rule.verb);
    }
    //: %1 is a Hungarian verb.
    return QCoreApplication::translate("WrongAnswerBox",
                                       "%1 is irregular: its infinitive is not made by the rule.")
        .arg(rule.verb);
}

// The kinds in the order a learner is best told them: the verb's own
// irregularity first (mending the rest does not help then), the spelling
// last.
const QList<MistakeKind> Usefulness = {
    MistakeKind::IrregularInfinitive,    MistakeKind::ConjugatedForm, MistakeKind::IkKept,
    MistakeKind::InfinitiveLinkingVowel, MistakeKind::VowelLength,    MistakeKind::Capital,
};

} // namespace

QString verbOfInfinitive(const QString& infinitive)
{
    for (int index = 0; index < DrillState::VerbCount; ++index) {
        if (infinitiveAt(index).compare(infinitive, Qt::CaseInsensitive) == 0)
            return verbAt(index);
    }
    return QString();
}

Mistakes infinitiveMistakes(const QString& verb, const QString& infinitive, const QString& answer)
{
    if (answer == infinitive)
        return {};
    const InfinitiveRule rule = ruleOf(verb, infinitive);

    // Every form the rule makes with a step missed, and the conjugated forms.
    QList<BuiltForm> built;
    QList<InfinitiveForm> parts;
    auto add = [&](const QString& form, QList<MistakeKind> kinds, const InfinitiveForm& made) {
        if (form == rule.infinitive)
            return;
        built.append({form, kinds});
        parts.append(made);
    };
    built.append({rule.infinitive, {}});
    parts.append(InfinitiveForm{});
    if (!rule.verb.isEmpty()) {
        for (const bool ikKept : {false, true}) {
            if (ikKept && !rule.ikVerb)
                continue;
            for (const QString& vowel : {QString(), QStringLiteral("a"), QStringLiteral("e")}) {
                QList<MistakeKind> kinds;
                if (!rule.regular)
                    kinds.append(MistakeKind::IrregularInfinitive);
                else if (vowel != rule.vowel)
                    kinds.append(MistakeKind::InfinitiveLinkingVowel);
                if (ikKept)
                    kinds.append(MistakeKind::IkKept);
                add(rule.stem + (ikKept ? Ik : QString()) + vowel + Ni, kinds, {ikKept, vowel});
            }
        }
        add(rule.verb, {MistakeKind::ConjugatedForm}, {false, {}, true});
        for (const QString& ending : personalEndings(rule.stem))
            add(rule.stem + ending, {MistakeKind::ConjugatedForm}, {false, {}, true});
    }
    // A capital that begins a sentence begins every built form too.
    if (!infinitive.isEmpty() && infinitive.front().isUpper()) {
        for (BuiltForm& form : built)
            form.form.front() = form.form.front().toUpper();
    }

    const FormMatch match = matchBuiltForm(answer, built);
    if (match.index < 0)
        return {};
    const InfinitiveForm& made = parts[match.index];
    const QString& form = built[match.index].form;
    const int stemLength = int(rule.stem.size());

    Mistakes found;
    for (const MistakeKind kind : built[match.index].kinds) {
        Mistake mistake{kind, 0, 0, {}};
        switch (kind) {
        case MistakeKind::IkKept:
            mistake.start = stemLength;
            mistake.length = 2;
            //: %1 is a Hungarian verb ending in -ik, such as "dolgozik".
            mistake.text = QCoreApplication::translate("WrongAnswerBox",
                                                       "%1 is an -ik verb: leave out the -ik "
                                                       "before -ni.")
                               .arg(rule.verb);
            break;
        case MistakeKind::InfinitiveLinkingVowel:
            mistake.start = stemLength + (made.ikKept ? 2 : 0);
            mistake.length = int(made.vowel.size());
            mistake.text = linkingVowelText(rule, made.vowel);
            break;
        case MistakeKind::IrregularInfinitive: {
            const LetterSpan span = differingLetters(form, built.front().form);
            mistake.start = span.start;
            mistake.length = span.length;
            mistake.text = irregularText(rule);
            break;
        }
        case MistakeKind::ConjugatedForm:
            mistake.start = stemLength;
            mistake.length = int(form.size()) - stemLength;
            mistake.text = QCoreApplication::translate(
                "WrongAnswerBox",
                "That is a form of the verb with a person in it (I, you, he, she). The "
                "infinitive is asked: it has no person and ends in -ni.");
            break;
        default:
            break;
        }
        found.append(mistake);
    }
    found.append(spellingMistakes(answer, form, match.spelling));
    return mostUseful(found, Usefulness, {infinitive});
}

QString infinitiveTakenApart(const QString& verb, const QString& infinitive)
{
    const InfinitiveRule rule = ruleOf(verb, infinitive);
    if (!rule.regular) {
        //: The infinitive of a verb that the rule does not make: %1 is the
        //: verb, such as "eszik", %2 its infinitive, such as "enni".
        return QCoreApplication::translate("WrongAnswerBox", "%1 → irregular: %2")
            .arg(verb, infinitive);
    }
    QStringList parts = {rule.stem};
    if (!rule.vowel.isEmpty())
        parts.append(rule.vowel);
    parts.append(Ni);
    const QString apart = parts.join(QStringLiteral(" + "));
    return rule.ikVerb ? verb + QStringLiteral(" → ") + apart : apart;
}
