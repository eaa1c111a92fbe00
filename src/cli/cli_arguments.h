#pragma once
// The arguments of a roz-cli command: an argument that begins with "--" is an
// option, followed by its value unless it is a switch; every other argument
// ("-" and "-x" included) names a file. Options are taken in the order they
// stand, so a repeated option's last value is the one that holds.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"

namespace roz::cli {

class OptionReader {
  public:
    // Reads the value of an option; a usage message when it does not read.
    using ValueReader = std::function<std::optional<std::string>(const std::string& value)>;

    // An option followed by its value.
    void AddValue(std::string name, ValueReader read);
    // An option that stands alone.
    void AddSwitch(std::string name, std::function<void()> set);

    // Reads `args`: the files in their order into `files`, each option through
    // its reader. The first usage message: an option with no value after it
    // ("--x needs a value", said of an unknown option as well, which is taken
    // to have one), an option not added, or what a reader returned.
    std::optional<std::string> Read(const Arguments& args, std::vector<std::string>& files) const;
    // The same for a command of one input and one output file; `notTwo` is
    // the message when the files are not two.
    std::optional<std::string> ReadInputOutput(const Arguments& args, std::string& in, std::string& out,
                                               const char* notTwo) const;

  private:
    struct Option {
        std::string Name;
        ValueReader ReadValue;        // empty for a switch
        std::function<void()> SetOn;  // empty for an option with a value
    };
    const Option* Find(const std::string& name) const;

    std::vector<Option> options_;
};

}  // namespace roz::cli
