// Writes the bundled example scenarios through the program's own file writer:
//   make_examples OUTPUT_FOLDER [FINLAND_DATA_FOLDER]
// four-regions.roz  a fictional country of four regions, 1990–2025, five-year groups
// one-state.roz     one population, 2000–2050, five-year groups
// finland-1990.roz  Finland from 1990 by single years of age (only with the Finnish data folder)

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "atomic_file.h"
#include "data_numbers.h"
#include "list_items.h"
#include "number_text.h"
#include "scenario_file.h"

using namespace roz;

namespace {

// Packs red in the lowest byte, green in the next and blue in the third: Rgb(0, 53, 128) is 53 *
// 256 + 128 * 65536 = 8402176. Parts must lie in 0 to 255, since a larger one would carry into the
// next colour.
int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// The last group is open-ended: with A = 16 the labels run from "0-4" to "70-74" and then "75+".
std::vector<std::string> FiveYearLabels(int A) {
    std::vector<std::string> labels;
    for (int a = 0; a < A; ++a) {
        const int low = a * 5;
        labels.push_back(a + 1 < A ? FormatInteger(low) + "-" + FormatInteger(low + 4)
                                   : FormatInteger(low) + "+");
    }
    return labels;
}

// Gompertz–Makeham central death rate at the middle of an age group, with an
// infant bump in the first group.
double DeathRate(double age, double level, double slope, double makeham, double infant, bool firstGroup) {
    // The caller has already scaled level, makeham and infant for sex, place and period. For
    // example, age 2.5 with level 5.0e-5, slope 0.093, makeham 0.0003 and infant 0.0011 gives
    // about 0.00146 in the first group.
    double m = makeham + level * std::exp(slope * age);
    if (firstGroup)
        m += infant;
    return m;
}

// A fertility schedule of five-year groups 15–19 … 45–49 scaled to a TFR.
std::vector<double> FertilitySchedule(int A, double tfr, double meanAgeShift) {
    // Shares of the TFR by group, peaking at 25–29 (shifted later over time).
    const double shares[7] = {0.06, 0.22, 0.31, 0.24, 0.12, 0.04, 0.01};
    std::vector<double> rates(A, 0.0);
    double sum = 0;
    for (double s : shares)
        sum += s;
    for (int g = 0; g < 7; ++g) {
        // Group 3 starts at age 15, so the seven shares fall on groups 3 to 9. A table with fewer
        // than ten groups loses the later ones, and the rest are not scaled up to make good.
        const int a = 3 + g;
        if (a >= A)
            break;
        // Move a part of each group's share to the next group as childbearing is postponed.
        double share = shares[g] * (1 - meanAgeShift) + (g > 0 ? shares[g - 1] * meanAgeShift : 0.0);
        // Each woman spends five years in a group, so the yearly rate is a fifth of the group's
        // part of the TFR. With TFR 1.55 and no shift, ages 25–29 get 1.55 * 0.31 / 5 = 0.0961. A
        // shift of 0.35 lowers the first share from 0.06 to 0.039.
        rates[a] = tfr * share / sum / 5.0;
    }
    return rates;
}

// A scenario of the given shape with its arrays sized and zero.
Scenario Blank(const char* large, const char* small, int startYear, int endYear, int ageGroups, int size,
               int states) {
    Scenario s;
    ScenarioHeader& h = s.Header;
    h.LargeHeader = large;
    h.SmallHeader = small;
    h.StartYear = int16_t(startYear);
    h.EndYear = int16_t(endYear);
    h.AgeGroupCount = int16_t(ageGroups);
    h.AgeGroupSize = int16_t(size);
    h.StateCount = int16_t(states);
    h.LegendColumns = 1;
    // Must follow the assignments above, because the array sizes are taken from the header's
    // counts. Callers then write by position without resizing.
    SizeArraysToHeader(s);
    return s;
}

struct Region {
    const char* name;
    int32_t colour;
    double population;  // starting population, both sexes
    double tfr1990, tfr2020;
    double mortalityLevel;  // multiplies the Gompertz level
    double netMigration;    // net migrants per period, both sexes
    double growth;          // past growth rate shaping the age structure
};

// The region's number ties everything together: it indexes regions, the names, the colours and the
// data arrays. The 4 and the 16 given to Blank must match the length of regions and of the
// ageShare table below.
Scenario FourRegions() {
    const Region regions[4] = {
        {"Capital", Rgb(214, 96, 77), 1850000, 1.55, 1.30, 0.78, 26000, 0.012},
        {"Coast", Rgb(67, 147, 195), 1240000, 1.85, 1.45, 0.92, 6000, 0.006},
        {"Lakes", Rgb(120, 180, 90), 960000, 2.05, 1.60, 1.05, -4000, 0.002},
        {"North", Rgb(230, 171, 2), 610000, 2.60, 1.90, 1.30, -9000, -0.002},
    };
    Scenario s = Blank("Population Projection of Four Regions",
                       "Variant: medium fertility, continued migration to the capital", 1990, 2025, 16, 5, 4);
    ScenarioHeader& h = s.Header;
    h.AgeLabels = FiveYearLabels(16);
    h.LegendColumns = 2;
    h.StoryText =
        "A fictional country of four regions.\rFertility falls slowly everywhere, mortality improves by "
        "about "
        "one year of life expectancy per period,\rand young adults move from the north and the lakes towards "
        "the capital.";
    for (const Region& r : regions) {
        h.StateNames.push_back(r.name);
        s.Header.StateColors.push_back(r.colour);
    }
    const Dimensions d = s.Dims();
    const int A = d.A, S = d.S, P = d.P;

    for (int st = 0; st < S; ++st) {
        const Region& r = regions[st];
        for (int p = 0; p < P; ++p) {
            // Runs from 0 in the first period to 1 in the last, and so needs at least two periods.
            // With seven periods, p = 3 gives f = 0.5, so the Capital's TFR is 1.425 and the shift
            // towards later births 0.175.
            const double f = double(p) / (P - 1);
            const std::vector<double> fert =
                FertilitySchedule(A, r.tfr1990 + (r.tfr2020 - r.tfr1990) * f, 0.35 * f);
            for (int a = 0; a < A; ++a)
                s.FertilityRates[FertilityPosition(d, st, p, a)] = fert[a];
            // Mortality falls by about 2 % a year.
            const double improvement = std::pow(0.90, p);
            for (int x = 0; x < 2; ++x) {
                // Sex 0 has the higher mortality at every age. For the Capital at p = 2 the level
                // is 7.0e-5 * 0.78 * 0.81, about 4.4e-5. The infant term and the Makeham term are
                // scaled by region too, but the latter does not fall over time.
                const double level = (x == 0 ? 7.0e-5 : 3.2e-5) * r.mortalityLevel * improvement;
                const double infant = (x == 0 ? 0.0016 : 0.0013) * r.mortalityLevel * improvement;
                for (int a = 0; a < A; ++a) {
                    const double age = a * 5 + 2.5;
                    s.MortalityRates[MortalityPosition(d, st, p, x, a)] =
                        DeathRate(age, level, 0.092, 0.0004 * r.mortalityLevel, infant, a == 0);
                }
                // Net migrants concentrate at ages 20–34.
                const double ageShare[16] = {0.06, 0.03, 0.03, 0.08, 0.20, 0.22,  0.14,  0.08,
                                             0.05, 0.04, 0.03, 0.02, 0.01, 0.005, 0.003, 0.002};
                // The shares add up to 1, so each sex gets half of the region's net migration,
                // less 8 % of the first period's figure for every period passed. The Capital's
                // ages 25–29 get 13000 * 0.22 = 2860 at first and 2631 in the next period. A
                // negative total gives net departures at every age.
                for (int a = 0; a < A; ++a)
                    s.MigrationValues[MigrationPosition(d, st, p, x, a)] =
                        std::round(r.netMigration / 2 * ageShare[a] * (1 - 0.08 * p));
            }
        }
        // Starting population from a slowly growing population with 1990 survival.
        std::vector<double> shape(A);
        // Sums the shape over all ages so that it can be scaled to the region's population; only
        // the proportions between the groups matter.
        double total = 0;
        for (int a = 0; a < A; ++a) {
            const double age = a * 5 + 2.5;
            // Survival to this age is exp of minus the death rate summed from birth, here the
            // closed integral of 0.0004 + 7.0e-5 * exp(0.092 * age). It leaves out the regional
            // level and the infant term.
            double survivors = std::exp(-(0.0004 * age + 7.0e-5 / 0.092 * (std::exp(0.092 * age) - 1)));
            if (a == A - 1)
                survivors *= 2.8;  // the open group 75+
            // Past growth makes older cohorts smaller, and the North's negative rate makes them
            // larger. The sine adds a wave of up to 12 % so that the pyramid is not perfectly
            // smooth.
            shape[a] = std::exp(-r.growth * age) * survivors * (1 + 0.12 * std::sin(age / 9.0));
            total += shape[a];
        }
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < A; ++a) {
                // The two sexes' shares add up to 1 in every group, 0.512 + 0.488 below age 60 and
                // 0.40 + 0.60 from there on, so the split leaves the group's total unchanged
                // before rounding.
                const double sexShare = x == 0 ? (a < 12 ? 0.512 : 0.40) : (a < 12 ? 0.488 : 0.60);
                s.StartingPopulation[PopulationPosition(d, 0, st, x, a)] =
                    std::round(r.population * shape[a] / total * sexShare);
            }
    }
    // Moves between regions: small proportions, largest for young adults,
    // most of them towards the capital.
    for (int p = 0; p < P; ++p)
        for (int o = 0; o < S; ++o)
            for (int dst = 0; dst < S; ++dst) {
                // Staying is not a move: these entries keep the zero from Blank.
                if (o == dst)
                    continue;
                // Destination 0 is the Capital, so this depends on its being first in regions.
                const double toward = dst == 0 ? 2.0 : 1.0;
                for (int x = 0; x < 2; ++x)
                    for (int a = 0; a < A; ++a) {
                        // The group's lower bound, not its middle as elsewhere, which puts the
                        // peak exactly on ages 25–29.
                        const double age = a * 5;
                        const double young = std::exp(-std::pow((age - 25) / 9.0, 2));
                        // The period comes before the regions here, unlike in the fertility,
                        // mortality and migration positions. At ages 25–29 the proportion is
                        // 0.029, or 0.058 towards the Capital; rounding to four decimals keeps the
                        // values short.
                        s.TransitionRates[TransitionPosition(d, p, o, dst, x, a)] =
                            std::round((0.004 + 0.025 * young) * toward * 10000) / 10000;
                    }
            }
    return s;
}

Scenario OneState() {
    Scenario s = Blank("Population Projection of Sampleland", "One state, 2000-2050", 2000, 2050, 18, 5, 1);
    ScenarioHeader& h = s.Header;
    h.AgeLabels = FiveYearLabels(18);
    h.StateNames = {"Sampleland"};
    h.StoryText = "A single population with fertility below replacement and modest immigration.";
    s.Header.StateColors = {Rgb(90, 130, 200)};
    const Dimensions d = s.Dims();
    for (int p = 0; p < d.P; ++p) {
        // Both arguments move with the period: at p = 5 the TFR is 1.65 and a fifth of each
        // group's share has moved to the next.
        const std::vector<double> fert = FertilitySchedule(d.A, 1.75 - 0.02 * p, 0.04 * p);
        for (int a = 0; a < d.A; ++a)
            s.FertilityRates[FertilityPosition(d, 0, p, a)] = fert[a];
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < d.A; ++a) {
                const double level = (x == 0 ? 5.0e-5 : 2.4e-5) * std::pow(0.93, p);
                s.MortalityRates[MortalityPosition(d, 0, p, x, a)] =
                    DeathRate(a * 5 + 2.5, level, 0.093, 0.0003, (x == 0 ? 0.0011 : 0.0009), a == 0);
                // Ages 20–39 take 0.18 each and the other fourteen groups 0.02, which adds up to
                // 1: 4000 migrants per sex and period, as 720 or 80 a group.
                const double ageShare = a >= 4 && a <= 7 ? 0.18 : 0.02;
                s.MigrationValues[MigrationPosition(d, 0, p, x, a)] = std::round(4000 * ageShare);
            }
    }
    for (int x = 0; x < 2; ++x)
        for (int a = 0; a < d.A; ++a) {
            const double age = a * 5 + 2.5;
            // A head count per group and sex, not a share scaled to a fixed total as in
            // FourRegions. The extra decline below starts from a factor of 1 at age 60, so it sets
            // in without a jump.
            double value = 160000 * std::exp(-0.004 * age) * (1 + 0.15 * std::cos(age / 11.0));
            if (age > 60)
                value *= std::exp(-(x == 0 ? 0.07 : 0.05) * (age - 60));
            // The open group 85+ holds more than five years of ages.
            if (a == d.A - 1)
                value *= 2.5;
            s.StartingPopulation[PopulationPosition(d, 0, 0, x, a)] = std::round(value);
        }
    return s;
}

// Reads a Statistics Finland table "sex","year","agegroup",value. The
// tables write small hazards with an exponent ("3.00004500089747e-05"), as
// R does; they are read as data-table numbers, never by the stricter
// grammar of scenario files.
bool ReadFinnishTable(const std::string& path, std::map<std::tuple<int, int, int>, double>& table) {
    std::string text;
    if (!ReadWholeFile(path, text))
        return false;
    // Starts at the first line break, so the heading line is never read as data; a text without
    // any line break leaves the table as it was.
    std::size_t pos = text.find('\n');
    while (pos != std::string::npos && pos + 1 < text.size()) {
        const std::size_t end = text.find('\n', pos + 1);
        std::string line = text.substr(pos + 1, (end == std::string::npos ? text.size() : end) - pos - 1);
        // Moves on before the checks below, so that a skipped row cannot hold the loop in place.
        pos = end;
        for (char& c : line)
            if (c == ',')
                c = ';';
        int16_t sex = 0, year = 0, age = 0;
        double value = 0;
        // Rows whose sex, year or age is not an integer are passed over, not treated as an error.
        if (ListItemInteger(line, 1, sex) != ItemStatus::Found ||
            ListItemInteger(line, 2, year) != ItemStatus::Found ||
            ListItemInteger(line, 3, age) != ItemStatus::Found)
            continue;
        if (!ParseDataNumber(ListItemText(line, 4), false, value))
            continue;
        // A later row with the same sex, year and age replaces the earlier one.
        table[{sex, year, age}] = value;
    }
    // The table is not cleared on entry, so this tells whether rows were read only if the caller
    // passes an empty map.
    return !table.empty();
}

// The fertility of tools/finland-to-tidy (whose comment says why): a
// Hadwiger schedule over ages 15 … 49 scaled to a TFR of 1.78, each rate
// rounded to seven decimals, computed in the same order so that the two give
// the same numbers.
std::vector<double> FinnishFertility(int A) {
    // Both factors are 1 at x = 29.4, and 3.9 sets how quickly the curve falls away on either
    // side.
    auto hadwiger = [](double x) {
        return std::pow(29.4 / x, 1.5) * std::exp(-3.9 * 3.9 * (29.4 / x + x / 29.4 - 2));
    };
    // Taken over all 35 ages whatever A is, at the middle of each year. The groups are one year
    // wide, so the rates add up to the TFR without the division by 5 in FertilitySchedule.
    double sum = 0;
    for (int a = 15; a < 50; ++a)
        sum += hadwiger(a + 0.5);
    std::vector<double> rates(A, 0.0);
    for (int a = 15; a < 50 && a < A; ++a) {
        char text[32];
        // Rounds by way of decimal text, which gives the double nearest to the seven printed
        // decimals. The value cannot exceed 1.78, so it takes at most nine characters of the
        // buffer.
        const auto written = std::to_chars(text, text + sizeof text, 1.78 * hadwiger(a + 0.5) / sum,
                                           std::chars_format::fixed, 7);
        std::from_chars(text, written.ptr, rates[a]);
    }
    return rates;
}

bool Finland(const std::string& folder, Scenario& s) {
    std::map<std::tuple<int, int, int>, double> mortality, population;
    // Both tables are read before s is touched, so a failure leaves the caller's scenario
    // unchanged.
    if (!ReadFinnishTable(folder + "/popmort_fi.csv", mortality) ||
        !ReadFinnishTable(folder + "/meanpop_fi.csv", population))
        return false;
    const char* smallHeader = "Observed mortality 1990-2013, later held at 2013, TFR 1.78, no migration";
    s = Blank("Finland by single years of age", smallHeader, 1990, 2015, 101, 1, 1);
    ScenarioHeader& h = s.Header;
    for (int a = 0; a <= 100; ++a)
        h.AgeLabels.push_back(a < 100 ? FormatInteger(a) : std::string("100+"));
    h.StateNames = {"Finland"};
    h.StoryText =
        "Mean population of 1990 and observed mortality hazards, Statistics Finland.\r"
        "Fertility is not in those tables: a smooth schedule scaled to the TFR of 1.78 observed in 1990, "
        "held constant.";
    s.Header.StateColors = {Rgb(0, 53, 128)};
    const Dimensions d = s.Dims();
    const std::vector<double> fertility = FinnishFertility(d.A);
    for (int p = 0; p < d.P; ++p) {
        // Follows the observed years up to 2013 and then repeats that year's hazards.
        const int year = std::min(1990 + p, 2013);
        for (int a = 0; a < d.A; ++a)
            s.FertilityRates[FertilityPosition(d, 0, p, a)] = fertility[a];
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < d.A; ++a)
                s.MortalityRates[MortalityPosition(d, 0, p, x, a)] = mortality[{x, year, a}];
    }
    // The key year 1990 must stay equal to the start year given to Blank.
    for (int x = 0; x < 2; ++x)
        for (int a = 0; a < d.A; ++a)
            s.StartingPopulation[PopulationPosition(d, 0, 0, x, a)] = population[{x, 1990, a}];
    return true;
}

// Takes the scenario by non-const reference because the path is stored in its header before
// writing.
bool Write(const std::string& path, Scenario& s) {
    s.Header.FileName = path;
    const FileResult r = WriteScenarioFile(path, s);
    if (!r.Ok)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return r.Ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_examples OUTPUT_FOLDER [FINLAND_DATA_FOLDER]\n");
        return 2;
    }
    const std::string out = argv[1];
    Scenario four = FourRegions(), one = OneState();
    // Stops at the first failure, so the second file is not attempted if the first cannot be
    // written, and the Finnish one below only if both succeeded. Status 1 also covers Finnish
    // tables that could not be read; 2 is kept for wrong usage.
    bool ok = Write(out + "/four-regions.roz", four) && Write(out + "/one-state.roz", one);
    if (argc > 2) {
        Scenario finland;
        ok = ok && Finland(argv[2], finland) && Write(out + "/finland-1990.roz", finland);
    }
    return ok ? 0 : 1;
}
