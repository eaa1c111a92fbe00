// roz_app_screenshots: renders the main window in each of its views to PNG
// files, for looking at the layout on a given screen (run it under Xvfb with
// the screen size wanted, in the directory holding the settings).
//
//   roz_app_screenshots OUTPUT_PREFIX SCENARIO.roz [REFERENCE.roz [YEAR]]
//
// With a reference, the pyramid of YEAR and the graph are also shown with
// it, and the File menu with its comparison commands.

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "arrays_edit.h"
#include "data_commands.h"
#include "data_import.h"
#include "data_tables.h"
#include "dialog_style.h"
#include "graph_settings_dialog.h"
#include "long_message_dialog.h"
#include "main_window.h"
#include "number_symbols.h"
#include "prompts.h"
#include "scenario_file.h"
#include "screenshots.h"

using roz::test::SaveScreenshot;
using roz::test::Settle;

namespace {

// The scenario's inputs table with its mortality halved, cut to the rows of
// mortality and those of the men's migration.
std::string HalvedMortalityTable(roz::Scenario s) {
    for (double& rate : s.MortalityRates)
        rate *= 0.5;
    std::istringstream table(roz::InputsTableText(s));
    std::string line, text;
    std::getline(table, line);
    text = line + "\n";
    while (std::getline(table, line))
        if (line.starts_with("mortality,") ||
            (line.starts_with("migration,") && line.find(",,male,") != std::string::npos))
            text += line + "\n";
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::optional<QString> shotPrefix =
        roz::test::ScreenshotPrefix(argc, argv, "roz_app_screenshots OUTPUT_PREFIX SCENARIO.roz");
    if (!shotPrefix)
        return 2;
    const QString prefix = *shotPrefix;
    roz::MainWindow window;
    window.StartUp();
    SaveScreenshot(window, prefix + "-start.png");
    {
        // The start dialog where the start-up places it, shown without blocking.
        roz::StartDialog* form = window.findChild<roz::StartDialog*>();
        if (form) {
            form->show();
            SaveScreenshot(window, prefix + "-starter.png");
            form->hide();
        }
    }
    if (!window.Commands().OpenPath(argv[2]))
        return 1;
    if (QToolButton* show = window.findChild<QToolButton*>("ButtonShow")) {
        // The hint line as the mouse over a tool button leaves it.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), show->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(show, &move);
    }
    SaveScreenshot(window, prefix + "-pyramid.png");
    {
        // The graph settings dialog over the window, a state selected.
        roz::GraphSettingsDialog dialog(&window, window.Document().Data(), window.Scale().AutomaticExtent,
                                        [] {});
        roz::CentreWindow(&dialog);
        dialog.show();
        if (auto* list = dialog.findChild<QListWidget*>("StatesList"))
            list->setCurrentRow(1);
        SaveScreenshot(window, prefix + "-editgraph.png");
        dialog.hide();
    }
    window.findChild<QToolButton*>("ButtonE1")->click();
    SaveScreenshot(window, prefix + "-lines.png");
    {
        // Fertility raised by half as an editor's "&Ok" would, the Edit menu
        // open on its undo step; then the step taken back.
        std::vector<double> fertility = window.Document().Data().FertilityRates;
        for (double& rate : fertility)
            rate *= 1.5;
        window.Document().Apply(roz::MakeParameterEdit(roz::ParameterKind::Fertility, std::move(fertility)));
        std::printf("edited: %s modified=%d\n", qPrintable(window.windowTitle()),
                    int(window.isWindowModified()));
        SaveScreenshot(window, prefix + "-edited.png");
        if (auto* menu = window.findChild<QMenu*>("ZZEditMenu")) {
            menu->popup(window.mapToGlobal(QPoint(40, 20)));
            SaveScreenshot(window, prefix + "-editmenu.png");
            menu->hide();
        }
        if (auto* undo = window.findChild<QAction*>("EditUndo"))
            undo->trigger();
        std::printf("undone: %s modified=%d\n", qPrintable(window.windowTitle()),
                    int(window.isWindowModified()));
        SaveScreenshot(window, prefix + "-undone.png");
    }
    {
        // The File menu with the data tables; an import and what the hint
        // line then says; a refused table's reasons.
        if (auto* menu = window.findChild<QMenu*>("ZZFile")) {
            Settle();
            menu->popup(window.mapToGlobal(QPoint(4, 20)));
            Settle();
            if (!menu->isVisible())
                menu->popup(window.mapToGlobal(QPoint(4, 20)));
            SaveScreenshot(window, prefix + "-filemenu.png");
            menu->hide();
        }
        QTemporaryDir folder;
        const QString good = folder.filePath("mortality.csv");
        std::ofstream(good.toStdString(), std::ios::binary) << HalvedMortalityTable(window.Document().Data());
        // The command itself, its open dialog answered with the table.
        struct ChosenTable final : roz::Prompts {
            QString path;
            roz::PromptAnswer Message(QWidget*, const QString&, const QString&, roz::PromptIcon,
                                      roz::PromptButtons) override {
                return roz::PromptAnswer::Ok;
            }
            std::optional<QString> OpenFile(QWidget*, const roz::FileDialogRequest&) override { return path; }
            std::optional<QString> SaveFile(QWidget*, const roz::FileDialogRequest&) override {
                return std::nullopt;
            }
            void Beep() override {}
        } chosen;
        chosen.path = good;
        roz::Prompts* previous = roz::InstallPrompts(&chosen);
        if (auto* import = window.findChild<QAction*>("FileImportData"))
            import->trigger();
        roz::InstallPrompts(previous);
        std::printf("imported: %s\n", qPrintable(window.findChild<QLabel*>("InfoLabel")->text()));
        SaveScreenshot(window, prefix + "-imported.png");
        if (auto* undo = window.findChild<QAction*>("EditUndo"))
            undo->trigger();
        std::string bad =
            "parameter,state,to_state,sex,year,age,value\nmortality,1,,male,1990,0,-0.5\n"
            "mortality,Atlantis,,male,1990,0,0.01\nmigration,North,,male,1990,0,NaN\n";
        // A field of a megabyte and a long unknown name: the reasons quote 40 characters.
        bad += "mortality,\"" + std::string(1 << 20, 'x') + "\",,male,1990,0,0.01\n";
        bad += "mortality,The Autonomous Region of the Far Northern Islands,,male,1990,0,0.01\n";
        for (int age = 0; age < 40; age += 1)
            bad += "fertility,1,,female,1991," + std::to_string(age) + ",0.1\n";
        const roz::DataImport refused = roz::ImportDataTable(window.Document().Data(), bad, "regions.csv");
        roz::LongMessageDialog box(&window, QStringLiteral("Import Data"),
                                   QStringLiteral("regions.csv was not imported: nothing has changed."),
                                   QString::fromStdString(roz::RefusalText(refused)),
                                   roz::PromptIcon::Exclamation);
        box.adjustSize();
        roz::CentreWindow(&box);
        box.show();
        SaveScreenshot(window, prefix + "-refused.png");
        box.hide();
    }
    if (argc > 3) {
        roz::Scenario reference;
        if (!roz::ReadScenarioFile(argv[3], reference).Ok)
            return 1;
        window.AddReference(std::move(reference),
                            QFileInfo(QString::fromLocal8Bit(argv[3])).fileName().toStdString());
        SaveScreenshot(window, prefix + "-compare-lines.png");
        window.findChild<QToolButton*>("ButtonE1")->click();
        const int year = argc > 4 ? std::atoi(argv[4]) : window.Document().Data().Header.StartYear;
        for (int step = 0; step < 1000 && window.View().DisplayedYear() < year; ++step)
            window.findChild<QToolButton*>("ButtonStep")->click();
        SaveScreenshot(window, prefix + "-compare-pyramid.png");
        if (auto* menu = window.findChild<QMenu*>("ZZFile")) {
            menu->popup(window.mapToGlobal(QPoint(10, 20)));
            SaveScreenshot(window, prefix + "-compare-filemenu.png");
            menu->hide();
        }
        window.findChild<QToolButton*>("ButtonE1")->click();
    }
    window.findChild<QToolButton*>("ButtonE2")->click();
    SaveScreenshot(window, prefix + "-results.png");
    if (auto* grid = window.findChild<QTableView*>("ResultsGrid")) {
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
        SaveScreenshot(window, prefix + "-results-scrolled.png");
    }
    {
        // The indicators view for the whole population, for the second
        // state alone, with the View menu open, and scrolled to the right.
        window.findChild<QToolButton*>("ButtonE3")->click();
        SaveScreenshot(window, prefix + "-indicators.png");
        if (auto* list = window.findChild<QListWidget*>("PresentList")) {
            list->clearSelection();
            if (list->count() > 2)
                list->item(2)->setSelected(true);
            SaveScreenshot(window, prefix + "-indicators-state.png");
        }
        if (auto* menu = window.findChild<QMenu*>("MenuView")) {
            menu->popup(window.mapToGlobal(QPoint(120, 20)));
            SaveScreenshot(window, prefix + "-viewmenu.png");
            menu->hide();
        }
        if (auto* grid = window.findChild<QTableView*>("IndicatorsGrid")) {
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            SaveScreenshot(window, prefix + "-indicators-scrolled.png");
        }
    }
    {
        // The question before unsaved work is dropped, answered Cancel.
        window.Document().MarkEdited();
        QTimer::singleShot(200, [prefix] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                SaveScreenshot(*box, prefix + "-savequestion.png");
                box->reject();
            }
        });
        window.close();
    }
    window.Document().MarkSaved();
    return 0;
}
