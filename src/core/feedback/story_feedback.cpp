#include "core/feedback/story_feedback.h"

#include "core/common/answer.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/spelling.h"
#include "core/rewrite/rewrite_state.h"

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

bool isGivenPunctuation(QChar c)
{
    return c == u'.' || c == u',';
}

// The words of a text, cut at the blanks (and at a tab or line break, which
// the comparison does not take for a blank); a full stop or comma at either end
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

// The stem that every form of the verb shares: the dictionary form without
// its -ik ("érkez" of "érkezik"), the infinitive without -ni ("marad").
QString withoutEnding(const QString& word, QLatin1String ending)
{
    return word.endsWith(ending) ? word.chopped(ending.size()) : word;
}

// Whether one letter added, dropped or changed makes one word the other.
bool oneLetterApart(const QString& a, const QString& b)
{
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
// (akar and the infinitive), then the words, then the letters.
const QList<MistakeKind> ByUsefulness = {
    MistakeKind::AkarMissing,
    MistakeKind::AkarPerson,
    MistakeKind::NotInfinitive,
    MistakeKind::IkKept,
    MistakeKind::InfinitiveLinkingVowel,
    MistakeKind::IrregularInfinitive,
    MistakeKind::ConjugatedForm,
    MistakeKind::WordMissing,
    MistakeKind::WordExtra,
    MistakeKind::WordOrder,
    MistakeKind::VowelLength,
    MistakeKind::Capital,
    MistakeKind::PunctuationGiven,
};

// The classification of one answer against one sentence.
class StoryClassifier
{
public:
    StoryClassifier(const StorySentence& sentence, const QString& answer);
    Mistakes mistakes();

private:
    void align();
    bool wordOrder();
    void vowelLengths();
    void akar();
    void verb();
    void wordsOfTheSentence();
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
    // Where a word of the expected answer would go in the typed one.
    int insertionPoint(int expectedIndex) const;
    bool handled(int typedIndex) const { return m_typedMatch[std::size_t(typedIndex)] >= 0; }
    bool found(int expectedIndex) const { return m_expectedMatch[std::size_t(expectedIndex)] >= 0; }
    void pair(int typedIndex, int expectedIndex);
    void add(MistakeKind kind, int start, int length, const QString& text);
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

    const StorySentence& m_sentence;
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
    int m_akarIndex = -1;       // the form of akar in the expected answer
    int m_infinitiveIndex = -1; // the infinitive in the expected answer
    QString m_verb;             // its dictionary form, where the verb table has it
    Mistakes m_found;
};

StoryClassifier::StoryClassifier(const StorySentence& sentence, const QString& answer)
    : m_sentence(sentence), m_answer(answer)
{
    m_typed = wordsOf(answer, &m_marks);
    m_expected = wordsOf(sentence.answer);
    m_typedMatch.assign(m_typed.size(), Unmatched);
    m_expectedMatch.assign(m_expected.size(), Unmatched);
    for (const Word& word : wordsOf(sentence.phrase))
        m_phraseKeys.append(word.key);
    for (int i = 0; i < int(m_expected.size()); ++i) {
        const QString& key = m_expected[std::size_t(i)].key;
        if (akarForm(key)) {
            m_akarIndex = i;
        } else if (m_infinitiveIndex < 0 && !m_phraseKeys.contains(key)) {
            // The verb table's verb of this infinitive ("megy" of "menni").
            const QString verb = verbOfInfinitive(key);
            if (!verb.isEmpty()) {
                m_infinitiveIndex = i;
                m_verb = verb;
            }
        }
    }
}

Mistakes StoryClassifier::mistakes()
{
    if (!m_typed.empty()) {
        align();
        if (!wordOrder()) {
            vowelLengths();
            akar();
            verb();
            wordsOfTheSentence();
        }
        capitals();
    }
    punctuation();

    // A sentence that would give the answer away is not said.
    return mostUseful(m_found, ByUsefulness, {typedAnswer(m_sentence.answer)});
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
        if (m_typedMatch[std::size_t(i)] != Unmatched || !fits(m_typed[std::size_t(i)]))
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
    const Word& from = m_typed[std::size_t(run.first)];
    const Word& to = m_typed[std::size_t(run.second)];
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
    const Word& word = m_typed[std::size_t(i)];
    add(MistakeKind::WordOrder, word.start, word.length,
        QCoreApplication::translate(
            "StoryFeedback",
            "The words are right, but the story wants them in the order of its phrase; another "
            "order can be good Hungarian too. Look at “%1”.")
            .arg(word.text));
    return true;
}

// A word the same but for its accent marks is the word with a vowel of the
// wrong length: the letter is named and selected.
void StoryClassifier::vowelLengths()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        if (handled(i))
            continue;
        const Word& typed = m_typed[std::size_t(i)];
        for (int j = 0; j < int(m_expected.size()); ++j) {
            const Word& expected = m_expected[std::size_t(j)];
            const SpellingDifference spelling = spellingOf(i, expected.text);
            if (found(j) || !spelling.sameLetters || spelling.accents.isEmpty())
                continue;
            pair(i, j);
            addSpelling(typed, expected.text, spelling);
            break;
        }
    }
}

void StoryClassifier::akar()
{
    if (m_akarIndex < 0 || found(m_akarIndex))
        return;
    const AkarForm* wanted = akarForm(m_expected[std::size_t(m_akarIndex)].key);
    for (int i = 0; i < int(m_typed.size()); ++i) {
        const Word& word = m_typed[std::size_t(i)];
        const AkarForm* typed = handled(i) ? nullptr : akarForm(word.key);
        if (!typed)
            continue;
        pair(i, m_akarIndex);
        add(MistakeKind::AkarPerson, word.start, word.length,
            //: %1 the form of akar typed, %2 and %3 persons such as "I (1st person)".
            //: akar is Hungarian and never translated.
            QCoreApplication::translate(
                "StoryFeedback",
                "“%1” is the form of akar for %2, but this sentence of the story needs the form "
                "for %3: akar takes the person of the story.")
                .arg(word.text, translated(typed->person), translated(wanted->person)));
        return;
    }
    const int caret = insertionPoint(m_akarIndex);
    add(MistakeKind::AkarMissing, caret, 0,
        QCoreApplication::translate(
            "StoryFeedback",
            "A form of akar (want) is missing: the story is rewritten with akar and the verb in "
            "the infinitive."));
    m_expectedMatch[std::size_t(m_akarIndex)] = Told;
}

bool StoryClassifier::isVerbForm(const QString& key) const
{
    if (akarForm(key))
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
    QStringList stems;
    if (!m_verb.isEmpty())
        stems.append(withoutEnding(keyOf(m_verb), QLatin1String("ik")));
    if (m_infinitiveIndex >= 0)
        stems.append(
            withoutEnding(m_expected[std::size_t(m_infinitiveIndex)].key, QLatin1String("ni")));
    return std::any_of(stems.begin(), stems.end(),
                       [&](const QString& stem) { return stem.size() >= 2 && key.contains(stem); });
}

bool StoryClassifier::isTypedAsInfinitive(const QString& key) const
{
    return key.endsWith(QLatin1String("ni")) ||
           oneLetterApart(key, m_expected[std::size_t(m_infinitiveIndex)].key);
}

void StoryClassifier::verb()
{
    if (m_infinitiveIndex < 0 || found(m_infinitiveIndex))
        return;
    const Word& infinitive = m_expected[std::size_t(m_infinitiveIndex)];
    // The typed words that are the verb, but not in the infinitive.
    const auto run =
        takeRun([this](const Word& w) { return isVerbForm(w.key) && !isTypedAsInfinitive(w.key); },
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
    // the answer.
    for (int i = 0; i < int(m_typed.size()); ++i) {
        const Word& typed = m_typed[std::size_t(i)];
        if (handled(i) || !isVerbForm(typed.key) || !isTypedAsInfinitive(typed.key))
            continue;
        const Mistakes wrong = infinitiveMistakes(m_verb, infinitive.text, typed.text);
        if (wrong.isEmpty())
            return;
        for (const Mistake& m : wrong)
            add(m.kind, typed.start + m.start, m.length, m.text);
        pair(i, m_infinitiveIndex);
        return;
    }
}

// Typed words that the lead-in before the gap or the closing after it holds
// already.
void StoryClassifier::wordsOfTheSentence()
{
    const std::vector<Word> leadIn = wordsOf(m_sentence.leadIn);
    const std::vector<Word> closing = wordsOf(m_sentence.closing);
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
    missingWord();
    extraWords();
}

int StoryClassifier::insertionPoint(int expectedIndex) const
{
    for (int j = expectedIndex + 1; j < int(m_expected.size()); ++j) {
        if (found(j))
            return m_typed[std::size_t(m_expectedMatch[std::size_t(j)])].start;
    }
    for (int j = expectedIndex - 1; j >= 0; --j) {
        if (found(j)) {
            const Word& word = m_typed[std::size_t(m_expectedMatch[std::size_t(j)])];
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
    const QString& key = m_expected[std::size_t(j)].key;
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
               m_phraseKeys.contains(m_expected[std::size_t(end)].key))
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
                    .arg(m_expected[std::size_t(j)].text, phraseKey));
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
    addRun(MistakeKind::WordExtra, run,
           run.first == run.second
               ? QCoreApplication::translate(
                     "StoryFeedback",
                     "“%1” is a word too many: the rewritten phrase has no such word.")
                     .arg(m_typed[std::size_t(run.first)].text)
               : QCoreApplication::translate(
                     "StoryFeedback",
                     "“%1”: these words are too many; the rewritten phrase has no such words.")
                     .arg(joined(m_typed, run.first, run.second + 1)));
}

// A capital letter in a word the phrase writes small.
void StoryClassifier::capitals()
{
    for (int i = 0; i < int(m_typed.size()); ++i) {
        const int j = m_typedMatch[std::size_t(i)];
        if (j < 0 || m_typed[std::size_t(i)].key != m_expected[std::size_t(j)].key)
            continue;
        const QString& expected = m_expected[std::size_t(j)].text;
        const SpellingDifference spelling = spellingOf(i, expected);
        if (!spelling.capitals.isEmpty()) {
            addSpelling(m_typed[std::size_t(i)], expected, spelling);
            return;
        }
    }
}

SpellingDifference StoryClassifier::spellingOf(int typedIndex, const QString& expected) const
{
    const QString& typed = m_typed[std::size_t(typedIndex)].text;
    SpellingDifference spelling = spellingDifference(typed, expected);
    // Only a capital where the phrase has a small letter; the first letter of
    // a sentence that begins with the phrase is the tidy-up's, and right.
    const bool sentenceBegins = !m_sentence.answer.isEmpty() && m_sentence.answer.at(0).isUpper();
    spelling.capitals.removeIf([&](int k) {
        return !typed.at(k).isUpper() || (typedIndex == 0 && k == 0 && sentenceBegins);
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

void StoryClassifier::punctuation()
{
    if (m_marks.empty())
        return;
    const int at = m_marks.front();
    add(MistakeKind::PunctuationGiven, at, 1,
        QCoreApplication::translate(
            "StoryFeedback",
            "The closing after the gap gives the sentence its punctuation: leave out the “%1”.")
            .arg(m_answer.at(at)));
}

} // namespace

StorySentence sentenceOnDisplay(const RewriteState& state)
{
    const auto i = std::size_t(state.idx);
    return {state.leadIns[i], state.shownPhrases()[i], state.expectedAnswers()[i],
            state.closings[i]};
}

Mistakes classifyStoryAnswer(const StorySentence& sentence, const QString& answer)
{
    // An accepted answer is right, and a paste far longer than any phrase
    // is no attempt at one: neither is explained.
    if (typedAnswer(answer) == sentence.answer || answer.size() > 4 * sentence.answer.size() + 40)
        return {};
    // Compared as the check compares, one code per accented letter.
    const QString letters = answer.normalized(QString::NormalizationForm_C);
    return StoryClassifier(sentence, letters).mistakes();
}
