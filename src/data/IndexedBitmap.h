// 8-bit pictures read from a BMP entry of a group, optionally cropped and scaled into a fixed
// size (object graphics and their 32 × 32 icons).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brixo {

class Q7Group;

struct PaletteColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const PaletteColour&) const = default;
};

// The key colour that replaces palette entry 0 of a transparent picture.
inline constexpr PaletteColour kTransparentKey{255, 0, 255};

// A part of a picture in picture coordinates: x from the left, y from the top.
struct PictureRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// An 8-bit picture in memory: palette indices stored top-down (pixels[0] is the top-left pixel,
// row r starts at r × width), without the row padding of the BMP data.
struct IndexedBitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::array<PaletteColour, 256> palette{};
    std::vector<uint8_t> pixels;

    uint8_t At(int32_t x, int32_t y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

struct BitmapLoadOptions {
    // The part of the picture to take; none takes the whole picture.
    std::optional<PictureRect> source;
    // The size of the result; −1 takes the source's width or height. A source of another
    // aspect ratio is fitted inside and centred, the rest stays palette index 0.
    int32_t targetWidth = -1;
    int32_t targetHeight = -1;
    // Palette entry 0 becomes kTransparentKey.
    bool transparent = false;
};

// Reads an uncompressed 8-bit BMP from the group's current position (the caller has positioned
// it at the entry) and produces the picture the options ask for. None on a malformed or
// unsupported file, a source part outside the picture or an empty target.
std::optional<IndexedBitmap> LoadBitmapFromGroup(Q7Group& group,
                                                 const BitmapLoadOptions& options = {});

// An 8-bit BMP file (bottom-up rows padded to four bytes, 256 colours, no compression) of
// `width` x `height` pixels given top-down without padding. Empty when the size is not positive,
// the pixels are too few, or the file would pass 2 GB.
std::vector<uint8_t> EncodeBmp(int width, int height, std::span<const uint8_t> pixels,
                               const std::array<PaletteColour, 256>& palette);

} // namespace brixo
