#pragma once
// The multistate cohort-component projection.
//
// From the starting population (time point 0) and the parameter arrays the
// projection computes the population of every state, sex and age group at
// every time point, period by period: births, survival by the life tables,
// net migration and transitions between states. Internally the ages run to
// 100 years in E groups; the result folds them back into the scenario's open
// last age group.

#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "dimensions.h"

namespace roz {

// An allocator whose new cells are left uninitialised, for work arrays of
// which every cell is written before it is read: growing them then costs no
// clearing (the life tables of a one-off run are a few hundred kilobytes).
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// The work arrays of one projection. A caller that projects again and again
// (the parameter editors rerun it on every mouse release) may keep one and
// pass it in, so that repeated runs reuse the memory. The workspace also
// remembers the mortality its life tables were computed from: a rerun with
// the same dimensions and the same mortality (an edit of fertility,
// migration, transitions or the starting population) reuses those tables,
// which gives exactly the same result as computing them again.
struct ProjectionWorkspace {
    Dimensions TablesDimensions;          // of the life tables held below
    std::vector<double> TablesMortality;  // the mortality they were computed from
    bool TablesValid = false;
    bool KeepTables = true;  // remember the tables for the next run

    // The tables of every period as ComputeLifeTables lays them out (S·P·2·E),
    // or, in a run that keeps no tables, those of a block of periods.
    // Every cell the projection reads (those of TableSources) is written by
    // the tables before.
    std::vector<double, UninitializedAllocator<double>> PersonYears;
    std::vector<double, UninitializedAllocator<double>> SurvivalRatios;
    // Which of those tables each table of the run uses: itself, or the first
    // of a run of periods with the same mortality, which is not copied.
    std::vector<std::size_t, UninitializedAllocator<std::size_t>> TableSources;
    std::vector<double> Population;       // 2·S·2·E, the beginning and the end of a period
    std::vector<double> Start;            // S·2·A, the cleaned starting population
    std::vector<double> StayShare;        // A, 1 − the capped out-share of one state and sex
    std::vector<double> Inflow;           // E, movers into one state and sex by group
    std::vector<double> Births;           // S, births of the period by state
    std::vector<double> BirthTerms;       // S·(A−1), the terms of those births by group
    std::vector<double> Newborns;         // S·2, copy for the newborns' transitions
    std::vector<double> NewbornStay;      // S·2, 1 − the capped out-share of group 1
    std::vector<double> NewbornSurvival;  // S·2, the newborns' survival to the end of the period
    std::vector<double> NewbornsIn;       // S·2, newborns moving in
    std::vector<double> OpenSums;         // S·2, the open groups' sums at the end of the period
    std::vector<double> LifeExpectancy;   // S·P·2, e0 of the tables held
    std::vector<double> Padded[4];        // zero-padded copies of input arrays that are short
};

// The components of change of every period, computed alongside the
// projection from its own steps when a caller asks for them.
//
// Births(s, p) are the births of state s in period p (each sex receives half
// of them). Deaths(s, p, x) are the deaths of state s and sex x in period p:
// the newborns who die before the end of the period, the cohorts of groups
// 1 … E−1 at the beginning of the period, stayers and movers in alike, times
// 1 − φ (movers die in the state they move to, with its survival ratios), and
// the whole last extended group, which is not carried into the next time
// point. Deaths are those of the method's formulas: the floors at 0 of the
// survivors are not in them.
//
// The flows by age group (A cells, laid out as MortalityRates: position
// ((s·P + p)·2 + x)·A + a) count by the age group a cohort reaches at the end
// of the period, as migration and transitions are given; the newborns are in
// the first group and the extended ages in the open group:
//   DeathsByAge    the deaths above by age group;
//   MigrationByAge the net migration as applied: the given migrants, less
//                  the emigrants a cohort did not have where the projection
//                  held its survivors at 0;
//   TransfersOut   the persons leaving the state for the others (before
//                  survival: movers die in their new state);
//   TransfersIn    the persons arriving from the others.
// BirthsByAge(s, p, a) are the births of state s in period p by the mother's
// age group at the beginning of the period ((s·P + p)·A + a).
// So per state and sex, N(p+1) − N(p) = births/2 − deaths + Σ migration +
// Σ (in − out), and in the first period also + StartRounding.
//
// MigrationShortfall(s, p, x) is what the floors took off the given net
// migration (0 as long as no group would fall below 0), so that the given
// net migration plus it is the one applied. TransferExcess(p, x) is what the
// moves between states add to the whole population: exactly 0 as long as the
// rates out of every state sum to 0 … 1; where they sum to more (or less),
// the cohort loses its capped share while the destinations receive their
// rates in full. StartRounding(s, x) are the persons the split of the
// starting open age group into whole persons adds (position s·2 + x).
struct ProjectionComponents {
    std::vector<double> Births;  // S·P, position s·P + p
    std::vector<double> Deaths;  // S·P·2, position (s·P + p)·2 + x, as LifeExpectancy
    std::vector<double> BirthsByAge;
    std::vector<double> DeathsByAge;
    std::vector<double> MigrationByAge;
    std::vector<double> TransfersOut;
    std::vector<double> TransfersIn;
    std::vector<double> MigrationShortfall;  // S·P·2, as Deaths
    std::vector<double> TransferExcess;      // P·2, position p·2 + x
    std::vector<double> StartRounding;       // S·2
};

// Arrays are laid out as the scenario's: populationIn and populationOut as
// ProjectedPopulation (only time point 0 of populationIn is read), fertility
// as FertilityRates, mortality as MortalityRates, migration as
// MigrationValues, transitions as TransitionRates (not read when S = 1).
// populationOut is resized to (P+1)·S·2·A cells; populationIn may be a view of
// populationOut's own data. lifeExpectancyOut receives e0 of every state,
// period and sex (S·P·2 cells). Time point 0 of populationOut is the starting
// population with negative values raised to 0.
//
// Input arrays shorter than their full size are read as if the missing cells
// were 0; nothing is read or written out of bounds.
//
// Every cell of populationOut is finite, whatever the input: where rates or
// populations near the range of doubles make a number of persons overflow,
// it is held at the largest finite value of its sign, and a NaN (infinity
// less infinity, or a NaN in the input) counts as 0. Finite results that do
// not overflow are not affected.
void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut);

void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut,
                   ProjectionWorkspace& workspace);

// The same, and the components of change of every period (see above)
// (resized to full size). Without components (nullptr) this is the run above;
// the population and life expectancies are the same either way.
void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut,
                   ProjectionWorkspace& workspace, ProjectionComponents* components);

}  // namespace roz
