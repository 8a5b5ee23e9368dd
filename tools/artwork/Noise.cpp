// Lattice value noise and its fractal sum.
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace brixo::art {
namespace {

// Quintic fade 6t^5 - 15t^4 + 10t^3. It is 0 at 0 and 1 at 1, with flat first and second
// derivatives at both ends, so neighbouring cells join without creases.
float SmoothStep(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// A period of zero or less turns wrapping off. Otherwise the remainder is made non-negative, so
// Wrap(-1, 8) is 7.
int Wrap(int value, int period) {
    if (period <= 0)
        return value;
    const int r = value % period;
    return r < 0 ? r + period : r;
}

} // namespace

// Mixes seed, x and y into one 32-bit hash and keeps its top 24 bits, giving a value in [0, 1)
// that a float holds exactly. Equal inputs always give equal values.
float LatticeValue(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float SmoothNoise(float x, float y, uint32_t seed, int periodX, int periodY) {
    // Gradient noise: each lattice point has a random slope, which avoids the square blotches
    // of plain value noise.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float u = x - fx;
    const float v = y - fy;
    // Each corner's random angle gives a unit gradient, dotted with the offset from that corner,
    // so the value is 0 at every lattice point.
    const auto slope = [&](int dx, int dy) {
        // Corners are looked up through Wrap, so with a period of p cells the noise repeats every
        // p lattice units.
        const float angle =
            LatticeValue(Wrap(x0 + dx, periodX), Wrap(y0 + dy, periodY), seed) * 6.2831853f;
        return std::cos(angle) * (u - static_cast<float>(dx)) +
               std::sin(angle) * (v - static_cast<float>(dy));
    };
    const float tx = SmoothStep(u);
    const float ty = SmoothStep(v);
    const float top = slope(0, 0) + (slope(1, 0) - slope(0, 0)) * tx;
    const float bottom = slope(0, 1) + (slope(1, 1) - slope(0, 1)) * tx;
    // The sum stays within about ±0.7; spread it over 0..1.
    return std::clamp(0.5f + (top + (bottom - top) * ty) * 0.75f, 0.f, 1.f);
}

float FractalNoise(float x, float y, float cell, int octaves, uint32_t seed, int tileWidth,
                   int tileHeight) {
    // Converts a tile size in pixels to whole cells, 0 meaning no tiling: a 64-pixel tile with
    // 16-pixel cells gives period 4.
    const auto cells = [cell](int pixels) {
        return pixels > 0 ? static_cast<int>(std::lround(static_cast<float>(pixels) / cell)) : 0;
    };
    float sum = 0;
    float weight = 0;
    float strength = 1;
    float size = cell;
    int periodX = cells(tileWidth);
    int periodY = cells(tileHeight);
    // Each octave halves cell size and strength and doubles the period, so finer layers repeat at
    // the same tile: period 4 at 16 pixels becomes 8 at 8 pixels.
    for (int i = 0; i < octaves; ++i) {
        sum += strength * SmoothNoise(x / size, y / size, seed + static_cast<uint32_t>(i) * 7919u,
                                      periodX, periodY);
        weight += strength;
        strength *= 0.5f;
        size *= 0.5f;
        periodX *= 2;
        periodY *= 2;
    }
    // Dividing by the summed strengths, 1.75 for three octaves, keeps the result within 0..1.
    return sum / weight;
}

CellSample CellNoise(float x, float y, float cell, uint32_t seed, int tileWidth, int tileHeight) {
    const int periodX = tileWidth > 0 ? static_cast<int>(std::lround(tileWidth / cell)) : 0;
    const int periodY = tileHeight > 0 ? static_cast<int>(std::lround(tileHeight / cell)) : 0;
    const int cx = static_cast<int>(std::floor(x / cell));
    const int cy = static_cast<int>(std::floor(y / cell));
    CellSample sample{1e9f, 1e9f, 0};
    // Searches the 5 x 5 cells around the point. Each cell's feature point lies between 0.15 and
    // 0.85 of the cell on each axis.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int wx = Wrap(cx + dx, periodX);
            const int wy = Wrap(cy + dy, periodY);
            // The offset uses the wrapped cell and the position uses the unwrapped one, so
            // repeated tiles share their points while distances stay true.
            const float px =
                (static_cast<float>(cx + dx) + 0.15f + 0.7f * LatticeValue(wx, wy, seed)) * cell;
            const float py =
                (static_cast<float>(cy + dy) + 0.15f + 0.7f * LatticeValue(wx, wy, seed + 1)) *
                cell;
            const float d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
            // A new nearest pushes the old one into Second. The Id comes from the wrapped cell, so
            // repeated tiles give the same Id.
            if (d < sample.Nearest) {
                sample.Second = sample.Nearest;
                sample.Nearest = d;
                sample.Id = static_cast<uint32_t>(wy * 65536 + wx);
            } else if (d < sample.Second) {
                sample.Second = d;
            }
        }
    return sample;
}

} // namespace brixo::art
