#pragma once

#include <QString>

struct DrillState;

// The word material of the drill: the nouns of the possessive exercises and
// the verbs of the infinitive exercise with their infinitives. Each fills its
// table of the drill state.

// The verb table: fills all 74 verbs, restoring emptied entries.
void fillVerbList(DrillState& state);
// The infinitives, parallel to the verbs.
void fillInfinitiveList(DrillState& state);
// The noun table: fills all 155 nouns.
void fillNounList(DrillState& state);

// One row of the verb table as it stands, however far a run has emptied the
// drill state's copy: the verb as shown and its infinitive; empty outside
// the table.
QString verbAt(int index);
QString infinitiveAt(int index);
