// The application palette and nearest-colour search.
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace brixo::art {
namespace {

// The three anchor colours of one ramp: shade 0 is exactly Dark, shade 9 exactly Middle and shade
// 15 exactly Light, with the shades between mixed from the two nearest anchors.
struct RampColours {
    Rgba Dark;
    Rgba Middle;
    Rgba Light;
};

// Each ramp runs from its dark colour over its middle colour (at shade 9) to its light colour.
constexpr int kRampLevels = 16;
// The greys and the ramps must together fill exactly indices 0..254: 15 greys plus 15 ramps × 16
// shades is 255 entries, so another ramp in kRamps would write past the 256-entry array.
constexpr int kGreyLevels = 15;
constexpr int kMiddleLevel = 9;

// The order of this table fixes the palette indices: ramp k starts at index 15 + 16 × k, so earth
// is 15..30 and violet is 239..254.
const RampColours kRamps[] = {
    {{0.10f, 0.06f, 0.03f}, {0.52f, 0.34f, 0.19f}, {0.92f, 0.84f, 0.72f}}, // earth
    {{0.12f, 0.04f, 0.02f}, {0.66f, 0.30f, 0.18f}, {0.96f, 0.80f, 0.70f}}, // clay
    {{0.18f, 0.13f, 0.05f}, {0.84f, 0.72f, 0.46f}, {1.00f, 0.97f, 0.86f}}, // sand
    {{0.02f, 0.10f, 0.02f}, {0.26f, 0.58f, 0.20f}, {0.82f, 0.96f, 0.70f}}, // leaf
    {{0.07f, 0.08f, 0.02f}, {0.46f, 0.48f, 0.20f}, {0.88f, 0.90f, 0.70f}}, // moss
    {{0.01f, 0.04f, 0.14f}, {0.12f, 0.34f, 0.66f}, {0.72f, 0.86f, 0.98f}}, // water
    {{0.06f, 0.14f, 0.26f}, {0.44f, 0.66f, 0.90f}, {0.92f, 0.97f, 1.00f}}, // sky
    {{0.06f, 0.07f, 0.10f}, {0.42f, 0.46f, 0.54f}, {0.88f, 0.90f, 0.94f}}, // slate
    {{0.01f, 0.10f, 0.11f}, {0.12f, 0.64f, 0.72f}, {0.78f, 0.96f, 0.98f}}, // teal
    {{0.14f, 0.01f, 0.01f}, {0.80f, 0.12f, 0.10f}, {1.00f, 0.78f, 0.74f}}, // blood
    {{0.16f, 0.05f, 0.00f}, {0.94f, 0.46f, 0.08f}, {1.00f, 0.94f, 0.70f}}, // fire
    {{0.16f, 0.10f, 0.00f}, {0.90f, 0.70f, 0.14f}, {1.00f, 0.98f, 0.76f}}, // gold
    {{0.20f, 0.10f, 0.06f}, {0.86f, 0.62f, 0.46f}, {1.00f, 0.92f, 0.84f}}, // skin
    {{0.12f, 0.06f, 0.02f}, {0.62f, 0.40f, 0.20f}, {0.96f, 0.86f, 0.66f}}, // wood
    {{0.08f, 0.02f, 0.14f}, {0.52f, 0.28f, 0.70f}, {0.92f, 0.82f, 1.00f}}, // violet
};

// Each component is clamped to 0..1 and then rounded to the nearest 0..255 step, so 0.5 gives
// 127.5, which rounds to 128. Alpha is dropped.
PaletteColour ToPaletteColour(Rgba c) {
    const auto component = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    return {component(c.R), component(c.G), component(c.B)};
}

std::array<PaletteColour, 256> MakePalette() {
    std::array<PaletteColour, 256> palette{};
    size_t next = 0;
    for (int level = 0; level < kGreyLevels; ++level) {
        // Level 0 gives black, level 14 gives white, and level 7 gives 0.5, which is stored as
        // 128.
        const float grey = static_cast<float>(level) / (kGreyLevels - 1);
        palette[next++] = ToPaletteColour({grey, grey, grey});
    }
    for (const RampColours& ramp : kRamps)
        for (int level = 0; level < kRampLevels; ++level) {
            // Shades 0..9 mix Dark to Middle by level / 9, and shades 10..15 mix Middle to Light
            // by (level − 9) / 6. Shade 12, for example, is half way from Middle to Light.
            const Rgba colour =
                level <= kMiddleLevel
                    ? Mix(ramp.Dark, ramp.Middle, static_cast<float>(level) / kMiddleLevel)
                    : Mix(ramp.Middle, ramp.Light,
                          static_cast<float>(level - kMiddleLevel) /
                              (kRampLevels - 1 - kMiddleLevel));
            palette[next++] = ToPaletteColour(colour);
        }
    // After the loops, next has reached exactly 255, so this overwrites only the zero-initialised
    // last slot.
    palette[kKeyIndex] = kTransparentKey;
    return palette;
}

} // namespace

const std::array<PaletteColour, 256>& AppPalette() {
    // A function-local static, so the table is built once, on the first call, and every caller
    // shares it.
    static const std::array<PaletteColour, 256> palette = MakePalette();
    return palette;
}

// Searches only indices 0..254, so the key colour is never chosen. Because the comparison is
// strict, a tie keeps the lower index. For example, 0.5 grey becomes (128, 128, 128), which
// matches grey level 7 exactly at distance 0.
uint8_t NearestIndex(Rgba colour) {
    const PaletteColour wanted = ToPaletteColour(colour);
    const auto& palette = AppPalette();
    int best = 0;
    // Larger than any possible distance, whose maximum is 9 × 255², about 585 000, so the first
    // entry always replaces it.
    int bestDistance = 1 << 30;
    for (int i = 0; i < kKeyIndex; ++i) {
        // Weighted by how strongly the eye sees each component.
        const int dr = wanted.red - palette[static_cast<size_t>(i)].red;
        const int dg = wanted.green - palette[static_cast<size_t>(i)].green;
        const int db = wanted.blue - palette[static_cast<size_t>(i)].blue;
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

} // namespace brixo::art
