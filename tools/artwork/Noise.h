// Fixed-seed randomness for textures: lattice noise that can repeat seamlessly, and a stream of
// random numbers for scattering details. The same seed gives the same picture on every run.
#pragma once

#include "RandomSource.h"

#include <cstdint>

namespace brixo::art {

// A value from 0 to 1 that depends only on the lattice point and the seed.
float LatticeValue(int x, int y, uint32_t seed);

// Smooth gradient noise from 0 to 1 (mostly near 0.5) at (x, y) in lattice cells. With periods
// above 0 the noise repeats every so many cells across and down, so a picture of that many cells
// tiles without seams.
float SmoothNoise(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);

// Several octaves of noise added up, each twice as fine and half as strong, from 0 to 1: the base
// octave has cells of `cell` pixels. With a tile size (multiples of `cell`) the noise repeats
// after that many pixels across and down.
float FractalNoise(float x, float y, float cell, int octaves, uint32_t seed, int tileWidth = 0,
                   int tileHeight = 0);

// The distances from a point to the nearest and the second nearest of scattered points (one in
// each square of `cell` pixels), and a number that tells the nearest point apart: the pattern of
// stones in a wall. With a tile size (multiples of `cell`) the pattern repeats.
struct CellSample {
    float Nearest = 0;
    float Second = 0;
    uint32_t Id = 0;
};
CellSample CellNoise(float x, float y, float cell, uint32_t seed, int tileWidth = 0,
                     int tileHeight = 0);

// Random numbers for scattering details (stones, stars, drops).
class Scatter {
public:
    explicit Scatter(uint32_t seed) : source_(SeededRandom(seed)) {}
    // A number from 0 (included) to 1 (excluded).
    float Unit() { return static_cast<float>(source_()) / 32768.f; }
    // A number from `low` to `high`.
    float Between(float low, float high) { return low + (high - low) * Unit(); }

private:
    RandomSource source_;
};

} // namespace brixo::art
