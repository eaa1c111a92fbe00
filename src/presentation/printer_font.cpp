/*
 * Chooses a font family name from a list the caller passes. The printer choice tries its wanted
 * prefixes one after another through the same prefix search, while the plain chart face must equal
 * a name exactly; only InstalledFontFamilies asks Qt for names.
 */
#include "printer_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace roz {

int FindPrinterFont(std::string_view prefix, const std::vector<std::string>& fonts) {
    // Every name begins with the empty string, so an unset prefix would otherwise pick the first
    // font.
    const std::string_view wanted = prefix.empty() ? std::string_view(" ") : prefix;
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (std::string_view(fonts[i]).substr(0, wanted.size()) == wanted)
            return static_cast<int>(i);
    return -1;
}

std::string ChoosePrinterFont(std::string_view printerFont, std::string_view printerFont2,
                              const std::vector<std::string>& fonts) {
    if (fonts.empty())
        return {};
    int i = FindPrinterFont(printerFont, fonts);
    if (i < 0)
        i = FindPrinterFont(printerFont2, fonts);
    if (i < 0)
        i = FindPrinterFont("MS Sans Serif", fonts);
    if (i < 0)
        i = 0;
    return fonts[static_cast<std::size_t>(i)];
}

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> names;
    const QStringList families = QFontDatabase::families();
    names.reserve(static_cast<std::size_t>(families.size()));
    for (const QString& f : families)
        names.push_back(f.toStdString());
    return names;
}

std::string PlainChartFont(const std::vector<std::string>& fonts, const std::string& fallback) {
    // The faces form the outer loop, so their order beats the list's: with Arial listed before
    // DejaVu Sans, DejaVu Sans is returned.
    for (const char* face : {"Liberation Sans", "DejaVu Sans", "Arial", "Helvetica"})
        for (const std::string& font : fonts)
            if (font == face)
                return font;
    return fallback;
}

}  // namespace roz
