// The main window's command table: every command of the menus with its
// text, keys, tool button, handler and the condition that enables it, and
// the one UpdateActions that enables them all (and the buttons beside
// them) from the document's and the view's state.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "command_buttons.h"
#include "main_window.h"
#include "mortality_forecast_dialog.h"
#include "table_exports.h"

namespace roz {

namespace {

using C = CommandCondition;

// "&Undo" or "&Undo Import Data", as a history names its steps.
QString StepText(const char* verb, const std::string& step) {
    // A step without a name, an empty string, leaves the bare verb. Otherwise the two-argument
    // arg() fills both places in one pass, so a step name that itself contained "%1" would be kept
    // as text and not be replaced again.
    return step.empty() ? QString::fromLatin1(verb)
                        : QStringLiteral("%1 %2").arg(QLatin1String(verb), QString::fromStdString(step));
}

}  // namespace

// Static because the constructor calls it in its initializer list to build actions_, before the
// members declared after actions_, such as view_, exist. It must therefore depend on no state of
// the window.
std::vector<MenuRow> MainWindow::MenuRows() {
    // The first string of each row is the menu's key: the second field of every command row in
    // BuildActions, and the "MenuView" in AddView, must repeat it exactly. The condition belongs
    // to the menu as a whole, so Edit and View ask for a scenario whatever their single items ask
    // for.
    return {
        {"ZZFile", "&File", C::Always},
        {"ZZEditMenu", "&Edit", C::Scenario},
        {"MenuView", "&View", C::Scenario},
        {"MenuInfo", "&Information", C::Always},
    };
}

// Runs once, from the constructor, and its place there matters. It comes after setView_ has
// received the projection set's kind, because the table copies that value, and before the first
// UpdateActions, which looks the actions up by the names given here. It fills a local table, turns
// each row into an action, then ties the tool buttons, the references' submenu and the parameter
// buttons to those actions.
void MainWindow::BuildActions() {
    using K = QKeySequence;
    // Makes a menu handler for one view. The kind is copied when the table is built, not read at
    // the click: for setView_, which starts as ViewKind::Indicators, building the table before the
    // view was added would make Ctrl+5 show the indicators. UpdateActions follows ShowView so that
    // the check marks come from the view really shown and not from the item clicked.
    const auto view = [this](ViewKind kind) {
        return [this, kind] {
            view_.ShowView(kind);
            UpdateActions();
        };
    };
    // The outer lambda runs while the table is built and the inner one at the click. The inner one
    // holds copies of the window pointer and the kind, so it stays valid after this local helper
    // is gone.
    const auto edit = [this](ParameterKind kind) { return [this, kind] { EditParameters(kind); }; };
    // Takes a function that makes an export row from the document alone. An export that needs
    // more, such as the uncertainty bands, writes its own handler in the table.
    const auto exportRow = [this](ExportRow (*row)(const ScenarioDocument&)) {
        // The function pointer is kept and called at the click, so the export row describes the
        // document as it is then. Calling it here would fix the row at start-up, when the window
        // has just been made.
        return [this, row] { commands_.Export(row(document_)); };
    };
    // The fields run: name, menu key, text, standard key, further keys, tool button, handler, the
    // condition for the command, the condition for its keys, and two flags, the last of which
    // makes it checkable. K::UnknownKey stands where no standard key applies, and fields left out
    // at the end take their defaults. The names are looked up again below and in UpdateActions, so
    // renaming a command means changing it there too.
    const CommandRow rows[] = {
        {"FileNew", "ZZFile", "&New...", K::New, {}, nullptr, [this] { OnFileNew(); }},
        {"FileOpen", "ZZFile", "&Open...", K::Open, {}, "ButtonOpen", [this] { OnFileOpen(); }},
        {"FileSave",
         "ZZFile",
         "&Save Scenario",
         K::Save,
         {},
         "ButtonSave",
         [this] { commands_.Save(); },
         C::Scenario,
         C::Always,
         true},
        // Qt binds Save As and Quit only on some desktops; Ctrl+Shift+S and
        // Ctrl+Q are their keys everywhere else too.
        {"FileSaveAs",
         "ZZFile",
         "Save Scenario &As...",
         K::SaveAs,
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         nullptr,
         [this] { commands_.SaveAs(); },
         C::Scenario},
        {"FileImportData",
         "ZZFile",
         "&Import Data...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnFileImportData(); },
         C::Scenario,
         C::Always,
         true},
        {"FileExportData",
         "ZZFile",
         "E&xport Data...",
         K::UnknownKey,
         {},
         nullptr,
         exportRow(DataTableExport),
         C::Scenario},
        {"FileSaveResults",
         "ZZFile",
         "Save &Results...",
         K::UnknownKey,
         {},
         nullptr,
         exportRow(ResultsExport),
         C::Scenario,
         C::Always,
         true},
        {"FileExportChart",
         "ZZFile",
         "Export &Chart...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnFileExportChart(); },
         C::ChartShown},
        {"FileExportIndicators",
         "ZZFile",
         "Export In&dicators...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnFileExportIndicators(); },
         C::Scenario},
        {"FileExportLifeTables",
         "ZZFile",
         "Export &Life Tables...",
         K::UnknownKey,
         {},
         nullptr,
         exportRow(LifeTablesExport),
         C::Scenario},
        {"FileExportEvents",
         "ZZFile",
         "Export E&vents...",
         K::UnknownKey,
         {},
         nullptr,
         exportRow(EventsExport),
         C::Scenario},
        {"FileExportUncertainty",
         "ZZFile",
         "Export &Uncertainty...",
         K::UnknownKey,
         {},
         nullptr,
         [this] {
             // The result is fetched at the click because the bands come and go: DocumentChanged
             // takes them off after a change of the document. Without a result the command does
             // nothing.
             if (const UncertaintyResult* result = uncertainty_.Result())
                 commands_.Export(UncertaintyExport(document_, *result));
         },
         C::BandsShown},
        {"FileExportReport",
         "ZZFile",
         "Export Report as &HTML or PDF...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnFileExportReport(); },
         C::Scenario},
        {"FileCompareWith",
         "ZZFile",
         "Compare &With...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnFileCompareWith(); },
         C::Always,
         C::Always,
         true},
        {"FileStopComparing",
         "ZZFile",
         "Stop Co&mparing",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnFileStopComparing(); },
         C::Comparing},
        // A submenu of the references, one item removing each.
        {"FileReferences", "ZZFile", "Re&ferences", K::UnknownKey, {}, nullptr, {}, C::Comparing},
        {"FilePrint",
         "ZZFile",
         "&Print",
         K::Print,
         {},
         nullptr,
         [this] { OnFilePrint(); },
         C::ChartShown,
         C::Always,
         true},
        {"FileSetup", "ZZFile", "Prin&ter Setup...", K::UnknownKey, {}, nullptr, [this] { OnFileSetup(); }},
        {"FileExit",
         "ZZFile",
         "&Exit",
         K::Quit,
         {K(Qt::CTRL | Qt::Key_Q)},
         nullptr,
         [this] { close(); },
         C::Always,
         C::Always,
         true},

        {"EditUndo", "ZZEditMenu", "&Undo", K::Undo, {}, nullptr, [this] { OnEditUndo(); }, C::CanUndo},
        {"EditRedo",
         "ZZEditMenu",
         "&Redo",
         K::UnknownKey,
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)},
         nullptr,
         [this] { OnEditRedo(); },
         C::CanRedo},
        {"EditGraph",
         "ZZEditMenu",
         "&Graph",
         K::UnknownKey,
         {},
         "ButtonGraph",
         [this] { OnEditGraph(); },
         C::Scenario,
         C::Always,
         true},
        {"EditStory", "ZZEditMenu", "&Story", K::UnknownKey, {}, nullptr, [this] { OnEditStory(); }},
        {"MenuPopulat",
         "ZZEditMenu",
         "Starting &Population",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnEditStartingPopulation(); },
         C::Scenario,
         C::Always,
         true},
        {"MenuFertility",
         "ZZEditMenu",
         "&Fertility",
         K::UnknownKey,
         {},
         nullptr,
         edit(ParameterKind::Fertility),
         C::Scenario},
        {"MenuMortality",
         "ZZEditMenu",
         "&Mortality",
         K::UnknownKey,
         {},
         nullptr,
         edit(ParameterKind::Mortality),
         C::Scenario},
        {"MenuMigration",
         "ZZEditMenu",
         "M&igration",
         K::UnknownKey,
         {},
         nullptr,
         edit(ParameterKind::Migration),
         C::Scenario},
        {"MenuTransit",
         "ZZEditMenu",
         "&Transitions",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnEditTransitions(); },
         C::SeveralStates},
        {"EditVariant",
         "ZZEditMenu",
         "Make &Variant...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnEditVariant(); },
         C::Scenario,
         C::Always,
         true},
        {"EditForecastMortality",
         "ZZEditMenu",
         "Forecast M&ortality...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { ApplyEdit(RunMortalityForecastDialog(this, document_.Data())); },
         C::Scenario},
        {"EditUncertainty",
         "ZZEditMenu",
         "U&ncertainty...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnEditUncertainty(); },
         C::Scenario},

        {"ViewPyramid",
         "MenuView",
         "Population &Pyramid",
         K::UnknownKey,
         {K(Qt::CTRL | Qt::Key_1)},
         nullptr,
         view(ViewKind::Pyramid),
         C::Scenario,
         C::Always,
         false,
         true},
        {"ViewTotals",
         "MenuView",
         "&Total Population",
         K::UnknownKey,
         {K(Qt::CTRL | Qt::Key_2)},
         nullptr,
         view(ViewKind::Totals),
         C::Scenario,
         C::Always,
         false,
         true},
        {"ViewResults",
         "MenuView",
         "&Result Tables",
         K::UnknownKey,
         {K(Qt::CTRL | Qt::Key_3)},
         nullptr,
         view(ViewKind::Results),
         C::Scenario,
         C::Always,
         false,
         true},
        {"ViewIndicators",
         "MenuView",
         "&Indicators",
         K::UnknownKey,
         {K(Qt::CTRL | Qt::Key_4)},
         nullptr,
         view(ViewKind::Indicators),
         C::Scenario,
         C::Always,
         false,
         true},
        {"ViewProjectionSet",
         "MenuView",
         "Pr&ojection Set",
         K::UnknownKey,
         {K(Qt::CTRL | Qt::Key_5)},
         nullptr,
         view(setView_),
         C::Scenario,
         C::Always,
         false,
         true},
        // The year's keys step the pyramid only while it is shown: elsewhere
        // the arrows and pages belong to the tables.
        {"ViewNextYear",
         "MenuView",
         "&Next Year",
         K::UnknownKey,
         {K(Qt::Key_Right), K(Qt::Key_PageDown)},
         "ButtonStep",
         [this] { view_.ClickStep(); },
         C::Scenario,
         C::PyramidShown,
         true},
        {"ViewPreviousYear",
         "MenuView",
         "Pre&vious Year",
         K::UnknownKey,
         {K(Qt::Key_Left), K(Qt::Key_PageUp)},
         "ButtonBack",
         [this] { view_.ClickBack(); },
         C::Scenario,
         C::PyramidShown},
        {"ViewAnimate",
         "MenuView",
         "&Animate",
         K::UnknownKey,
         {},
         "ButtonShow",
         [this] { view_.ClickShow(); },
         C::Scenario},
        {"ViewStopAnimation",
         "MenuView",
         "&Stop Animation",
         K::UnknownKey,
         {},
         "ButtonStop",
         [this] { view_.ClickStop(); },
         C::Scenario},

        {"HelpFile", "MenuInfo", "&Help...", K::HelpContents, {}, nullptr, [this] { OnHelpFile(); }},
        {"MenuCalc",
         "MenuInfo",
         "&Calculation Methods...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnMenuCalc(); },
         C::Always,
         C::Always,
         true},
        {"About",
         "MenuInfo",
         "&About...",
         K::UnknownKey,
         {},
         nullptr,
         [this] { OnAbout(); },
         C::Always,
         C::Always,
         true},
    };
    // The views are checked one at a time.
    auto* views = new QActionGroup(this);
    // Checking one view unchecks the one before it, and a click on the checked item cannot uncheck
    // it. A view added later by AddView does not join this group, so while it is shown none of the
    // five is checked.
    views->setExclusive(true);
    // The table's order is the order in which the actions are made; items from AddView come after
    // them.
    for (const CommandRow& row : rows) {
        QAction* action = actions_.Add(row);
        // The button is found by its object name below client_, so the string in the row must
        // equal that name; findChild returns nullptr for a name it does not find. The buttons
        // exist by now because controls_ is constructed before actions_.
        if (row.ToolButton)
            ShareCommand(client_->findChild<QToolButton*>(QLatin1String(row.ToolButton)), action);
        if (row.Checkable)
            views->addAction(action);
    }
    // Comes after the loop because the action "FileReferences" must exist before it can be given
    // its submenu. Its row has an empty handler, as the work is done by the submenu's items.
    BuildReferencesMenu();
    // The parameter buttons run their menu items and follow their enabling.
    FollowCommand(controls_.StartingPopulationButton, actions_.Action("MenuPopulat"));
    FollowCommand(controls_.FertilityButton, actions_.Action("MenuFertility"));
    FollowCommand(controls_.MortalityButton, actions_.Action("MenuMortality"));
    FollowCommand(controls_.MigrationButton, actions_.Action("MenuMigration"));
    // This action asks for C::SeveralStates where the other four ask for C::Scenario, so with a
    // scenario of a single state this button is disabled while its neighbours are enabled.
    FollowCommand(controls_.TransitionsButton, actions_.Action("MenuTransit"));
}

// Safe to call at any time after BuildActions and as often as wanted, since it derives everything
// from the present state and remembers nothing. The notices of the document and of the view both
// end here; code that changes something a condition reads without causing either notice has to
// call it itself, as AddView does.
void MainWindow::UpdateActions() {
    // Read once, so that the commands, the check marks and the buttons below all follow the same
    // state.
    const CommandState state = CurrentCommandState();
    actions_.Update(state);
    // The texts are set again on each call because the step names change with the history: an
    // UndoName of "Import Data" gives "&Undo Import Data", and an empty one gives "&Undo" again.
    // The verbs here replace the texts in the table from the constructor's first call on, so a new
    // wording must be made in both places.
    actions_.Action("EditUndo")->setText(StepText("&Undo", document_.UndoName()));
    actions_.Action("EditRedo")->setText(StepText("&Redo", document_.RedoName()));
    // The View menu's check follows the view shown.
    const std::pair<const char*, ViewKind> views[] = {{"ViewPyramid", ViewKind::Pyramid},
                                                      {"ViewTotals", ViewKind::Totals},
                                                      {"ViewResults", ViewKind::Results},
                                                      {"ViewIndicators", ViewKind::Indicators},
                                                      {"ViewProjectionSet", setView_}};
    // Without a scenario every item is unchecked, which an exclusive group allows when it is done
    // by setChecked. With the totals shown, "ViewPyramid" gets false and "ViewTotals" true.
    // setChecked emits toggled but not triggered, so setting a mark does not count as choosing the
    // command.
    for (const auto& [name, kind] : views)
        actions_.Action(name)->setChecked(state.Scenario && view_.CurrentView() == kind);
    // The buttons that are no menu item's: "&Print"'s button also shows the
    // print dialog from the result table, and the view buttons change their
    // view as they are clicked.
    for (QToolButton* button : {controls_.PrintButton, controls_.ViewButtons[0], controls_.ViewButtons[1],
                                controls_.ViewButtons[2]})
        button->setEnabled(state.Scenario);
}

}  // namespace roz
