// How a fuzz target reports a broken invariant.
#pragma once

#include <string>

namespace brixo::fuzz {

// Stops the run with a message: a broken invariant the fuzzer reports as a crash.
[[noreturn]] void Abort(const std::string& what);

} // namespace brixo::fuzz
