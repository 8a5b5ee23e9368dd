// The preview palette of generated maps and their 8-bit BMP form.
#include "MapBitmap.h"

#include "Material.h"

#include <algorithm>
#include <string>

namespace brixo {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kColourCount = 256;
constexpr size_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kColourCount * 4;
constexpr int64_t kMaxFileSize = INT32_MAX;

uint8_t ColourComponent(int32_t value) {
    return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, 255));
}

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace

MapPalette BuildMapPalette(const TextureMap& textures, const MaterialList& materials) {
    constexpr int kTextures = TextureMap::kMaxIndex + 1;
    MapPalette palette{};
    for (int i = 0; i < kTextures; ++i) {
        const std::string name = textures.GetName(i);
        const int material = materials.GetIndex(name.substr(0, name.find('-')));
        const auto grey = static_cast<uint8_t>(i);
        palette[i] = {grey, grey, grey};
        if (material >= 0) {
            const auto& colour = materials[material].Color;
            palette[i] = {ColourComponent(colour[0]), ColourComponent(colour[1]),
                          ColourComponent(colour[2])};
        }
    }
    std::copy_n(palette.begin(), kTextures, palette.begin() + kTextures);
    palette[0] = kSkyColour;
    return palette;
}

std::vector<uint8_t> MapToBmp(std::span<const uint8_t> pixels, int width, int height,
                              const TextureMap& textures, const MaterialList& materials) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > static_cast<int64_t>(pixels.size()))
        return {};
    const int64_t rowSize = (int64_t{width} + 3) / 4 * 4;
    const int64_t imageSize = rowSize * height;
    if (static_cast<int64_t>(kPixelOffset) + imageSize > kMaxFileSize)
        return {};

    std::vector<uint8_t> bmp;
    bmp.reserve(kPixelOffset + imageSize);
    bmp.push_back('B');
    bmp.push_back('M');
    Put32(bmp, static_cast<uint32_t>(kPixelOffset + imageSize));
    Put32(bmp, 0); // two reserved 16-bit fields
    Put32(bmp, kPixelOffset);
    Put32(bmp, kInfoHeaderSize);
    Put32(bmp, static_cast<uint32_t>(width));
    Put32(bmp, static_cast<uint32_t>(height)); // positive: the bottom row is stored first
    Put16(bmp, 1);                             // planes
    Put16(bmp, 8);                             // bits per pixel
    Put32(bmp, 0);                             // no compression
    Put32(bmp, static_cast<uint32_t>(imageSize));
    Put32(bmp, 0); // horizontal resolution
    Put32(bmp, 0); // vertical resolution
    Put32(bmp, kColourCount);
    Put32(bmp, 0); // all colours important
    for (const PaletteColour& colour : BuildMapPalette(textures, materials)) {
        bmp.push_back(colour.Blue);
        bmp.push_back(colour.Green);
        bmp.push_back(colour.Red);
        bmp.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto row = pixels.subspan(static_cast<size_t>(y) * width, width);
        bmp.insert(bmp.end(), row.begin(), row.end());
        bmp.resize(bmp.size() + (rowSize - width), 0);
    }
    return bmp;
}

} // namespace brixo
