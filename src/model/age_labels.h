#pragma once
// The labels of the age groups as the New dialog's axis box shows them: "0-4;5-9;…;75+"
// for groups of 5 years, "0;1;…;100+" for single years. The last group is
// open ("+").

#include <string>

namespace roz {

// A ";"-list of `count` labels for groups of `size` years, without a ";"
// after the last; empty for a size or count below 1.
std::string AgeGroupLabels(int size, int count);

}  // namespace roz
