#include "life_table_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "data_tables.h"
#include "life_table.h"
#include "results_export.h"
#include "tidy_rows.h"

namespace roz {

namespace {

// The probability of dying within a group of n years from a central death
// rate, as the life table takes it: n·|m| / (1 + (n/2)·|m|), at most 1.
double ProbabilityOfDying(int n, double rate) {
    const double m = std::min(std::fabs(rate), 1e300);
    return std::min(1.0, n * m / (1.0 + (n / 2.0) * m));
}

}  // namespace

std::vector<LifeTableRow> ScenarioLifeTable(const Scenario& scenario, int s, int p, int x) {
    const Dimensions d = scenario.Dims();
    const int A = d.A, E = d.E(), n = d.n;
    std::vector<LifeTableRow> rows(std::size_t(std::max(A, 0)));
    if (A <= 0 || n <= 0 || E < 1)
        return rows;
    std::vector<double> rates(std::size_t(A), 0.0);
    for (int a = 0; a < A; ++a) {
        const std::size_t at = MortalityPosition(d, s, p, x, a);
        rates[std::size_t(a)] = at < scenario.MortalityRates.size() ? scenario.MortalityRates[at] : 0.0;
    }
    // The person-years of the method's table, and its probabilities of
    // dying: the given groups, then the fitted curve up to group E − 1 (the
    // last group dies whole).
    std::vector<double> L(static_cast<std::size_t>(E)), q(static_cast<std::size_t>(E), 1.0);
    ScheduleLifeTable(n, rates, L);
    for (int k = 1; k <= A; ++k)
        q[std::size_t(k - 1)] = ProbabilityOfDying(n, rates[std::size_t(k - 1)]);
    if (E >= 2)
        ExtendMortality(A, std::span<double>(q).first(std::size_t(E - 1)));
    q[std::size_t(E - 1)] = 1;
    // Survivors l_k from a radix of 1, and the years lived from group k on.
    std::vector<double> l(std::size_t(E) + 1, 0.0), T(std::size_t(E) + 1, 0.0);
    l[0] = 1;
    for (int k = 1; k < E; ++k)
        l[std::size_t(k)] = l[std::size_t(k - 1)] * std::max(0.0, 1.0 - q[std::size_t(k - 1)]);
    for (int k = E; k >= 1; --k)
        T[std::size_t(k - 1)] = T[std::size_t(k)] + L[std::size_t(k - 1)];

    const double R = kLifeTableRadix;
    for (int a = 0; a < A; ++a) {
        LifeTableRow& row = rows[std::size_t(a)];
        const std::size_t k = std::size_t(a);  // group k + 1 at index k
        row.Lx = R * l[k];
        row.Tx = R * T[k];
        row.Ex = l[k] > 0 ? T[k] / l[k] : -1;
        if (a + 1 < A) {
            row.Mx = std::fabs(rates[k]);
            row.Qx = q[k];
            row.Dx = row.Lx - R * l[k + 1];
            row.PersonYears = R * L[k];
        } else {
            // The open group: everybody dies in it, over the extended groups.
            row.Qx = 1;
            row.Dx = row.Lx;
            row.PersonYears = row.Tx;
            row.Mx = row.PersonYears > 0 ? row.Dx / row.PersonYears : -1;
        }
    }
    return rows;
}

std::string LifeTablesFileText(const Scenario& scenario) {
    const Dimensions d = scenario.Dims();
    const int S = std::max(d.S, 0), P = std::max(d.P, 0), A = std::max(d.A, 0);
    const std::vector<std::string> names = StateNamesOf(scenario);
    std::string out = "state,sex,year,age,age_span,mx,qx,lx,dx,Lx,Tx,ex,age_label\n";
    out.reserve(std::size_t(S) * P * 2 * A * 120 + out.size());
    TidyRow row(out);
    const auto maybe = [&](double v) -> TidyRow& { return v >= 0 ? row.Number(v) : row.Empty(); };
    for (int s = 0; s < S; ++s)
        for (int x = 0; x < 2; ++x)
            for (int p = 0; p < P; ++p) {
                const std::vector<LifeTableRow> table = ScenarioLifeTable(scenario, s, p, x);
                for (int a = 0; a < A; ++a) {
                    const LifeTableRow& r = table[std::size_t(a)];
                    row.Text(names[std::size_t(s)])
                        .Text(DataSexKeyword(x))
                        .Integer(scenario.Header.StartYear + static_cast<long long>(p) * d.n)
                        .Integer(static_cast<long long>(a) * d.n);
                    if (a + 1 < A)
                        row.Integer(d.n);
                    else
                        row.Empty();
                    maybe(r.Mx).Number(r.Qx).Number(r.Lx).Number(r.Dx).Number(r.PersonYears).Number(r.Tx);
                    maybe(r.Ex).Text(AgeLabel(scenario.Header, a)).End();
                }
            }
    return out;
}

FileResult ExportLifeTables(const std::string& path, const Scenario& scenario, const FileWriteHooks* hooks,
                            InPlaceRewrite inPlace) {
    return WriteFileAtomically(path, LifeTablesFileText(scenario), hooks, inPlace);
}

std::string ProposedLifeTablesFileName(const std::string& scenarioFileName) {
    std::string name = ProposedResultsFileName(scenarioFileName);
    name.insert(name.size() - 4, "-lifetables");  // before ".csv"
    return name;
}

}  // namespace roz
