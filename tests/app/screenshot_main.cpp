// roz_app_screenshots: renders the main window in each of its views to PNG
// files, for looking at the layout on a given screen (run it under Xvfb with
// the screen size wanted, in the directory holding the settings).
//
//   roz_app_screenshots OUTPUT_PREFIX SCENARIO.roz

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <cstdio>

#include "arrays_edit.h"
#include "dialog_style.h"
#include "graph_settings_dialog.h"
#include "main_window.h"
#include "number_symbols.h"

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void Save(QWidget& window, const QString& path) {
    Settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull() || shot.width() < 10)
        shot = window.grab();
    if (!shot.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: roz_app_screenshots OUTPUT_PREFIX SCENARIO.roz\n");
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    roz::MainWindow window;
    window.StartUp();
    Save(window, prefix + "-start.png");
    {
        // The start dialog where the start-up places it, shown without blocking.
        roz::StartDialog* form = window.findChild<roz::StartDialog*>();
        if (form) {
            form->show();
            Save(window, prefix + "-starter.png");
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
    Save(window, prefix + "-pyramid.png");
    {
        // The graph settings dialog over the window, a state selected.
        roz::GraphSettingsDialog dialog(&window, window.Document().Data(), window.Scale().AutomaticExtent,
                                        [] {});
        roz::CentreWindow(&dialog);
        dialog.show();
        if (auto* list = dialog.findChild<QListWidget*>("StatesList"))
            list->setCurrentRow(1);
        Save(window, prefix + "-editgraph.png");
        dialog.hide();
    }
    window.findChild<QToolButton*>("ButtonE1")->click();
    Save(window, prefix + "-lines.png");
    {
        // Fertility raised by half as an editor's "&Ok" would, the Edit menu
        // open on its undo step; then the step taken back.
        std::vector<double> fertility = window.Document().Data().FertilityRates;
        for (double& rate : fertility)
            rate *= 1.5;
        window.Document().Apply(roz::MakeParameterEdit(roz::ParameterKind::Fertility, std::move(fertility)));
        std::printf("edited: %s modified=%d\n", qPrintable(window.windowTitle()),
                    int(window.isWindowModified()));
        Save(window, prefix + "-edited.png");
        if (auto* menu = window.findChild<QMenu*>("ZZEditMenu")) {
            menu->popup(window.mapToGlobal(QPoint(40, 20)));
            Save(window, prefix + "-editmenu.png");
            menu->hide();
        }
        if (auto* undo = window.findChild<QAction*>("EditUndo"))
            undo->trigger();
        std::printf("undone: %s modified=%d\n", qPrintable(window.windowTitle()),
                    int(window.isWindowModified()));
        Save(window, prefix + "-undone.png");
    }
    window.findChild<QToolButton*>("ButtonE2")->click();
    Save(window, prefix + "-results.png");
    if (auto* grid = window.findChild<QTableView*>("ResultsGrid")) {
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
        Save(window, prefix + "-results-scrolled.png");
    }
    {
        // The indicators view for the whole population, for the second
        // state alone, with the View menu open, and scrolled to the right.
        window.findChild<QToolButton*>("ButtonE3")->click();
        Save(window, prefix + "-indicators.png");
        if (auto* list = window.findChild<QListWidget*>("PresentList")) {
            list->clearSelection();
            if (list->count() > 2)
                list->item(2)->setSelected(true);
            Save(window, prefix + "-indicators-state.png");
        }
        if (auto* menu = window.findChild<QMenu*>("MenuView")) {
            menu->popup(window.mapToGlobal(QPoint(120, 20)));
            Save(window, prefix + "-viewmenu.png");
            menu->hide();
        }
        if (auto* grid = window.findChild<QTableView*>("IndicatorsGrid")) {
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            Save(window, prefix + "-indicators-scrolled.png");
        }
    }
    window.Document().MarkSaved();
    return 0;
}
