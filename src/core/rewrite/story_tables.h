#pragma once

struct RewriteState;

// The story of the rewrite exercise, twelve sentences told in the third
// person and, for Plus, in the first.

// Each fills its table with the twelve entries of the story.
void fillLeadIns(RewriteState& state);
void fillClosings(RewriteState& state);
void fillPhrases(RewriteState& state);
void fillAnswers(RewriteState& state);
void fillFirstPersonPhrases(RewriteState& state);
void fillFirstPersonAnswers(RewriteState& state);

// The two entries of the shared tables that a first-person run tells in its
// own words: the lead-in of the first sentence and the closing of the
// eleventh.
void tellInFirstPerson(RewriteState& state);

// The sentences that begin with the phrase (their lead-in is empty); their
// answers begin with a capital.
bool beginsSentence(int idx);
