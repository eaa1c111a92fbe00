#pragma once
// The edit of a scenario's presentation (scenario.h: ScenarioPresentation,
// one value inside the header), "Graph Settings": it swaps that one value.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "color.h"
#include "document_edit.h"

namespace roz {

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
