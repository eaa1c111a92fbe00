#pragma once
// The Finnish death rates of 1951–2013 beside the project (the folder of the
// build's ROZ_FINLAND_DIR, or of the environment's): the text of
// popmort_fi.csv, empty when it is not there (the tests then skip).

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "mortality_history.h"

namespace roz::test {

inline std::string FinnishHistoryText() {
    std::string dir = ROZ_FINLAND_DIR;
    if (const char* override = std::getenv("ROZ_FINLAND_DIR"))
        dir = override;
    std::ifstream file(dir + "/popmort_fi.csv");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline MortalityHistory FinnishHistory() {
    return ReadMortalityHistory(FinnishHistoryText(), "popmort_fi.csv").History;
}

}  // namespace roz::test
