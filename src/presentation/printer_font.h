#pragma once
// The one font used for every printed text. The settings name two choices by
// prefix ("PrinterFont", "PrinterFont2"); the printer's font list decides.

#include <string>
#include <string_view>
#include <vector>

namespace roz {

// Index of the first font in `fonts` whose name begins with `prefix`
// (case-sensitive, in the list's order), or -1. An empty prefix is searched
// as a single blank, so it never matches a real font name.
int FindPrinterFont(std::string_view prefix, const std::vector<std::string>& fonts);

// The printer font choice: the first font matching "PrinterFont", else
// "PrinterFont2", else "MS Sans Serif", else the list's first font; "" for
// an empty list (the drawing then falls back to the toolkit's default font).
std::string ChoosePrinterFont(std::string_view printerFont, std::string_view printerFont2,
                              const std::vector<std::string>& fonts);

// A plain sans-serif face for charts drawn without a settings file: the
// first of Liberation Sans, DejaVu Sans, Arial and Helvetica in `fonts`, else
// `fallback` (the first installed face may be a symbol or mathematics font).
std::string PlainChartFont(const std::vector<std::string>& fonts, const std::string& fallback);

// The font families installed here, in the font database's order; this
// program's stand-in for the printer's font list. Needs a QGuiApplication.
std::vector<std::string> InstalledFontFamilies();

}  // namespace roz
