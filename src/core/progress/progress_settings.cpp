/*
 * Keeps one yes-or-no choice under a single QSettings key, read as yes until one is stored.
 */
#include "core/progress/progress_settings.h"

#include <QSettings>

namespace {

const QString KeepProgressKey = QStringLiteral("progress/keep");

} // namespace

bool keepProgress()
{
    return QSettings().value(KeepProgressKey, true).toBool();
}

void setKeepProgress(bool keep)
{
    QSettings().setValue(KeepProgressKey, keep);
}
