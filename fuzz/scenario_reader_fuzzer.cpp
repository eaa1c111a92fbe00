// libFuzzer target: the scenario reader must refuse or accept any bytes
// without crashing, and whatever it accepts must write and read back alike.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "number_symbols.h"
#include "scenario_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    roz::SetDecimalSeparator((size & 1) ? ',' : '.');
    roz::SetGroupingSeparator((size & 1) ? '.' : ',');
    roz::Scenario scenario;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!roz::ParseScenarioText(bytes, scenario).Ok)
        return 0;
    const std::string written = roz::ScenarioFileText(scenario);
    roz::Scenario again;
    if (!roz::ParseScenarioText(written, again).Ok)
        std::abort();
    if (roz::ScenarioFileText(again) != written)
        std::abort();
    return 0;
}
