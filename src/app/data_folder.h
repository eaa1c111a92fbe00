#pragma once
// Where the program finds its installation files (dozorar.ini, the bitmaps,
// methods.txt, the help). The current directory comes first, as it always
// has; a program started elsewhere — from the build tree, or from a menu
// without the right working folder — falls back on the installed data folder
// (share/roz beside the binary's prefix) and then on the source tree's data/
// of a build tree.

#include <QString>
#include <QStringList>

namespace roz {

struct DataFolderChoice {
    QString Folder;      // the folder chosen, ending in "/"; the current one when none holds the settings
    bool Found = false;  // whether the chosen folder holds "dozorar.ini"
    QStringList Tried;   // every folder looked in, in order
};

// Candidates in order: current, programFolder/../share/roz, sourceDataFolder
// (empty ones are skipped).
DataFolderChoice ChooseDataFolder(const QString& current, const QString& programFolder,
                                  const QString& sourceDataFolder);

// The message shown when no candidate holds the settings.
QString DataFolderNotFoundText(const QStringList& tried);

// The message shown when the settings file of folder is too large to be a
// settings file (and so was not read).
QString SettingsFileTooLargeText(const QString& folder);

}  // namespace roz
