/*
 * Finds the largest singular value of a matrix and its two vectors by rotating pairs of columns
 * until they are orthogonal. The working copy a starts as Z and v as the identity; both get the
 * same rotations, so a stays equal to Z·v. At the end the longest column of a is σ·u, and the same
 * column of v is its partner.
 */
#include "leading_singular.h"

#include <cmath>
#include <cstddef>

namespace roz {

SingularTriplet LeadingSingularTriplet(const std::vector<double>& z, int rows, int cols) {
    SingularTriplet out;
    out.U.assign(std::size_t(rows > 0 ? rows : 0), 0.0);
    out.V.assign(std::size_t(cols > 0 ? cols : 0), 0.0);
    // Empty dimensions or too few values return zero vectors of the requested lengths, with
    // Converged still false.
    if (rows <= 0 || cols <= 0 || z.size() < std::size_t(rows) * std::size_t(cols))
        return out;
    const std::size_t R = std::size_t(rows), C = std::size_t(cols);

    // Columns of the working matrix, column by column, and the rotations
    // gathered in v (C × C, column by column).
    std::vector<double> a(R * C), v(C * C, 0.0);
    for (std::size_t r = 0; r < R; ++r)
        for (std::size_t c = 0; c < C; ++c)
            a[c * R + r] = z[r * C + c];
    for (std::size_t c = 0; c < C; ++c)
        v[c * C + c] = 1.0;

    constexpr double kTolerance = 1e-15;
    constexpr int kMaxSweeps = 80;
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        bool rotated = false;
        for (std::size_t i = 0; i + 1 < C; ++i) {
            for (std::size_t j = i + 1; j < C; ++j) {
                double* ai = &a[i * R];
                double* aj = &a[j * R];
                double alpha = 0, beta = 0, gamma = 0;
                for (std::size_t r = 0; r < R; ++r) {
                    alpha += ai[r] * ai[r];
                    beta += aj[r] * aj[r];
                    gamma += ai[r] * aj[r];
                }
                // The limit is relative to the lengths of both columns, so scaling the matrix does
                // not change which pairs count as orthogonal.
                if (gamma == 0 || std::fabs(gamma) <= kTolerance * std::sqrt(alpha * beta))
                    continue;
                rotated = true;
                const double zeta = (beta - alpha) / (2 * gamma);
                // This is the smaller root of t² + 2·zeta·t − 1 = 0, so the angle never exceeds
                // 45° and the sweeps settle. Columns of equal length give zeta 0 and t 1, a full
                // 45° turn.
                const double t = (zeta >= 0 ? 1.0 : -1.0) / (std::fabs(zeta) + std::sqrt(1 + zeta * zeta));
                const double cs = 1 / std::sqrt(1 + t * t);
                const double sn = cs * t;
                for (std::size_t r = 0; r < R; ++r) {
                    const double x = ai[r], y = aj[r];
                    ai[r] = cs * x - sn * y;
                    aj[r] = sn * x + cs * y;
                }
                double* vi = &v[i * C];
                double* vj = &v[j * C];
                for (std::size_t r = 0; r < C; ++r) {
                    const double x = vi[r], y = vj[r];
                    vi[r] = cs * x - sn * y;
                    vj[r] = sn * x + cs * y;
                }
            }
        }
        // A whole sweep without a rotation means that every pair passed the test; if the sweeps
        // run out first, the result is still filled in but Converged stays false.
        if (!rotated) {
            out.Converged = true;
            break;
        }
    }

    // The column norms are the singular values; the largest one leads.
    std::size_t lead = 0;
    // Starting below 0 lets a column of norm 0 be chosen, so an all-zero matrix gives Sigma 0.
    double best = -1;
    for (std::size_t c = 0; c < C; ++c) {
        double norm2 = 0;
        for (std::size_t r = 0; r < R; ++r)
            norm2 += a[c * R + r] * a[c * R + r];
        out.SquaredNorm += norm2;
        if (norm2 > best) {
            best = norm2;
            lead = c;
        }
    }
    out.Sigma = std::sqrt(best);
    // Leaves U and V at zero and avoids the division by Sigma below.
    if (out.Sigma == 0)
        return out;
    double sumU = 0;
    for (std::size_t r = 0; r < R; ++r) {
        out.U[r] = a[lead * R + r] / out.Sigma;
        sumU += out.U[r];
    }
    for (std::size_t c = 0; c < C; ++c)
        out.V[c] = v[lead * C + c];
    // Both vectors change sign together, which leaves the product σ·u·vᵀ as it was.
    if (sumU < 0) {
        for (double& x : out.U)
            x = -x;
        for (double& x : out.V)
            x = -x;
    }
    return out;
}

}  // namespace roz
