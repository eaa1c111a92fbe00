/*
 * Wraps the inline PortableExpOf for single values and arrays.
 */
#include "portable_exp.h"

#include "wide_vectors.h"

namespace roz {

double PortableExp(double x) {
    return PortableExpOf(x);
}

ROZ_WIDE_VECTORS
void PortableExps(const double* x, double* out, std::size_t n) {
    // Each x[i] is read before out[i] is written, which permits in-place use.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = PortableExpOf(x[i]);
}

}  // namespace roz
