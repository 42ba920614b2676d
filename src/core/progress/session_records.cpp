/*
 * Translates between the sessions' items and outcomes and the keys and records of progress.
 * Towards the records, a judged answer is joined to its item's key, and the session's own outcome
 * is mapped to the shared Outcome. The other way, reviewItems parses keys and looks their words up
 * in the noun and verb tables to get items a drill can ask.
 */
#include "core/progress/session_records.h"

#include "core/progress/item_key.h"

QString drillItemKey(const DrillItem& item)
{
    if (item.kind == DrillItem::Kind::Verb) {
        const LessonVerb* verb = item.verbRow();
        // An item without a table row gets an empty key instead of a null dereference.
        return verb ? verbItemKey(verb->dictionary) : QString();
    }
    const LessonNoun* noun = item.nounRow();
    return noun ? nounItemKey(noun->word, item.person) : QString();
}

QString storyItemKeyOf(const StoryItem& item)
{
    // The story's sentences count from 1 in the keys; the session's from 0.
    return storyItemKey(item.person == StoryPerson::First ? Person::First : Person::Third,
                        item.sentence + 1);
}

AnswerRecord drillAnswerRecord(Exercise exercise, const DrillItem& item, const QString& answer,
                               DrillSession::Outcome outcome, const QList<MistakeKind>& kinds)
{
    AnswerRecord record;
    record.exercise = exercise;
    // The flag rests on the exercise alone, so a drill run of a list must pass Exercise::None to
    // be recorded as Review.
    record.review = exercise == Exercise::None;
    record.itemKey = drillItemKey(item);
    record.typed = answer;
    record.mistakes = kinds;
    switch (outcome) {
    case DrillSession::Outcome::RightFirstTry:
        record.outcome = Outcome::RightFirstTry;
        break;
    case DrillSession::Outcome::RightAfterMiss:
        record.outcome = Outcome::RightAfterMistakes;
        break;
    case DrillSession::Outcome::Wrong:
        record.outcome = Outcome::Wrong;
        break;
    case DrillSession::Outcome::SolutionShown:
        record.outcome = Outcome::SolutionShown;
        break;
    }
    return record;
}

AnswerRecord storyAnswerRecord(const StoryItem& item, const QString& answer,
                               StorySession::Outcome outcome, bool missedBefore,
                               const QList<MistakeKind>& kinds)
{
    AnswerRecord record;
    record.exercise = Exercise::Story4;
    record.itemKey = storyItemKeyOf(item);
    record.typed = answer;
    record.mistakes = kinds;
    const bool right =
        outcome == StorySession::Outcome::Right || outcome == StorySession::Outcome::AlsoGood;
    // SolutionShown is tested first because it is not right either and would otherwise be recorded
    // as Wrong. NotTried and NotChecked would also end as Wrong, but StorySession does not send
    // them with answerJudged.
    if (outcome == StorySession::Outcome::SolutionShown)
        record.outcome = Outcome::SolutionShown;
    else if (!right)
        record.outcome = Outcome::Wrong;
    else
        record.outcome = missedBefore ? Outcome::RightAfterMistakes : Outcome::RightFirstTry;
    return record;
}

QList<DrillItem> reviewItems(const QStringList& itemKeys)
{
    // The result can be shorter than itemKeys, since a key that parses may still have no table
    // row, so positions in the two lists need not match. A key given twice yields its item twice.
    QList<DrillItem> items;
    for (const QString& key : itemKeys) {
        const std::optional<ItemRef> item = parseItemKey(key);
        if (!item)
            continue;
        if (item->kind == ItemKind::Noun) {
            if (const std::optional<int> row = nounTableIndex(item->word))
                items.append(DrillItem::noun(*row, item->person, true));
        } else if (item->kind == ItemKind::Verb) {
            if (const std::optional<int> row = verbTableIndex(item->word))
                items.append(DrillItem::verb(*row));
        }
    }
    return items;
}
