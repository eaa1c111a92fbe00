#pragma once
// Entry points of the program's modal dialogs: the New dialog, the graph
// settings, the story, the variant, the calculation methods, the help
// document and the about box. Each loads its dialog for one use, centres it
// on the screen, shows it modally and reads the result. Every message and
// beep goes through CurrentPrompts().

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "presentation_edit.h"
#include "story_edit.h"
#include "variant_edit.h"

class QWidget;

namespace roz {

struct Scenario;

// The New dialog. current is the scenario the program holds (nullptr when
// there is none); with copyCurrent the dialog starts from it and carries its
// parameters over. On "&Ok" result receives the new scenario (it starts as a
// copy of current) and the function returns true; on "&Cancel" result is left
// untouched. result may be the same object as *current.
bool RunNewScenarioDialog(QWidget* parent, const Scenario* current, bool copyCurrent, Scenario& result);

// The graph settings dialog "Edit Graph" for scenario, whose automatic
// pyramid extent is automaticExtent. Every edit calls markEdited at once
// (also when the dialog is then cancelled). On "&Ok" the edit of the
// presentation (headers, axis text, legend columns, extent, state names and
// colours); nothing on "&Cancel". The scenario is only read.
std::unique_ptr<PresentationEdit> RunGraphSettingsDialog(QWidget* parent, const Scenario& scenario,
                                                         double automaticExtent,
                                                         const std::function<void()>& markEdited);

// The story dialog "Projection Information": the edit of the story when it
// was changed, else nothing.
std::unique_ptr<StoryEdit> RunStoryDialog(QWidget* parent, const std::string& story);

// The variant dialog "Make Variant" for scenario: on "&Ok" the edit of the
// variant (its arrays and the small header with the note, one step) and
// whether the user wants to compare with the scenario before it; no edit on
// "&Cancel". The scenario is only read.
struct VariantResult {
    std::unique_ptr<VariantEdit> Edit;
    bool CompareWithBefore = true;
};
VariantResult RunVariantDialog(QWidget* parent, const Scenario& scenario);

// The dialog "Calculation Methods" showing workingDirectory + "methods.txt".
void ShowCalculationMethods(QWidget* parent, const QString& workingDirectory);

// Opens workingDirectory + helpFileName (the settings key "Helpfile") with the
// desktop's default program; a missing file is reported.
void OpenHelpFile(QWidget* parent, const QString& workingDirectory, const QString& helpFileName);

// The about box "Information" on the given background (the main window
// passes the face colour of its progress panel); an invalid colour keeps the
// style's own.
void ShowAboutDialog(QWidget* parent, const QColor& background);

}  // namespace roz
