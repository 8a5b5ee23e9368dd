// Seamless material textures for the backgrounds: each repeats after its own width and height,
// so a page of any size can be covered with it. Bright enough for black text on top.
#pragma once

#include "Canvas.h"

#include <cstdint>

namespace brixo::art {

// Light layered stone with soft blotches, thin strata and fine grain.
Canvas StoneTexture(int width, int height, Rgba base, uint32_t seed);
// Irregular stones of about `stoneSize` pixels laid side by side with thin joints.
Canvas FlagstoneTexture(int width, int height, Rgba base, float stoneSize, uint32_t seed);
// Grained wood running across, with rings that meander.
Canvas WoodTexture(int width, int height, Rgba base, uint32_t seed);
// Calm paper-like ground with faint fibres and clouding.
Canvas ParchmentTexture(int width, int height, Rgba base, uint32_t seed);
// Soil with small embedded pebbles.
Canvas EarthTexture(int width, int height, Rgba base, uint32_t seed);

} // namespace brixo::art
