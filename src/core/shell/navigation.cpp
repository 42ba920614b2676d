/*
 * Holds the jumps between windows as one constant table and looks a row up by the window and the
 * control's name. The table is built on the first request and then stays in place, so the pointers
 * findJump returns last as long as the table.
 */
#include "core/shell/navigation.h"

#include <QCoreApplication>

namespace {

QList<Jump> buildTable()
{
    const WindowId menu = WindowId::MainMenu;
    const WindowId drill = WindowId::Drill;
    const WindowId rewrite = WindowId::Rewrite;

    // The values follow the field order of Jump. Only the two rows that open the rewrite window
    // carry an instruction, and QT_TRANSLATE_NOOP just marks that literal for translation, leaving
    // the English text in the row.
    return {
        {menu, QStringLiteral("AniButton1"), QStringLiteral("1&a"), Exercise::Nouns1a, drill,
         nullptr},
        {menu, QStringLiteral("AniPushButton1"), QStringLiteral("1&b"), Exercise::Nouns1b, drill,
         nullptr},
        {menu, QStringLiteral("AniButton4"), QStringLiteral("1&c"), Exercise::Nouns1c, drill,
         nullptr},
        {menu, QStringLiteral("AniButton3"), QStringLiteral("&1a-c"), Exercise::Nouns1aToC, drill,
         nullptr},
        {menu, QStringLiteral("AniPushButton3"), QStringLiteral("&2"), Exercise::Verbs2, drill,
         nullptr},
        {menu, QStringLiteral("AniPushButton2"), QStringLiteral("&4"), Exercise::Story4, rewrite,
         //: The instruction of the rewrite window when the main menu opens it;
         //: "akar" is the Hungarian verb (want), never translated.
         QT_TRANSLATE_NOOP("RewriteWindow", "4. Rewrite the text. Use the modal verb \"akar\".")},
        {drill, QStringLiteral("Command15"), QStringLiteral("&4"), Exercise::Story4, rewrite,
         //: The instruction of the rewrite window when the drill window opens it.
         QT_TRANSLATE_NOOP("RewriteWindow", "4. Rewrite the text. Use the modal \"akar\".")},
        {drill, QStringLiteral("Command3"), QStringLiteral("&Exit"), Exercise::None, menu, nullptr},
        {rewrite, QStringLiteral("Command5"), QStringLiteral("1&a"), Exercise::Nouns1a, drill,
         nullptr},
        {rewrite, QStringLiteral("Command6"), QStringLiteral("1&b"), Exercise::Nouns1b, drill,
         nullptr},
        {rewrite, QStringLiteral("Command7"), QStringLiteral("1&c"), Exercise::Nouns1c, drill,
         nullptr},
        {rewrite, QStringLiteral("Command10"), QStringLiteral("&1a-c"), Exercise::Nouns1aToC, drill,
         nullptr},
        {rewrite, QStringLiteral("Command11"), QStringLiteral("&2"), Exercise::Verbs2, drill,
         nullptr},
        {rewrite, QStringLiteral("Command3"), QStringLiteral("&Exit"), Exercise::None, menu,
         nullptr},
    };
}

} // namespace

const QList<Jump>& navigationTable()
{
    // Built once and handed out by reference; findJump relies on this when it returns an address
    // inside the list.
    static const QList<Jump> table = buildTable();
    return table;
}

const Jump* findJump(WindowId window, const QString& control)
{
    for (const Jump& jump : navigationTable()) {
        // The name alone is not enough: Command3 has a row for the drill window and one for the
        // rewrite window, with Command10 listed only for the latter.
        if (jump.window == window && jump.control == control)
            return &jump;
    }
    return nullptr;
}
