#pragma once
// The name of a file without its folder, as messages, legends and notes name
// the files a user gave: "/data/popmort_fi.csv" gives "popmort_fi.csv".

#include <string>
#include <string_view>

namespace roz {

inline std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace roz
