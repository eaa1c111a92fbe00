#pragma once
// Observed death rates of many years, the input of a mortality forecast.
//
// A tidy table, one row per year, age and sex:
//
//   year,age,sex,value            (optionally a state column, and age_label
//   1951,0,male,0.0364             for age: "0-4", "75+", "100+")
//
// or the shape of Statistics Finland's series, "sex,year,agegroup,haz" with
// sex 0 for males and 1 for females. Columns may stand in any order, others
// are ignored; sex is "male"/"female" (also "m"/"f", "Male"/"Female", 1/2 in
// the tidy shape), rows of both sexes together ("all", "Total") are left
// out. The ages are the lower bounds of evenly spaced groups, the last one
// open; the years are annual. A rate must be a finite number, zero or more;
// a cell named twice is refused. Cells that are missing are allowed here:
// whether a fit can do without them is decided by the fit, which names them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

struct MortalityHistory {
    std::vector<int> Ages;             // lower bounds, ascending
    int AgeStep = 1;                   // the width of every group but the last
    int FirstYear = 0, LastYear = -1;  // every year between them has its slot
    std::vector<std::string> States;   // one empty name when the table names no state

    std::size_t YearCount() const {
        return LastYear >= FirstYear ? std::size_t(LastYear - FirstYear + 1) : 0;
    }
    std::size_t AgeCount() const { return Ages.size(); }
    // The cell of state s, sex x (0 male, 1 female), year and age index.
    std::size_t Cell(std::size_t s, int x, int year, std::size_t age) const {
        return ((s * 2 + std::size_t(x)) * YearCount() + std::size_t(year - FirstYear)) * AgeCount() + age;
    }
    bool Has(std::size_t s, int x, int year, std::size_t age) const {
        return Present[Cell(s, x, year, age)] != 0;
    }
    double Rate(std::size_t s, int x, int year, std::size_t age) const {
        return Rates[Cell(s, x, year, age)];
    }
    // Whether the table holds any rate of state s and sex x.
    bool HasSeries(std::size_t s, int x) const;

    std::vector<double> Rates;
    std::vector<unsigned char> Present;
};

struct MortalityHistoryRead {
    std::vector<std::string> Reasons;  // "FILE:LINE: reason", the first twenty
    std::size_t MoreReasons = 0;
    MortalityHistory History;
    bool Ok() const { return Reasons.empty(); }
};

MortalityHistoryRead ReadMortalityHistory(std::string_view text, std::string_view fileName);

// The label of an age group of the history: "0", "1-4", "100+".
std::string HistoryAgeLabel(const MortalityHistory& history, std::size_t age);

}  // namespace roz
