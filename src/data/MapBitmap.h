// The preview palette of a generated map (texture colours from the materials) and the map as an
// 8-bit Windows bitmap file.
#pragma once

#include "IndexedBitmap.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace brixo {

class TextureMap;
class MaterialList;

using MapPalette = std::array<PaletteColour, 256>;

inline constexpr PaletteColour kSkyColour{100, 100, 255};

// Colour i (0..127) is the first colour of the material that texture i belongs to (the part of
// the texture name before its first '-'), or the grey i, i, i without such a material. Colour
// 128 + i repeats colour i, and colour 0 is the sky.
MapPalette BuildMapPalette(const TextureMap& textures, const MaterialList& materials);

// The BMP file of a map of `width` x `height` pixels, rows `width` bytes apart and top row
// first, coloured with BuildMapPalette. Empty when the size is not positive or the pixels are
// too few.
std::vector<uint8_t> MapToBmp(std::span<const uint8_t> pixels, int width, int height,
                              const TextureMap& textures, const MaterialList& materials);

} // namespace brixo
