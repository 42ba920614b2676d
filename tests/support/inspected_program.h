#pragma once

#include "ui/shell/program.h"

// The running program with what it holds in view: the shared state, the
// slot of each window, the exercise windows' own state and the learner's
// progress, for the tests that drive the whole program and look at what it
// did.
class InspectedProgram : public Program
{
public:
    using Program::drillState;
    using Program::Program;
    using Program::progress;
    using Program::progressWindow;
    using Program::rewriteState;
    using Program::shared;
    using Program::slot;
};
