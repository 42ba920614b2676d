#pragma once

#include <QString>
#include <array>

// The rewrite drill's state: the story tables and where the learner is in
// the story. Created when the rewrite window is first opened and kept for the
// rest of the run, so it carries over between openings.
struct RewriteState
{
    static constexpr int SentenceCount = 12;
    using Table = std::array<QString, SentenceCount>;

    Table leadIns;  // the words before the phrase; empty where the phrase begins
    Table closings; // the rest of the sentence with its punctuation
    Table phrases;  // the third-person phrase shown to the learner
    Table answers;  // the expected third-person answer with "akar"
    Table phrases2; // the first-person phrase shown to the learner
    Table answers2; // the expected first-person answer

    int idx = 0;           // the current sentence, 0 to 11
    bool plusMode = false; // the story told in the first person, not the third

    // The tables of the variant chosen with plusMode.
    const Table& shownPhrases() const { return plusMode ? phrases2 : phrases; }
    const Table& expectedAnswers() const { return plusMode ? answers2 : answers; }
};

// The closing as it ends a line of the rewritten text: "." and "," follow the
// phrase directly, any other closing after one blank.
QString lineEnding(const QString& closing);

// One line of the rewritten text: the lead-in, one blank, the phrase, the
// line ending and a line break (CR LF).
QString rewrittenLine(const QString& leadIn, const QString& phrase, const QString& closing);
