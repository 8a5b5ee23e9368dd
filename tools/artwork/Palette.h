// The application palette: the 256 colours of bitmap 113's colour table, which the program uses
// for every 8-bit picture, and the mapping of free colours onto it.
#pragma once

#include "Canvas.h"
#include "IndexedBitmap.h"

#include <array>
#include <cstdint>

namespace brixo::art {

// The index of the transparent key colour, magenta (255, 0, 255).
inline constexpr uint8_t kKeyIndex = 255;

// Fifteen greys from black to white (indices 0..14), then fifteen ramps of sixteen shades from
// dark to light (earth, clay, sand, leaf, moss, water, sky, slate, teal, blood, fire, gold, skin,
// wood, violet), and the key colour last.
const std::array<PaletteColour, 256>& AppPalette();

// The nearest palette colour other than the key.
uint8_t NearestIndex(Rgba colour);

} // namespace brixo::art
