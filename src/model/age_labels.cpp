/*
 * Builds the label list in one pass from each group's index: size 5 and count 3 give
 * "0-4;5-9;10+".
 */
#include "age_labels.h"

#include "number_text.h"

namespace roz {

std::string AgeGroupLabels(int size, int count) {
    std::string labels;
    if (size < 1 || count < 1)
        return labels;
    for (int a = 0; a < count; ++a) {
        // Widened before the multiplication, so that a large index times size does not overflow
        // int.
        const long long from = static_cast<long long>(a) * size;
        if (a > 0)
            labels.push_back(';');
        labels += FormatInteger(from);
        if (a + 1 == count)
            labels.push_back('+');
        else if (size > 1)
            labels.append("-").append(FormatInteger(from + size - 1));
    }
    return labels;
}

}  // namespace roz
