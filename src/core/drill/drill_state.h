#pragma once

#include "core/drill/drill_session.h"
#include "core/drill/word_tables.h"

#include <memory>

// What the program keeps of the drill for its whole run, handed to each
// drill window it opens: the run of the window, if one has been started.
struct DrillState
{
    static constexpr int NounCount = NounTableSize;
    static constexpr int VerbCount = VerbTableSize;

    // From the window's Start until the next Start, a change of exercise or
    // the next opening of the window; the run just completed stays until then.
    std::unique_ptr<DrillSession> session;
};
