#pragma once
// A page drawn in memory first: a SurfaceRecorder of a page's size that
// draws its calls again onto a real surface. Printing draws the chart here
// before the print job begins, so that an error while drawing leaves no job
// and no half-drawn page; the replay itself only repeats finished calls.

#include <functional>

#include "surface_recorder.h"

namespace roz {

class RecordedPage final : public SurfaceRecorder {
  public:
    // lineHeight measures a font's line as the surface that the page is
    // replayed onto will (the layout of the age labels depends on it).
    // textWidth likewise measures a line of text (the legend's names).
    using LineMeasure = std::function<double(const ChartFont&)>;
    using WidthMeasure = std::function<double(const ChartFont&, std::string_view)>;
    RecordedPage(int width, int height, bool monochrome, LineMeasure lineHeight, WidthMeasure textWidth = {})
        : width_(width),
          height_(height),
          monochrome_(monochrome),
          lineHeight_(std::move(lineHeight)),
          textWidth_(std::move(textWidth)) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool OnScreen() const override { return false; }
    bool Monochrome() const override { return monochrome_; }
    double LineHeight(const ChartFont& font) const override { return lineHeight_ ? lineHeight_(font) : 0.0; }
    double TextWidth(const ChartFont& font, std::string_view text) const override {
        return textWidth_ ? textWidth_(font, text) : 0.0;
    }

    std::size_t CallCount() const { return Ops().size(); }

  private:
    int width_;
    int height_;
    bool monochrome_;
    LineMeasure lineHeight_;
    WidthMeasure textWidth_;
};

}  // namespace roz
