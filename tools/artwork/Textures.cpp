// The background materials, made from tiling noise.
#include "Textures.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brixo::art {
namespace {

// Used by the wood rings' sine term so that one full wave spans exactly one ring period, from
// phase 0 to phase 1.
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A warm or cool shift of the base colour: t = -1 cooler, 1 warmer.
Rgba Warmth(Rgba colour, float t) {
    // Green stays fixed, so red and blue move in opposite directions; for example, t = 1 gives red
    // ×1.04 and blue ×0.94, t = -1 gives red ×0.96 and blue ×1.06, and t = 0 returns the colour
    // unchanged.
    return {colour.R * (1 + 0.04f * t), colour.G, colour.B * (1 - 0.06f * t), colour.A};
}

// Fills the canvas with `base` scaled per pixel by `factor(x, y)` and shifted by `warmth`.
template <typename Factor, typename WarmthAt>
Canvas Shaded(int width, int height, Rgba base, Factor factor, WarmthAt warmth) {
    // Each pixel first gets its warmth shift and only then its brightness factor, so both
    // callbacks are evaluated once per pixel with the same integer coordinates.
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.Set(x, y, Scale(Warmth(base, warmth(x, y)), factor(x, y)));
    return canvas;
}

// Per-pixel grain from -1 to 1 that depends only on the position and the seed.
float Grain(int x, int y, uint32_t seed) {
    // Maps a lattice value in 0..1 onto -1..1, so grain darkens and lightens equally around the
    // base colour.
    return LatticeValue(x, y, seed) * 2 - 1;
}

} // namespace

Canvas StoneTexture(int width, int height, Rgba base, uint32_t seed) {
    // The same blotch value drives both the brightness and the warmth below, so darker blotches
    // also turn cooler and lighter ones warmer.
    const auto blotch = [=](int x, int y) {
        return FractalNoise(static_cast<float>(x), static_cast<float>(y), 64, 5, seed, width,
                            height) *
                   2 -
               1;
    };
    return Shaded(
        width, height, base,
        [=](int x, int y) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The y coordinate is stretched six times and the height argument is six times larger
            // as well, so the noise still covers the same span of its last argument across the
            // tile and forms thin horizontal bands.
            const float strata =
                FractalNoise(fx, fy * 6, 64, 3, seed + 1, width, height * 6) * 2 - 1;
            // Only pixels whose lattice value exceeds 0.992 are darkened, by a fixed 0.08, which
            // gives isolated dark specks.
            const float pits = LatticeValue(x, y, seed + 3) > 0.992f ? -0.08f : 0;
            // For example, a blotch of 1 with zero strata, grain and pits gives 1.08 here and a
            // warmth of 0.6.
            return 1 + 0.08f * blotch(x, y) + 0.03f * strata + 0.025f * Grain(x, y, seed + 2) +
                   pits;
        },
        [=](int x, int y) { return blotch(x, y) * 0.6f; });
}

Canvas FlagstoneTexture(int width, int height, Rgba base, float stoneSize, uint32_t seed) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The 0.5 offset samples each pixel at its centre rather than its corner.
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            // Warping the places a little gives the stones uneven edges.
            const float wx = FractalNoise(fx, fy, 32, 3, seed + 3, width, height) * 2 - 1;
            const float wy = FractalNoise(fx, fy, 32, 3, seed + 4, width, height) * 2 - 1;
            // The sample point is shifted by up to 7 pixels in each direction, so cell borders
            // bend while each pixel still belongs to exactly one stone.
            const CellSample cell =
                CellNoise(fx + 7 * wx, fy + 7 * wy, stoneSize, seed, width, height);
            // Half the difference of the two distances is about the way to the stone's edge.
            const float edge = (cell.Second - cell.Nearest) / 2;
            // Looking up the lattice by the cell Id gives every pixel of one stone the same tone,
            // from 0.93 to 1.04.
            const float tone = 0.93f + 0.11f * LatticeValue(static_cast<int>(cell.Id), 7, seed);
            const float mottle = FractalNoise(fx, fy, 24, 4, seed + 1, width, height) * 2 - 1;
            // Stones are slightly rounded: a little darker towards their edges.
            const float rounding = 1 - 0.12f * std::exp(-edge / 3);
            float factor = tone * rounding * (1 + 0.07f * mottle + 0.02f * Grain(x, y, seed + 2));
            // The stone's tone also sets its warmth: a tone of 0.93 gives -0.275 (cooler) and 1.04
            // gives 0.275 (warmer).
            Rgba colour = Warmth(base, (tone - 0.985f) * 5);
            // For example, Nearest 10 and Second 12 give an edge of 1, a joint of 0.2 and a factor
            // multiplied by 0.94; an edge of 0 darkens by the full 0.3.
            if (edge < 1.2f) {
                // The joint between the stones.
                const float joint = std::clamp(1.2f - edge, 0.f, 1.f);
                factor *= 1 - 0.3f * joint;
            }
            canvas.Set(x, y, Scale(colour, factor));
        }
    return canvas;
}

Canvas WoodTexture(int width, int height, Rgba base, uint32_t seed) {
    return Shaded(
        width, height, base,
        [=](int x, int y) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The warp shifts the rings by up to 3 ring periods, which makes them wander along the
            // board.
            const float warp = FractalNoise(fx, fy * 2, 64, 3, seed, width, height * 2);
            // Year rings: thin darker lines that meander along the board.
            const float ring = fy / static_cast<float>(height) * 5 + warp * 3;
            const float phase = ring - std::floor(ring);
            // This is a narrow bump centred on phase 0.5: at 0.5 it equals 1, which darkens by
            // 0.12, and at about 0.5 ± 0.063 it has fallen to e⁻¹.
            const float line = std::exp(-(phase - 0.5f) * (phase - 0.5f) / 0.004f);
            const float fibre =
                FractalNoise(fx, fy * 12, 64, 4, seed + 1, width, height * 12) * 2 - 1;
            return 1 - 0.12f * line + 0.07f * fibre + 0.02f * Grain(x, y, seed + 2) +
                   0.03f * std::sin(kTwoPi * phase);
        },
        [=](int x, int y) {
            return FractalNoise(static_cast<float>(x), static_cast<float>(y), 64, 2, seed + 4,
                                width, height) *
                       2 -
                   1;
        });
}

Canvas ParchmentTexture(int width, int height, Rgba base, uint32_t seed) {
    return Shaded(
        width, height, base,
        [=](int x, int y) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float cloud = FractalNoise(fx, fy, 128, 5, seed, width, height) * 2 - 1;
            const float mottle = FractalNoise(fx, fy, 16, 2, seed + 1, width, height) * 2 - 1;
            return 1 + 0.05f * cloud + 0.015f * mottle + 0.012f * Grain(x, y, seed + 2);
        },
        [=](int x, int y) {
            return FractalNoise(static_cast<float>(x), static_cast<float>(y), 128, 2, seed + 3,
                                width, height) *
                       2 -
                   1;
        });
}

Canvas EarthTexture(int width, int height, Rgba base, uint32_t seed) {
    Canvas canvas = Shaded(
        width, height, base,
        [=](int x, int y) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float clods = FractalNoise(fx, fy, 32, 4, seed, width, height) * 2 - 1;
            return 1 + 0.12f * clods + 0.06f * Grain(x, y, seed + 1);
        },
        [](int, int) { return 0.f; });
    // Pebbles, drawn again one tile over wherever they cross an edge so that the tile repeats.
    Scatter scatter(seed + 2);
    // Roughly one pebble per 900 pixels, rounded down by integer division; a 128×128 tile gets
    // 16384 / 900 = 18 pebbles.
    const int count = width * height / 900;
    for (int i = 0; i < count; ++i) {
        const Vec centre{scatter.Between(0, static_cast<float>(width)),
                         scatter.Between(0, static_cast<float>(height))};
        const float rx = scatter.Between(1.5f, 4.5f);
        const float ry = rx * scatter.Between(0.55f, 0.9f);
        // Each pebble is a random blend between a brightened base and a fixed grey.
        const Rgba stone = Mix(Scale(base, 1.25f), Rgb(168, 160, 150), scatter.Unit());
        // All nine shifted copies are drawn, so a pebble cut by one edge reappears on the opposite
        // edge and the tile stays seamless.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Vec c{centre.X + static_cast<float>(dx * width),
                            centre.Y + static_cast<float>(dy * height)};
                // The darker shadow is drawn first, offset 0.8 right and 1 down, so the lit pebble
                // covers all of it except a lower-right rim.
                canvas.Fill(Ellipse({c.X + 0.8f, c.Y + 1}, rx, ry), Scale(base, 0.7f));
                canvas.Fill(Ellipse(c, rx, ry), Linear({c.X - rx, c.Y - ry}, Lighter(stone, 0.3f),
                                                       {c.X + rx, c.Y + ry}, Scale(stone, 0.8f)));
            }
    }
    return canvas;
}

} // namespace brixo::art
