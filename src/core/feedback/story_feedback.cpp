#include "core/feedback/story_feedback.h"

#include "core/common/answer.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/spelling.h"
#include "core/rewrite/story.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

// A text of the StoryFeedback context marked with QT_TRANSLATE_NOOP.
QString translated(const char* text)
{
    return QCoreApplication::translate("StoryFeedback", text);
}

// A word of a phrase: where it stands and what it is compared by.
struct Word
{
    int start = 0;  // in the answer
    int length = 0; // the letters, without a full stop or comma around them
    QString text;   // as typed
    QString key;    // NFC and case-folded: two words are the same word when their keys are
};

QString keyOf(const QString& word)
{
    return word.normalized(QString::NormalizationForm_C).toCaseFolded();
}

// The marks that end a sentence or part of one: the closing gives them, and
// the phrase has none.
bool isGivenPunctuation(QChar c)
{
    return c == u'.' || c == u',' || c == u'!' || c == u'?' || c == u';' || c == u':';
}

// The words of a text, cut at the blanks (and at a tab or line break, which
// the comparison does not take for a blank); a punctuation mark at either end
// of a word is kept apart in marks.
std::vector<Word> wordsOf(const QString& text, std::vector<int>* marks = nullptr)
{
    std::vector<Word> words;
    const int size = int(text.size());
    int i = 0;
    while (i < size) {
        while (i < size && text.at(i).isSpace())
            ++i;
        int end = i;
        while (end < size && !text.at(end).isSpace())
            ++end;
        int first = i;
        int last = end;
        while (first < last && isGivenPunctuation(text.at(first))) {
            if (marks)
                marks->push_back(first);
            ++first;
        }
        std::vector<int> trailing;
        while (last > first && isGivenPunctuation(text.at(last - 1)))
            trailing.push_back(--last);
        if (marks)
            marks->insert(marks->end(), trailing.rbegin(), trailing.rend());
        if (last > first) {
            const QString letters = text.mid(first, last - first);
            words.push_back({first, last - first, letters, keyOf(letters)});
        }
        i = end;
    }
    return words;
}

QString joined(const std::vector<Word>& words, int from, int to)
{
    QStringList texts;
    for (int i = from; i < to; ++i)
        texts.append(words[std::size_t(i)].text);
    return texts.join(u' ');
}

// The present tense of akar, indefinite, with the person each form is for.
struct AkarForm
{
    const char* form;
    const char* person;
};

const std::array<AkarForm, 6>& akarForms()
{
    static const std::array<AkarForm, 6> forms = {{
        {"akarok", QT_TRANSLATE_NOOP("StoryFeedback", "I (1st person)")},
        {"akarsz", QT_TRANSLATE_NOOP("StoryFeedback", "you (2nd person)")},
        {"akar", QT_TRANSLATE_NOOP("StoryFeedback", "he or she (3rd person)")},
        {"akarunk", QT_TRANSLATE_NOOP("StoryFeedback", "we (1st person plural)")},
        {"akartok", QT_TRANSLATE_NOOP("StoryFeedback", "you (2nd person plural)")},
        {"akarnak", QT_TRANSLATE_NOOP("StoryFeedback", "they (3rd person plural)")},
    }};
    return forms;
}

const AkarForm* akarForm(const QString& key)
{
    for (const AkarForm& form : akarForms()) {
        if (key == QLatin1String(form.form))
            return &form;
    }
    return nullptr;
}

// The forms of akar that are not its present indefinite, each with what it
// is; the story asks for the present indefinite of its person.
struct OtherAkarForm
{
    const char* form;
    const char* what; // the sentence, with %1 the form typed and %2 the person asked
};

const char* const DefiniteAkar = QT_TRANSLATE_NOOP(
    "StoryFeedback",
    "“%1” is a definite form of akar, used with a definite object (as in “wants it”); "
    "the story asks for its present indefinite form for %2.");
const char* const PastAkar = QT_TRANSLATE_NOOP(
    "StoryFeedback",
    "“%1” is the past tense of akar (“wanted”); the story asks for its present form for %2.");
const char* const ConditionalAkar =
    QT_TRANSLATE_NOOP("StoryFeedback", "“%1” is the conditional of akar (“would like”); the "
                                       "story asks for its present form for %2.");
const char* const InfinitiveAkar = QT_TRANSLATE_NOOP(
    "StoryFeedback",
    "“%1” is the infinitive of akar itself; the story asks for its present form for %2.");

const OtherAkarForm* otherAkarForm(const QString& key)
{
    // Present definite, past (indefinite and definite), conditional
    // (indefinite and definite), the infinitive.
    static const std::array<OtherAkarForm, 25> forms = {{
        {"akarom", DefiniteAkar},
        {"akarod", DefiniteAkar},
        {"akarja", DefiniteAkar},
        {"akarjuk", DefiniteAkar},
        {"akarjátok", DefiniteAkar},
        {"akarják", DefiniteAkar},
        {"akartam", PastAkar},
        {"akartál", PastAkar},
        {"akart", PastAkar},
        {"akartunk", PastAkar},
        {"akartatok", PastAkar},
        {"akartak", PastAkar},
        {"akartad", PastAkar},
        {"akarta", PastAkar},
        {"akartuk", PastAkar},
        {"akarnék", ConditionalAkar},
        {"akarnál", ConditionalAkar},
        {"akarna", ConditionalAkar},
        {"akarnánk", ConditionalAkar},
        {"akarnátok", ConditionalAkar},
        {"akarnának", ConditionalAkar},
        {"akarnám", ConditionalAkar},
        {"akarnád", ConditionalAkar},
        {"akarná", ConditionalAkar},
        {"akarni", InfinitiveAkar},
    }};
    for (const OtherAkarForm& form : forms) {
        if (key == QString::fromUtf8(form.form))
            return &form;
    }
    return nullptr;
}

// The stem that every form of the verb shares: the dictionary form without
// its -ik ("érkez" of "érkezik"), the infinitive without -ni ("marad").
QString withoutEnding(const QString& word, QLatin1String ending)
{
    return word.endsWith(ending) ? word.chopped(ending.size()) : word;
}

// Whether one letter added, dropped or changed makes one word the other;
// a mark that is no letter ("kelni!") makes no word one letter apart.
bool oneLetterApart(const QString& a, const QString& b)
{
    const auto letters = [](const QString& word) {
        return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    if (!letters(a) || !letters(b))
        return false;
    const QString& shorter = a.size() <= b.size() ? a : b;
    const QString& longer = a.size() <= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < shorter.size() && shorter.at(i) == longer.at(i))
        ++i;
    const qsizetype skip = longer.size() == shorter.size() ? 1 : 0;
    return shorter.mid(i + skip) == longer.mid(i + 1) && a != b;
}

// The kinds, most useful to the learner first: what the exercise is about
// (akar, the prefix and the infinitive), then the words, then the letters.
// The kinds of a wrong infinitive keep among themselves the order the drill
// gives them (StoryClassifier::usefulness()).
const QList<MistakeKind> ByUsefulness = {
    MistakeKind::AkarMissing,
    MistakeKind::AkarForm,
    MistakeKind::AkarPerson,
    MistakeKind::PrefixPlace,
    MistakeKind::NotInfinitive,
    MistakeKind::OtherVerb,
    MistakeKind::IkKept,
    MistakeKind::InfinitiveLinkingVowel,
    MistakeKind::IrregularInfinitive,
    MistakeKind::ConjugatedForm,
    MistakeKind::WordsJoined,
    MistakeKind::PhraseWordChanged,
    MistakeKind::WordMissing,
    MistakeKind::WordExtra,
    MistakeKind::WordOrder,
    MistakeKind::Misspelling,
    MistakeKind::VowelLength,
    MistakeKind::Capital,
    MistakeKind::PunctuationGiven,
};

// What a word one letter apart from the word meant is, in a true sentence:
// which word it is meant for and whether a letter is missing, one too many
// or another; the letters are those to type over.
Mistake misspelling(const Word& typed, const QString& meant)
{
    const LetterSpan span = differingLetters(typed.key, keyOf(meant));
    const char* text =
        typed.key.size() < meant.size()
            ? QT_TRANSLATE_NOOP("StoryFeedback", "“%1” is “%2” with a letter missing.")
        : typed.key.size() > meant.size()
            ? QT_TRANSLATE_NOOP("StoryFeedback", "“%1” is “%2” with a letter too many.")
            : QT_TRANSLATE_NOOP("StoryFeedback", "“%1” is “%2” with one letter changed.");
    return {MistakeKind::Misspelling, typed.start + span.start, span.length,
            translated(text).arg(typed.text, meant)};
}

// The classification of one answer against one accepted order of one
// sentence.
class StoryClassifier
{
public:
    StoryClassifier(const StorySentence& sentence, const ToldSentence& told, const QString& target,
                    const QString& answer);
    Mistakes mistakes();
    // ByUsefulness, with the kinds that the drill's classifier found in the
    // infinitive in the drill's own order, where the infinitive's kinds stand.
    QList<MistakeKind> usefulness() const;
    // How many typed words the accepted order has in the same order.
    int wordsInPlace();

private:
    void align();
    bool wordOrder();
    void vowelLengths();
    void joinedWords();
    void akar();
    bool prefixPlace();
    void verb();
    bool otherVerb();
    void wordsOfTheSentence();
    void changedWords();
    void missingWord();
    void extraWords();
    void capitals();
    // How a typed word differs from an expected one in its accent marks,
    // and in capitals where the phrase has none.
    SpellingDifference spellingOf(int typedIndex, const QString& expected) const;
    void addSpelling(const Word& typed, const QString& expected,
                     const SpellingDifference& spelling);
    void punctuation();

    bool isVerbForm(const QString& key) const;
    // An infinitive, if a wrong one: it ends in -ni, or is the expected one
    // but for one letter ("felkelnii").
    bool isTypedAsInfinitive(const QString& key) const;
    // The infinitive with a personal ending ("mennie", "maradnom").
    bool isPersonalInfinitive(const QString& key) const;
    // Where a word of the expected answer would go in the typed one.
    int insertionPoint(int expectedIndex) const;
    bool handled(int typedIndex) const { return m_typedMatch[std::size_t(typedIndex)] >= 0; }
    bool found(int expectedIndex) const { return m_expectedMatch[std::size_t(expectedIndex)] >= 0; }
    void pair(int typedIndex, int expectedIndex);
    void add(MistakeKind kind, int start, int length, const QString& text);
    void add(const Mistake& mistake) { m_found.append(mistake); }
    void addAt(const Word& word, MistakeKind kind, const QString& text)
    {
        add(kind, word.start, word.length, text);
    }
    // The first run of typed words, one after the other, that are still
    // unmatched and fit; each is marked as the mistake names it. Gives the
    // first and the last, or -1 for none.
    std::pair<int, int> takeRun(const std::function<bool(const Word&)>& fits, int markAs);
    // A mistake that concerns the typed words from first to last.
    void addRun(MistakeKind kind, std::pair<int, int> run, const QString& text);
    bool has(MistakeKind kind) const
    {
        return std::any_of(m_found.begin(), m_found.end(),
                           [kind](const Mistake& m) { return m.kind == kind; });
    }
    const Word& typedWord(int i) const { return m_typed[std::size_t(i)]; }
    const Word& expectedWord(int j) const { return m_expected[std::size_t(j)]; }

    const StorySentence& m_sentence;
    const ToldSentence& m_told;
    const QString& m_answer;
    std::vector<int> m_marks;
    std::vector<Word> m_typed;
    std::vector<Word> m_expected;
    // For each typed word the expected word it stands for, and back; or
    // Unmatched, or Told where a mistake of its own names it.
    static constexpr int Unmatched = -1;
    static constexpr int Told = -2;
    std::vector<int> m_typedMatch;
    std::vector<int> m_expectedMatch;
    QStringList m_phraseKeys;
    int m_akarIndex = -1;                 // the form of akar in the expected answer
    int m_infinitiveIndex = -1;           // the infinitive in the expected answer
    QString m_verb;                       // its verb: without the prefix where that stands apart
    QList<MistakeKind> m_infinitiveKinds; // as the drill's classifier ranked them
    Mistakes m_found;
};

StoryClassifier::StoryClassifier(const StorySentence& sentence, const ToldSentence& told,
                                 const QString& target, const QString& answer)
    : m_sentence(sentence), m_told(told), m_answer(answer)
{
    m_typed = wordsOf(answer, &m_marks);
    m_expected = wordsOf(target);
    m_typedMatch.assign(m_typed.size(), Unmatched);
    m_expectedMatch.assign(m_expected.size(), Unmatched);
    for (const Word& word : wordsOf(told.phrase))
        m_phraseKeys.append(word.key);
    const QString verb = keyOf(sentence.verb);
    m_verb = sentence.verb;
    for (int i = 0; i < int(m_expected.size()); ++i) {
        const QString& key = m_expected[std::size_t(i)].key;
        if (akarForm(key)) {
            m_akarIndex = i;
            continue;
        }
        if (m_infinitiveIndex >= 0)
            continue;
        if (keyOf(verbOfInfinitive(key)) == verb) {
            m_infinitiveIndex = i;
            continue;
        }
        // The infinitive with its prefix apart, before akar ("fel akar
        // kelni"): the verb without the prefix is the one it is made of.
        for (int p = 0; p < i; ++p) {
            const QString& prefix = m_expected[std::size_t(p)].key;
            if (keyOf(verbOfInfinitive(prefix + key)) == verb && verb.startsWith(prefix)) {
                m_infinitiveIndex = i;
                m_verb = sentence.verb.mid(prefix.size());
                break;
            }
        }
    }
}

QList<MistakeKind> StoryClassifier::usefulness() const
{
    const qsizetype at = ByUsefulness.indexOf(MistakeKind::IkKept);
    QList<MistakeKind> order = ByUsefulness.mid(0, at) + m_infinitiveKinds + ByUsefulness.mid(at);
    // Each kind where it first stands.
    for (qsizetype k = order.size(); k-- > 0;) {
        if (order.indexOf(order.at(k)) < k)
            order.removeAt(k);
    }
    return order;
}

int StoryClassifier::wordsInPlace()
{
    // Without akar no order of the words around it is nearer than another:
    // the story's own is taken.
    if (std::none_of(m_typed.begin(), m_typed.end(),
                     [](const Word& w) { return akarForm(w.key) != nullptr; }))
        return 0;
    align();
    return int(
        std::count_if(m_typedMatch.begin(), m_typedMatch.end(), [](int j) { return j >= 0; }));
}

Mistakes StoryClassifier::mistakes()
{
    if (!m_typed.empty()) {
        align();
        if (!wordOrder()) {
            vowelLengths();
            joinedWords();
            akar();
            if (!prefixPlace())
                verb();
            wordsOfTheSentence();
        }
        capitals();
    }
    punctuation();
    return m_found;
}

void StoryClassifier::pair(int typedIndex, int expectedIndex)
{
    m_typedMatch[std::size_t(typedIndex)] = expectedIndex;
    m_expectedMatch[std::size_t(expectedIndex)] = typedIndex;
}

void StoryClassifier::add(MistakeKind kind, int start, int length, const QString& text)
{
    m_found.append({kind, start, length, text});
}

std::pair<int, int> StoryClassifier::takeRun(const std::function<bool(const Word&)>& fits,
                                             int markAs)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < int(m_typed.size()); ++i) {
        if (m_typedMatch[std::size_t(i)] != Unmatched || !fits(typedWord(i)))
            continue;
        if (first >= 0 && i != last + 1)
            break;
        if (first < 0)
            first = i;
        last = i;
        m_typedMatch[std::size_t(i)] = markAs;
    }
    return {first, last};
}

void StoryClassifier::addRun(MistakeKind kind, std::pair<int, int> run, const QString& text)
{
    const Word& from = typedWord(run.first);
    const Word& to = typedWord(run.second);
    add(kind, from.start, to.start + to.length - from.start, text);
}

// The longest common run of words, in order: the words the learner got right
// and in their place; the others are missing, too many or changed.
void StoryClassifier::align()
{
    const std::size_t n = m_typed.size();
    const std::size_t m = m_expected.size();
    std::vector<int> lcs((n + 1) * (m + 1), 0);
    const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            lcs[at(i, j)] = m_typed[i].key == m_expected[j].key
                                ? lcs[at(i + 1, j + 1)] + 1
                                : std::max(lcs[at(i + 1, j)], lcs[at(i, j + 1)]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (m_typed[i].key == m_expected[j].key) {
            pair(int(i++), int(j++));
        } else if (lcs[at(i + 1, j)] >= lcs[at(i, j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
}

bool StoryClassifier::wordOrder()
{
    QStringList typed;
    QStringList expected;
    for (const Word& word : m_typed)
        typed.append(word.key);
    for (const Word& word : m_expected)
        expected.append(word.key);
    if (typed == expected)
        return false;
    QStringList sortedTyped = typed;
    QStringList sortedExpected = expected;
    sortedTyped.sort();
    sortedExpected.sort();
    if (sortedTyped != sortedExpected)
        return false;
    // The first word that stands elsewhere in the story's order.
    int i = 0;
    while (typed.at(i) == expected.at(i))
        ++i;
    addAt(typedWord(i), MistakeKind::WordOrder,
          QCoreApplication::translate(
              "StoryFeedback",
              "The words are right, but the story asks for them in its own order; another order "
              "can be good Hungarian too. Look at “%1”.")
              .arg(typedWord(i).text));
    return true;
}

// A word the same but for its accent marks is the word with a vowel of the
// wrong length: the letter is named and selected.
void StoryClassifier::vowelLengths()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        if (handled(i))
            continue;
        const Word& typed = typedWord(i);
        for (int j = 0; j < int(m_expected.size()); ++j) {
            const SpellingDifference spelling = spellingOf(i, expectedWord(j).text);
            if (found(j) || !spelling.sameLetters || spelling.accents.isEmpty())
                continue;
            pair(i, j);
            addSpelling(typed, expectedWord(j).text, spelling);
            break;
        }
    }
}

// Two words of the phrase written as one ("leakar", "akarmenni").
void StoryClassifier::joinedWords()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        if (handled(i))
            continue;
        for (int j = 0; j + 1 < int(m_expected.size()); ++j) {
            if (found(j) || found(j + 1) ||
                typedWord(i).key != expectedWord(j).key + expectedWord(j + 1).key)
                continue;
            pair(i, j);
            m_expectedMatch[std::size_t(j + 1)] = i;
            //: %1 the word typed, %2 and %3 the two words it joins.
            addAt(typedWord(i), MistakeKind::WordsJoined,
                  QCoreApplication::translate("StoryFeedback",
                                              "“%1” is two words written as one: “%2” and “%3” "
                                              "stand apart.")
                      .arg(typedWord(i).text, expectedWord(j).text, expectedWord(j + 1).text));
            break;
        }
    }
}

void StoryClassifier::akar()
{
    if (m_akarIndex < 0 || found(m_akarIndex))
        return;
    const Word& wantedWord = expectedWord(m_akarIndex);
    const AkarForm* wanted = akarForm(wantedWord.key);
    const QString person = translated(wanted->person);
    // What the typed words that stand for akar are, in this order: a form
    // of akar that is not the present, another person's, the right one in
    // another place, akar misspelt.
    const std::array<std::function<bool(int)>, 4> steps = {
        [&](int i) {
            const OtherAkarForm* other = otherAkarForm(typedWord(i).key);
            if (other)
                addAt(typedWord(i), MistakeKind::AkarForm,
                      translated(other->what).arg(typedWord(i).text, person));
            return other != nullptr;
        },
        [&](int i) {
            const AkarForm* typed = akarForm(typedWord(i).key);
            if (!typed || typed == wanted)
                return false;
            //: %1 the form of akar typed, %2 and %4 persons such as "I (1st
            //: person)", %3 the verb as the phrase shows it. akar is
            //: Hungarian and never translated.
            addAt(typedWord(i), MistakeKind::AkarPerson,
                  QCoreApplication::translate(
                      "StoryFeedback",
                      "“%1” is the form of akar for %2, but the verb of the phrase, “%3”, is the "
                      "form for %4: akar takes the person of the phrase's verb.")
                      .arg(typedWord(i).text, translated(typed->person), m_told.conjugatedVerb,
                           person));
            return true;
        },
        [&](int i) {
            if (akarForm(typedWord(i).key) != wanted)
                return false;
            // The right form in another place: the word before it in the
            // accepted order says where it goes.
            const QString before = m_akarIndex > 0 ? expectedWord(m_akarIndex - 1).text : QString();
            addAt(typedWord(i), MistakeKind::WordOrder,
                  before.isEmpty()
                      ? QCoreApplication::translate(
                            "StoryFeedback", "“%1” is the right form of akar; it comes first here.")
                            .arg(typedWord(i).text)
                      : QCoreApplication::translate(
                            "StoryFeedback",
                            "“%1” is the right form of akar; it comes right after “%2”.")
                            .arg(typedWord(i).text, before));
            return true;
        },
        [&](int i) {
            if (!oneLetterApart(typedWord(i).key, wantedWord.key))
                return false;
            add(misspelling(typedWord(i), wantedWord.text));
            return true;
        },
    };
    for (const auto& step : steps) {
        for (int i = 0; i < int(m_typed.size()); ++i) {
            if (!handled(i) && step(i)) {
                pair(i, m_akarIndex);
                return;
            }
        }
    }
    const int caret = insertionPoint(m_akarIndex);
    add(MistakeKind::AkarMissing, caret, 0,
        QCoreApplication::translate(
            "StoryFeedback",
            "A form of akar (want) is missing: the story is rewritten with akar and the verb in "
            "the infinitive."));
    m_expectedMatch[std::size_t(m_akarIndex)] = Told;
}

// The prefix and the infinitive written as one word beside akar
// ("lemenni akar", "akar lemenni") where the sentence splits them around it.
bool StoryClassifier::prefixPlace()
{
    const int prefix = m_akarIndex - 1;
    if (m_akarIndex < 1 || m_infinitiveIndex != m_akarIndex + 1 || found(prefix) ||
        found(m_infinitiveIndex))
        return false;
    const QString joined = expectedWord(prefix).key + expectedWord(m_infinitiveIndex).key;
    const int akarAt = found(m_akarIndex) ? m_expectedMatch[std::size_t(m_akarIndex)] : -1;
    for (int i = 0; i < int(m_typed.size()); ++i) {
        if (handled(i) || typedWord(i).key != joined)
            continue;
        pair(i, m_infinitiveIndex);
        m_expectedMatch[std::size_t(prefix)] = i;
        //: %1 the prefix ("le"), %2 the infinitive without it ("menni");
        //: akar is Hungarian and never translated.
        const char* text =
            akarAt >= 0 && i < akarAt
                ? QT_TRANSLATE_NOOP("StoryFeedback",
                                    "In a plain sentence the infinitive does not come before "
                                    "akar: the prefix “%1” stands before akar, and “%2” after it.")
                : QT_TRANSLATE_NOOP("StoryFeedback",
                                    "In a plain sentence the prefix “%1” stands on its own before "
                                    "akar, and the infinitive “%2” after it.");
        addAt(
            typedWord(i), MistakeKind::PrefixPlace,
            translated(text).arg(expectedWord(prefix).text, expectedWord(m_infinitiveIndex).text));
        return true;
    }
    return false;
}

bool StoryClassifier::isVerbForm(const QString& key) const
{
    if (akarForm(key) || otherAkarForm(key))
        return false;
    // Another verb's infinitive is no form of this one, however alike
    // ("menni" beside "enni").
    const QString verb = verbOfInfinitive(key);
    if (!verb.isEmpty() && keyOf(verb) != keyOf(m_sentence.verb))
        return false;
    // The words of the phrase that the answer does not keep are the verb as
    // the phrase conjugates it ("kel", "fel"; "mennek").
    for (const QString& phraseKey : m_phraseKeys) {
        const bool kept = std::any_of(m_expected.begin(), m_expected.end(),
                                      [&](const Word& w) { return w.key == phraseKey; });
        if (!kept && (key == phraseKey || (phraseKey.size() >= 3 && key.contains(phraseKey))))
            return true;
    }
    // Any other form that holds the verb's stem ("eszem", "megyünk", "érkezikni").
    QStringList stems = {withoutEnding(keyOf(m_verb), QLatin1String("ik"))};
    if (m_infinitiveIndex >= 0)
        stems.append(withoutEnding(expectedWord(m_infinitiveIndex).key, QLatin1String("ni")));
    return std::any_of(stems.begin(), stems.end(),
                       [&](const QString& stem) { return stem.size() >= 2 && key.contains(stem); });
}

bool StoryClassifier::isTypedAsInfinitive(const QString& key) const
{
    return key.endsWith(QLatin1String("ni")) ||
           oneLetterApart(key, expectedWord(m_infinitiveIndex).key);
}

bool StoryClassifier::isPersonalInfinitive(const QString& key) const
{
    // The infinitive's -i gives way to the personal endings: menni → mennem,
    // mennie, mennünk; maradni → maradnom, maradnia.
    static const QStringList endings = {
        QStringLiteral("em"),  QStringLiteral("ed"),   QStringLiteral("ie"),
        QStringLiteral("ünk"), QStringLiteral("etek"), QStringLiteral("iük"),
        QStringLiteral("om"),  QStringLiteral("od"),   QStringLiteral("ia"),
        QStringLiteral("unk"), QStringLiteral("otok"), QStringLiteral("iuk"),
    };
    const QString stem = expectedWord(m_infinitiveIndex).key.chopped(1);
    return key.startsWith(stem) && endings.contains(key.mid(stem.size()));
}

void StoryClassifier::verb()
{
    if (m_infinitiveIndex < 0 || found(m_infinitiveIndex))
        return;
    const Word& infinitive = expectedWord(m_infinitiveIndex);
    // The typed words that are the verb, but not in the infinitive.
    const auto run = takeRun(
        [this](const Word& w) {
            return isVerbForm(w.key) && !isTypedAsInfinitive(w.key) && !isPersonalInfinitive(w.key);
        },
        m_infinitiveIndex);
    if (run.first >= 0) {
        addRun(MistakeKind::NotInfinitive, run,
               QCoreApplication::translate("StoryFeedback",
                                           "After akar the verb stands in the infinitive, with "
                                           "-ni: “%1” is not the infinitive.")
                   .arg(joined(m_typed, run.first, run.second + 1)));
        m_expectedMatch[std::size_t(m_infinitiveIndex)] = run.first;
        return;
    }
    // The infinitive itself wrong: what the drill says of it, in its place in
    // the answer; else a personal ending, or one letter wrong.
    for (int i = 0; i < int(m_typed.size()); ++i) {
        const Word& typed = typedWord(i);
        if (handled(i) || !isVerbForm(typed.key) ||
            !(isTypedAsInfinitive(typed.key) || isPersonalInfinitive(typed.key)))
            continue;
        const Mistakes wrong = infinitiveMistakes(m_verb, infinitive.text, typed.text);
        for (const Mistake& m : wrong) {
            add(m.kind, typed.start + m.start, m.length, m.text);
            m_infinitiveKinds.append(m.kind);
        }
        if (wrong.isEmpty() && isPersonalInfinitive(typed.key)) {
            addAt(typed, MistakeKind::NotInfinitive,
                  QCoreApplication::translate(
                      "StoryFeedback",
                      "“%1” is the infinitive with a personal ending, as it stands after kell; "
                      "after akar the infinitive takes no ending: it ends in -ni.")
                      .arg(typed.text));
        } else if (wrong.isEmpty() && oneLetterApart(typed.key, infinitive.key)) {
            add(misspelling(typed, infinitive.text));
        } else if (wrong.isEmpty()) {
            return;
        }
        pair(i, m_infinitiveIndex);
        return;
    }
    otherVerb();
}

// The infinitive of another verb of the verb table where this one's goes
// ("inni" for "enni").
bool StoryClassifier::otherVerb()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        const Word& typed = typedWord(i);
        const QString other = verbOfInfinitive(typed.key);
        if (handled(i) || other.isEmpty() || keyOf(other) == keyOf(m_sentence.verb))
            continue;
        //: %1 the infinitive typed, %2 its verb, %3 the verb of the phrase
        //: as the phrase shows it.
        addAt(typed, MistakeKind::OtherVerb,
              QCoreApplication::translate(
                  "StoryFeedback",
                  "“%1” is the infinitive of %2, another verb; the verb of this phrase is “%3”.")
                  .arg(typed.text, other, m_told.conjugatedVerb));
        pair(i, m_infinitiveIndex);
        return true;
    }
    return false;
}

// Typed words that the lead-in before the gap or the closing after it holds
// already.
void StoryClassifier::wordsOfTheSentence()
{
    const std::vector<Word> leadIn = wordsOf(m_told.leadIn);
    const std::vector<Word> closing = wordsOf(m_told.closing);
    const auto holds = [](const std::vector<Word>& words, const QString& key) {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.key == key; });
    };
    for (const auto& [part, text] :
         {std::pair{&leadIn, QT_TRANSLATE_NOOP("StoryFeedback",
                                               "“%1” stands already before the gap: type only the "
                                               "rewritten phrase.")},
          std::pair{&closing, QT_TRANSLATE_NOOP("StoryFeedback",
                                                "“%1” is already in the closing after the gap: "
                                                "type only the rewritten phrase.")}}) {
        const auto run =
            takeRun([&, words = part](const Word& w) { return holds(*words, w.key); }, Told);
        if (run.first >= 0)
            addRun(MistakeKind::WordExtra, run,
                   translated(text).arg(joined(m_typed, run.first, run.second + 1)));
    }
    changedWords();
    missingWord();
    extraWords();
}

// A typed word in the place of a word of the phrase that the answer keeps as
// it is, changed: one letter apart, or another form of it ("levél" for
// "levelet").
void StoryClassifier::changedWords()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        if (m_typedMatch[std::size_t(i)] != Unmatched)
            continue;
        const Word& typed = typedWord(i);
        for (int j = 0; j < int(m_expected.size()); ++j) {
            const Word& expected = expectedWord(j);
            if (m_expectedMatch[std::size_t(j)] != Unmatched)
                continue;
            if (oneLetterApart(typed.key, expected.key)) {
                add(misspelling(typed, expected.text));
            } else if (m_phraseKeys.contains(expected.key) && typed.key.size() >= 3 &&
                       expected.key.startsWith(typed.key.left(3))) {
                //: %1 the word typed, %2 the word of the phrase it stands for.
                addAt(typed, MistakeKind::PhraseWordChanged,
                      QCoreApplication::translate(
                          "StoryFeedback", "“%1” is changed: the words of the phrase other than "
                                           "its verb stay as the phrase has them, here “%2”.")
                          .arg(typed.text, expected.text));
            } else {
                continue;
            }
            pair(i, j);
            break;
        }
    }
}

int StoryClassifier::insertionPoint(int expectedIndex) const
{
    for (int j = expectedIndex + 1; j < int(m_expected.size()); ++j) {
        if (found(j))
            return typedWord(m_expectedMatch[std::size_t(j)]).start;
    }
    for (int j = expectedIndex - 1; j >= 0; --j) {
        if (found(j)) {
            const Word& word = typedWord(m_expectedMatch[std::size_t(j)]);
            return word.start + word.length;
        }
    }
    if (expectedIndex == 0)
        return m_typed.front().start;
    return m_typed.back().start + m_typed.back().length;
}

// A word of the expected answer that the typed one lacks, where nothing else
// stands in its place (a changed word is no missing one).
void StoryClassifier::missingWord()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        if (m_typedMatch[std::size_t(i)] == Unmatched)
            return;
    }
    int j = 0;
    while (j < int(m_expected.size()) && m_expectedMatch[std::size_t(j)] != Unmatched)
        ++j;
    if (j == int(m_expected.size()))
        return;
    const int caret = insertionPoint(j);
    const QString& key = expectedWord(j).key;
    if (j == m_infinitiveIndex) {
        add(MistakeKind::WordMissing, caret, 0,
            QCoreApplication::translate(
                "StoryFeedback",
                "The verb is missing here: akar goes with the verb of the phrase in the "
                "infinitive, with -ni."));
        return;
    }
    if (m_phraseKeys.contains(key)) {
        // The run of missing words of the phrase that stand together.
        int end = j + 1;
        while (end < int(m_expected.size()) && m_expectedMatch[std::size_t(end)] == Unmatched &&
               m_phraseKeys.contains(expectedWord(end).key))
            ++end;
        add(MistakeKind::WordMissing, caret, 0,
            QCoreApplication::translate("StoryFeedback", "“%1” from the phrase is missing here.")
                .arg(joined(m_expected, j, end)));
        return;
    }
    // A prefix the phrase writes together with its verb ("le" of "lemegy"),
    // which stands on its own before akar.
    for (const QString& phraseKey : m_phraseKeys) {
        if (phraseKey.startsWith(key) && phraseKey.size() > key.size()) {
            add(MistakeKind::WordMissing, caret, 0,
                QCoreApplication::translate(
                    "StoryFeedback",
                    "“%1” of “%2” is missing here: before akar, it stands on its own.")
                    .arg(expectedWord(j).text, phraseKey));
            return;
        }
    }
    add(MistakeKind::WordMissing, caret, 0,
        QCoreApplication::translate("StoryFeedback", "A word is missing here."));
}

// Typed words too many, where no word of the expected answer is missing.
void StoryClassifier::extraWords()
{
    for (int j = 0; j < int(m_expected.size()); ++j) {
        if (m_expectedMatch[std::size_t(j)] == Unmatched)
            return;
    }
    const auto run = takeRun([](const Word&) { return true; }, Told);
    if (run.first < 0)
        return;
    // Words the phrase has, typed once more ("akar akar").
    const bool twice = std::all_of(
        m_typed.begin() + run.first, m_typed.begin() + run.second + 1, [this](const Word& typed) {
            return std::any_of(m_expected.begin(), m_expected.end(),
                               [&typed](const Word& w) { return w.key == typed.key; });
        });
    const QString words = joined(m_typed, run.first, run.second + 1);
    if (twice) {
        addRun(MistakeKind::WordExtra, run,
               run.first == run.second
                   ? QCoreApplication::translate("StoryFeedback",
                                                 "“%1” is typed twice: the phrase has it once.")
                         .arg(words)
                   : QCoreApplication::translate(
                         "StoryFeedback",
                         "“%1”: these words are typed twice; the phrase has each of them once.")
                         .arg(words));
        return;
    }
    addRun(MistakeKind::WordExtra, run,
           run.first == run.second
               ? QCoreApplication::translate(
                     "StoryFeedback",
                     "“%1” is a word too many: the rewritten phrase has no such word.")
                     .arg(words)
               : QCoreApplication::translate(
                     "StoryFeedback",
                     "“%1”: these words are too many; the rewritten phrase has no such words.")
                     .arg(words));
}

// A capital letter in a word the phrase writes small.
void StoryClassifier::capitals()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        const int j = m_typedMatch[std::size_t(i)];
        if (j < 0 || typedWord(i).key != expectedWord(j).key)
            continue;
        const QString& expected = expectedWord(j).text;
        const SpellingDifference spelling = spellingOf(i, expected);
        if (!spelling.capitals.isEmpty()) {
            addSpelling(typedWord(i), expected, spelling);
            return;
        }
    }
}

SpellingDifference StoryClassifier::spellingOf(int typedIndex, const QString& expected) const
{
    const QString& typed = typedWord(typedIndex).text;
    SpellingDifference spelling = spellingDifference(typed, expected);
    // Only a capital where the phrase has a small letter; the first letter of
    // a sentence that begins with the phrase is the tidy-up's, and right.
    spelling.capitals.removeIf([&](int k) {
        return !typed.at(k).isUpper() || (typedIndex == 0 && k == 0 && m_told.beginsSentence());
    });
    return spelling;
}

void StoryClassifier::addSpelling(const Word& typed, const QString& expected,
                                  const SpellingDifference& spelling)
{
    for (const Mistake& m : spellingMistakes(typed.text, expected, spelling)) {
        if (!has(m.kind))
            add(m.kind, typed.start + m.start, m.length, m.text);
    }
}

// A full stop or comma: at the end of the phrase the closing gives the
// sentence its own; elsewhere, the phrase has none.
void StoryClassifier::punctuation()
{
    if (m_marks.empty())
        return;
    const int at = m_marks.front();
    const bool atTheEnd = m_typed.empty() || at >= m_typed.back().start + m_typed.back().length;
    add(MistakeKind::PunctuationGiven, at, 1,
        atTheEnd ? QCoreApplication::translate("StoryFeedback",
                                               "The closing after the gap gives the sentence its "
                                               "punctuation: leave out the “%1”.")
                       .arg(m_answer.at(at))
                 : QCoreApplication::translate(
                       "StoryFeedback", "The rewritten phrase has no “%1” in it: leave it out.")
                       .arg(m_answer.at(at)));
}

} // namespace

Mistakes classifyStoryAnswer(const StorySentence& sentence, StoryPerson person,
                             const QString& answer)
{
    const ToldSentence& told = sentence.toldBy(person);
    const QStringList accepted = QStringList{told.answer} + told.alsoGood;
    // An accepted answer is right, and a paste far longer than any phrase
    // is no attempt at one: neither is explained.
    if (accepted.contains(typedAnswer(answer)) || answer.size() > 4 * told.answer.size() + 40)
        return {};
    // Compared as the check compares, one code per accented letter.
    const QString letters = answer.normalized(QString::NormalizationForm_C);
    // Against the accepted order nearest to the answer: the most words in
    // their place around akar, the story's own of as many.
    QString nearest = told.answer;
    int most = StoryClassifier(sentence, told, nearest, letters).wordsInPlace();
    for (const QString& order : told.alsoGood) {
        const int inPlace = StoryClassifier(sentence, told, order, letters).wordsInPlace();
        if (inPlace > most) {
            most = inPlace;
            nearest = order;
        }
    }
    // A sentence that would give an accepted answer away is not said.
    StoryClassifier classifier(sentence, told, nearest, letters);
    const Mistakes found = classifier.mistakes();
    return mostUseful(found, classifier.usefulness(), accepted);
}
