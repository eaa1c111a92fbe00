// libFuzzer target: the paths-file join of roz-cli quantiles on any bytes.
// The input is one file, or two when it holds a form feed (the part before
// it the first file, the rest the second). Every refusal names the file it
// comes from; an accepted join has random paths and gives a quantile file
// whose every row has the twelve fields of its header.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "byte_source.h"
#include "paths_file_join.h"
#include "simulation_csv.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\f');
    std::vector<std::string_view> files{input.substr(0, split)};
    if (split != std::string_view::npos)
        files.push_back(input.substr(split + 1));
    roz::PathsFileJoin join;
    for (std::size_t i = 0; i < files.size(); ++i) {
        roz::MemoryBytes bytes(files[i]);
        const std::string name = i == 0 ? "first.csv" : "second.csv";
        if (const auto problem = join.Read(bytes, name)) {
            Check(problem->starts_with(name));
            Check(problem->size() < 2 * roz::kMaxPathLineBytes);
            return 0;
        }
    }
    if (join.Empty())
        return 0;
    const std::string text = join.Text();
    Check(text.starts_with(std::string(roz::kQuantileFileHeader) + "\n"));
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        Check(end != std::string::npos);
        Check(roz::SplitCsvLine(std::string_view(text).substr(start, end - start), fields));
        Check(fields.size() == 12);
        start = end + 1;
    }
    Check(!join.Summary().empty());
    return 0;
}
