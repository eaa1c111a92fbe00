/*
 * Holds new values for some of the scenario's arrays and exchanges them with the scenario's own.
 * The setters fill optional slots, one per parameter kind and one for the starting population, and
 * an empty slot leaves its array alone. Apply and Revert both run Swap, after which the slots hold
 * what the scenario had before, so the two have to alternate.
 */
#include "arrays_edit.h"

#include <algorithm>
#include <stdexcept>

namespace roz {

namespace {

std::size_t Index(ParameterKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

ArraysEdit& ArraysEdit::SetParameters(ParameterKind kind, std::vector<double> values) {
    parameters_[Index(kind)] = std::move(values);
    return *this;
}

ArraysEdit& ArraysEdit::SetStartingPopulation(std::vector<double> values) {
    population_ = std::move(values);
    return *this;
}

DocumentChanges ArraysEdit::Changes() const {
    DocumentChanges changes;
    if (std::any_of(parameters_.begin(), parameters_.end(), [](const auto& a) { return a.has_value(); }))
        changes = changes | DocumentPart::Parameters;
    if (population_)
        changes = changes | DocumentPart::Population;
    return changes;
}

// An edit with no slot filled fits every scenario. The population has to match both the count from
// the dimensions and the array's real length, so none fits a scenario whose own array disagrees
// with its header.
bool ArraysEdit::Fits(const Scenario& scenario) const {
    for (ParameterKind kind : kParameterKinds) {
        const auto& values = parameters_[Index(kind)];
        if (values && values->size() != ParameterArrayOf(scenario, kind).size())
            return false;
    }
    return !population_ || (population_->size() == scenario.Dims().StartingPopulationCells() &&
                            population_->size() == scenario.StartingPopulation.size());
}

bool ArraysEdit::Alters(const Scenario& scenario) const {
    if (!Fits(scenario))
        return false;
    for (ParameterKind kind : kParameterKinds) {
        const auto& values = parameters_[Index(kind)];
        if (values && *values != ParameterArrayOf(scenario, kind))
            return true;
    }
    return population_ && *population_ != scenario.StartingPopulation;
}

void ArraysEdit::Swap(Scenario& scenario) {
    // All sizes are checked before the first swap, since a throw halfway would leave some arrays
    // exchanged and others not.
    if (!Fits(scenario))
        throw std::invalid_argument("The edit does not fit the scenario's arrays");
    for (ParameterKind kind : kParameterKinds) {
        if (auto& values = parameters_[Index(kind)])
            values->swap(scenario.*ParameterArrayMember(kind));
    }
    if (population_)
        population_->swap(scenario.StartingPopulation);
}

// Counts capacity, the memory really held. The result can change with each Swap, as the buffers
// taken from the scenario may have another capacity.
std::size_t ArraysEdit::Bytes() const {
    std::size_t bytes = sizeof(*this) + name_.capacity();
    for (const auto& values : parameters_) {
        if (values)
            bytes += values->capacity() * sizeof(double);
    }
    if (population_)
        bytes += population_->capacity() * sizeof(double);
    return bytes;
}

std::unique_ptr<ArraysEdit> MakeParameterEdit(ParameterKind kind, std::vector<double> values) {
    auto edit = std::make_unique<ArraysEdit>(ParameterCaption(kind));
    edit->SetParameters(kind, std::move(values));
    return edit;
}

std::unique_ptr<ArraysEdit> MakeStartingPopulationEdit(std::vector<double> values) {
    auto edit = std::make_unique<ArraysEdit>("Starting Population");
    edit->SetStartingPopulation(std::move(values));
    return edit;
}

}  // namespace roz
