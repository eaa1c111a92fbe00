/*
 * Finds the length of the pyramid's value axis and its label. After a projection the largest
 * population cell summed over the states becomes the automatic extent, and the label is made from
 * it or from the scenario's fixed extent. At drawing time EffectiveExtent chooses between the same
 * two values and adds the limits that keep the result usable as a divisor.
 */
#include "pyramid_extent.h"

#include <algorithm>
#include <cmath>

#include "chart_layout.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "projection_result.h"
#include "scenario.h"

namespace roz {

double ComputeAutomaticExtent(const Scenario& scenario, const ProjectionResult& result) {
    const Dimensions d = scenario.Dims();
    const auto& pop = result.ProjectedPopulation;
    double m = 0;
    // A result with fewer cells than the dimensions call for is not indexed at all, and m stays 0.
    if (d.A > 0 && d.S > 0 && pop.size() >= d.PopulationCells()) {
        for (int t = 0; t < d.T(); ++t)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < d.A; ++a) {
                    double sum = 0;
                    for (int s = 0; s < d.S; ++s)
                        sum += pop[PopulationPosition(d, t, s, x, a)];
                    if (std::isfinite(sum))
                        m = std::max(m, sum);
                }
    }
    return RoundNice(m, false, 2);
}

std::string ExtentLabelText(double x) {
    if (x >= 1000000)
        return FormatNumber(x / 1000000, "###,###,###,##0.0") + " Mln";
    return FormatNumber(x, "###,###,###,##0");
}

void UpdateExtentLabel(PyramidScale& scale, const ScenarioHeader& header) {
    scale.ExtentLabel =
        ExtentLabelText(header.PyramidExtent > 0 ? header.PyramidExtent : scale.AutomaticExtent);
}

PyramidScale ComputePyramidScale(const Scenario& scenario, const ProjectionResult& result) {
    PyramidScale scale;
    scale.AutomaticExtent = ComputeAutomaticExtent(scenario, result);
    UpdateExtentLabel(scale, scenario.Header);
    return scale;
}

double EffectiveExtent(double pyramidExtent, double automaticExtent, bool onScreen) {
    double e = pyramidExtent > 0 ? pyramidExtent : automaticExtent;
    if (!std::isfinite(e))
        e = 1;
    // Capped where a double still holds every whole number exactly; 2.5 becomes 2 here.
    if (!onScreen)
        e = RoundHalfEvenToDouble(std::min(e, 1e15));
    // Applied last, because rounding on paper can give 0, as for 0.4.
    return std::max(1.0, e);
}

}  // namespace roz
