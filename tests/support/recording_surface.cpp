/*
 * Gives the recorded surface fixed text measures, so that chart geometry can be checked without a
 * real font, and lets tests search the recorded calls.
 */
#include "recording_surface.h"

namespace roz {

double RecordingSurface::LineHeight(const ChartFont& font) const {
    return font.Points * PixelsPerPoint() * kLineHeightEm;
}

double RecordingSurface::TextWidth(const ChartFont& font, std::string_view text) const {
    std::size_t characters = 0;
    // In UTF-8 the bytes of the form 10xxxxxx continue a character, so skipping them counts “é”,
    // two bytes, once.
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return double(characters) * font.Points * PixelsPerPoint() * kCharacterEm;
}

std::vector<RecordedOp> RecordingSurface::OfKind(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : Ops())
        if (op.Op == kind)
            out.push_back(op);
    return out;
}

const RecordedOp* RecordingSurface::FindText(const std::string& text) const {
    for (const RecordedOp& op : Ops())
        if (op.Op == RecordedOp::Kind::Text && op.Text == text)
            return &op;
    return nullptr;
}

}  // namespace roz
