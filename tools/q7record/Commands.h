// The commands of the q7record tool: each takes its parsed command line and returns the exit code.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace brixo::q7record {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// One command's arguments: the options it accepts (flags map to an empty text) and the
// positional arguments in their order.
struct Invocation {
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;

    bool Has(const std::string& option) const { return options.count(option) != 0; }
    // The value of `option`; throws UsageError when it is required and missing.
    const std::string& Value(const std::string& option) const;
};

// A wrong command line found by a command; main prints the message and the help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints "q7record: message" on stderr and returns kExitFailure.
int Failure(const std::string& message);

int DecompileCommand(const Invocation& call);
int CompileCommand(const Invocation& call);
int MapCommand(const Invocation& call);
int DefsCommand(const Invocation& call);

} // namespace brixo::q7record
