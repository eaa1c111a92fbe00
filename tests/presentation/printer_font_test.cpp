/*
 * Finds a printer font by name prefix and then chooses one from two wanted names and a fallback.
 * The last test reads the fonts of the machine it runs on, so it needs Liberation Sans and DejaVu
 * Sans installed there.
 */
#include "printer_font.h"

#include <gtest/gtest.h>

namespace roz {
namespace {

const std::vector<std::string> kFonts = {"Courier New", "Arial Narrow", "Arial", "MS Sans Serif",
                                         "DejaVu Sans"};

TEST(FindPrinterFont, ByPrefixInTheListsOrderCaseSensitive) {
    EXPECT_EQ(FindPrinterFont("Arial", kFonts), 1);  // Arial Narrow comes first
    EXPECT_EQ(FindPrinterFont("DejaVu", kFonts), 4);
    EXPECT_EQ(FindPrinterFont("arial", kFonts), -1);
    EXPECT_EQ(FindPrinterFont("Helvetica", kFonts), -1);
    EXPECT_EQ(FindPrinterFont("", kFonts), -1);  // searched as a single blank
    EXPECT_EQ(FindPrinterFont("", {" odd"}), 0);
}

TEST(ChoosePrinterFont, FallsThroughTheChoices) {
    EXPECT_EQ(ChoosePrinterFont("DejaVu", "Arial", kFonts), "DejaVu Sans");
    EXPECT_EQ(ChoosePrinterFont("Helvetica", "Arial", kFonts), "Arial Narrow");
    // With both names empty, MS Sans Serif is chosen although it stands at index 3. A list without
    // it gives its first font, and an empty list gives an empty name.
    EXPECT_EQ(ChoosePrinterFont("", "", kFonts), "MS Sans Serif");
    EXPECT_EQ(ChoosePrinterFont("", "", {"Zapf", "Courier"}), "Zapf");
    EXPECT_EQ(ChoosePrinterFont("Arial", "", {}), "");
}

TEST(InstalledFontFamilies, HoldTheInstallationsPrinterFonts) {
    const std::vector<std::string> fonts = InstalledFontFamilies();
    EXPECT_GE(FindPrinterFont("Liberation Sans", fonts), 0);
    EXPECT_GE(FindPrinterFont("DejaVu Sans", fonts), 0);
}

}  // namespace
}  // namespace roz
