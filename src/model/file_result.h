#pragma once
// What a file command reports: success, or the title and text of the message
// box the window shows. Texts of two lines are joined by a carriage return.

#include <string>

namespace roz {

struct FileResult {
    bool ok = true;
    std::string title;
    std::string message;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string title, std::string message) {
        return {false, std::move(title), std::move(message)};
    }
};

}  // namespace roz
