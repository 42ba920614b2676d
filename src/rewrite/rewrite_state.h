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

    int idx = 0;      // the current sentence, 0 to 11
    int plusMode = 0; // 0 the third-person story, 1 the first-person story

    // The tables of the variant chosen with plusMode.
    const Table& shownPhrases() const { return plusMode == 1 ? phrases2 : phrases; }
    const Table& expectedAnswers() const { return plusMode == 1 ? answers2 : answers; }
};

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

// A text in which every occurrence of a search text has been replaced by one
// blank, again and again, the first occurrence first, until none is left.
struct Replaced
{
    QString text;
    // Just after the blank put in last; -1 when nothing was replaced.
    qsizetype caret = -1;
};

// The replacement above, in time that grows linearly with the length of the
// text: a single pass that finds each occurrence when its last character is
// read, with the same result as scanning from the start after every
// replacement. A search shorter than two characters replaces nothing (a
// single blank would be replaced by itself for ever).
Replaced replaceByBlank(const QString& text, const QString& search);

// The first character (one code point) of the text; empty for an empty text.
QString firstCharacter(const QString& text);

// The capital of a small letter ("á" gives "Á", "ő" gives "Ő"); any other
// character is given back as it is.
QString capitalOf(const QString& character);

// The closing as it ends a line of the rewritten text: "." and "," follow the
// phrase directly, any other closing after one blank.
QString lineEnding(const QString& closing);

// One line of the rewritten text: the lead-in, one blank, the phrase, the
// line ending and a line break (CR LF).
QString rewrittenLine(const QString& leadIn, const QString& phrase, const QString& closing);
