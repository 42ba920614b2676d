#include "shell/navigation.h"

#include "common/shared_state.h"

namespace {

// What opening the drill window for an exercise sets: its own button of the
// exercise disabled, the exercise label, and the hint of the endings or, for
// the exercise with a person drawn for every noun, the person picture.
QList<JumpStep> drillExercise(int exerciseNo, const QString& button)
{
    const ExerciseInfo* info = exercise(exerciseNo);
    QList<JumpStep> steps{{JumpStep::Disable, button, {}},
                          {JumpStep::SetText, QStringLiteral("Label7"), info->label}};
    if (info->showsPersonPicture) {
        steps.append({JumpStep::Hide, QStringLiteral("Label3"), {}});
        steps.append({JumpStep::Show, QStringLiteral("Picture1"), {}});
    } else {
        steps.append({JumpStep::Show, QStringLiteral("Label3"), {}});
        steps.append({JumpStep::SetText, QStringLiteral("Label3"), info->hint});
    }
    return steps;
}

// Opening the rewrite window: its "&4" disabled and the instruction line,
// which says "modal verb" from the main menu and "modal" from the drill window.
QList<JumpStep> rewriteExercise(const QString& instruction)
{
    return {{JumpStep::Disable, QStringLiteral("Command12"), {}},
            {JumpStep::SetText, QStringLiteral("Label2"), instruction}};
}

QList<Jump> buildTable()
{
    const WindowId menu = WindowId::MainMenu;
    const WindowId drill = WindowId::Drill;
    const WindowId rewrite = WindowId::Rewrite;

    const QList<JumpStep> to1a = drillExercise(1, QStringLiteral("Command10"));
    const QList<JumpStep> to1b = drillExercise(2, QStringLiteral("Command5"));
    const QList<JumpStep> to1c = drillExercise(3, QStringLiteral("Command13"));
    const QList<JumpStep> to1abc = drillExercise(4, QStringLiteral("Command16"));
    const QList<JumpStep> to2 = drillExercise(5, QStringLiteral("Command6"));

    return {
        {menu, QStringLiteral("AniButton1"), QStringLiteral("1&a"), 1, drill, to1a},
        {menu, QStringLiteral("AniPushButton1"), QStringLiteral("1&b"), 2, drill, to1b},
        {menu, QStringLiteral("AniButton4"), QStringLiteral("1&c"), 3, drill, to1c},
        {menu, QStringLiteral("AniButton3"), QStringLiteral("&1a-c"), 4, drill, to1abc},
        {menu, QStringLiteral("AniPushButton3"), QStringLiteral("&2"), 5, drill, to2},
        {menu, QStringLiteral("AniPushButton2"), QStringLiteral("&4"), 6, rewrite,
         rewriteExercise(QStringLiteral("4. Rewrite the text. Use the modal verb \"akar\"."))},
        {drill, QStringLiteral("Command15"), QStringLiteral("&4"), 6, rewrite,
         rewriteExercise(QStringLiteral("4. Rewrite the text. Use the modal \"akar\"."))},
        {drill, QStringLiteral("Command3"), QStringLiteral("&Exit"), 0, menu, {}},
        {rewrite, QStringLiteral("Command5"), QStringLiteral("1&a"), 1, drill, to1a},
        {rewrite, QStringLiteral("Command6"), QStringLiteral("1&b"), 2, drill, to1b},
        {rewrite, QStringLiteral("Command7"), QStringLiteral("1&c"), 3, drill, to1c},
        {rewrite, QStringLiteral("Command10"), QStringLiteral("&1a-c"), 4, drill, to1abc},
        {rewrite, QStringLiteral("Command11"), QStringLiteral("&2"), 5, drill, to2},
        {rewrite, QStringLiteral("Command3"), QStringLiteral("&Exit"), 0, menu, {}},
    };
}

} // namespace

const QList<Jump>& navigationTable()
{
    static const QList<Jump> table = buildTable();
    return table;
}

const Jump* findJump(WindowId window, const QString& control)
{
    for (const Jump& jump : navigationTable()) {
        if (jump.window == window && jump.control == control)
            return &jump;
    }
    return nullptr;
}
