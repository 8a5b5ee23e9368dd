// How a fuzz target reports a broken invariant.
#include "Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace brixo::fuzz {

void Abort(const std::string& what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
    std::abort();
}

} // namespace brixo::fuzz
