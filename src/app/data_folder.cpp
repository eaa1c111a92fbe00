/*
 * Picks the folder that holds dozorar.ini and words the messages for when it is missing or too
 * large. ChooseDataFolder returns the first match and records the folders tried, which
 * DataFolderNotFoundText then lists.
 */
#include "data_folder.h"

#include <QDir>
#include <QFileInfo>

#include "settings_file.h"

namespace roz {

namespace {
// Gives equal folders one spelling, so the duplicate check below works: "/usr/bin/../share/roz"
// becomes "/usr/share/roz/". The root already ends in a slash and gets no second one.
QString WithSlash(QString folder) {
    folder = QDir::cleanPath(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
}  // namespace

DataFolderChoice ChooseDataFolder(const QString& current, const QString& programFolder,
                                  const QString& sourceDataFolder) {
    DataFolderChoice choice;
    QStringList candidates{current};
    if (!programFolder.isEmpty())
        candidates << programFolder + QStringLiteral("/../share/roz");
    if (!sourceDataFolder.isEmpty())
        candidates << sourceDataFolder;
    for (const QString& candidate : candidates) {
        const QString folder = WithSlash(candidate);
        if (choice.Tried.contains(folder))
            continue;
        choice.Tried << folder;
        if (QFileInfo(folder + QStringLiteral("dozorar.ini")).isFile()) {
            choice.Folder = folder;
            choice.Found = true;
            return choice;
        }
    }
    // With no match the current folder is still returned, so callers can build paths from it;
    // Found stays false to tell the cases apart.
    choice.Folder = WithSlash(current);
    return choice;
}

QString DataFolderNotFoundText(const QStringList& tried) {
    return QStringLiteral("The settings file dozorar.ini was not found in:\r") +
           tried.join(QLatin1Char('\r')) + QStringLiteral("\rThe charts are drawn without their settings.");
}

QString SettingsFileTooLargeText(const QString& folder) {
    return QStringLiteral(
               "The settings file dozorar.ini in %1 is larger than %2 KiB and was not read.\r"
               "The charts are drawn without their settings.")
        .arg(folder)
        .arg(qulonglong(kMaxSettingsFileBytes / 1024));
}

}  // namespace roz
