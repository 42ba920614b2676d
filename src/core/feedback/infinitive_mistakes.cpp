#include "core/feedback/infinitive_mistakes.h"

#include "core/feedback/candidates.h"
#include "core/feedback/lesson_facts.h"
#include "core/feedback/spelling.h"
#include "core/feedback/verb_forms.h"

#include <QCoreApplication>
#include <algorithm>

// The rules of the infinitive, each beside its sentence. A form made by the
// rule is held in four parts: the stem (the verb without an -ik), the -ik,
// the vowel before -ni, and -ni. An infinitive the rule does not make is
// irregular and held whole. The forms of the verb with a person in it come
// from the table of the verbs' present and past forms, never from the stem's
// vowels.

namespace {

enum Part
{
    StemPart = 0,
    IkPart = 1,
    VowelPart = 2,
    NiPart = 3,
};

const QString Ni = QStringLiteral("ni");
const QString Ik = QStringLiteral("ik");

// How the verb table's infinitive is made from its verb: the stem (the verb
// without an -ik), and -ni with or without a vowel before it; an infinitive
// the rule does not make is irregular.
struct VerbItem
{
    QString verb; // in small letters, as the verb table has it
    QString stem;
    bool ikVerb = false;
    bool regular = false;
    QString vowel;      // before -ni: "", "a" or "e"
    QString infinitive; // in small letters
    const VerbForms* forms = nullptr;
};

VerbItem itemOf(const QString& verb, const QString& infinitive)
{
    VerbItem item;
    item.verb = verb.toLower();
    item.infinitive = infinitive.toLower();
    item.ikVerb = item.verb.endsWith(Ik);
    item.stem = item.ikVerb ? item.verb.chopped(2) : item.verb;
    for (const QString& vowel : {QString(), QStringLiteral("a"), QStringLiteral("e")}) {
        if (item.infinitive == item.stem + vowel + Ni) {
            item.regular = true;
            item.vowel = vowel;
        }
    }
    item.forms = verbForms(item.verb);
    return item;
}

bool isMadeByRule(const VerbItem& item, const Shape& shape)
{
    return shape.parts[StemPart] == item.stem && shape.parts[NiPart] == Ni;
}

const QString BackVowels = QStringLiteral("aáoóuú");

bool hasBackVowel(const QString& word)
{
    return std::any_of(word.begin(), word.end(),
                       [](QChar letter) { return BackVowels.contains(letter); });
}

bool hasFrontVowelsAlone(const QString& word)
{
    return !hasBackVowel(word) && std::any_of(word.begin(), word.end(), isVowel);
}

// The last two sounds of the stem consonants (küld, tetsz: a two-letter
// consonant such as sz counts once).
bool endsInTwoConsonants(const QString& stem)
{
    static const QStringList digraphs = {
        QStringLiteral("sz"), QStringLiteral("zs"), QStringLiteral("cs"), QStringLiteral("gy"),
        QStringLiteral("ly"), QStringLiteral("ny"), QStringLiteral("ty"), QStringLiteral("dz")};
    QString rest = stem;
    for (int consonant = 0; consonant < 2; ++consonant) {
        if (rest.isEmpty() || isVowel(rest.back()))
            return false;
        const bool digraph = std::any_of(digraphs.begin(), digraphs.end(),
                                         [&rest](const QString& d) { return rest.endsWith(d); });
        rest.chop(digraph ? 2 : 1);
    }
    return true;
}

// The sentences, each true of the verbs its rule makes forms for.

QString ikKeptText(const VerbItem& item, const Shape&, const Edit&)
{
    //: %1 is a Hungarian verb ending in -ik, such as "dolgozik".
    return QCoreApplication::translate("InfinitiveMistakes",
                                       "%1 is an -ik verb: leave out the -ik before -ni.")
        .arg(item.verb);
}

QString linkingVowelText(const VerbItem& item, const Shape&, const Edit& edit)
{
    const QString ending = QLatin1Char('-') + item.vowel + Ni;
    const QString& stem = item.stem;
    if (item.vowel.isEmpty()) {
        //: %1 is the stem of a Hungarian verb, such as "főz" or "dolgoz".
        return QCoreApplication::translate(
                   "InfinitiveMistakes",
                   "After the stem %1 the ending is just -ni, with no vowel before it.")
            .arg(stem);
    }
    if (edit.note.isEmpty()) {
        if (stem.endsWith(QStringLiteral("ít"))) {
            //: %1 is the stem of a Hungarian verb, such as "tanít"; %2 the
            //: ending, such as "-ani".
            return QCoreApplication::translate(
                       "InfinitiveMistakes",
                       "The stem %1 ends in -ít, so a vowel comes before -ni: %2.")
                .arg(stem, ending);
        }
        if (endsInTwoConsonants(stem)) {
            //: %1 is the stem of a Hungarian verb, such as "küld"; %2 the
            //: ending, such as "-eni".
            return QCoreApplication::translate(
                       "InfinitiveMistakes",
                       "The stem %1 ends in two consonants, so a vowel comes before -ni: %2.")
                .arg(stem, ending);
        }
    } else if (item.vowel == QStringLiteral("a") && hasBackVowel(stem)) {
        //: %1 is the stem of a Hungarian verb, such as "tanít".
        return QCoreApplication::translate(
                   "InfinitiveMistakes",
                   "The stem %1 has a back vowel (a, o, u), so the vowel before -ni is a.")
            .arg(stem);
    } else if (item.vowel == QStringLiteral("e") && hasFrontVowelsAlone(stem)) {
        //: %1 is the stem of a Hungarian verb, such as "segít".
        return QCoreApplication::translate(
                   "InfinitiveMistakes",
                   "The stem %1 has front vowels alone, so the vowel before -ni is e.")
            .arg(stem);
    }
    //: %1 is the stem of a Hungarian verb; %2 its ending, such as "-eni".
    return QCoreApplication::translate("InfinitiveMistakes",
                                       "The stem %1 takes %2, with a vowel before -ni.")
        .arg(stem, ending);
}

QString irregularText(const VerbItem& item, const Shape&, const Edit&)
{
    if (item.forms && !item.forms->otherStem.isEmpty()) {
        //: %1 is a Hungarian verb, "van"; %2 its other stem, "lesz".
        return QCoreApplication::translate(
                   "InfinitiveMistakes",
                   "%1 is irregular: its infinitive comes from its other stem, %2.")
            .arg(item.verb, item.forms->otherStem);
    }
    const QString byRule = item.stem + Ni;
    const LetterSpan changed = differingLetters(byRule, item.infinitive);
    const LetterSpan added = differingLetters(item.infinitive, byRule);
    const QString letters = item.infinitive.mid(added.start, added.length);
    if (changed.length == 0 && !letters.isEmpty() &&
        std::all_of(letters.begin(), letters.end(), isVowel)) {
        //: %1 is a Hungarian verb, such as "dohányzik".
        return QCoreApplication::translate(
                   "InfinitiveMistakes",
                   "%1 is irregular: before -ni its stem gets back the vowel it lost.")
            .arg(item.verb);
    }
    // The letters that change stand at the end of the stem (esz-, megy-).
    if (changed.length > 0 && changed.start + changed.length == item.stem.size()) {
        //: %1 is a Hungarian verb, such as "eszik"; %2 the letters of its
        //: stem that change, such as "sz".
        return QCoreApplication::translate(
                   "InfinitiveMistakes",
                   "%1 is irregular: its infinitive is not made by the rule, and the %2 "
                   "of its stem changes.")
            .arg(item.verb, byRule.mid(changed.start, changed.length));
    }
    //: %1 is a Hungarian verb.
    return QCoreApplication::translate("InfinitiveMistakes",
                                       "%1 is irregular: its infinitive is not made by the rule.")
        .arg(item.verb);
}

QString otherVerbText(const VerbItem&, const Shape&, const Edit& edit)
{
    //: %1 is another Hungarian verb, such as "iszik", whose infinitive the
    //: learner typed.
    return QCoreApplication::translate("InfinitiveMistakes",
                                       "That is the infinitive of %1, another verb.")
        .arg(edit.note);
}

QString doubleNIrregularText(const VerbItem& item, const Shape&, const Edit&)
{
    //: %1 is a Hungarian verb, such as "megy".
    return QCoreApplication::translate("InfinitiveMistakes",
                                       "The infinitive of %1 has a double n: nn.")
        .arg(item.verb);
}

QString doubleNRegularText(const VerbItem& item, const Shape&, const Edit&)
{
    //: %1 is the stem of a Hungarian verb ending in n, such as "jön".
    return QCoreApplication::translate("InfinitiveMistakes",
                                       "The stem %1 ends in n, and -ni follows it: nn.")
        .arg(item.stem);
}

QString presentPersonName(int person)
{
    switch (person) {
    case 0:
        //: Who a present-tense form is for: "That is the present tense of
        //: olvas for I."
        return QCoreApplication::translate("InfinitiveMistakes", "I");
    case 1:
        return QCoreApplication::translate("InfinitiveMistakes", "you");
    case 2:
        return QCoreApplication::translate("InfinitiveMistakes", "he or she");
    case 3:
        return QCoreApplication::translate("InfinitiveMistakes", "we");
    case 4:
        return QCoreApplication::translate("InfinitiveMistakes", "you (plural)");
    default:
        return QCoreApplication::translate("InfinitiveMistakes", "they");
    }
}

QString conjugatedText(const VerbItem& item, const Shape&, const Edit& edit)
{
    if (edit.note.isEmpty()) {
        //: %1 is a Hungarian verb, such as "tanul".
        return QCoreApplication::translate(
                   "InfinitiveMistakes",
                   "That is the past tense of %1 (he or she did). The infinitive is asked: "
                   "it has no person and ends in -ni.")
            .arg(item.verb);
    }
    //: %1 is a Hungarian verb, such as "olvas"; %2 a person, such as "you".
    return QCoreApplication::translate(
               "InfinitiveMistakes",
               "That is the present tense of %1 for %2. The infinitive is asked: it has "
               "no person and ends in -ni.")
        .arg(item.verb, presentPersonName(edit.note.toInt()));
}

// The edits of each rule.

QList<Edit> byRuleEdits(const VerbItem& item, const Shape& shape)
{
    if (item.regular || isMadeByRule(item, shape))
        return {};
    return {{{{StemPart, item.stem}, {NiPart, Ni}}, 0, {}, {}}};
}

QList<Edit> ikKeptEdits(const VerbItem& item, const Shape& shape)
{
    if (!item.ikVerb || !isMadeByRule(item, shape))
        return {};
    return {{{{IkPart, Ik}}, 0, {}, {}}};
}

QList<Edit> linkingVowelEdits(const VerbItem& item, const Shape& shape)
{
    if (!item.regular || !isMadeByRule(item, shape))
        return {};
    QList<Edit> edits;
    for (const QString& vowel : {QString(), QStringLiteral("a"), QStringLiteral("e")}) {
        if (vowel != item.vowel)
            edits.append({{{VowelPart, vowel}}, 0, {}, vowel});
    }
    return edits;
}

Edit wholeForm(const QString& form, const QString& note)
{
    return {{}, 0, {form, QString(), QString(), QString()}, note};
}

// The infinitive of another irregular verb (inni for eszik).
QList<Edit> otherVerbEdits(const VerbItem& item, const Shape&)
{
    QList<Edit> edits;
    if (item.regular)
        return edits;
    for (const VerbFacts& row : verbFactsOfTable()) {
        const VerbItem other = itemOf(row.verb, row.infinitive);
        if (!other.regular && other.infinitive != item.infinitive)
            edits.append(wholeForm(other.infinitive, other.verb));
    }
    return edits;
}

QList<Edit> singleNEdits(const VerbItem& item, bool regular)
{
    const int at = int(item.infinitive.indexOf(QStringLiteral("nn")));
    if (at < 0 || item.regular != regular)
        return {};
    return {wholeForm(QString(item.infinitive).remove(at, 1), {})};
}

// The verb's real forms with a person in it, and its past.
QList<Edit> conjugatedEdits(const VerbItem& item, const Shape&)
{
    QList<Edit> edits;
    if (!item.forms)
        return edits;
    for (int person = 0; person < 6; ++person) {
        for (const QString& form : item.forms->present[person])
            edits.append(wholeForm(form, QString::number(person)));
    }
    edits.append(wholeForm(item.forms->past, {}));
    return edits;
}

// The rules in the order they are tried and combined: the irregular
// infinitive made by the rule first, so that the -ik kept applies to it.
const QList<Rule<VerbItem>>& verbRules()
{
    static const QList<Rule<VerbItem>> rules = {
        {MistakeKind::IrregularInfinitive, byRuleEdits, irregularText},
        {MistakeKind::IkKept, ikKeptEdits, ikKeptText},
        {MistakeKind::InfinitiveLinkingVowel, linkingVowelEdits, linkingVowelText},
        {MistakeKind::OtherVerbInfinitive, otherVerbEdits, otherVerbText, true, true},
        {MistakeKind::IrregularInfinitive,
         [](const VerbItem& item, const Shape&) { return singleNEdits(item, false); },
         doubleNIrregularText, true},
        {MistakeKind::LetterMissing,
         [](const VerbItem& item, const Shape&) { return singleNEdits(item, true); },
         doubleNRegularText, true},
        {MistakeKind::ConjugatedForm, conjugatedEdits, conjugatedText, true, true},
    };
    return rules;
}

// The kinds in the order a learner is best told them: the verb's own
// irregularity first (mending the rest does not help then), the spelling
// last.
const QList<MistakeKind> Usefulness = {
    MistakeKind::IrregularInfinitive,
    MistakeKind::OtherVerbInfinitive,
    MistakeKind::ConjugatedForm,
    MistakeKind::IkKept,
    MistakeKind::InfinitiveLinkingVowel,
    MistakeKind::VowelLength,
    MistakeKind::VowelLetter,
    MistakeKind::Capital,
    MistakeKind::LetterExtra,
    MistakeKind::LetterMissing,
};

} // namespace

QString verbOfInfinitive(const QString& infinitive)
{
    for (const VerbFacts& row : verbFactsOfTable()) {
        if (row.infinitive.compare(infinitive, Qt::CaseInsensitive) == 0)
            return row.verb;
    }
    return QString();
}

Mistakes infinitiveMistakes(const QString& verb, const QString& infinitive, const QString& answer)
{
    if (answer == infinitive)
        return {};
    const VerbItem item = itemOf(verb, infinitive);
    QList<Candidate> candidates;
    if (!item.verb.isEmpty()) {
        const Shape base = item.regular
                               ? Shape{0, {item.stem, QString(), item.vowel, Ni}}
                               : Shape{0, {item.infinitive, QString(), QString(), QString()}};
        candidates = candidatesOf(item, {base}, verbRules(), {item.infinitive});
    }
    // A capital that begins a sentence begins every candidate too.
    if (!infinitive.isEmpty() && infinitive.front().isUpper()) {
        for (Candidate& candidate : candidates)
            candidate.form.front() = candidate.form.front().toUpper();
    }
    return explain(answer, {infinitive}, candidates, Usefulness);
}

QString infinitiveTakenApart(const QString& verb, const QString& infinitive)
{
    const VerbItem item = itemOf(verb, infinitive);
    if (!item.regular) {
        //: The infinitive of a verb that the rule does not make: %1 is the
        //: verb, such as "eszik", %2 its infinitive, such as "enni".
        return QCoreApplication::translate("InfinitiveMistakes", "%1 → irregular: %2")
            .arg(verb, infinitive);
    }
    QStringList parts = {item.stem};
    if (!item.vowel.isEmpty())
        parts.append(item.vowel);
    parts.append(Ni);
    const QString apart = parts.join(QStringLiteral(" + "));
    return item.ikVerb ? verb + QStringLiteral(" → ") + apart : apart;
}
