#pragma once
// The graph settings dialog "Edit Graph" without widgets: the presentation
// settings stored with a scenario — the two headers, the axis text, the
// states' names and colours, the number of legend columns and the pyramid's
// extent. The dialog widget forwards the user's edits here; tests drive this
// class directly.
//
// Every edit made once the dialog is filled marks the scenario changed at
// once (through the callback given), and the mark stays when the dialog is
// cancelled. What was entered comes back from Apply after "&Ok", as the
// presentation the scenario is to have.

#include <functional>
#include <optional>
#include <string>

#include "presentation_edit.h"
#include "scenario.h"
#include "state_color_list.h"

namespace roz {

enum class GraphSettingsBox { Header1Text, Header2Text, AxisText, ExtentText, ColumnsText };

// ColumnsText takes at most this many characters.
inline constexpr int kColumnsTextMaxLength = 2;

// What pressing "&Ok" led to: accepted, or a beep with the whole text of
// the offending box selected (no message).
struct GraphSettingsOutcome {
    bool Accepted = false;
    bool Beep = false;
    GraphSettingsBox SelectBox = GraphSettingsBox::ColumnsText;
    // A refusal told in words (a state named as the whole population).
    std::string Message;
};

class GraphSettingsForm {
  public:
    // Fills the dialog from scenario: the extent shown is PyramidExtent when
    // above 0, else automaticExtent, rounded to a whole number (halves to
    // even). markEdited is called for every edit once the dialog is filled.
    GraphSettingsForm(const Scenario& scenario, double automaticExtent, std::function<void()> markEdited);
    // The state list reports its edits to this form: it stays where it is.
    GraphSettingsForm(const GraphSettingsForm&) = delete;
    GraphSettingsForm& operator=(const GraphSettingsForm&) = delete;

    // The dialog's tag: -1 while it fills its controls, 0 once filled, 1
    // after a confirmed "&Ok".
    int Tag() const { return tag_; }

    const std::string& Text(GraphSettingsBox box) const { return boxes_[int(box)]; }
    // A change of the box typed by the user.
    void SetText(GraphSettingsBox box, const std::string& text);

    // StatesList with the name box, the colour scroll bar, EditColor and
    // EditNumber; the widget group edits it directly.
    StateColorList& States() { return states_; }
    const StateColorList& States() const { return states_; }

    // "&Ok": checks the legend columns (a whole number of at least 1) and the
    // extent (a number, or empty); on success commits the swatch's colour
    // and sets the tag to 1.
    GraphSettingsOutcome PressOk();

    // What a confirmed "&Ok" entered, over the presentation `current`: the
    // texts, the legend columns rounded, the extent rounded to a whole number
    // (0, automatic, when the box is empty, not above 0 or equal to the
    // automatic extent), the state names and colours in list order. Nothing
    // unless the tag is 1.
    std::optional<ScenarioPresentation> Apply(ScenarioPresentation current) const;

  private:
    void MarkEdited() const;

    double automaticExtent_ = 0;
    bool extentWasAutomatic_ = true;
    int stateCount_ = 0;
    int ageGroupCount_ = 0;
    std::function<void()> markEdited_;
    int tag_ = -1;
    std::string boxes_[5];
    StateColorList states_;
};

}  // namespace roz
