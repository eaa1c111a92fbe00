#pragma once
// The presentation of a scenario — what the graph settings change: the two
// headers, the age labels, the state names and colours, the legend columns
// and the pyramid's extent — and its edit, "Graph Settings". None of it
// enters the projection.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "color.h"
#include "document_edit.h"

namespace roz {

struct ScenarioPresentation {
    std::string LargeHeader;
    std::string SmallHeader;
    std::vector<std::string> AgeLabels;
    std::vector<std::string> StateNames;
    int16_t LegendColumns = 1;
    double PyramidExtent = 0;
    std::vector<RgbColor> StateColors;

    bool operator==(const ScenarioPresentation&) const = default;
};

ScenarioPresentation PresentationOf(const Scenario& scenario);

class PresentationEdit final : public DocumentEdit {
  public:
    explicit PresentationEdit(ScenarioPresentation presentation) : presentation_(std::move(presentation)) {}

    std::string Name() const override { return "Graph Settings"; }
    DocumentChanges Changes() const override { return DocumentPart::Presentation; }
    bool Alters(const Scenario& scenario) const override { return PresentationOf(scenario) != presentation_; }
    void Apply(Scenario& scenario) override { Swap(scenario); }
    void Revert(Scenario& scenario) override { Swap(scenario); }
    std::size_t Bytes() const override;

  private:
    void Swap(Scenario& scenario);

    ScenarioPresentation presentation_;
};

std::unique_ptr<PresentationEdit> MakePresentationEdit(ScenarioPresentation presentation);

}  // namespace roz
