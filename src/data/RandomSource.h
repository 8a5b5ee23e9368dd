// Random numbers for the generators, injectable so that tests and tools can repeat a run.
#pragma once

#include <cstdint>
#include <functional>

namespace brixo {

// Gives random integers from 0 to 32767.
using RandomSource = std::function<int()>;

// A deterministic source: the same seed gives the same sequence.
RandomSource SeededRandom(uint32_t seed);
// A source seeded from the system's entropy.
RandomSource SystemRandom();

} // namespace brixo
