// What the commands of the q7record tool share: option values and failure reports.
#include "Commands.h"

#include <iostream>

namespace brixo::q7record {

const std::string& Invocation::Value(const std::string& option) const {
    const auto found = options.find(option);
    if (found == options.end())
        throw UsageError("Option " + option + " is needed");
    return found->second;
}

int Failure(const std::string& message) {
    std::cerr << "q7record: " << message << '\n';
    return kExitFailure;
}

} // namespace brixo::q7record
