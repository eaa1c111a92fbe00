#pragma once
// What every simulated path yields, and where each value lies in a path's row
// of values.
//
// Per time point t = 0 … P, for every state and the whole population: the
// population of both sexes, of males and of females, the old-age dependency
// ratio and the median age (of both sexes); for the whole population also the
// population of every sex and age group (the pyramid). Per period p = 0 …
// P − 1, for every state and the whole population: the TFR, the male and
// female life expectancy at birth and the net migration of both sexes.
//
// The order of the values is the order of the rows of the quantile file:
// quantity (population, old_dependency, median_age, tfr, e0, net_migration),
// state (in the scenario's order, then the whole population), sex (male,
// female, all), age group (none, then the groups), year.

#include <cstddef>
#include <string_view>

#include "dimensions.h"
#include "whole_population.h"

namespace roz {

enum class PathQuantity { Population, OldDependency, MedianAge, Tfr, E0, NetMigration };

inline constexpr int kBothSexes = 2;  // the sex of values of both sexes (0 males, 1 females)
inline constexpr int kAllAges = -1;   // the age group of values of every age

// Names of the file: "population", "old_dependency", …; "male", "female",
// "all".
std::string_view PathQuantityName(PathQuantity quantity);
std::string_view SexName(int sex);

// One value: its quantity, state (0-based, or kWholePopulation), sex, age
// group (0-based, or kAllAges) and time (the time point, or the period of the
// period quantities).
struct PathValueKey {
    PathQuantity Quantity = PathQuantity::Population;
    int State = kWholePopulation;
    int Sex = kBothSexes;
    int Age = kAllAges;
    int Time = 0;

    bool operator==(const PathValueKey&) const = default;
};

// Whether the quantity is of time points (population, dependency, median age)
// or of periods.
constexpr bool IsPeriodQuantity(PathQuantity quantity) {
    return quantity == PathQuantity::Tfr || quantity == PathQuantity::E0 ||
           quantity == PathQuantity::NetMigration;
}

class PathLayout {
  public:
    explicit PathLayout(const Dimensions& d);

    const Dimensions& Dims() const { return d_; }
    // The number of values of one path.
    std::size_t Size() const { return size_; }

    // Positions; state 0 … S−1 or kWholePopulation.
    std::size_t Population(int state, int sex, int t) const;  // sex 0, 1 or kBothSexes
    std::size_t Pyramid(int sex, int age, int t) const;       // the whole population, sex 0 or 1
    std::size_t OldDependency(int state, int t) const;
    std::size_t MedianAge(int state, int t) const;
    std::size_t Tfr(int state, int p) const;
    std::size_t E0(int state, int sex, int p) const;  // sex 0 or 1
    std::size_t NetMigration(int state, int p) const;

    // The position of a key; Size() when the key names no value.
    std::size_t Position(const PathValueKey& key) const;
    // The key of a position below Size().
    PathValueKey Key(std::size_t position) const;

  private:
    // The state's slot: 0 … S−1, the whole population S.
    std::size_t Slot(int state) const {
        return state == kWholePopulation ? std::size_t(d_.S) : std::size_t(state);
    }

    Dimensions d_;
    std::size_t slots_, times_, periods_;
    // Where each quantity's block begins.
    std::size_t population_, oldDependency_, medianAge_, tfr_, e0_, netMigration_, size_;
};

// Within the population block, each state has its three rows of T values
// (males, females, both sexes); the whole population has after its male and
// after its female row the A age groups' rows of T values. The positions are
// inline: the paths look them up a thousand times each.
inline std::size_t PathLayout::Population(int state, int sex, int t) const {
    const std::size_t slot = Slot(state);
    const std::size_t x = std::size_t(sex);
    if (state != kWholePopulation)
        return population_ + (slot * 3 + x) * times_ + std::size_t(t);
    const std::size_t sexBlock = times_ + std::size_t(d_.A) * times_;
    return population_ + slot * 3 * times_ + x * sexBlock + std::size_t(t);
}

inline std::size_t PathLayout::Pyramid(int sex, int age, int t) const {
    return Population(kWholePopulation, sex, 0) + times_ + std::size_t(age) * times_ + std::size_t(t);
}

inline std::size_t PathLayout::OldDependency(int state, int t) const {
    return oldDependency_ + Slot(state) * times_ + std::size_t(t);
}

inline std::size_t PathLayout::MedianAge(int state, int t) const {
    return medianAge_ + Slot(state) * times_ + std::size_t(t);
}

inline std::size_t PathLayout::Tfr(int state, int p) const {
    return tfr_ + Slot(state) * periods_ + std::size_t(p);
}

inline std::size_t PathLayout::E0(int state, int sex, int p) const {
    return e0_ + (Slot(state) * 2 + std::size_t(sex)) * periods_ + std::size_t(p);
}

inline std::size_t PathLayout::NetMigration(int state, int p) const {
    return netMigration_ + Slot(state) * periods_ + std::size_t(p);
}

}  // namespace roz
