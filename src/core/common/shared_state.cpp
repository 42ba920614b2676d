#include "core/common/shared_state.h"

#include <array>

void resetSharedTexts(SharedState& shared)
{
    shared.titleText = QStringLiteral("  Zimbo!");
    shared.wrongText =
        QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
}

QString helpText()
{
    return QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then "
                          "press the \"Enter\" key. Go on.") +
           Gap + Gap +
           QStringLiteral("If you want to see how to type the special Hungarian characters "
                          "(\u00e1, \u00e9 etc.) on an English keyboard, click the \"Char\" "
                          "button. If you want that information to disappear, click again.") +
           Gap + Gap +
           QStringLiteral("While \"Speak\" in the Options menu is ticked, each right answer is "
                          "said aloud, and Ctrl+L (\"Listen\") says the word or phrase on "
                          "display.");
}

namespace {

const QString NounInstruction = QStringLiteral("Put in the correct possessive suffixes.");

const std::array<ExerciseInfo, 6>& exerciseTable()
{
    static const std::array<ExerciseInfo, 6> table{{
        {1, "1a", QStringLiteral("1a."), QStringLiteral(": 1a."), NounInstruction,
         QStringLiteral("-m/-om/-am/-em/-\u00f6m"), false},
        {2, "1b", QStringLiteral("1b."), QStringLiteral(": 1b."), NounInstruction,
         QStringLiteral("-d/-od/-ad/-ed/-\u00f6d"), false},
        {3, "1c", QStringLiteral("1c."), QStringLiteral(": 1c."), NounInstruction,
         QStringLiteral("-a/-ja/-e/-je"), false},
        {4, "1a-c", QStringLiteral("1a-c."), QStringLiteral(": 1a-c."), NounInstruction, QString(),
         true},
        {5, "2", QStringLiteral("2."), QStringLiteral(": 2."),
         QStringLiteral("Write the infinitive of the verbs."), QStringLiteral("-ni/-ani/-eni"),
         false},
        {6, "4", QString(), QStringLiteral(": 4."),
         QStringLiteral("4. Rewrite the text. Use the modal \"akar\" "), QString(), false},
    }};
    return table;
}

} // namespace

const ExerciseInfo* exercise(int exerciseNo)
{
    const auto& table = exerciseTable();
    if (exerciseNo < 1 || exerciseNo > int(table.size()))
        return nullptr;
    return &table[std::size_t(exerciseNo - 1)];
}
