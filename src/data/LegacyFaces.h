// The player faces of Brixo 3 ("Faces.dat"): a 6-bit palette and a picture of 16 faces, each
// 40 × 50 pixels. docs/legacy-format.md gives the layout.
#pragma once

#include "IndexedBitmap.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brixo {

inline constexpr int kLegacyFaceWidth = 40;
inline constexpr int kLegacyFaceHeight = 50;
inline constexpr int kLegacyFaceCount = 16;

class LegacyFaces {
public:
    // No faces.
    LegacyFaces() = default;
    // The faces of the file's bytes; a file that does not begin with "AGC" or is too short holds
    // none.
    explicit LegacyFaces(std::span<const uint8_t> bytes);
    // The faces of the file at `path`; none when it is missing or unusable.
    static LegacyFaces Read(const std::string& path);

    bool HasFaces() const { return !picture_.empty(); }
    // Face `face` as an 8-bit BMP of 40 × 50 pixels with the file's palette (3078 bytes); empty
    // when there are no faces or `face` is outside 0 to 15.
    std::vector<uint8_t> PortraitBmp(int32_t face) const;

private:
    std::array<PaletteColour, 256> palette_{};
    std::vector<uint8_t> picture_; // 320 × 100 palette indices, top row first
};

} // namespace brixo
