/*
 * Gives the test process settings and data paths of its own. The process that finds
 * ZIMBO_TEST_SETTINGS empty makes the folder and removes it at its end; one that inherits the
 * variable uses the folder and leaves it in place.
 */
#include "support/test_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>

namespace {

// The settings folder this process made, removed at its end.
QString& ownSettingsFolder()
{
    static QString folder;
    return folder;
}

void removeOwnSettings()
{
    QDir(ownSettingsFolder()).removeRecursively();
}

} // namespace

void keepTestFilesApart()
{
    QStandardPaths::setTestModeEnabled(true);
    QByteArray folder = qgetenv("ZIMBO_TEST_SETTINGS");
    if (folder.isEmpty()) {
        folder = QFile::encodeName(QDir::tempPath()) + "/zimbo-settings-XXXXXX";
        // mkdtemp() writes the real name over the X's in folder itself.
        if (!mkdtemp(folder.data()))
            qFatal("no folder for the test's settings in %s", qPrintable(QDir::tempPath()));
        qputenv("ZIMBO_TEST_SETTINGS", folder);
        ownSettingsFolder() = QFile::decodeName(folder);
        // Registered after the static string was made, so it runs before that string is destroyed.
        std::atexit(removeOwnSettings);
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QFile::decodeName(folder));
}
