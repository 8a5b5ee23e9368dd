// Landscape pieces shared by the title pictures and the illustrations: sky, hill lines, clouds,
// sun, trees, rain and snow.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <vector>

namespace brixo::art {

// The sky from `top` colour at y0 to `horizon` colour at y1 across the whole width.
void PaintSky(Canvas& canvas, float y0, Rgba top, float y1, Rgba horizon);

// The height of a hill line at every column: `base` plus up to `amplitude` of noise with
// features about `cell` pixels wide.
std::vector<float> HillLine(int width, float base, float amplitude, float cell, uint32_t seed);
// Everything below the hill line, with a smooth edge.
void PaintBelow(Canvas& canvas, const std::vector<float>& line, const Shader& fill);
// Little blades of grass standing on the line.
void PaintGrass(Canvas& canvas, const std::vector<float>& line, Rgba colour, uint32_t seed);

// A heap cloud about `width` pixels wide, lit from above.
void PaintCloud(Canvas& canvas, Vec centre, float width, Rgba colour, uint32_t seed);
// The sun with a soft glow.
void PaintSun(Canvas& canvas, Vec centre, float radius);

enum class TreeLook { Summer, Blossom, Autumn, Bare, Pine, SnowyPine };
// A tree standing at `foot`, `height` pixels tall.
void PaintTree(Canvas& canvas, Vec foot, float height, TreeLook look, uint32_t seed);

// Slanted rain streaks in the box, `density` drops per 1000 square pixels.
void PaintRain(Canvas& canvas, Box area, float density, uint32_t seed);
// Snowflakes in the box.
void PaintSnowfall(Canvas& canvas, Box area, float density, uint32_t seed);
// A lightning bolt from `from` towards `to`, zigzagging.
void PaintBolt(Canvas& canvas, Vec from, Vec to, float width, uint32_t seed);

} // namespace brixo::art
