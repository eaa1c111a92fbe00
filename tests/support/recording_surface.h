#pragma once
// A Surface that draws nothing and records every call (the program's
// SurfaceRecorder), for tests that check the charts' geometry. It measures a
// line of text as 1.15 em of the font at 96 pixels per inch on screen and
// 300 on paper (kLineHeightEm, PixelsPerPoint).

#include <string>
#include <vector>

#include "surface_recorder.h"

namespace roz {

class RecordingSurface final : public SurfaceRecorder {
  public:
    RecordingSurface(int width, int height, bool onScreen = true, bool monochrome = false)
        : width_(width), height_(height), onScreen_(onScreen), monochrome_(monochrome) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool OnScreen() const override { return onScreen_; }
    bool Monochrome() const override { return monochrome_; }
    double LineHeight(const ChartFont& font) const override;
    // Every character half an em wide (kCharacterEm).
    double TextWidth(const ChartFont& font, std::string_view text) const override;
    static constexpr double kCharacterEm = 0.5;

    static constexpr double kLineHeightEm = 1.15;
    double PixelsPerPoint() const { return (onScreen_ ? 96.0 : 300.0) / 72.0; }

    std::vector<RecordedOp> OfKind(RecordedOp::Kind kind) const;
    // The text operation drawing exactly `text`, or nullptr.
    const RecordedOp* FindText(const std::string& text) const;

  private:
    int width_;
    int height_;
    bool onScreen_;
    bool monochrome_;
};

}  // namespace roz
