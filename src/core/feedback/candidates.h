#pragma once

#include "core/feedback/mistake.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>

// The one mechanism behind the explanations of the nouns and the
// infinitives. An item's right form is held in parts (a noun: stem, linking
// vowel or j, ending; a verb: stem, -ik, vowel, -ni). A rule of the lesson,
// missed, changes some parts: "the linking vowel e instead of o". Each rule
// stands in its classifier's table beside its sentence, and makes forms only
// for the items its sentence is true of. Applying one rule, or two in the
// table's order, to an accepted form gives the candidate forms, each with
// its kinds and the letters each kind concerns; the typed answer is matched
// against them.

// A form in parts, and the person it is a form of (a verb's forms have 0).
struct Shape
{
    int person = 0;
    QStringList parts;
    QString form() const { return parts.join(QString()); }
};

// What a rule changes: parts by their place, or the person and every part
// (another person's form), or the form as a whole (a real conjugated form).
// The note keeps what the rule put there, for its sentence.
struct Edit
{
    QMap<int, QString> parts;
    int person = 0;    // another person's form: the person, 0 otherwise
    QStringList whole; // all parts anew, with person (or a whole form)
    QString note;
    Shape applied(const Shape& shape) const;
};

// One rule of the lesson, missed.
template <class Item> struct Rule
{
    MistakeKind kind;
    // The edits that miss this rule on the shape; none where the rule's
    // sentence would not be true of the item, or the rule has no sense there.
    std::function<QList<Edit>(const Item&, const Shape&)> edits;
    // The sentence: true of every item and edit the rule makes.
    std::function<QString(const Item&, const Shape& made, const Edit& edit)> sentence;
    // The rule makes a whole form of its own and takes no second rule.
    bool alone = false;
    // The sentence names the form for what it is ("the infinitive of
    // iszik"): only the form itself fits, not one with other accent marks.
    bool exact = false;
    // Where a second rule follows this one, the form is no longer the one
    // this rule made: its sentence then, where the other one would name the
    // form for what it is no longer ("That is the 3rd person" of anyája,
    // which has the 3rd person's ending on the stem of the others). Empty:
    // the sentence above.
    std::function<QString(const Item&, const Shape& made, const Edit& edit)> sentenceBeforeAnother =
        nullptr;
};

// A form the rules made, with its kinds in the order they were applied.
struct Candidate
{
    QString form;
    Mistakes kinds; // each with its letters in the form; the text is said below
    // Each kind's sentence, said only for the candidate the answer is.
    QList<std::function<QString()>> sentences;
    bool exact = false; // matched only with the same accent marks
};

// Candidates from a base shape: each rule alone, then each pair in the
// table's order; none that equals an accepted answer. With fewer kinds
// first, and a form only once (the first that made it). Their sentences
// refer to the item and the rules: use them while those live.
template <class Item>
QList<Candidate> candidatesOf(const Item& item, const QList<Shape>& bases,
                              const QList<Rule<Item>>& rules, const QStringList& accepted);

// The mistakes of a typed answer, against the accepted forms and the
// candidates (fewest kinds first; accents and capitals on top). Letters of
// a kind's own place are that kind's, not a spelling mistake; a letter a
// sentence names is the accepted answer's at that place. Where no
// candidate fits, one letter too many or too few against an accepted form.
// At most two, in the order of usefulness; none whose text holds an
// accepted answer.
Mistakes explain(const QString& answer, const QStringList& accepted,
                 const QList<Candidate>& candidates, const QList<MistakeKind>& usefulness);

// The steps of candidatesOf that need no template: a candidate added
// unless it is accepted or already made, and a kind with its letters (where
// form differs from the form without that kind, or else from the base).
void addCandidate(QList<Candidate>& out, QSet<QString>& made, Candidate&& candidate,
                  const QStringList& accepted);
Mistake kindAt(MistakeKind kind, const QString& form, const QString& without, const QString& base);

// The sentence of a rule for a form it made, said when it is asked for.
template <class Item>
std::function<QString()> sentenceOf(const Item& item, const Rule<Item>& rule, const Shape& made,
                                    const Edit& edit, bool anotherFollows = false)
{
    if (anotherFollows && rule.sentenceBeforeAnother) {
        return [&item, &rule, made, edit] { return rule.sentenceBeforeAnother(item, made, edit); };
    }
    return [&item, &rule, made, edit] { return rule.sentence(item, made, edit); };
}

template <class Item>
QList<Candidate> candidatesOf(const Item& item, const QList<Shape>& bases,
                              const QList<Rule<Item>>& rules, const QStringList& accepted)
{
    QList<Candidate> singles;
    QList<Candidate> pairs;
    QSet<QString> madeOnce;
    QSet<QString> madeTwice;
    for (const Shape& base : bases) {
        const QString from = base.form();
        for (int first = 0; first < rules.size(); ++first) {
            const Rule<Item>& a = rules[first];
            for (const Edit& edit : a.edits(item, base)) {
                const Shape once = edit.applied(base);
                const QString onceForm = once.form();
                addCandidate(singles, madeOnce,
                             {onceForm,
                              {kindAt(a.kind, onceForm, from, from)},
                              {sentenceOf(item, a, once, edit)},
                              a.exact},
                             accepted);
                if (a.alone)
                    continue;
                for (int second = first + 1; second < rules.size(); ++second) {
                    const Rule<Item>& b = rules[second];
                    if (b.alone || b.kind == a.kind)
                        continue;
                    for (const Edit& next : b.edits(item, once)) {
                        const Shape twice = next.applied(once);
                        const QString form = twice.form();
                        // Each kind's letters: where the form differs from
                        // the one that kept that rule.
                        const Edit secondOnly =
                            next.person || !next.whole.isEmpty() ? Edit{} : next;
                        const QString withoutFirst = secondOnly.applied(base).form();
                        addCandidate(pairs, madeTwice,
                                     {form,
                                      {kindAt(a.kind, form, withoutFirst, from),
                                       kindAt(b.kind, form, onceForm, from)},
                                      {sentenceOf(item, a, once, edit, /*anotherFollows=*/true),
                                       sentenceOf(item, b, twice, next)},
                                      a.exact || b.exact},
                                     accepted);
                    }
                }
            }
        }
    }
    for (Candidate& pair : pairs)
        addCandidate(singles, madeOnce, std::move(pair), accepted);
    return singles;
}
