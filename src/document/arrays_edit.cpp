#include "arrays_edit.h"

#include <algorithm>
#include <stdexcept>

namespace roz {

namespace {

std::size_t Index(ParameterKind kind) {
    return static_cast<std::size_t>(kind);
}

std::size_t StartingCells(const Scenario& scenario) {
    const std::size_t cells = scenario.Dims().StartingPopulationCells();
    return std::min(cells, scenario.ProjectedPopulation.size());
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

bool ArraysEdit::Fits(const Scenario& scenario) const {
    for (ParameterKind kind : kParameterKinds) {
        const auto& values = parameters_[Index(kind)];
        if (values && values->size() != ParameterArrayOf(scenario, kind).size())
            return false;
    }
    return !population_ || population_->size() == scenario.Dims().StartingPopulationCells();
}

bool ArraysEdit::Alters(const Scenario& scenario) const {
    if (!Fits(scenario) || (population_ && StartingCells(scenario) != population_->size()))
        return false;
    for (ParameterKind kind : kParameterKinds) {
        const auto& values = parameters_[Index(kind)];
        if (values && *values != ParameterArrayOf(scenario, kind))
            return true;
    }
    return population_ &&
           !std::equal(population_->begin(), population_->end(), scenario.ProjectedPopulation.begin());
}

void ArraysEdit::Swap(Scenario& scenario) {
    if (!Fits(scenario) || (population_ && StartingCells(scenario) != population_->size()))
        throw std::invalid_argument("The edit does not fit the scenario's arrays");
    for (ParameterKind kind : kParameterKinds) {
        if (auto& values = parameters_[Index(kind)])
            values->swap(ParameterArrayOf(scenario, kind));
    }
    if (population_)
        std::swap_ranges(population_->begin(), population_->end(), scenario.ProjectedPopulation.begin());
}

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

std::vector<double> StartingPopulationOf(const Scenario& scenario) {
    const auto begin = scenario.ProjectedPopulation.begin();
    return {begin, begin + static_cast<std::ptrdiff_t>(StartingCells(scenario))};
}

}  // namespace roz
