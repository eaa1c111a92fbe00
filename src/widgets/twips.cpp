/*
 * Converts twips to whole pixels, halves rounding away from zero; a NaN resolution counts as 96.
 */
#include "twips.h"

#include <cmath>

namespace roz {

int TwipsToPixels(int twips, double dotsPerInch) {
    if (!(dotsPerInch > 0))
        dotsPerInch = 96;
    return static_cast<int>(std::lround(twips * dotsPerInch / 1440.0));
}

}  // namespace roz
