/*
 * Walks the arguments once from left to right, collecting file names and handing each option to
 * the function registered for it. Options must therefore be added before Read is called. Reading
 * stops at the first problem, and whatever earlier options have set by then stays set.
 */
#include "cli_arguments.h"

#include <cstddef>
#include <utility>

#include "text_encoding.h"

namespace roz::cli {

void OptionReader::AddValue(std::string name, ValueReader read) {
    options_.push_back({std::move(name), std::move(read), {}});
}

void OptionReader::AddSwitch(std::string name, std::function<void()> set) {
    options_.push_back({std::move(name), {}, std::move(set)});
}

// The first option added under a name wins. The pointer leads into options_, so it holds only
// until another option is added.
const OptionReader::Option* OptionReader::Find(const std::string& name) const {
    for (const Option& option : options_)
        if (option.Name == name)
            return &option;
    return nullptr;
}

std::optional<std::string> OptionReader::Read(const Arguments& args, std::vector<std::string>& files) const {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            files.push_back(arg);
            continue;
        }
        const Option* option = Find(arg);
        if (option && option->SetOn) {
            option->SetOn();
            continue;
        }
        if (i + 1 >= args.size())
            return QuotedExcerpt(arg) + " needs a value";
        // The next argument is the value whatever it looks like, so "-5" works, and a following
        // "--sex" would be swallowed as well.
        const std::string& value = args[++i];
        if (!option)
            return "unknown option " + QuotedExcerpt(arg);
        if (auto problem = option->ReadValue(value))
            return problem;
    }
    return std::nullopt;
}

std::optional<std::string> OptionReader::ReadInputOutput(const Arguments& args, std::string& in,
                                                         std::string& out, const char* notTwo) const {
    std::vector<std::string> files;
    if (auto problem = Read(args, files))
        return problem;
    // Counted after all options are read; in and out stay untouched unless there are exactly two
    // files.
    if (files.size() != 2)
        return notTwo;
    in = files[0];
    out = files[1];
    return std::nullopt;
}

}  // namespace roz::cli
