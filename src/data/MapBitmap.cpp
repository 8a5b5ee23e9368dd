// The preview palette of generated maps and their 8-bit BMP form.
#include "MapBitmap.h"

#include "Material.h"

#include <algorithm>
#include <string>

namespace brixo {
namespace {

uint8_t ColourComponent(int32_t value) {
    // Material colour components outside a byte are clamped, so 300 gives 255 and -5 gives 0.
    return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, 255));
}

} // namespace

MapPalette BuildMapPalette(const TextureMap& textures, const MaterialList& materials) {
    constexpr int kTextures = TextureMap::kMaxIndex + 1;
    MapPalette palette{};
    for (int i = 0; i < kTextures; ++i) {
        const std::string name = textures.GetName(i);
        // Without a '-', find gives npos and substr keeps the whole name, so "Earth-2" and "Earth"
        // both look up "Earth".
        const int material = materials.GetIndex(name.substr(0, name.find('-')));
        const auto grey = static_cast<uint8_t>(i);
        palette[i] = {grey, grey, grey};
        if (material >= 0) {
            const auto& colour = materials[material].Color;
            palette[i] = {ColourComponent(colour[0]), ColourComponent(colour[1]),
                          ColourComponent(colour[2])};
        }
    }
    // The first kTextures colours are copied to the upper half, which needs kTextures to be at
    // most 128.
    std::copy_n(palette.begin(), kTextures, palette.begin() + kTextures);
    // Set after the copy, so only colour 0 becomes the sky and colour kTextures keeps texture 0's
    // colour.
    palette[0] = kSkyColour;
    return palette;
}

std::vector<uint8_t> MapToBmp(std::span<const uint8_t> pixels, int width, int height,
                              const TextureMap& textures, const MaterialList& materials) {
    return EncodeBmp(width, height, pixels, BuildMapPalette(textures, materials));
}

} // namespace brixo
