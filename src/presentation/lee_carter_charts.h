#pragma once
// The three small charts of a Lee–Carter fit: a(x) and b(x) over age, and
// k(t) over the years of the fit followed by its forecast — the central line
// k(T) + h·d and the 80 % and 95 % intervals of the random walk with drift,
// whose variance after h years is h·σ² + h²·σ²/(N − 1) (the steps and the
// drift's estimation error). One line per series (males blue, females red,
// other states in their order), drawn through the Surface so that a dialog,
// a picture or a page shows the same.

#include <string>
#include <vector>

#include "color.h"
#include "lee_carter_file.h"
#include "mortality_history.h"
#include "surface.h"

namespace roz {

enum class LeeCarterChartKind { LevelA, ShapeB, IndexK };

struct SmallChartLine {
    std::vector<PointF> Points;  // in the chart's data units
    RgbColor Color = kBlack;
    int Width = 1;
};

struct SmallChartBand {
    std::vector<double> X, Low, High;
    RgbColor Color = kBlack;
    int Opacity = 64;
};

struct SmallChartKey {
    std::string Label;
    RgbColor Color = kBlack;
};

struct SmallChart {
    std::string Title;
    std::vector<SmallChartKey> Keys;  // named in the top right corner
    std::vector<SmallChartLine> Lines;
    std::vector<SmallChartBand> Bands;
    double XMin = 0, XMax = 1, YMin = 0, YMax = 1;
};

// The chart of one kind; for k the forecast runs to `forecastTo` (no
// forecast when it is not after the fit's last year).
SmallChart LeeCarterChart(LeeCarterChartKind kind, const MortalityHistory& history,
                          const std::vector<LeeCarterSeries>& fits, int forecastTo);

// Draws the chart over the whole surface: the title, the axes with their
// ends labelled, the bands, the lines and the keys.
void DrawSmallChart(Surface& surface, const SmallChart& chart, const ChartFont& font);

}  // namespace roz
