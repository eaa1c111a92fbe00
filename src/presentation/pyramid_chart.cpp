/*
 * Draws a population pyramid as boxes, lines and texts on a Surface, for the screen or for a
 * printed page. Both entry points bundle surface, mapping and settings into a ChartContext and the
 * data into a PyramidInput, then call the same element routines in different orders. Each age
 * group's bar is stacked from its states and returns its full length, which places the overlays
 * drawn right after it. Paper rounds people and bar lengths to whole numbers, while the screen
 * keeps fractions.
 */
#include "pyramid_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart_settings.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "overlay_key.h"
#include "projection_result.h"
#include "pyramid_overlays.h"
#include "pyramid_step.h"
#include "reference_overlay.h"
#include "scenario.h"
#include "settings_file.h"
#include "surface.h"

namespace roz {

namespace {

constexpr TextLayout kCentred{TextAlign::Centre, false, false};
constexpr TextLayout kLeft{TextAlign::Left, false, false};
constexpr TextLayout kRight{TextAlign::Right, false, false};
constexpr TextLayout kCentredLabel{TextAlign::Centre, false, true};

TextLayout Wrapped(TextLayout layout) {
    layout.WordWrap = true;
    return layout;
}

RgbColor StateColor(const Scenario& scenario, int s) {
    return static_cast<std::size_t>(s - 1) < scenario.Header.StateColors.size()
               ? scenario.Header.StateColors[s - 1]
               : kBlack;
}

int TimePoint(const PyramidInput& input) {
    return TimePointOfYear(input.Data.Header, input.Year, input.Data.Dims().T());
}

// The population of state s (from 1), sex x, age group a (from 1) at time point t; 0 when not projected.
double Population(const Scenario& scenario, const ProjectionResult& result, int t, int s, int x, int a) {
    const Dimensions d = scenario.Dims();
    const std::size_t pos = PopulationPosition(d, t, s - 1, x, a - 1);
    // Positions past the end of the result count as no people, as do infinities and NaN below, so
    // that one such cell cannot spoil the sum of a whole bar.
    if (pos >= result.ProjectedPopulation.size())
        return 0;
    const double v = result.ProjectedPopulation[pos];
    return std::isfinite(v) ? v : 0;
}

// The height of one age group's slot: from the male half's position read at
// start-up.
int AgeSlotHeight(const ChartContext& chart, int ageGroupCount) {
    // Rounding down keeps the slots whole pixels: a height of 500 for 18 groups gives 27 and
    // leaves 14 pixels over. The count must not be zero; both callers test it first.
    const PixelRect males = chart.Mapping.Map(chart.Settings.PopMalesPosition);
    return static_cast<int>(std::floor(double(males.Bottom - males.Top) / ageGroupCount));
}

ChartFont AgeLabelFont(const ChartContext& chart) {
    return chart.Mapping.Font(chart.Settings.AxisTextFont, false);
}

// The pyramid's text elements, in drawing order.
void DrawPyramidTexts(const ChartContext& chart, const PyramidInput& input, bool wrap) {
    const ScenarioHeader& h = input.Data.Header;
    const std::string year = FormatInteger(input.Year);
    const std::string total = PyramidTotalText(input.Data, input.Result, TimePoint(input));
    auto layout = [wrap](TextLayout l) { return wrap ? Wrapped(l) : l; };
    if (wrap) {
        // Screen order: headers first, then the captions and values.
        DrawChartHeader(chart, "Header1", h.LargeHeader, layout(kCentred), kLargeHeaderLines);
        DrawChartHeader(chart, "Header2", h.SmallHeader, layout(kCentred), kSmallHeaderLines);
        DrawChartText(chart, "Males", "Males", layout(kLeft));
        DrawChartText(chart, "Females", "Females", layout(kRight));
        DrawChartText(chart, "Year", year, layout(kRight));
    } else {
        // Printed order: the year first.
        DrawChartText(chart, "Year", year, kRight);
        DrawChartHeader(chart, "Header1", h.LargeHeader, kCentred, kLargeHeaderLines);
        DrawChartHeader(chart, "Header2", h.SmallHeader, kCentred, kSmallHeaderLines);
        DrawChartText(chart, "Males", "Males", kLeft);
        DrawChartText(chart, "Females", "Females", kRight);
    }
    DrawChartText(chart, "StackLeft", input.Scale.ExtentLabel, layout(kCentred));
    DrawChartText(chart, "StackRight", input.Scale.ExtentLabel, layout(kCentred));
    DrawChartText(chart, "TotalValue", total, layout(kCentred));
}

}  // namespace

std::string PyramidTotalText(const Scenario& scenario, const ProjectionResult& result, int timePoint) {
    const Dimensions d = scenario.Dims();
    double total = 0;
    const std::size_t pos = WholeTotalPosition(d, timePoint);
    if (pos < result.PopulationTotals.size() && timePoint < d.T())
        total = result.PopulationTotals[pos];
    return "Population:  " + FormatNumber(total, "###,###,###,##0");
}

// Selected states are stacked outward from the middle column, while every state is added to `all`;
// the difference becomes the last piece. With a width of 200 pixels, an extent of 1000 and states
// of 300 and 200 people, only the first selected, the coloured piece runs from 0 to 60 and the
// remainder from 60 to 100.
double DrawPyramidBar(const ChartContext& chart, const PyramidInput& input, const PixelRect& half, int a,
                      int sex) {
    const Scenario& scenario = input.Data;
    const ScenarioHeader& h = scenario.Header;
    const int A = h.AgeGroupCount;
    if (A <= 0)
        return 0;
    Surface& surface = chart.Target;
    const bool onScreen = chart.Mapping.OnScreen();
    const bool mono = !onScreen && surface.Monochrome();
    const bool males = sex == 0;
    const double L = half.Left, R = half.Right;
    const double width = R - L;
    const int slot = static_cast<int>(std::floor(double(half.Bottom - half.Top) / A));
    // Slots are counted up from the bottom edge, and each bar ends short of its slot so that
    // neighbours do not touch: with Bottom 500 and slots of 20, group 1 runs from 481 to 499 and
    // group 2 from 461 to 479.
    const double y1 = half.Bottom + 1 - slot * a;
    const double y2 = y1 + slot - 2;
    const double E = EffectiveExtent(h.PyramidExtent, input.Scale.AutomaticExtent, onScreen);
    const int t = TimePoint(input);
    // On screen, slots of 8 pixels or fewer take the fill's own colour as outline, since black
    // edges would take up much of so thin a bar.
    auto outlineFor = [&](RgbColor fill) { return !onScreen || slot > 8 ? kBlack : fill; };

    // Draws the piece from `inner` to `outer` (lengths from the middle column), clipped to the half.
    auto piece = [&](double inner, double outer, RgbColor colour, int state) {
        // Clipped at both edges: on paper a negative population can move the
        // inner end past the middle column.
        const double xInner = std::clamp(males ? R - inner : L + inner, L, std::max(L, R));
        // Males are mirrored: with L 100 and R 300, a piece from 0 to 50 covers 250 to 300 there
        // and 100 to 150 for females. std::clamp requires its bounds in order, hence max(L, R) for
        // a rectangle turned inside out.
        const double xOuter = std::clamp(males ? R - outer : L + outer, L, std::max(L, R));
        if (mono) {
            surface.Box(xOuter, y1, xInner, y2, Fill{kWhite, 0}, kBlack);
            if (state > 0)
                surface.Box(xOuter, y1, xInner, y2, Fill{kBlack, HatchPattern(state)}, kBlack);
        } else {
            surface.Box(xOuter, y1, xInner, y2, Fill{colour, 0}, outlineFor(colour));
        }
    };

    double drawn = 0, all = 0;
    for (int s = 1; s <= h.StateCount; ++s) {
        double v = Population(scenario, input.Result, t, s, sex, a);
        if (!onScreen)
            v = RoundHalfEvenToDouble(v);
        if (PyramidDrawsState(input.Selection, s)) {
            double len = v / E * width;
            if (onScreen) {
                // Empty or negative states are skipped on screen, so the stack only grows there.
                // On paper they are not: a negative length moves `drawn` back toward the middle.
                if (len > 0) {
                    piece(drawn, drawn + len, StateColor(scenario, s), s);
                    drawn += len;
                }
            } else {
                len = RoundHalfEvenToDouble(width * v / E);
                piece(drawn, drawn + len, StateColor(scenario, s), s);
                drawn += len;
            }
        }
        all += v;
    }
    double full = width * all / E;
    if (!onScreen)
        full = RoundHalfEvenToDouble(full);
    // A gap of up to 2 pixels is left alone, because on paper the rounded pieces need not add up
    // to the rounded whole: three states of 10.4 pixels give 30 against 31.
    if (drawn < full - 2)
        piece(drawn, full, chart.Settings.EmptyColor, 0);
    return full;
}

void DrawPyramidHalf(const ChartContext& chart, const PyramidInput& input, std::string_view element,
                     int sex) {
    const PixelRect r =
        chart.Mapping.Map(ReadPositionSetting(chart.DrawKeys, std::string(element) + "Position"));
    Surface& surface = chart.Target;
    surface.Box(r.Left, r.Top, r.Right, r.Bottom, Fill{kWhite, 0}, kBlack);
    // Four lines cut the half into fifths; at 200 pixels wide they stand 40 apart. They come
    // before the bars, which are painted over them.
    for (int i = 1; i <= 4; ++i) {
        const double x = r.Left + i * double(r.Right - r.Left) / 5;
        surface.Line(x, r.Top, x, r.Bottom, kBlack, 1);
    }
    for (int a = 1; a <= input.Data.Header.AgeGroupCount; ++a) {
        const double barLength = DrawPyramidBar(chart, input, r, a, sex);
        DrawPyramidBarOverlays(chart, input, r, a, sex, barLength);
    }
    // Taking the extent from the same inputs as DrawPyramidBar puts the reference on the bars'
    // scale, and drawing it after the loop puts it on top of them.
    if (input.Overlays.Reference != nullptr && input.Overlays.Reference->Pyramid)
        DrawPyramidReference(chart, *input.Overlays.Reference->Pyramid, r, sex,
                             EffectiveExtent(input.Data.Header.PyramidExtent, input.Scale.AutomaticExtent,
                                             chart.Mapping.OnScreen()));
    if (chart.Mapping.OnScreen()) {
        DrawLegend(chart, input.Data);
        DrawOverlayKey(chart, OverlayKeyEntries(input.Overlays, OverlayKeyChart::Pyramid));
    }
}

int AgeLabelStep(double lineHeight, int slotHeight) {
    for (int k : kAgeLabelSteps)
        if (double(k) * slotHeight >= lineHeight)
            return k;
    return kAgeLabelSteps.back();
}

// With 103 groups and a step of 5, group 96 is labelled but group 101 is not, being only two
// groups from the last. Testing step above 0 first also keeps the modulo from dividing by zero.
bool AgeLabelShown(int ageGroup, int ageGroupCount, int step) {
    if (ageGroup == 1 || ageGroup == ageGroupCount)
        return true;
    // Every step-th group from the first, but none closer than a step to the
    // last one, which is always labelled.
    return step > 0 && (ageGroup - 1) % step == 0 && ageGroupCount - ageGroup >= step;
}

void DrawAgeLabel(const ChartContext& chart, const Scenario& scenario, int a, int step) {
    const int A = scenario.Header.AgeGroupCount;
    if (A <= 0)
        return;
    const int h = AgeSlotHeight(chart, A);
    const std::string text = AgeLabel(scenario.Header, a - 1);
    if (text.empty())
        return;
    const PixelRect column = chart.Mapping.Map(chart.Settings.AxisTextPosition);
    const int Ba = column.Bottom;
    // The group's own slot, widened by `extra` slots above and below: one on
    // screen, none on paper, and half a step where labels stand farther
    // apart, so that a label taller than the slots it used to have is not
    // clipped.
    const int extra = std::max(chart.Mapping.OnScreen() ? 1 : 0, step / 2);
    // With slots of 6 pixels and a step of 5, `extra` is 2 and the rectangle 30 pixels high. For
    // group 1 and a column ending at 500 it runs from 482 to 512, past the column's own edge.
    const PixelRect r{column.Left, Ba - a * h - extra * h, column.Right, Ba - (a - 1) * h + extra * h};
    chart.Target.Text(r, text, AgeLabelFont(chart), kCentredLabel);
}

void DrawAgeLabels(const ChartContext& chart, const Scenario& scenario) {
    const int A = scenario.Header.AgeGroupCount;
    if (A <= 0)
        return;
    // Measured with the same font DrawAgeLabel uses; another one would give a step that does not
    // fit the labels drawn.
    const int step = AgeLabelStep(chart.Target.LineHeight(AgeLabelFont(chart)), AgeSlotHeight(chart, A));
    for (int a = 1; a <= A; ++a)
        if (AgeLabelShown(a, A, step))
            DrawAgeLabel(chart, scenario, a, step);
}

void DrawPyramidChart(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                      const StateSelection& selection, int currentYear, const PyramidScale& scale,
                      const ChartSettings& settings, const ChartOverlays& overlays) {
    // The shared pointer must stay in scope for the whole drawing, since `drawKeys` is a reference
    // into the file it holds.
    const std::shared_ptr<const SettingsFile> snapshot = CurrentSettingsFile(settings.SettingsPath);
    const SettingsFile& drawKeys = *snapshot;
    const ChartContext chart{surface, ChartMapping::Screen(surface.Width(), surface.Height()), settings,
                             drawKeys};
    const PyramidInput input{scenario, result, selection, currentYear, scale, overlays};
    surface.Clear(kPictureBackground);
    // Texts come before the halves here, so a half's white box covers any part of a text that
    // reaches into it; DrawPyramidPage has the opposite order.
    DrawPyramidTexts(chart, input, true);
    DrawPyramidHalf(chart, input, "PopMales", 0);
    DrawPyramidHalf(chart, input, "PopFemales", 1);
    DrawAgeLabels(chart, scenario);
    // Named only where its outline is drawn.
    if (overlays.Reference != nullptr && overlays.Reference->Pyramid)
        DrawReferenceLegend(chart, scenario, *overlays.Reference,
                            int(OverlayKeyEntries(overlays, OverlayKeyChart::Pyramid).size()));
}

void DrawPyramidPage(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, int currentYear, const PyramidScale& scale,
                     const ChartSettings& settings, const ChartOverlays& overlays) {
    const std::shared_ptr<const SettingsFile> snapshot = CurrentSettingsFile(settings.SettingsPath);
    const SettingsFile& drawKeys = *snapshot;
    const ChartContext chart{surface, ChartMapping::Page(surface, drawKeys, settings.PrinterFontName),
                             settings, drawKeys};
    const PyramidInput input{scenario, result, selection, currentYear, scale, overlays};
    DrawPyramidHalf(chart, input, "PopMales", 0);
    DrawPyramidHalf(chart, input, "PopFemales", 1);
    DrawPyramidTexts(chart, input, false);
    DrawAgeLabels(chart, scenario);
    // The halves draw the legend and the overlay key only on screen, so the page adds them here,
    // once.
    DrawLegend(chart, scenario);
    DrawOverlayKey(chart, OverlayKeyEntries(overlays, OverlayKeyChart::Pyramid));
    if (overlays.Reference != nullptr && overlays.Reference->Pyramid)
        DrawReferenceLegend(chart, scenario, *overlays.Reference,
                            int(OverlayKeyEntries(overlays, OverlayKeyChart::Pyramid).size()));
}

}  // namespace roz
