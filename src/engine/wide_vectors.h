#pragma once
// The engine's inner loops run through rows of 4 to 101 doubles. Built for
// the x86-64 baseline the compiler vectorises them two doubles at a time; on
// processors with AVX2 (every x86-64 desktop of the last decade) four fit in
// a register. ROZ_WIDE_VECTORS gives a function a second, AVX2 build that
// the loader picks at start-up where the processor has it; the helpers it
// calls are marked ROZ_INLINE so that they become part of both builds.
//
// Only AVX2 is enabled, never FMA: a fused multiply-add rounds once where
// the formulas round twice, so the wide build gives bit for bit the results
// of the baseline build. The additions keep their order either way (the
// compiler reorders no floating-point sums).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__) && \
    !defined(ROZ_NO_WIDE_VECTORS)
#define ROZ_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define ROZ_WIDE_VECTORS
#endif

#if defined(__GNUC__)
#define ROZ_INLINE [[gnu::always_inline]] inline
#else
#define ROZ_INLINE inline
#endif
