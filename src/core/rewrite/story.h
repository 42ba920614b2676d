#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The story of the rewrite exercise: twelve sentences of a woman's day, told
// of her in the third person and, for Plus, by her in the first.

// Who tells the story: the third-person story of Edit, or Edit herself.
enum class StoryPerson
{
    Third,
    First,
};

// One sentence of the story told in one person, cut as the window shows it:
// the words before the gap, the phrase to rewrite, the answer the story
// expects in the gap and the closing after it.
struct ToldSentence
{
    QString leadIn;  // empty where the sentence begins with the phrase
    QString phrase;  // as shown, with the verb conjugated; always a small first letter
    QString answer;  // the phrase rewritten with akar, as the story has it
    QString closing; // the rest of the sentence with its punctuation
    // The verb as the phrase conjugates it ("kel fel", "mennek"): the person
    // that akar takes.
    QString conjugatedVerb;
    // Other orders of the answer's words that are good Hungarian here and
    // say the same; accepted, with the story's answer shown beside them.
    QStringList alsoGood;

    // The sentence begins with the phrase: its answer begins with a capital.
    bool beginsSentence() const { return leadIn.isEmpty(); }
};

// One sentence in both persons, with the verb the two rewrite.
struct StorySentence
{
    // The dictionary form of the verb after akar, as the verb table has it
    // ("felkel", "megy" of "le akar menni").
    QString verb;
    ToldSentence third;
    ToldSentence first;

    const ToldSentence& toldBy(StoryPerson person) const
    {
        return person == StoryPerson::First ? first : third;
    }
};

inline constexpr int SentenceCount = 12;
using Story = std::array<StorySentence, SentenceCount>;

// The story, sentence by sentence.
const Story& story();

// The sentence of the story in the person; sentence is 0 to 11.
const ToldSentence& toldSentence(int sentence, StoryPerson person);

// The closing as it ends a line of the rewritten text: "." and "," follow the
// phrase directly, any other closing after one blank.
QString lineEnding(const QString& closing);

// One line of the rewritten text: the lead-in, one blank, the story's answer,
// the line ending and a line break (CR LF).
QString rewrittenLine(const ToldSentence& sentence);
