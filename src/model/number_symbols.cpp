#include "number_symbols.h"

#include <clocale>

namespace roz {

namespace {
char gDecimalSeparator = '.';
char gGroupingSeparator = ',';
}  // namespace

char DecimalSeparator() {
    return gDecimalSeparator;
}
char GroupingSeparator() {
    return gGroupingSeparator;
}
void SetDecimalSeparator(char c) {
    gDecimalSeparator = c;
}
void SetGroupingSeparator(char c) {
    gGroupingSeparator = c;
}

char DefaultGroupingFor(char decimalSeparator) {
    return decimalSeparator == ',' ? '.' : ',';
}

void InitNumberSymbolsFromLocale() {
    const std::lconv* conv = std::localeconv();
    char decimal = '.';
    char grouping = 0;
    if (conv != nullptr) {
        // Only single-byte separators can be used in the files; a locale
        // with a multi-byte one keeps the defaults.
        if (conv->decimal_point != nullptr && conv->decimal_point[0] != 0 && conv->decimal_point[1] == 0)
            decimal = conv->decimal_point[0];
        if (conv->thousands_sep != nullptr && conv->thousands_sep[0] != 0 && conv->thousands_sep[1] == 0)
            grouping = conv->thousands_sep[0];
    }
    if (grouping == 0 || grouping == decimal)
        grouping = DefaultGroupingFor(decimal);
    gDecimalSeparator = decimal;
    gGroupingSeparator = grouping;
}

}  // namespace roz
