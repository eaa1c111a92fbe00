#include "graph_settings_form.h"

#include <algorithm>
#include <cmath>

#include "list_items.h"
#include "new_scenario_form.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "one_line_text.h"
#include "palette.h"
#include "whole_population_name.h"

namespace roz {

namespace {

// The legend's column count: a whole number of at least 1 (the box holds
// at most two characters, so at most 99).
bool ReadColumns(const std::string& text, int& columns) {
    double value = 0;
    if (!ParseBoxNumber(text, value))
        return false;
    const double whole = RoundHalfEvenToDouble(value);
    if (whole < 1 || whole > 99)
        return false;
    columns = static_cast<int>(whole);
    return true;
}

// The extent box: empty, or a number.
bool ExtentTextValid(const std::string& text) {
    double value = 0;
    return OneLineText(text, false).find_first_not_of(' ') == std::string::npos ||
           ParseBoxNumber(text, value);
}

}  // namespace

GraphSettingsForm::GraphSettingsForm(const Scenario& scenario, double automaticExtent,
                                     std::function<void()> markEdited)
    : automaticExtent_(automaticExtent), markEdited_(std::move(markEdited)) {
    const ScenarioHeader& h = scenario.Header;
    const double extent = h.PyramidExtent > 0 ? h.PyramidExtent : automaticExtent;
    extentWasAutomatic_ = !(h.PyramidExtent > 0);
    tag_ = -1;
    boxes_[int(GraphSettingsBox::Header1Text)] = h.LargeHeader;
    boxes_[int(GraphSettingsBox::Header2Text)] = h.SmallHeader;
    boxes_[int(GraphSettingsBox::AxisText)] = JoinList(h.AgeLabels);
    boxes_[int(GraphSettingsBox::ColumnsText)] = FormatInteger(h.LegendColumns);
    boxes_[int(GraphSettingsBox::ExtentText)] = FormatInteger(static_cast<long long>(
        RoundHalfEvenToDouble(std::clamp(std::isfinite(extent) ? extent : 0.0, -1e15, 1e15))));
    stateCount_ = std::max(0, int(h.StateCount));
    ageGroupCount_ = std::max(0, int(h.AgeGroupCount));
    std::vector<StateListItem> items;
    items.reserve(stateCount_);
    for (int i = 1; i <= stateCount_; ++i) {
        const RgbColor color =
            i <= int(scenario.Header.StateColors.size()) ? scenario.Header.StateColors[i - 1] : kWhite;
        items.push_back({StateName(h, i - 1), QuantiseColor(color)});
    }
    states_.Fill(std::move(items));
    states_.SetEditHandler([this] { MarkEdited(); });
    tag_ = 0;
}

void GraphSettingsForm::MarkEdited() const {
    if (tag_ != -1 && markEdited_)
        markEdited_();
}

void GraphSettingsForm::SetText(GraphSettingsBox box, const std::string& text) {
    switch (box) {
        case GraphSettingsBox::Header1Text:
        case GraphSettingsBox::Header2Text:
            boxes_[int(box)] = OneLineText(text, true);
            break;
        case GraphSettingsBox::ColumnsText:
            boxes_[int(box)] = OneLineText(text, false, kColumnsTextMaxLength);
            break;
        case GraphSettingsBox::AxisText:
        case GraphSettingsBox::ExtentText:
            boxes_[int(box)] = OneLineText(text, false);
            break;
    }
    MarkEdited();
}

GraphSettingsOutcome GraphSettingsForm::PressOk() {
    GraphSettingsOutcome outcome;
    int columns = 0;
    // "0", "00", "-1", ".4" or letters: the legend needs at least one column.
    if (!ReadColumns(Text(GraphSettingsBox::ColumnsText), columns)) {
        outcome.Beep = true;
        outcome.SelectBox = GraphSettingsBox::ColumnsText;
        return outcome;
    }
    if (!ExtentTextValid(Text(GraphSettingsBox::ExtentText))) {
        outcome.Beep = true;
        outcome.SelectBox = GraphSettingsBox::ExtentText;
        return outcome;
    }
    for (const std::string& name : states_.Names())
        if (NamesWholePopulation(name)) {
            outcome.Message = WholePopulationNameMessage();
            return outcome;
        }
    states_.CommitEditColor();  // marks the scenario changed when the colour differs
    tag_ = 1;
    outcome.Accepted = true;
    return outcome;
}

std::optional<ScenarioPresentation> GraphSettingsForm::Apply(ScenarioPresentation p) const {
    if (tag_ != 1)
        return std::nullopt;
    p.LargeHeader = Text(GraphSettingsBox::Header1Text);
    p.SmallHeader = Text(GraphSettingsBox::Header2Text);
    // The box holds the labels as a ";"-list; the scenario keeps one per age
    // group, the empty text for groups the list does not reach.
    p.AgeLabels = ListItemsOf(Text(GraphSettingsBox::AxisText), std::size_t(ageGroupCount_));
    int columns = 1;
    if (ReadColumns(Text(GraphSettingsBox::ColumnsText), columns))
        p.LegendColumns = static_cast<int16_t>(columns);

    // An empty box, or one not above 0, means the automatic extent; so does
    // the automatic extent itself. An automatic extent that is not a whole
    // number (a population of a few persons) shows rounded: confirming it as
    // shown keeps it automatic.
    double extent = 0;
    if (!ParseBoxNumber(Text(GraphSettingsBox::ExtentText), extent) || extent <= 0)
        extent = automaticExtent_;
    const bool automatic = extent == automaticExtent_ ||
                           (extentWasAutomatic_ && extent == RoundHalfEvenToDouble(automaticExtent_));
    // An extent is a whole number of persons, as the scenario file keeps it.
    p.PyramidExtent = automatic ? 0 : RoundHalfEvenToDouble(extent);

    p.StateNames = states_.Names();
    const std::vector<RgbColor> colors = states_.Colors();
    p.StateColors.resize(std::max(p.StateColors.size(), colors.size()), kWhite);
    std::copy(colors.begin(), colors.end(), p.StateColors.begin());
    return p;
}

}  // namespace roz
