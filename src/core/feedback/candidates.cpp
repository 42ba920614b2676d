#include "core/feedback/candidates.h"

#include "core/feedback/spelling.h"

#include <algorithm>

Shape Edit::applied(const Shape& shape) const
{
    Shape result = shape;
    if (!whole.isEmpty()) {
        result.parts = whole;
        if (person)
            result.person = person;
        return result;
    }
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (it.key() < result.parts.size())
            result.parts[it.key()] = it.value();
    }
    return result;
}

void addCandidate(QList<Candidate>& out, QSet<QString>& made, Candidate&& candidate,
                  const QStringList& accepted)
{
    const QString& form = candidate.form;
    if (form.isEmpty() || accepted.contains(form) || made.contains(form))
        return;
    made.insert(form);
    out.append(std::move(candidate));
}

Mistake kindAt(MistakeKind kind, const QString& form, const QString& without, const QString& base)
{
    const LetterSpan span = differingLetters(form, without == form ? base : without);
    return {kind, span.start, span.length, {}};
}

namespace {

bool insideKind(int at, const Mistakes& kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [at](const Mistake& kind) {
        return at >= kind.start && at < kind.start + std::max(kind.length, 1);
    });
}

// Whether an accepted answer has the form's letter at "at", lined up from
// the start or from the end.
bool acceptedHasLetter(const QString& form, int at, const QStringList& accepted)
{
    const QString letter = form.mid(at, 1).toLower();
    const QString head = form.left(at).toLower();
    const QString tail = form.mid(at + 1).toLower();
    return std::any_of(accepted.begin(), accepted.end(), [&](const QString& answer) {
        const QString right = answer.toLower();
        if (right.size() <= at)
            return false;
        if (right.startsWith(head) && right.mid(at, 1) == letter)
            return true;
        const int fromEnd = int(right.size() - tail.size()) - 1;
        return fromEnd >= 0 && right.endsWith(tail) && right.mid(fromEnd, 1) == letter;
    });
}

// One letter too many or missing against an accepted answer.
Mistakes letterCount(const QString& answer, const QStringList& accepted)
{
    for (const QString& right : accepted) {
        const QString& longer = answer.size() > right.size() ? answer : right;
        const QString& shorter = answer.size() > right.size() ? right : answer;
        if (longer.size() != shorter.size() + 1)
            continue;
        int at = 0;
        while (at < shorter.size() && shorter.at(at) == longer.at(at))
            ++at;
        // Only a letter is named or missed; a stray control or mark is not.
        if (longer.left(at) + longer.mid(at + 1) != shorter || !longer.at(at).isLetter())
            continue;
        if (&longer == &answer)
            return {{MistakeKind::LetterExtra, at, 1, extraLetterText(answer.mid(at, 1))}};
        return {{MistakeKind::LetterMissing, at, 0, missingLetterText()}};
    }
    return {};
}

} // namespace

Mistakes explain(const QString& answer, const QStringList& accepted,
                 const QList<Candidate>& candidates, const QList<MistakeKind>& usefulness)
{
    if (answer.isEmpty() || accepted.contains(answer))
        return {};
    QList<BuiltForm> built;
    for (const QString& form : accepted)
        built.append({form, {}});
    for (const Candidate& candidate : candidates) {
        QList<MistakeKind> kinds;
        for (const Mistake& kind : candidate.kinds)
            kinds.append(kind.kind);
        // A form named for what it is fits only with its own accent marks
        // (ínni is not the infinitive of iszik); an empty form fits nothing.
        const bool fits =
            !candidate.exact || spellingDifference(answer, candidate.form).accents.isEmpty();
        built.append({fits ? candidate.form : QString(), kinds});
    }
    const FormMatch match = matchBuiltForm(answer, built);
    if (match.index < 0)
        return mostUseful(letterCount(answer, accepted), usefulness, accepted);

    const QString& form = built[match.index].form;
    Mistakes found;
    if (match.index >= accepted.size()) {
        const Candidate& candidate = candidates[match.index - accepted.size()];
        found = candidate.kinds;
        for (int i = 0; i < found.size(); ++i)
            found[i].text = candidate.sentences[i]();
        // A rule with nothing true to say of this item says nothing.
        found.removeIf([](const Mistake& kind) { return kind.text.isEmpty(); });
    }
    // An accent on a letter a kind already concerns is that kind's (házóm:
    // the linking vowel, told once, about the right vowel); elsewhere the
    // letter named must be the accepted answer's.
    SpellingDifference spelling = match.spelling;
    spelling.accents.removeIf(
        [&](int at) { return insideKind(at, found) || !acceptedHasLetter(form, at, accepted); });
    found.append(spellingMistakes(answer, form, spelling));
    return mostUseful(found, usefulness, accepted);
}
