#pragma once

#include "core/common/shared_state.h"
#include "core/drill/drill_item.h"
#include "core/drill/drill_session.h"
#include "core/progress/answer_record.h"
#include "core/rewrite/story_session.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the progress file keeps of the drill's and the story's judged
// answers, and the drill items of a Review run.

// The key of the drill item: its noun and person, or its verb.
QString drillItemKey(const DrillItem& item);
// The key of the story's sentence in its telling.
QString storyItemKeyOf(const StoryItem& item);

// The record of an answer the drill judged. A run of an exercise names the
// exercise; a run of a list of items (exercise None) is a Review run.
AnswerRecord drillAnswerRecord(Exercise exercise, const DrillItem& item, const QString& answer,
                               DrillSession::Outcome outcome, const QList<MistakeKind>& kinds);
// The record of an answer the story judged: right (its own answer or
// another good order) at the first try or after a miss at the sentence, or
// wrong.
AnswerRecord storyAnswerRecord(const StoryItem& item, const QString& answer,
                               StorySession::Outcome outcome, bool missedBefore,
                               const QList<MistakeKind>& kinds);

// The drill items of a Review run of these forms, in their order: a noun in
// its own person with the person picture, as 1a-c shows it, and a verb with
// the hint of the endings, as exercise 2 does. Keys of the story and keys
// this program does not know are left out.
QList<DrillItem> reviewItems(const QStringList& itemKeys);
