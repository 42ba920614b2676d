#pragma once

#include "core/feedback/mistake.h"

#include <QString>

struct RewriteState;

// One run of the story, without any window: the story tables filled, the
// variant chosen with Plus, the tidy-up of an answer, the check against the
// sentence on display and the step to the next one. It works on the rewrite
// state handed in, which outlives it; the rewrite window calls it in the
// order of its steps and shows what it reports.
class RewriteRun
{
public:
    // An answer as Next tidies it before the check: runs of two blanks made
    // one and, where the sentence begins with the phrase, the answer trimmed
    // with a capital first letter.
    struct Tidied
    {
        QString text;
        qsizetype caret = -1; // where the caret goes; -1 leaves it
        bool changed = false; // the text differs from the box's
        // The first letter was made a capital: the learner is told so.
        bool capitalised = false;
    };

    // What a check of an answer found.
    struct Check
    {
        bool right = false;
        // The line the rewritten text gains for a right answer.
        QString line;
        // The right answer was the story's last sentence; the run is over.
        bool completed = false;
    };

    explicit RewriteRun(RewriteState& state);

    // The story's tables of the third-person variant, as the load fills them.
    void fillStory();
    // Plus: the story is told in the first person, from the next check on.
    void extend();
    // The window closes: the next opening begins with the third person.
    void reset();
    // The first sentence of a run, in the variant Plus chose.
    void start();

    Tidied tidy(const QString& boxText) const;

    // Checks the answer box's text against the sentence on display; a right
    // answer moves on to the next sentence, except after the last.
    Check check(const QString& boxText);

    // What kind of mistake a wrong answer in the box is, against the
    // sentence on display: the box's text as the tidy-up left it.
    Mistakes explain(const QString& boxText) const;

    // The expected answer of the sentence on display.
    QString expectedAnswer() const;

private:
    // The first-person tables, and the lead-in and closing they change.
    void tellInFirstPerson();

    RewriteState& m_state;
};
