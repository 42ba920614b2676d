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
                          "button. If you want that information to disappear, click again.");
}

namespace {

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
        {Exercise::Verbs2, "2", QStringLiteral("2."), QStringLiteral(": 2."), VerbInstruction,
         QStringLiteral("-ni/-ani/-eni"), false, 0},
        {Exercise::Story4, "4", QString(), QStringLiteral(": 4."),
         QStringLiteral("4. Rewrite the text. Use the modal \"akar\" "), QString(), false, 0},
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
