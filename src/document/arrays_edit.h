#pragma once
// The edit of any set of the scenario's arrays: one parameter array (an
// editor's Ok, a value grid), the starting population (its grid), or many of
// them at once (an import of many cells, a variant replacing several
// parameter arrays). Each array is held whole with its new values; applying
// swaps them with the scenario's, so the step keeps one copy of what it
// changed and nothing of the arrays it leaves alone.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document_edit.h"
#include "parameter_kind.h"

namespace roz {

class ArraysEdit final : public DocumentEdit {
  public:
    explicit ArraysEdit(std::string name) : name_(std::move(name)) {}

    // The new values of the kind's whole array (sized as the scenario's).
    ArraysEdit& SetParameters(ParameterKind kind, std::vector<double> values);
    // The new starting population, S·2·A cells.
    ArraysEdit& SetStartingPopulation(std::vector<double> values);

    std::string Name() const override { return name_; }
    DocumentChanges Changes() const override;
    bool Alters(const Scenario& scenario) const override;
    void Apply(Scenario& scenario) override { Swap(scenario); }
    void Revert(Scenario& scenario) override { Swap(scenario); }
    std::size_t Bytes() const override;

  private:
    // Every array held has the size of the scenario's.
    bool Fits(const Scenario& scenario) const;
    // Throws std::invalid_argument, with the scenario untouched, when an
    // array does not fit.
    void Swap(Scenario& scenario);

    std::string name_;
    std::array<std::optional<std::vector<double>>, kParameterKinds.size()> parameters_;
    std::optional<std::vector<double>> population_;
};

// The edit of one parameter array, named for its kind ("Fertility",
// "Mortality", "Migration", "Transitions").
std::unique_ptr<ArraysEdit> MakeParameterEdit(ParameterKind kind, std::vector<double> values);
// The edit of the starting population, "Starting Population".
std::unique_ptr<ArraysEdit> MakeStartingPopulationEdit(std::vector<double> values);

}  // namespace roz
