// Random number sources.
#include "RandomSource.h"

#include <random>

namespace brixo {

RandomSource SeededRandom(uint32_t seed) {
    // Seed 0 is taken as 1, so seeds 0 and 1 give the same sequence; the modulo keeps results
    // within 0..32767.
    return [engine = std::minstd_rand(seed == 0 ? 1 : seed)]() mutable {
        return static_cast<int>(engine() % 32768);
    };
}

RandomSource SystemRandom() {
    std::random_device device;
    return SeededRandom(device());
}

} // namespace brixo
