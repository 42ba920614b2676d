#include "core/shell/navigation.h"

namespace {

QList<Jump> buildTable()
{
    const WindowId menu = WindowId::MainMenu;
    const WindowId drill = WindowId::Drill;
    const WindowId rewrite = WindowId::Rewrite;

    return {
        {menu, QStringLiteral("AniButton1"), QStringLiteral("1&a"), Exercise::Nouns1a, drill, {}},
        {menu,
         QStringLiteral("AniPushButton1"),
         QStringLiteral("1&b"),
         Exercise::Nouns1b,
         drill,
         {}},
        {menu, QStringLiteral("AniButton4"), QStringLiteral("1&c"), Exercise::Nouns1c, drill, {}},
        {menu,
         QStringLiteral("AniButton3"),
         QStringLiteral("&1a-c"),
         Exercise::Nouns1aToC,
         drill,
         {}},
        {menu, QStringLiteral("AniPushButton3"), QStringLiteral("&2"), Exercise::Verbs2, drill, {}},
        {menu, QStringLiteral("AniPushButton2"), QStringLiteral("&4"), Exercise::Story4, rewrite,
         QStringLiteral("4. Rewrite the text. Use the modal verb \"akar\".")},
        {drill, QStringLiteral("Command15"), QStringLiteral("&4"), Exercise::Story4, rewrite,
         QStringLiteral("4. Rewrite the text. Use the modal \"akar\".")},
        {drill, QStringLiteral("Command3"), QStringLiteral("&Exit"), Exercise::None, menu, {}},
        {rewrite, QStringLiteral("Command5"), QStringLiteral("1&a"), Exercise::Nouns1a, drill, {}},
        {rewrite, QStringLiteral("Command6"), QStringLiteral("1&b"), Exercise::Nouns1b, drill, {}},
        {rewrite, QStringLiteral("Command7"), QStringLiteral("1&c"), Exercise::Nouns1c, drill, {}},
        {rewrite,
         QStringLiteral("Command10"),
         QStringLiteral("&1a-c"),
         Exercise::Nouns1aToC,
         drill,
         {}},
        {rewrite, QStringLiteral("Command11"), QStringLiteral("&2"), Exercise::Verbs2, drill, {}},
        {rewrite, QStringLiteral("Command3"), QStringLiteral("&Exit"), Exercise::None, menu, {}},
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
