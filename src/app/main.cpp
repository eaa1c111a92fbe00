// roz: the ROZ Population Module's window program.
//
//   roz [SCENARIO.roz]
//
// Settings, bitmaps, the methods text and the help document are looked up in
// the current directory. With a scenario file the program opens it at the
// end of the start-up instead of showing the start dialog; a file that
// cannot be read leaves the window without a scenario.

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ROZ Population Module"));
    const QStringList args = QApplication::arguments();

    roz::MainWindow window;
    window.StartUp();
    if (args.size() > 1)
        // The caption names the scenario by its full path.
        window.Commands().OpenPath(QFileInfo(args.at(1)).absoluteFilePath().toStdString());
    else
        window.RunStartChoice(window.RunStartDialog());
    return QApplication::exec();
}
