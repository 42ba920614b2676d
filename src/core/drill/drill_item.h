#pragma once

#include "core/common/person.h"
#include "core/common/shared_state.h"
#include "core/drill/word_tables.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The items of the drill and the pools of its exercises.

// Whether the exercise works on the noun table (1a to 1a-c) or the verbs (2).
bool isNounExercise(Exercise exercise);
bool isVerbExercise(Exercise exercise);

// One item of a drill, named by its content, so that a record of answers can
// key it: a noun in a person (the row of lessonNouns()), or a verb (the row
// of lessonVerbs()). It also says how it is shown: the person picture of
// 1a-c, or the hint of the endings.
struct DrillItem
{
    enum class Kind
    {
        Noun,
        Verb,
    };
    Kind kind = Kind::Noun;
    int row = 0;
    Person person = Person::First; // the person a noun asks for
    // 1a-c: the person is drawn afresh at each showing of the noun.
    bool drawsPerson = false;
    // The person picture stands beside the answer box instead of the hint.
    bool showsPersonPicture = false;

    static DrillItem noun(int row, Person person, bool showsPersonPicture = false);
    static DrillItem verb(int row);

    // The row of the item's table; nullptr for the other kind or a row
    // outside it.
    const LessonNoun* nounRow() const;
    const LessonVerb* verbRow() const;

    // The word shown, the expected answer (what Solution shows) and every
    // answer the check takes.
    QString word() const;
    QString solution() const;
    QStringList accepted() const;
    // The instruction line and the hint of the endings while it is shown:
    // the possessive suffixes of its person, or the infinitive's endings.
    QString instruction() const;
    QString hint() const;

    // The same content: table, row and, for a noun, person.
    friend bool operator==(const DrillItem& a, const DrillItem& b)
    {
        return a.kind == b.kind && a.row == b.row && (a.kind == Kind::Verb || a.person == b.person);
    }
    friend bool operator!=(const DrillItem& a, const DrillItem& b) { return !(a == b); }
};
Q_DECLARE_METATYPE(DrillItem)

// The items of the exercise's pool in table order: the standard pool is the
// first 59 nouns or 18 verbs, the extended one (Plus) the whole table. 1a,
// 1b and 1c ask for their own person, 1a-c for one drawn at each showing.
// Empty for an exercise that is no drill.
QList<DrillItem> drillItems(Exercise exercise, bool extended);
