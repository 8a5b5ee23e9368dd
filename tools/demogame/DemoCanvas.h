// An 8-bit drawing surface with the demo game's palette, saved as an uncompressed BMP file.
#pragma once

#include "IndexedBitmap.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brixo {

// The one date of every file and entry the demo game writes: 2026-01-01T00:00:00Z.
inline constexpr int64_t kDemoTime = 1767225600;

// Colour ramps of the demo palette, each 16 shades from dark (level 0) to light (level 15).
enum class Ramp : uint8_t {
    Earth,  // warm browns of soil
    Clay,   // reddish browns, bricks and roofs
    Sand,   // pale yellows
    Leaf,   // greens
    Moss,   // olive greens
    Water,  // deep blues
    Sky,    // light blues
    Stone,  // neutral greys
    Slate,  // blue greys
    Blood,  // reds
    Fire,   // oranges up to yellow-white
    Gold,   // golds
    Skin,   // skin tones
    Wood,   // timber browns
    Violet, // purples
    Count
};

inline constexpr int kRampLevels = 16;
inline constexpr uint8_t kKeyColour = 0; // background, the transparent key of object graphics
inline constexpr uint8_t kBlack = 1;
inline constexpr uint8_t kWhite = 2;

// The palette index of `level` (clamped to 0..15) in `ramp`.
uint8_t Shade(Ramp ramp, int level);
// The 256 colours: the key (magenta), black, white and a few spares, then the ramps from 16 on.
const std::array<PaletteColour, 256>& DemoPalette();

class DemoCanvas {
public:
    DemoCanvas(int width, int height, uint8_t background = kKeyColour);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels outside the canvas are ignored on writing and read as the key colour.
    void Set(int x, int y, uint8_t colour);
    uint8_t Get(int x, int y) const;

    void Fill(uint8_t colour);
    void FillRect(int x, int y, int width, int height, uint8_t colour);
    void FrameRect(int x, int y, int width, int height, uint8_t colour);
    // The ellipse with centre (cx, cy) and radii rx, ry (filled).
    void FillEllipse(int cx, int cy, int rx, int ry, uint8_t colour);
    // A line `thickness` pixels wide (square pen).
    void Line(int x0, int y0, int x1, int y1, uint8_t colour, int thickness = 1);
    // A filled triangle.
    void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t colour);
    // Shades of `ramp` from `topLevel` at the top to `bottomLevel` at the bottom, ordered
    // dithered so that the steps do not band.
    void VerticalGradient(int x, int y, int width, int height, Ramp ramp, int topLevel,
                          int bottomLevel);
    // Random shades of `ramp` between the two levels on every pixel of the rectangle that is
    // not the key colour (or on every pixel with `all`).
    void Speckle(int x, int y, int width, int height, Ramp ramp, int minLevel, int maxLevel,
                 RandomSource& random, bool all = false);
    // Darkens or lightens every ramp pixel of the rectangle by `delta` levels when random draws
    // below `percent` hit it: a grainy texture that keeps the shapes.
    void Grain(int x, int y, int width, int height, int delta, int percent, RandomSource& random);
    // Paints `colour` on every key pixel that touches a non-key pixel: a readable outline.
    void Outline(uint8_t colour);
    // Copies the non-key pixels of `source` with its top-left corner at (x, y).
    void Blit(const DemoCanvas& source, int x, int y);

    // A complete BMP file: 8 bits per pixel, the demo palette, rows bottom-up and padded to
    // four bytes, no compression.
    std::vector<uint8_t> ToBmp() const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_; // top-down, width_ per row
};

} // namespace brixo
