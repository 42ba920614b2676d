#include "core/common/shared_state.h"

#include <array>

// The texts of both exercise windows, in the interface's language. The
// product's name and the lesson's are the same in every language.
void resetSharedTexts(SharedState& shared)
{
    shared.titleText = QStringLiteral("  Zimbo!");
    shared.wrongText = QCoreApplication::translate(
        "SharedTexts", "Sorry, it's wrong. Try again. Pay attention to the spelling too.");
}

QString helpText()
{
    //: Help of the exercise windows, paragraph 1. "Start" is the caption of the
    //: Start button (without its access key), "Enter" the key of the keyboard.
    return QCoreApplication::translate("SharedTexts",
                                       "Click the \"Start\" button and put your solution in the "
                                       "gap. Then press the \"Enter\" key. Go on.") +
           Gap + Gap +
           //: Help of the exercise windows, paragraph 2. "Char" is the caption of
           //: the button that shows which key types which accented letter.
           QCoreApplication::translate(
               "SharedTexts",
               "If you want to see how to type the special Hungarian characters (á, é "
               "etc.) on an English keyboard, click the \"Char\" button. If you want "
               "that information to disappear, click again.") +
           Gap + Gap +
           //: Help of the exercise windows, paragraph 3. "Speak" and "Listen" are
           //: items of the Options menu (without their access keys).
           QCoreApplication::translate(
               "SharedTexts",
               "While \"Speak\" in the Options menu is ticked, each right answer is said "
               "aloud, and Ctrl+L (\"Listen\") says the word or phrase on display.");
}

QString solutionIntro()
{
    //: Put before the expected answer in the Solution box; the answer follows
    //: at once.
    return QCoreApplication::translate("SharedTexts", "The correct solution is: ");
}

QString pressStartFirst(const QString& startCaption)
{
    //: %1: the caption of the Start button ("Start" or "Restart"), as shown.
    return QCoreApplication::translate(
               "SharedTexts", "There is no solution to show yet. Click the \"%1\" button first.")
        .arg(startCaption);
}

QString completedText()
{
    //: "Restart" is the caption the Start button has now, without its access key.
    return QCoreApplication::translate("SharedTexts",
                                       "The exercise has been accomplished. If you want to "
                                       "restart it, click the \"Restart\" button.");
}

QString verbInstructionStarted()
{
    return QCoreApplication::translate("SharedTexts", "Put in the infinitive of the verb.");
}

namespace {

const char* const NounInstruction =
    QT_TRANSLATE_NOOP("SharedTexts", "Put in the correct possessive suffixes.");

const std::array<ExerciseInfo, 6>& exerciseTable()
{
    static const std::array<ExerciseInfo, 6> table{{
        {Exercise::Nouns1a, "1a", QStringLiteral("1a."), QStringLiteral(": 1a."), NounInstruction,
         QStringLiteral("-m/-om/-am/-em/-\u00f6m"), false, 1},
        {Exercise::Nouns1b, "1b", QStringLiteral("1b."), QStringLiteral(": 1b."), NounInstruction,
         QStringLiteral("-d/-od/-ad/-ed/-\u00f6d"), false, 2},
        {Exercise::Nouns1c, "1c", QStringLiteral("1c."), QStringLiteral(": 1c."), NounInstruction,
         QStringLiteral("-a/-ja/-e/-je"), false, 3},
        {Exercise::Nouns1aToC, "1a-c", QStringLiteral("1a-c."), QStringLiteral(": 1a-c."),
         NounInstruction, QString(), true, 0},
        {Exercise::Verbs2, "2", QStringLiteral("2."), QStringLiteral(": 2."),
         QT_TRANSLATE_NOOP("SharedTexts", "Write the infinitive of the verbs."),
         QStringLiteral("-ni/-ani/-eni"), false, 0},
        {Exercise::Story4, "4", QString(), QStringLiteral(": 4."),
         //: The instruction of exercise 4 in the rewrite window; "akar" is the
         //: Hungarian verb (want), never translated.
         QT_TRANSLATE_NOOP("SharedTexts", "4. Rewrite the text. Use the modal \"akar\" "),
         QString(), false, 0},
    }};
    return table;
}

} // namespace

const ExerciseInfo* exerciseInfo(Exercise exercise)
{
    for (const ExerciseInfo& info : exerciseTable()) {
        if (info.exercise == exercise)
            return &info;
    }
    return nullptr;
}
