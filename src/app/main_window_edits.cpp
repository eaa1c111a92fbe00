// The main window's Edit and Information menus: the history's undo and
// redo, the dialogs and editors whose edits go to the document, and the
// small dialogs of help, methods and about.

#include <QPushButton>

#include "dialogs.h"
#include "main_window.h"
#include "parameter_editor_dialog.h"
#include "population_grid_dialog.h"
#include "settings_file.h"
#include "wait_cursor.h"

namespace roz {

void MainWindow::OnEditUndo() {
    WaitCursor wait;
    document_.Undo();
}

void MainWindow::OnEditRedo() {
    WaitCursor wait;
    document_.Redo();
}

void MainWindow::ApplyEdit(std::unique_ptr<DocumentEdit> edit) {
    if (!edit)
        return;
    WaitCursor wait;
    // A confirmed editor counts as an edit even when it changed no value
    // (an "&Ok" right away, a cell typed and restored): the scenario is
    // marked changed without a step.
    if (!document_.Apply(std::move(edit)))
        document_.MarkEdited();
}

void MainWindow::OnEditGraph() {
    if (!view_.Active())
        return;
    // An edit in the dialog counts even when the dialog is then cancelled,
    // or confirmed with the settings as they were: the scenario is marked
    // changed without a step. A confirmed change is a step of its own; "&Ok"
    // on an untouched dialog changes nothing (not even the spelling the
    // dialog would give the texts).
    bool edited = false;
    std::unique_ptr<PresentationEdit> edit =
        RunGraphSettingsDialog(this, document_.Data(), scale_.AutomaticExtent, [&edited] { edited = true; });
    RepaintWindow();
    if (!edited)
        return;
    if (!(edit && document_.Apply(std::move(edit))))
        document_.MarkEdited();
}

void MainWindow::OnEditTransitions() {
    EditParameters(ParameterKind::Transitions);
}

void MainWindow::EditParameters(ParameterKind kind) {
    if (!document_.HasScenario())
        return;
    // Transitions need two states (the command is disabled with one).
    if (kind == ParameterKind::Transitions && document_.Data().Header.StateCount < 2)
        return;
    ApplyEdit(RunParameterEditor(this, document_.Data(), kind, runValueGrid_));
}

// A variant is one step of the history: its undo gives back the scenario
// before it.
void MainWindow::OnEditVariant() {
    if (!document_.HasScenario())
        return;
    Scenario before = document_.Data();
    VariantResult variant = RunVariantDialog(this, document_.Data());
    if (!variant.Edit)
        return;
    // The scenario as it was, read only, joins the references over the
    // variant's charts: added first, so that the document's notice of the
    // variant draws the charts once, with it.
    if (variant.CompareWithBefore) {
        comparison_.AddReference(std::move(before), "the scenario before the variant");
        UpdateActions();
    }
    ApplyEdit(std::move(variant.Edit));
}

void MainWindow::OnEditStory() {
    ApplyEdit(RunStoryDialog(this, document_.Data().Header.StoryText));
}

// The starting population grid changes only the cells typed into or pasted
// over; the document reprojects after a confirmed edit.
void MainWindow::OnEditStartingPopulation() {
    if (!document_.HasScenario())
        return;
    ApplyEdit(RunStartingPopulationDialog(this, document_.Data()));
}

void MainWindow::OnHelpFile() {
    // "Helpfile" is read at every use, so a changed settings file counts at once.
    const std::string helpFile =
        ReadSetting(kSettingsSection, "Helpfile", SettingsPathIn(workingDirectory_.toStdString()));
    OpenHelpFile(this, workingDirectory_, QString::fromStdString(helpFile));
}

void MainWindow::OnMenuCalc() {
    ShowCalculationMethods(this, workingDirectory_);
}

void MainWindow::OnAbout() {
    // A push button's face.
    ShowAboutDialog(this, controls_.ProgressPanel->palette().color(QPalette::Button));
}

}  // namespace roz
