#pragma once
// The edit of a variant, "Variant": the fertility, mortality and net
// migration arrays of the variant and the small header with its note, as one
// step. The three arrays and the header are held whole with their new
// values; applying swaps them with the scenario's, so after the step the
// edit holds the scenario as it was before the variant, and an undo brings
// it back exactly.

#include <memory>
#include <string>
#include <vector>

#include "document_edit.h"
#include "scenario_variant.h"

namespace roz {

struct VariantContent {
    std::vector<double> FertilityRates;
    std::vector<double> MortalityRates;
    std::vector<double> MigrationValues;
    std::string SmallHeader;
};

class VariantEdit final : public DocumentEdit {
  public:
    explicit VariantEdit(VariantContent content) : content_(std::move(content)) {}

    std::string Name() const override { return "Variant"; }
    // The projection's parameters and, with the small header, the presentation.
    DocumentChanges Changes() const override { return DocumentPart::Parameters | DocumentPart::Presentation; }
    bool Alters(const Scenario& scenario) const override;
    void Apply(Scenario& scenario) override { Swap(scenario); }
    void Revert(Scenario& scenario) override { Swap(scenario); }
    std::size_t Bytes() const override;

    // What the edit holds: the variant before it is applied, the scenario
    // as it was once it has been.
    const VariantContent& Content() const { return content_; }

  private:
    // Every array held has the size of the scenario's.
    bool Fits(const Scenario& scenario) const;
    // Throws std::invalid_argument, with the scenario untouched, when an
    // array does not fit.
    void Swap(Scenario& scenario);

    VariantContent content_;
};

std::unique_ptr<VariantEdit> MakeVariantEdit(VariantContent content);
// The edit of an accepted variant (MakeVariant) with the small header it
// gives the scenario.
std::unique_ptr<VariantEdit> MakeVariantEdit(VariantArrays&& arrays, std::string smallHeader);

}  // namespace roz
