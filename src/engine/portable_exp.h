#pragma once
// The exponential function computed with the four basic operations only,
// which IEEE 754 rounds exactly on every machine, unlike the library's exp:
// the random paths get the same numbers with every compiler and standard
// library (the files of the build must not fuse multiply-adds:
// -ffp-contract=off). The array form runs four values at a time on x86-64-v3
// processors and gives the same bits as the single one.

#include <cstddef>

namespace roz {

// e^x within about two units in the last place for |x| ≤ 700; an argument
// beyond is taken as ±700 (e^±700 is about 10^±304), and e^0 is 1 exactly.
double PortableExp(double x);

// out[i] = PortableExp(x[i]) for i < n; `out` may be `x`.
void PortableExps(const double* x, double* out, std::size_t n);

}  // namespace roz
