#include "core/feedback/spelling.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

namespace {

// The letter without its accent mark: the first code of its canonical
// decomposition (ő is o and a double acute).
QChar baseLetter(QChar letter)
{
    const QString parts = letter.toLower().decomposition();
    return parts.isEmpty() ? letter.toLower() : parts.front();
}

// A vowel's shape, apart from its length: o and ó are one, ö and ő another.
QString vowelShape(QChar letter)
{
    static const QString longs = QStringLiteral("áéíóőúű");
    static const QString shorts = QStringLiteral("aeioöuü");
    const QChar small = letter.toLower();
    const int at = int(longs.indexOf(small));
    return at >= 0 ? QString(shorts.at(at)) : QString(small);
}

} // namespace

bool isVowel(QChar letter)
{
    return QStringLiteral("aeiou").contains(baseLetter(letter));
}

SpellingDifference spellingDifference(const QString& typed, const QString& form)
{
    SpellingDifference result;
    if (typed.size() != form.size())
        return result;
    for (int i = 0; i < typed.size(); ++i) {
        const QChar a = typed.at(i);
        const QChar b = form.at(i);
        if (a == b)
            continue;
        if (baseLetter(a) != baseLetter(b))
            return {};
        if (a.isUpper() != b.isUpper())
            result.capitals.append(i);
        if (a.toLower() != b.toLower())
            result.accents.append(i);
    }
    result.sameLetters = true;
    return result;
}

LetterSpan differingLetters(const QString& typed, const QString& form)
{
    const int shorter = int(std::min(typed.size(), form.size()));
    int prefix = 0;
    while (prefix < shorter && typed.at(prefix) == form.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix &&
           typed.at(typed.size() - 1 - suffix) == form.at(form.size() - 1 - suffix))
        ++suffix;
    return {prefix, int(typed.size()) - prefix - suffix};
}

FormMatch matchBuiltForm(const QString& typed, const QList<BuiltForm>& forms)
{
    FormMatch best;
    // Fewest kinds first; of as many, the one that needs no spelling kind,
    // so that almam is a final vowel kept short rather than a wrong accent;
    // then the one whose accents differ in length alone (ágyőm is ágyöm
    // with a long ő rather than ágyom with another letter).
    auto cost = [&typed](const BuiltForm& form, const SpellingDifference& spelling) {
        const auto shapes =
            std::count_if(spelling.accents.begin(), spelling.accents.end(), [&](int at) {
                return vowelShape(typed.at(at)) != vowelShape(form.form.at(at));
            });
        return std::tuple(form.kinds.size() + spelling.kindCount(), spelling.kindCount(), shapes);
    };
    for (int i = 0; i < forms.size(); ++i) {
        const SpellingDifference spelling = spellingDifference(typed, forms[i].form);
        if (!spelling.sameLetters)
            continue;
        if (best.index < 0 || cost(forms[i], spelling) < cost(forms[best.index], best.spelling))
            best = {i, spelling};
    }
    return best;
}

namespace {

QString letterText(const QList<int>& at, const QString& typed, const QString& form)
{
    const QString right0 = form.at(at.front()).toLower();
    const QString typed0 = typed.at(at.front()).toLower();
    if (at.size() == 1) {
        //: %1 is the right Hungarian letter, %2 the one the learner typed,
        //: such as "ú" and "u".
        return QCoreApplication::translate(
                   "SpellingMistakes",
                   "Here the word has %1, not %2: in Hungarian they are different letters.")
            .arg(right0, typed0);
    }
    //: %1 and %3 are the right Hungarian letters, %2 and %4 the ones the
    //: learner typed, such as "ü", "u", "ö", "o".
    return QCoreApplication::translate("SpellingMistakes",
                                       "Here the word has %1, not %2, and %3, not %4: in "
                                       "Hungarian they are different letters.")
        .arg(right0, typed0, form.at(at.back()).toLower(), typed.at(at.back()).toLower());
}

} // namespace

QString extraLetterText(const QString& letter)
{
    //: %1 is the letter typed once too often, such as "k".
    return QCoreApplication::translate("SpellingMistakes", "One letter too many here: %1.")
        .arg(letter);
}

QString missingLetterText()
{
    return QCoreApplication::translate("SpellingMistakes", "A letter is missing here.");
}

Mistakes spellingMistakes(const QString& typed, const QString& form,
                          const SpellingDifference& spelling)
{
    Mistakes result;
    // A long vowel for a short one (o/ó, ö/ő) apart from another vowel of
    // the same letter (o/ö, u/ű): the completion counts them apart.
    QList<int> length;
    QList<int> letter;
    for (int at : spelling.accents)
        (vowelShape(typed.at(at)) == vowelShape(form.at(at)) ? length : letter).append(at);
    for (const auto& [kind, at] : {std::pair(MistakeKind::VowelLength, length),
                                   std::pair(MistakeKind::VowelLetter, letter)}) {
        if (!at.isEmpty())
            result.append(
                {kind, at.front(), at.back() - at.front() + 1, letterText(at, typed, form)});
    }
    if (!spelling.capitals.isEmpty()) {
        const QList<int>& at = spelling.capitals;
        const bool allCapitals = typed.size() > 1 && typed == typed.toUpper() &&
                                 at.size() == std::count_if(form.begin(), form.end(),
                                                            [](QChar c) { return c.isLower(); });
        if (allCapitals) {
            result.append({MistakeKind::Capital, 0, int(typed.size()),
                           QCoreApplication::translate(
                               "SpellingMistakes",
                               "The word is written in capitals: write it in small letters.")});
            return result;
        }
        // Each capital its own place; the first is named and selected.
        const QChar typedLetter = typed.at(at.front());
        Mistake mistake{MistakeKind::Capital, at.front(), 1, {}};
        if (typedLetter.isUpper()) {
            //: %1 is the capital letter the learner typed, such as "A".
            mistake.text = QCoreApplication::translate(
                               "SpellingMistakes",
                               "The word has no capital letter here: write %1 as a small letter.")
                               .arg(typedLetter);
        } else {
            //: %1 is the small letter the learner typed, such as "t".
            mistake.text = QCoreApplication::translate("SpellingMistakes",
                                                       "Write %1 as a capital letter here.")
                               .arg(typedLetter);
        }
        result.append(mistake);
    }
    return result;
}

Mistakes mostUseful(Mistakes mistakes, const QList<MistakeKind>& usefulness,
                    const QStringList& accepted)
{
    mistakes.removeIf([&accepted](const Mistake& mistake) {
        return std::any_of(accepted.begin(), accepted.end(), [&mistake](const QString& answer) {
            return mistake.text.contains(answer, Qt::CaseInsensitive);
        });
    });
    // A kind the order leaves out comes last.
    auto rank = [&usefulness](MistakeKind kind) {
        const qsizetype at = usefulness.indexOf(kind);
        return at < 0 ? usefulness.size() : at;
    };
    std::stable_sort(mistakes.begin(), mistakes.end(), [&rank](const Mistake& a, const Mistake& b) {
        return rank(a.kind) < rank(b.kind);
    });
    if (mistakes.size() > 2)
        mistakes.resize(2);
    return mistakes;
}
