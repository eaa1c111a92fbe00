// roz: the ROZ Population Module's window program.
//
//   roz [SCENARIO.roz]
//
// Settings, bitmaps, the methods text and the help document are looked up in
// the current directory, or where it lacks the settings, in the installed
// data folder (then the source tree's data/ of a build tree); when none holds
// them the program says so and goes on without. With a scenario file the program opens it at the
// end of the start-up instead of showing the start dialog; a file that
// cannot be read leaves the window without a scenario.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "command_guard.h"
#include "data_folder.h"
#include "first_paint_quit.h"
#include "main_window.h"
#include "prompts.h"
#include "settings_file.h"

int main(int argc, char* argv[]) {
    roz::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ROZ Population Module"));
    const QStringList args = QApplication::arguments();
    roz::QuitAfterFirstPaintWhenAsked(app);

    const roz::DataFolderChoice data = roz::ChooseDataFolder(
        QDir::currentPath(), QCoreApplication::applicationDirPath(), QStringLiteral(ROZ_SOURCE_DATA_DIR));
    roz::MainWindow window;
    const bool scenarioGiven = args.size() > 1;
    window.StartUp(data.Folder, scenarioGiven ? roz::MainWindow::StartUpFor::GivenScenario
                                              : roz::MainWindow::StartUpFor::Choice);
    roz::SettingsFileState settings = roz::SettingsFileState::Read;
    if (data.Found)
        roz::SettingsFile::Load(roz::SettingsPathIn(data.Folder.toStdString()), &settings);
    if (!data.Found || settings == roz::SettingsFileState::TooLarge)
        roz::CurrentPrompts().Message(
            &window, QStringLiteral("ROZ Population Module"),
            data.Found ? roz::SettingsFileTooLargeText(data.Folder) : roz::DataFolderNotFoundText(data.Tried),
            roz::PromptIcon::Exclamation, roz::PromptButtons::Ok);
    if (scenarioGiven) {
        // The caption names the scenario by its full path; a file that cannot
        // be read leaves the window with its start picture.
        window.Commands().OpenPath(QFileInfo(args.at(1)).absoluteFilePath().toStdString());
        if (!window.View().Active())
            window.ShowStartPicture();
    } else
        window.RunStartChoice(window.RunStartDialog());
    return QApplication::exec();
}
