// roz_components_screenshots: draws the components-of-change chart of a
// scenario to PNG files for looking at it: on screen for the whole
// population and for each state, and as printed pages in colour and in
// monochrome (drawn at 300 dpi, saved at a third of that size), plus the PDF
// pages themselves.
//
//   roz_components_screenshots OUTPUT_PREFIX SCENARIO.roz

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "chart_files.h"
#include "components_chart.h"
#include "indicator_table.h"
#include "painter_surface.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace {

constexpr const char* kFont = "DejaVu Sans";

bool SavePage(const roz::ComponentsChartData& data, bool monochrome, const std::string& path) {
    QImage page(3508, 2480, QImage::Format_RGB32);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        roz::PainterSurface surface(painter, page.width(), page.height(), false, monochrome);
        roz::DrawComponentsChart(surface, data, kFont);
    }
    return page.scaledToWidth(1169, Qt::SmoothTransformation).save(QString::fromStdString(path));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: roz_components_screenshots OUTPUT_PREFIX SCENARIO.roz\n");
        return 2;
    }
    const std::string prefix = argv[1];
    roz::Scenario scenario;
    if (!roz::ReadScenarioFile(argv[2], scenario).Ok) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    roz::ProjectionComponents components;
    const roz::ProjectionResult result = roz::ProjectScenario(scenario, &components);
    const roz::IndicatorTable table = roz::ComputeIndicatorTable(scenario, result, components);
    bool ok = true;
    for (int s = roz::kWholePopulation; s < table.StateCount; ++s) {
        const roz::ComponentsChartData data = roz::ComponentsOfChange(scenario, table, s);
        const std::string name = prefix + (s < 0 ? "-all" : "-state" + std::to_string(s + 1));
        ok &= roz::WriteChartPng(name + ".png", 1200, 520, [&](roz::Surface& surface) {
                  roz::DrawComponentsChart(surface, data, kFont);
              }).Ok;
        if (s < 1) {
            ok &= SavePage(data, false, name + "-page-colour.png");
            ok &= SavePage(data, true, name + "-page-grey.png");
            for (const bool mono : {false, true})
                ok &= roz::WriteChartPdfPage(
                          name + (mono ? "-grey.pdf" : "-colour.pdf"), mono,
                          [&](roz::Surface& surface) { roz::DrawComponentsChart(surface, data, kFont); })
                          .Ok;
        }
    }
    return ok ? 0 : 1;
}
