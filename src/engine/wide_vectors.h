#pragma once
// The engine's inner loops run through rows of 4 to 101 doubles. Built for
// the x86-64 baseline the compiler vectorises them two doubles at a time; on
// x86-64-v3 processors (AVX2 and FMA: every x86-64 desktop of the last
// decade) four fit in a register, and the double-double powers get their
// fused multiply-add as one instruction instead of a library call.
// ROZ_WIDE_VECTORS gives a function a second build for such processors that
// the loader picks at start-up where the processor has it; the helpers it
// calls are marked ROZ_INLINE so that they become part of both builds.
//
// Both builds give bit for bit the same results: the engine is compiled with
// -ffp-contract=off, so the compiler fuses no formula into a multiply-add
// (which would round once where the formula rounds twice) and a fused
// multiply-add appears only where it is called by name; the additions keep
// their order either way (the compiler reorders no floating-point sums).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 11 && \
    defined(__linux__) && !defined(ROZ_NO_WIDE_VECTORS)
#define ROZ_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define ROZ_WIDE_VECTORS
#endif

#if defined(__GNUC__)
#define ROZ_INLINE [[gnu::always_inline]] inline
#else
#define ROZ_INLINE inline
#endif
