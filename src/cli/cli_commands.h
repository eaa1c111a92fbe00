#pragma once
// The commands of roz-cli. Each takes the arguments after its name (global
// options already removed) and returns the exit status.

#include <string>
#include <vector>

namespace roz::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;  // a file could not be read or written
inline constexpr int kExitUsage = 2;      // wrong arguments; the usage text is shown

using Arguments = std::vector<std::string>;

int RunInfo(const Arguments& args);
int RunResave(const Arguments& args);
int RunExport(const Arguments& args);
int RunSummary(const Arguments& args);
int RunFit(const Arguments& args);         // cli_fit.cpp
int RunChange(const Arguments& args);      // cli_change.cpp
int RunVariant(const Arguments& args);     // cli_variant.cpp
int RunSimulate(const Arguments& args);    // cli_simulate.cpp
int RunQuantiles(const Arguments& args);   // cli_quantiles.cpp
int RunData(const Arguments& args);        // cli_data.cpp
int RunImport(const Arguments& args);      // cli_data.cpp
int RunIndicators(const Arguments& args);  // cli_indicators.cpp
int RunCompare(const Arguments& args);     // cli_compare.cpp
int RunLeeCarter(const Arguments& args);   // cli_lee_carter.cpp
int RunForecast(const Arguments& args);    // cli_forecast.cpp
int RunBacktest(const Arguments& args);    // cli_backtest.cpp
int RunLifeTable(const Arguments& args);   // cli_lifetable.cpp
int RunEvents(const Arguments& args);      // cli_events.cpp
int RunNew(const Arguments& args);         // cli_new.cpp
#ifdef ROZ_CLI_RENDER
int RunRender(const Arguments& args);  // cli_render.cpp, in roz-render only
int RunReport(const Arguments& args);  // cli_report.cpp, in roz-render only
// roz-cli's render: runs roz-render with the whole command line and returns
// its exit status (cli_render_program.cpp).
int RunRenderProgram(int argc, char** argv);
#endif

}  // namespace roz::cli
