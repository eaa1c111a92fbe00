/*
 * Runs every step in the order change, reprojection, history, notice, so listeners hear of a step
 * only once the results match the inputs. When a projection throws, the change is taken back
 * before the exception leaves, and no notice is sent. Replace gets the same effect by computing
 * into locals first.
 */
#include "scenario_document.h"

#include <algorithm>

#include "scenario_projection.h"

namespace roz {

namespace {

// Time point 0 of a projection is its starting population with the counts
// below 0 raised to 0 (see RunProjection).
void TakeProjectedStart(const ProjectionResult& result, std::vector<double>& start) {
    // The shorter length bounds the copy, so cells beyond the end of the result keep their counts.
    const std::size_t cells = std::min(start.size(), result.ProjectedPopulation.size());
    std::copy_n(result.ProjectedPopulation.begin(), cells, start.begin());
}

}  // namespace

void ScenarioDocument::Project() {
    ProjectScenario(scenario_, workspace_, result_, &components_);
    TakeProjectedStart(result_, scenario_.StartingPopulation);
}

void ScenarioDocument::Replace(Scenario scenario, bool untitled) {
    // The members are touched only after the projection has succeeded, so a throw leaves the
    // scenario, its results and its history together as they were.
    ProjectionComponents components;
    ProjectionWorkspace workspace;
    ProjectionResult result;
    ProjectScenario(scenario, workspace, result, &components);
    TakeProjectedStart(result, scenario.StartingPopulation);
    scenario_ = std::move(scenario);
    result_ = std::move(result);
    components_ = std::move(components);
    workspace_ = std::move(workspace);
    history_.Clear();
    hasScenario_ = true;
    editedWithoutStep_ = false;
    untitled_ = untitled;
    Notify(DocumentPart::Replaced | DocumentPart::FileState);
}

void ScenarioDocument::Rerun(DocumentEdit& step, const std::function<void()>& undo) {
    if (!step.Changes().Reprojected())
        return;
    try {
        Project();
    } catch (...) {
        // The inputs go back first, because the second projection must read them to replace
        // results the failed run may have left half written.
        undo();
        try {
            Project();
        } catch (...) {
            // The results stay as far as they were computed; the first
            // failure is the one reported.
        }
        // The inner handler has ended here, so this rethrows the first failure, not one from the
        // second projection.
        throw;
    }
}

bool ScenarioDocument::Apply(std::unique_ptr<DocumentEdit> edit) {
    if (!edit || !HasScenario() || !edit->Alters(scenario_))
        return false;
    edit->Apply(scenario_);
    // The step is not in the history yet, so reverting the scenario is all a failure needs.
    Rerun(*edit, [&] { edit->Revert(scenario_); });
    // Read before the push, because the move leaves edit null.
    const DocumentChanges changes = edit->Changes();
    history_.Push(std::move(edit));
    Notify(changes | DocumentPart::FileState);
    return true;
}

bool ScenarioDocument::Undo() {
    DocumentEdit* step = history_.StepBack();
    if (!step)
        return false;
    step->Revert(scenario_);
    // StepBack has already moved the history's position, so a failure must both apply the step
    // again and step forward; otherwise the next undo would act on the wrong step.
    Rerun(*step, [&] {
        step->Apply(scenario_);
        history_.StepForward();
    });
    Notify(step->Changes() | DocumentPart::FileState);
    return true;
}

bool ScenarioDocument::Redo() {
    DocumentEdit* step = history_.StepForward();
    if (!step)
        return false;
    step->Apply(scenario_);
    Rerun(*step, [&] {
        step->Revert(scenario_);
        history_.StepBack();
    });
    Notify(step->Changes() | DocumentPart::FileState);
    return true;
}

std::string ScenarioDocument::UndoName() const {
    const DocumentEdit* step = history_.NextUndo();
    return step ? step->Name() : std::string();
}

std::string ScenarioDocument::RedoName() const {
    const DocumentEdit* step = history_.NextRedo();
    return step ? step->Name() : std::string();
}

void ScenarioDocument::MarkEdited() {
    // While the flag is set, further calls send no notice.
    if (editedWithoutStep_)
        return;
    editedWithoutStep_ = true;
    Notify(DocumentPart::FileState);
}

void ScenarioDocument::MarkSaved() {
    history_.MarkClean();
    // Clearing untitled_ matters as well: it alone keeps SaveQuestionDue true, even with no
    // changes.
    editedWithoutStep_ = untitled_ = false;
    Notify(DocumentPart::FileState);
}

void ScenarioDocument::SetFileName(std::string fileName) {
    scenario_.Header.FileName = std::move(fileName);
    Notify(DocumentPart::FileState);
}

void ScenarioDocument::Clear() {
    scenario_ = Scenario{};
    result_ = ProjectionResult{};
    components_ = ProjectionComponents{};
    workspace_ = ProjectionWorkspace{};
    history_.Clear();
    hasScenario_ = editedWithoutStep_ = untitled_ = false;
}

void ScenarioDocument::Notify(DocumentChanges changes) const {
    listeners_.Notify(changes);
}

}  // namespace roz
