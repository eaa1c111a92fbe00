// roz_set_view_screenshots: the projection set view of the main window with
// its references, before and after a run of random paths, as PNG files (run
// it in the directory holding the settings, offscreen or under Xvfb).
//
//   roz_set_view_screenshots OUTPUT_PREFIX SCENARIO.roz RUNS REFERENCE.roz...

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "main_window.h"
#include "prompts.h"
#include "scenario_file.h"
#include "screenshots.h"

using roz::test::SaveScreenshot;

namespace {

// The save dialog of "Export Report..." answered with one file.
class ReportPrompts final : public roz::Prompts {
  public:
    explicit ReportPrompts(QString path) : path_(std::move(path)) {}
    roz::PromptAnswer Message(QWidget*, const QString&, const QString& text, roz::PromptIcon,
                              roz::PromptButtons) override {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return roz::PromptAnswer::Cancel;
    }
    std::optional<QString> OpenFile(QWidget*, const roz::FileDialogRequest&) override { return {}; }
    std::optional<QString> SaveFile(QWidget*, const roz::FileDialogRequest&) override { return path_; }
    void Beep() override {}

  private:
    QString path_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    roz::MainWindow window;
    window.StartUp();
    if (!window.Commands().OpenPath(argv[2]))
        return 1;
    for (int i = 4; i < argc; ++i) {
        roz::Scenario reference;
        if (!roz::ReadScenarioFile(argv[i], reference).Ok)
            return 1;
        window.AddReference(std::move(reference),
                            QFileInfo(QString::fromLocal8Bit(argv[i])).fileName().toStdString());
    }
    // The File menu with the references' submenu open.
    if (auto* file = window.findChild<QMenu*>("ZZFile")) {
        file->popup(window.mapToGlobal(QPoint(0, 20)));
        if (QAction* references = window.findChild<QAction*>("FileReferences")) {
            file->setActiveAction(references);
            if (references->menu())
                references->menu()->popup(window.mapToGlobal(QPoint(330, 330)));
        }
        SaveScreenshot(window, prefix + "-references-menu.png");
        file->hide();
    }
    window.findChild<QAction*>("ViewIndicators")->trigger();
    SaveScreenshot(window, prefix + "-indicators.png");
    window.findChild<QAction*>("ViewProjectionSet")->trigger();
    SaveScreenshot(window, prefix + "-set.png");
    auto* choice = window.findChild<QComboBox*>("SetIndicator");
    choice->setCurrentIndex(3);
    SaveScreenshot(window, prefix + "-set-tfr.png");
    choice->setCurrentIndex(0);
    const QString runs = QString::fromLocal8Bit(argv[3]);
    QTimer::singleShot(0, [runs] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>("RunsText")->setText(runs);
        dialog->findChild<QPushButton*>("RunButton")->click();
    });
    window.findChild<QAction*>("EditUncertainty")->trigger();
    SaveScreenshot(window, prefix + "-set-bands.png");
    choice->setCurrentIndex(4);
    SaveScreenshot(window, prefix + "-set-e0-bands.png");
    // The report with the references and the bands, as the File menu writes it.
    ReportPrompts prompts(prefix + "-report.html");
    roz::Prompts* previous = roz::InstallPrompts(&prompts);
    window.findChild<QAction*>("FileExportReport")->trigger();
    roz::InstallPrompts(previous);
    window.Document().MarkSaved();
    return 0;
}
