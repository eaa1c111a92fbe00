#include "physical_limit.h"

#include <algorithm>

#include "wide_vectors.h"

namespace roz::bench {

ShapeWork WorkOfShape(const Dimensions& d, bool lifeTables) {
    const std::size_t S = std::size_t(d.S), P = std::size_t(d.P), A = std::size_t(d.A),
                      E = std::size_t(d.E());
    ShapeWork w;
    const std::size_t rows = P * S * 2;  // (period, state, sex)
    w.MultiplyAdds =
        P * S * (A - 1) * 3 + rows * E * 3 + rows * (S - 1) * (A + E) + (P + 1) * S * 2 * (E - A + 1);
    if (lifeTables) {
        w.MultiplyAdds += rows * E * 4;
        w.Divisions = rows * E * 2;
    }
    w.Cells = d.FertilityCells() + d.MigrationCells() + (S > 1 ? d.TransitionCells() : 0) +
              d.StartingPopulationCells() + d.PopulationCells() + (lifeTables ? d.MortalityCells() : 0);
    return w;
}

namespace {
constexpr std::size_t kLanes = 32;
constexpr std::size_t kDivisionLanes = 8;
}  // namespace

std::vector<double> LimitData(const ShapeWork& work) {
    // Whole blocks of 32 cells, at least one.
    const std::size_t cells = std::max<std::size_t>(kLanes, (work.Cells + kLanes - 1) / kLanes * kLanes);
    std::vector<double> data(cells);
    for (std::size_t i = 0; i < cells; ++i)
        data[i] = 1.0 + double(i % 97) / 97;
    return data;
}

// Built as the engine is, without fused multiply-adds and with the second
// build for x86-64-v3 processors. The sums are written as vectors of four
// doubles (GCC's vector extension; two SSE2 registers each in the baseline
// build), eight of them independent so that the additions never wait for
// each other.
using Vector = double __attribute__((vector_size(32)));
using UnalignedVector = double __attribute__((vector_size(32), aligned(8), may_alias));

ROZ_WIDE_VECTORS
double PhysicalLimit(const ShapeWork& work, const std::vector<double>& data) {
    const std::size_t cells = data.size();
    const std::size_t blocks = std::max({(work.MultiplyAdds + kLanes - 1) / kLanes, cells / kLanes,
                                         (work.Divisions + kDivisionLanes - 1) / kDivisionLanes});
    const std::size_t divisionBlocks = (work.Divisions + kDivisionLanes - 1) / kDivisionLanes;
    constexpr int kSums = int(kLanes / 4);
    Vector sum[kSums] = {}, quotients[2] = {};
    const Vector half = {0.5, 0.5, 0.5, 0.5};
    const Vector divisors[2] = {{1.5, 1.25, 1.75, 1.125}, {1.375, 1.625, 1.875, 1.0625}};
    const double* x = data.data();
    std::size_t at = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        const double* block = x + at;
        const auto* v = reinterpret_cast<const UnalignedVector*>(block);
        for (int j = 0; j < kSums; ++j)
            sum[j] += v[j] * half;
        if (b < divisionBlocks)
            for (int j = 0; j < 2; ++j)
                quotients[j] += v[j] / divisors[j];
        at += kLanes;
        if (at == cells)
            at = 0;
    }
    double checksum = 0;
    for (int j = 0; j < kSums; ++j)
        for (int k = 0; k < 4; ++k)
            checksum += sum[j][k];
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 4; ++k)
            checksum += quotients[j][k];
    return checksum;
}

}  // namespace roz::bench
