#include "core/feedback/spelling.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The letter without its accent mark: the first code of its canonical
// decomposition (ő is o and a double acute).
QChar baseLetter(QChar letter)
{
    const QString parts = letter.toLower().decomposition();
    return parts.isEmpty() ? letter.toLower() : parts.front();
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
    // so that almam is a final vowel kept short rather than a wrong accent.
    auto cost = [](const BuiltForm& form, const SpellingDifference& spelling) {
        return std::pair(form.kinds.size() + spelling.kindCount(), spelling.kindCount());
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

Mistakes spellingMistakes(const QString& typed, const QString& form,
                          const SpellingDifference& spelling)
{
    Mistakes result;
    if (!spelling.accents.isEmpty()) {
        const QList<int>& at = spelling.accents;
        Mistake mistake{MistakeKind::VowelLength, at.front(), at.back() - at.front() + 1, {}};
        const QString right0 = form.at(at.front()).toLower();
        const QString typed0 = typed.at(at.front()).toLower();
        if (at.size() == 1) {
            //: %1 is the right Hungarian letter, %2 the one the learner typed,
            //: such as "ú" and "u".
            mistake.text = QCoreApplication::translate(
                               "WrongAnswerBox",
                               "Here the word has %1, not %2: in Hungarian they are different "
                               "letters.")
                               .arg(right0, typed0);
        } else {
            //: %1 and %3 are the right Hungarian letters, %2 and %4 the ones the
            //: learner typed, such as "ü", "u", "ö", "o".
            mistake.text =
                QCoreApplication::translate(
                    "WrongAnswerBox", "Here the word has %1, not %2, and %3, not %4: in Hungarian "
                                      "they are different letters.")
                    .arg(right0, typed0, form.at(at.back()).toLower(),
                         typed.at(at.back()).toLower());
        }
        result.append(mistake);
    }
    if (!spelling.capitals.isEmpty()) {
        const QList<int>& at = spelling.capitals;
        Mistake mistake{MistakeKind::Capital, at.front(), at.back() - at.front() + 1, {}};
        const QChar letter = typed.at(at.front());
        if (letter.isUpper()) {
            //: %1 is the capital letter the learner typed, such as "A".
            mistake.text = QCoreApplication::translate(
                               "WrongAnswerBox",
                               "The word has no capital letter here: write %1 as a small letter.")
                               .arg(letter);
        } else {
            //: %1 is the small letter the learner typed, such as "t".
            mistake.text =
                QCoreApplication::translate("WrongAnswerBox", "Write %1 as a capital letter here.")
                    .arg(letter);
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
    std::stable_sort(mistakes.begin(), mistakes.end(),
                     [&usefulness](const Mistake& a, const Mistake& b) {
                         return usefulness.indexOf(a.kind) < usefulness.indexOf(b.kind);
                     });
    if (mistakes.size() > 2)
        mistakes.resize(2);
    return mistakes;
}
