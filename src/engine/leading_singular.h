#pragma once
// The leading singular triplet of a small dense matrix: the largest singular
// value σ and its unit vectors u and v with Z·v = σ·u.
//
// The mortality model needs only the first pair of singular vectors of a
// matrix of log-rate deviations (ages × years, at most a few hundred each),
// so the decomposition is the one-sided Jacobi method of Hestenes: plane
// rotations of the columns until every pair is orthogonal to working
// precision. It is slower than bidiagonalisation but simple, accurate to the
// last bits for small singular values as well as large ones, and needs no
// library.

#include <vector>

namespace roz {

struct SingularTriplet {
    double Sigma = 0;        // the largest singular value
    std::vector<double> U;   // rows entries, unit length
    std::vector<double> V;   // cols entries, unit length
    double SquaredNorm = 0;  // Σ of all squared singular values (the squared Frobenius norm)
    bool Converged = false;
};

// z holds rows × cols values row by row (z[r·cols + c]). The signs of U and V
// are chosen so that Σ U ≥ 0. An empty or all-zero matrix gives Sigma 0 and
// zero vectors.
SingularTriplet LeadingSingularTriplet(const std::vector<double>& z, int rows, int cols);

}  // namespace roz
