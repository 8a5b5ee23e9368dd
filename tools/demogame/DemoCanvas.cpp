// The demo palette, the drawing primitives and the BMP writer of the demo canvas.
#include "DemoCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace brixo {
namespace {

// Entries 0..15 hold the key, black, white and a grey ramp, and the ramps start here. Ramp r takes
// indices 16 + r * 16 to 16 + r * 16 + 15. The 15 ramps therefore fill exactly up to index 255 (16
// + 15 * 16 = 256 entries).
constexpr int kFirstRampIndex = 16;

// Dark, middle and light colour of each ramp, in Ramp order.
constexpr std::array<std::array<PaletteColour, 3>, static_cast<size_t>(Ramp::Count)> kRampAnchors{{
    {{{40, 24, 12}, {120, 80, 44}, {214, 176, 130}}},    // Earth
    {{{48, 18, 12}, {150, 70, 44}, {230, 160, 120}}},    // Clay
    {{{80, 64, 30}, {200, 172, 110}, {250, 238, 200}}},  // Sand
    {{{12, 40, 14}, {60, 130, 48}, {190, 230, 140}}},    // Leaf
    {{{30, 36, 12}, {110, 116, 50}, {210, 210, 150}}},   // Moss
    {{{6, 16, 50}, {30, 70, 150}, {150, 190, 235}}},     // Water
    {{{40, 80, 140}, {120, 170, 220}, {230, 242, 252}}}, // Sky
    {{{24, 24, 24}, {120, 118, 114}, {236, 234, 228}}},  // Stone
    {{{22, 28, 40}, {96, 108, 128}, {210, 218, 230}}},   // Slate
    {{{40, 6, 6}, {170, 30, 30}, {250, 160, 150}}},      // Blood
    {{{70, 14, 0}, {230, 110, 20}, {255, 245, 190}}},    // Fire
    {{{60, 40, 0}, {200, 150, 30}, {255, 240, 160}}},    // Gold
    {{{70, 40, 28}, {200, 140, 100}, {255, 225, 200}}},  // Skin
    {{{36, 20, 8}, {130, 84, 40}, {220, 180, 120}}},     // Wood
    {{{30, 10, 40}, {120, 60, 150}, {225, 190, 240}}},   // Violet
}};

// A 4 × 4 ordered dither threshold, 0..15.
constexpr std::array<std::array<int, 4>, 4> kBayer{{
    {{0, 8, 2, 10}},
    {{12, 4, 14, 6}},
    {{3, 11, 1, 9}},
    {{15, 7, 13, 5}},
}};

// Linear interpolation in int arithmetic: b - a is promoted to int, so it may be negative, and the
// division truncates toward zero. Example: a = 40, b = 120, step 3 of 7 gives 40 + 80 * 3 / 7 = 40
// + 34 = 74; step == steps returns b exactly.
uint8_t Mix(uint8_t a, uint8_t b, int step, int steps) {
    return static_cast<uint8_t>(a + (b - a) * step / steps);
}

PaletteColour Blend(PaletteColour a, PaletteColour b, int step, int steps) {
    return {Mix(a.red, b.red, step, steps), Mix(a.green, b.green, step, steps),
            Mix(a.blue, b.blue, step, steps)};
}

std::array<PaletteColour, 256> MakePalette() {
    std::array<PaletteColour, 256> palette{};
    palette[kKeyColour] = {255, 0, 255};
    palette[kBlack] = {0, 0, 0};
    palette[kWhite] = {255, 255, 255};
    // The spare entries 3..15 hold a plain grey ramp.
    for (int i = 3; i < kFirstRampIndex; ++i) {
        // i runs from 3 to 15, so this yields 13 greys from (3 - 3) * 255 / 12 = 0 up to 12 * 255
        // / 12 = 255.
        const auto grey = static_cast<uint8_t>((i - 3) * 255 / (kFirstRampIndex - 4));
        palette[static_cast<size_t>(i)] = {grey, grey, grey};
    }
    // kMiddle is 7. Levels 0..7 run from the dark anchor to the middle one, and level 7 equals the
    // middle anchor. Levels 8..15 take steps 1..8 of 8 toward the light anchor, so level 15 is
    // exactly the light colour.
    constexpr int kMiddle = kRampLevels / 2 - 1;
    for (size_t ramp = 0; ramp < kRampAnchors.size(); ++ramp) {
        const auto& anchor = kRampAnchors[ramp];
        for (int level = 0; level < kRampLevels; ++level) {
            const PaletteColour colour =
                level <= kMiddle
                    ? Blend(anchor[0], anchor[1], level, kMiddle)
                    : Blend(anchor[1], anchor[2], level - kMiddle, kRampLevels - 1 - kMiddle);
            // Same index formula as Shade, so Shade(ramp, level) always names the colour built
            // here.
            palette[kFirstRampIndex + ramp * kRampLevels + static_cast<size_t>(level)] = colour;
        }
    }
    return palette;
}

} // namespace

uint8_t Shade(Ramp ramp, int level) {
    return static_cast<uint8_t>(kFirstRampIndex + static_cast<int>(ramp) * kRampLevels +
                                std::clamp(level, 0, kRampLevels - 1));
}

const std::array<PaletteColour, 256>& DemoPalette() {
    // A function-local static: the palette is built once on the first call, and every later call
    // returns the same array.
    static const std::array<PaletteColour, 256> palette = MakePalette();
    return palette;
}

// Width and height are raised to at least 1, so the pixel vector is never empty and ToBmp always
// gets a real size. Every pixel starts as `background`.
DemoCanvas::DemoCanvas(int width, int height, uint8_t background)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), background) {}

// Writes outside the canvas are dropped silently, which lets every shape routine draw partly off
// the canvas without its own clipping.
void DemoCanvas::Set(int x, int y, uint8_t colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
            colour;
}

// Reads outside the canvas return the key, so Outline, Speckle and Grain treat the surroundings as
// empty background.
uint8_t DemoCanvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kKeyColour;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void DemoCanvas::Fill(uint8_t colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

// A zero or negative width or height draws nothing; clipping is left to Set.
void DemoCanvas::FillRect(int x, int y, int width, int height, uint8_t colour) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            Set(column, row, colour);
}

// Four one-pixel strips: top, bottom, left and right. The corners are painted twice, which is
// harmless.
void DemoCanvas::FrameRect(int x, int y, int width, int height, uint8_t colour) {
    FillRect(x, y, width, 1, colour);
    FillRect(x, y + height - 1, width, 1, colour);
    FillRect(x, y, 1, height, colour);
    FillRect(x + width - 1, y, 1, height, colour);
}

void DemoCanvas::FillEllipse(int cx, int cy, int rx, int ry, uint8_t colour) {
    rx = std::max(rx, 0);
    ry = std::max(ry, 0);
    // A pixel is inside when (dx / rx)² + (dy / ry)² <= 1, compared in integers with a half
    // pixel of slack so that small ellipses stay round.
    const int64_t a = 2 * int64_t{rx} + 1;
    // Comparing doubled coordinates against 2r + 1 tests (2dx / a)² + (2dy / b)² <= 1, which gives
    // radii of r + 0.5. Example rx = 2: a = 5. Then (2, 1) gives 16 * 25 + 4 * 25 = 500 <= 625 and
    // is in, while (2, 2) gives 800 and is out. Radii of 0 give a single pixel. int64 keeps the
    // four-factor products from overflowing.
    const int64_t b = 2 * int64_t{ry} + 1;
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            const int64_t px = 2 * int64_t{dx};
            const int64_t py = 2 * int64_t{dy};
            if (px * px * b * b + py * py * a * a <= a * a * b * b)
                Set(cx + dx, cy + dy, colour);
        }
}

// All-octant Bresenham with the error started at dx + dy, where dy is negative. Each step stamps a
// square pen with `before` pixels above and left of the point. Thickness 3 gives before 1 and
// covers -1..+1; thickness 2 covers 0..+1. A thickness of 0 or less stamps nothing, but the walk
// still ends at (x1, y1).
void DemoCanvas::Line(int x0, int y0, int x1, int y1, uint8_t colour, int thickness) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    const int before = (thickness - 1) / 2;
    int error = dx + dy;
    for (;;) {
        FillRect(x0 - before, y0 - before, thickness, thickness, colour);
        if (x0 == x1 && y0 == y1)
            break;
        // The first test advances x and the second advances y; both can fire in one pass, which
        // makes a diagonal step.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Each edge value is a cross product whose sign says which side of the edge the pixel lies on.
// Requiring all three to share a sign fills clockwise and counter-clockwise triangles alike, and
// zero counts as inside, so the edges are drawn.
void DemoCanvas::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t colour) {
    const auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
        return int64_t{bx - ax} * (py - ay) - int64_t{by - ay} * (px - ax);
    };
    const int left = std::min({x0, x1, x2});
    const int right = std::max({x0, x1, x2});
    const int top = std::min({y0, y1, y2});
    const int bottom = std::max({y0, y1, y2});
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const int64_t e0 = edge(x0, y0, x1, y1, x, y);
            const int64_t e1 = edge(x1, y1, x2, y2, x, y);
            const int64_t e2 = edge(x2, y2, x0, y0, x, y);
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                Set(x, y, colour);
        }
}

void DemoCanvas::VerticalGradient(int x, int y, int width, int height, Ramp ramp, int topLevel,
                                  int bottomLevel) {
    for (int row = 0; row < height; ++row) {
        // The level in sixteenths, so that the dither can place the fraction.
        const int span = std::max(height - 1, 1);
        // The level is held in sixteenths. Example: top 2, bottom 10, height 4 gives span 3, and
        // row 1 gives 32 + 128 / 3 = 74, that is level 4 with a fraction of 10. The last row
        // always reaches bottomLevel exactly, and a height of 1 uses span 1 so there is no
        // division by zero.
        const int level16 = topLevel * 16 + (bottomLevel - topLevel) * 16 * row / span;
        for (int column = 0; column < width; ++column) {
            // The threshold is indexed by absolute canvas position, so neighbouring gradients
            // share one dither pattern and meet without seams.
            const int threshold =
                kBayer[static_cast<size_t>((y + row) & 3)][static_cast<size_t>((x + column) & 3)];
            // A pixel moves up one level where the fraction exceeds the threshold. With a fraction
            // of 10, the thresholds 0..9 qualify, so 10 of every 16 pixels show level 5 and the
            // rest level 4. Levels past 15 are clamped by Shade.
            const int level = level16 / 16 + ((level16 % 16) > threshold ? 1 : 0);
            Set(x + column, y + row, Shade(ramp, level));
        }
    }
}

void DemoCanvas::Speckle(int x, int y, int width, int height, Ramp ramp, int minLevel, int maxLevel,
                         RandomSource& random, bool all) {
    // When maxLevel < minLevel the range becomes 1, which avoids a zero modulus; every pixel then
    // gets minLevel.
    const int range = std::max(maxLevel - minLevel + 1, 1);
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) {
            // One draw is taken per pixel, even a skipped one, so the random sequence consumed
            // depends only on the rectangle's size and not on what is drawn there.
            const int r = random();
            if (all || Get(column, row) != kKeyColour)
                Set(column, row, Shade(ramp, minLevel + r % range));
        }
}

void DemoCanvas::Grain(int x, int y, int width, int height, int delta, int percent,
                       RandomSource& random) {
    // The low two decimal digits of each draw decide whether the pixel is hit, and the next
    // digit's parity decides whether it lightens or darkens. Example: percent 20 and r = 1215
    // hits, because 15 < 20, and 12 is even, so the pixel goes +delta; r = 1234 is skipped.
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) {
            const int r = random();
            const uint8_t colour = Get(column, row);
            // Indices below 16 (the key, black, white and the greys) belong to no ramp and are
            // left untouched.
            if (colour < kFirstRampIndex || r % 100 >= percent)
                continue;
            const int offset = colour - kFirstRampIndex;
            const auto ramp = static_cast<Ramp>(offset / kRampLevels);
            // Shade clamps the shifted level, so a pixel at level 15 that is told to lighten stays
            // at 15 and never spills into the next ramp.
            const int level = offset % kRampLevels + ((r / 100) % 2 == 0 ? delta : -delta);
            Set(column, row, Shade(ramp, level));
        }
}

void DemoCanvas::Outline(uint8_t colour) {
    // Tests run on a copy, so freshly painted outline pixels do not count as shapes and the
    // outline grows by only one pixel. Only the four direct neighbours count.
    const DemoCanvas before = *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (before.Get(x, y) != kKeyColour)
                continue;
            const bool touches =
                before.Get(x - 1, y) != kKeyColour || before.Get(x + 1, y) != kKeyColour ||
                before.Get(x, y - 1) != kKeyColour || before.Get(x, y + 1) != kKeyColour;
            // Outside pixels read as the key, so the canvas border never counts as a shape.
            if (touches)
                Set(x, y, colour);
        }
}

// The key colour is transparent; the parts of `source` that fall outside this canvas are clipped
// by Set.
void DemoCanvas::Blit(const DemoCanvas& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row)
        for (int column = 0; column < source.width_; ++column) {
            const uint8_t colour = source.Get(column, row);
            if (colour != kKeyColour)
                Set(x + column, y + row, colour);
        }
}

// Every canvas is written with the same shared palette, so indices mean the same colours in every
// file.
std::vector<uint8_t> DemoCanvas::ToBmp() const {
    return EncodeBmp(width_, height_, pixels_, DemoPalette());
}

} // namespace brixo
