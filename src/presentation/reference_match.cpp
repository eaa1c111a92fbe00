/*
 * Compares a projected reference with the open scenario and builds what can be drawn of it: an
 * outline for the pyramid and a line for the totals graph. The two parts are matched
 * independently, so one may be absent while the other is filled. Years are matched by calendar
 * year and states by name, since positions may differ between the scenarios. Whatever does not fit
 * is described in one status text.
 */
#include "reference_match.h"

#include <cmath>
#include <cstddef>

#include "projection_result.h"
#include "pyramid_step.h"
#include "scenario.h"

namespace roz {

namespace {

// A position past the end or a value that is not finite counts as 0, so one bad cell cannot spoil
// a whole sum.
double Cell(const std::vector<double>& values, std::size_t pos) {
    return pos < values.size() && std::isfinite(values[pos]) ? values[pos] : 0;
}

// The time points that have results: T when projected, else none.
int ProjectedTimePoints(const Scenario& scenario, const ProjectionResult& result) {
    const Dimensions d = scenario.Dims();
    return result.PopulationTotals.size() >= d.TotalsCells() && d.n > 0 ? d.T() : 0;
}

int YearOf(const Scenario& scenario, int t) {
    return scenario.Header.StartYear + t * scenario.Header.AgeGroupSize;
}

// The time point of `year` exactly, or -1.
int TimePointOfExactYear(const Scenario& scenario, const ProjectionResult& result, int year) {
    // With a start of 2000 and periods of 5, 2010 gives 2 and 2012 gives -1. The test of n comes
    // first because it guards the division, and an unprojected reference has no time points, so
    // every year gives -1.
    const int n = scenario.Header.AgeGroupSize;
    const int offset = year - scenario.Header.StartYear;
    if (n <= 0 || offset < 0 || offset % n != 0 || offset / n >= ProjectedTimePoints(scenario, result))
        return -1;
    return offset / n;
}

// Whether the reference has every year of the open scenario's time points.
bool HasEveryYear(const Scenario& current, const Scenario& reference,
                  const ProjectionResult& referenceResult) {
    for (int t = 0; t < current.Dims().T(); ++t)
        if (TimePointOfExactYear(reference, referenceResult, YearOf(current, t)) < 0)
            return false;
    return true;
}

// Returns a 0-based index; when names repeat, the first state wins.
std::optional<int> StateNamed(const Scenario& scenario, const std::string& name) {
    for (int s = 1; s <= scenario.Header.StateCount; ++s)
        if (StateName(scenario.Header, s - 1) == name)
            return s - 1;
    return std::nullopt;
}

void AddStatus(std::string& status, const std::string& text) {
    if (!status.empty())
        status += "; ";
    status += text;
}

// The reference's states the pyramid sums (0-based), and the names of the
// selected states it lacks.
std::vector<int> PyramidStates(const Scenario& current, const StateSelection& selection,
                               const Scenario& reference, std::vector<std::string>& missing) {
    std::vector<int> states;
    // Without a selection the reference is summed over all its own states, including those the
    // open scenario does not have.
    if (CountSelectedStates(selection) == 0) {
        for (int r = 0; r < reference.Header.StateCount; ++r)
            states.push_back(r);
        return states;
    }
    for (int s = 1; s <= current.Header.StateCount; ++s) {
        if (!PyramidDrawsState(selection, s))
            continue;
        // The selection counts states from 1 and StateName from 0.
        const std::string name = StateName(current.Header, s - 1);
        if (const std::optional<int> r = StateNamed(reference, name))
            states.push_back(*r);
        else
            missing.push_back(name);
    }
    return states;
}

std::string MissingStatesText(const std::vector<std::string>& missing) {
    std::string names;
    for (const std::string& name : missing)
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return (missing.size() == 1 ? "the reference has no state " : "the reference has no states ") + names +
           ": left out of the pyramid";
}

void MatchPyramid(const Scenario& current, const StateSelection& selection, int year,
                  const Scenario& reference, const ProjectionResult& referenceResult, ReferenceMatch& match) {
    const ScenarioHeader& c = current.Header;
    const ScenarioHeader& r = reference.Header;
    // Groups are compared by index, so group 3 must mean the same ages in both scenarios. This
    // ends only the pyramid part, and no further pyramid text is added.
    if (c.AgeGroupCount != r.AgeGroupCount || c.AgeGroupSize != r.AgeGroupSize) {
        AddStatus(match.Status, "the reference has other age groups: not drawn in the pyramid");
        return;
    }
    // Only a notice: the year being shown may still exist in the reference, and that is tested
    // separately below.
    if (!HasEveryYear(current, reference, referenceResult))
        AddStatus(match.Status,
                  "the reference has other years: drawn in the pyramid only in the years both have");
    std::vector<std::string> missing;
    const std::vector<int> states = PyramidStates(current, selection, reference, missing);
    if (!missing.empty())
        AddStatus(match.Status, MissingStatesText(missing));
    // The year of the time point the pyramid shows.
    const int shown = YearOf(current, TimePointOfYear(c, year, current.Dims().T()));
    // The displayed year is first moved to the time point the pyramid really shows. For 2012 on a
    // grid of 2000 in steps of 5, the reference is asked for 2010.
    const int t = TimePointOfExactYear(reference, referenceResult, shown);
    // The outline stays unset, but the status texts gathered so far are kept.
    if (t < 0 || states.empty())
        return;
    // Cell positions follow the reference's own dimensions, as its state count may differ from the
    // open scenario's.
    const Dimensions d = reference.Dims();
    PyramidReferenceOutline outline;
    for (int x = 0; x < 2; ++x) {
        outline.Population[std::size_t(x)].assign(std::size_t(d.A), 0.0);
        for (int a = 0; a < d.A; ++a)
            for (int s : states)
                outline.Population[std::size_t(x)][std::size_t(a)] +=
                    Cell(referenceResult.ProjectedPopulation, PopulationPosition(d, t, s, x, a));
    }
    match.Overlay.Pyramid = std::move(outline);
}

void MatchTotals(const Scenario& current, const Scenario& reference, const ProjectionResult& referenceResult,
                 ReferenceMatch& match) {
    const int T = current.Dims().T();
    // A single time point spans no stretch of years to draw a line over, so this ends without a
    // status text.
    if (T < 2)
        return;
    const int first = current.Header.StartYear;
    const int last = YearOf(current, T - 1);
    TotalsReferenceLine line;
    const int referenceT = ProjectedTimePoints(reference, referenceResult);
    for (int t = 0; t < referenceT; ++t) {
        const int year = YearOf(reference, t);
        // Only the reference's years within the open scenario's span are kept; they need not fall
        // on its time points.
        if (year < first || year > last)
            continue;
        line.Years.push_back(year);
        line.Totals.push_back(
            Cell(referenceResult.PopulationTotals, WholeTotalPosition(reference.Dims(), t)));
    }
    // A line needs at least two points.
    if (line.Years.size() < 2) {
        AddStatus(match.Status, "the reference has too few years in common: not drawn in the totals graph");
        return;
    }
    // True when the reference starts later, ends earlier, or lost years to the span above. For
    // 2000 to 2020 against a reference of 2005 to 2025, the first and last both hold. A different
    // period length within the same span is not reported.
    if (referenceT > 0 && (YearOf(reference, 0) > first || YearOf(reference, referenceT - 1) < last ||
                           int(line.Years.size()) < referenceT))
        AddStatus(match.Status,
                  "the reference has other years: drawn in the totals graph where they overlap");
    match.Overlay.Totals = std::move(line);
}

}  // namespace

// The pyramid is matched first, so its texts stand before those of the totals graph in the joined
// status.
ReferenceMatch MatchReference(const Scenario& current, const StateSelection& selection, int year,
                              const Scenario& reference, const ProjectionResult& referenceResult,
                              const std::string& label) {
    ReferenceMatch match;
    match.Overlay.Label = label;
    MatchPyramid(current, selection, year, reference, referenceResult, match);
    MatchTotals(current, reference, referenceResult, match);
    return match;
}

}  // namespace roz
