#pragma once

#include "core/rewrite/story.h"

// Where the learner is in the story: created when the rewrite window is first
// opened and kept for the rest of the program, so that the sentence reached
// carries over between openings (before Start, Next checks it).
struct RewriteState
{
    int sentence = 0; // the sentence Next checks, 0 to 11
    // Who tells the story; Plus makes it the first person until the window
    // closes.
    StoryPerson person = StoryPerson::Third;
};
