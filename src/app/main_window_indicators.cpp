// The main window's indicators commands: the third view button, the View
// menu with the four views (the one shown checked), the drawing of the
// indicators view and "Export &Indicators...".

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "chart_area.h"
#include "hint_filter.h"
#include "indicators_view.h"
#include "main_window.h"

namespace roz {

namespace {

// The third view button stands below the other two, under the hint line.
constexpr int kThirdViewButton[2] = {1890, 1320};

struct ViewItem {
    ViewKind Kind;
    const char* Name;
    const char* Caption;
    Qt::Key Key;
};
constexpr ViewItem kViewItems[] = {
    {ViewKind::Pyramid, "ViewPyramid", "Population &Pyramid", Qt::Key_1},
    {ViewKind::Lines, "ViewTotals", "&Total Population", Qt::Key_2},
    {ViewKind::Results, "ViewResults", "&Result Tables", Qt::Key_3},
    {ViewKind::Indicators, "ViewIndicators", "&Indicators", Qt::Key_4},
};

}  // namespace

void MainWindow::BuildIndicatorsCommands() {
    thirdViewButton_ = MakeToolButton("ButtonE3", kThirdViewButton[0], kThirdViewButton[1]);
    connect(thirdViewButton_, &QToolButton::clicked, this, [this] { view_.ClickThirdViewButton(); });
    hints_->Watch(thirdViewButton_);

    // "Export &Indicators..." follows "Export &Chart..." in the File menu.
    fileExportIndicators_ = new QAction(QStringLiteral("Export &Indicators..."), this);
    fileExportIndicators_->setObjectName("FileExportIndicators");
    fileExportIndicators_->setEnabled(false);
    connect(fileExportIndicators_, &QAction::triggered, this, &MainWindow::OnFileExportIndicators);
    const QList<QAction*> fileItems = fileMenu_->actions();
    const qsizetype chart = fileItems.indexOf(fileExportChart_);
    fileMenu_->insertAction(chart + 1 < fileItems.size() ? fileItems[chart + 1] : nullptr,
                            fileExportIndicators_);

    // The View menu stands before "&Information"; it waits for a scenario.
    viewMenu_ = new QMenu(QStringLiteral("&View"), this);
    viewMenu_->setObjectName("MenuView");
    menuBar()->insertMenu(infoMenu_->menuAction(), viewMenu_);
    viewMenu_->menuAction()->setEnabled(false);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const ViewItem& item : kViewItems) {
        QAction* action = viewMenu_->addAction(QString::fromUtf8(item.Caption));
        action->setObjectName(QLatin1String(item.Name));
        action->setCheckable(true);
        action->setShortcut(QKeySequence(Qt::CTRL | item.Key));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, kind = item.Kind] {
            view_.ShowView(kind);
            CheckCurrentView();
        });
        // The shortcuts work while the menu is closed.
        addAction(action);
        viewActions_[int(item.Kind)] = action;
    }
    CheckCurrentView();
}

void MainWindow::CheckCurrentView() {
    if (!viewActions_[0])
        return;
    const ViewKind current = view_.CurrentView();
    for (const ViewItem& item : kViewItems)
        viewActions_[int(item.Kind)]->setChecked(view_.Active() && item.Kind == current);
}

void MainWindow::DrawIndicators() {
    // Beside the open scenario's values: the reference's while one is
    // compared, the bands' while they are shown.
    IndicatorsExtras extras;
    if (const ReferenceScenario* reference = comparison_.Reference()) {
        extras.Reference = &reference->Data();
        extras.ReferenceTable = &reference->Indicators();
    }
    if (const UncertaintyResult* result = uncertainty_.Result())
        extras.Bands = &result->Bands();
    chartArea_->DrawIndicators(document_, indicators_, Selection(), settings_, extras);
}

ChartDrawing MainWindow::IndicatorsPageDrawing() const {
    return [data = chartArea_->Indicators()->ChartData(),
            font = settings_.PrinterFontName](Surface& surface) { DrawComponentsChart(surface, data, font); };
}

void MainWindow::OnFileExportIndicators() {
    if (!view_.Active())
        return;
    commands_.ExportIndicators(indicators_);
}

}  // namespace roz
