/*
 * Turns a window id into its fixed objectName with one switch over the ids.
 */
#include "ui/common/window_id.h"

QString windowObjectName(WindowId window)
{
    switch (window) {
    case WindowId::About:
        return QStringLiteral("sobre");
    case WindowId::Background:
        return QStringLiteral("hatter");
    case WindowId::MainMenu:
        return QStringLiteral("alap");
    case WindowId::Drill:
        return QStringLiteral("h09d1");
    case WindowId::Rewrite:
        return QStringLiteral("h09d4");
    }
    // Reached only by a value that is no enumerator; the name is then null.
    return QString();
}
