// The player faces of Brixo 3: the palette scaled from 6 to 8 bits, one face cut out as a BMP.
#include "LegacyFaces.h"

#include "LegacyDataFile.h"

#include <algorithm>
#include <string_view>

namespace brixo {
namespace {

constexpr std::string_view kFacesSignature = "AGC";
constexpr size_t kPaletteOffset = 9;
// The palette takes 256 colours of 3 bytes from offset 9, so the picture starts right after it: 9
// + 768 = 777.
constexpr size_t kPictureOffset = 777;
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 100;
constexpr size_t kPictureSize = size_t{kPictureWidth} * kPictureHeight;
// 320 / 40 = 8 faces per row, so the 16 faces fill two rows of 50 pixels, the picture's 100 rows.
constexpr int kFacesPerRow = kPictureWidth / kLegacyFaceWidth;

// A 6-bit component times 4; bytes beyond 63 stay within a byte.
uint8_t ScaleComponent(uint8_t value) {
    // The product is computed as int, so it cannot wrap before the clamp: 63 gives 252, while 64
    // would give 256 and becomes 255.
    return static_cast<uint8_t>(std::min(value * 4, 255));
}

} // namespace

LegacyFaces::LegacyFaces(std::span<const uint8_t> bytes) {
    // The length check comes first, so the three signature bytes exist before std::equal reads
    // them; on failure the palette keeps its initial values and picture_ stays empty, which
    // HasFaces reports.
    if (bytes.size() < kPictureOffset + kPictureSize ||
        !std::equal(kFacesSignature.begin(), kFacesSignature.end(), bytes.begin()))
        return;
    for (size_t i = 0; i < palette_.size(); ++i) {
        const size_t at = kPaletteOffset + i * 3;
        palette_[i] = {ScaleComponent(bytes[at]), ScaleComponent(bytes[at + 1]),
                       ScaleComponent(bytes[at + 2])};
    }
    const auto picture = bytes.subspan(kPictureOffset, kPictureSize);
    picture_.assign(picture.begin(), picture.end());
}

LegacyFaces LegacyFaces::Read(const std::string& path) {
    const auto bytes = ReadSmallFile(path, kMaxLegacyFileSize);
    return bytes ? LegacyFaces(*bytes) : LegacyFaces();
}

std::vector<uint8_t> LegacyFaces::PortraitBmp(int32_t face) const {
    if (!HasFaces() || face < 0 || face >= kLegacyFaceCount)
        return {};
    // Face 11 lies at left 11 % 8 * 40 = 120 and top 11 / 8 * 50 = 50.
    const int left = face % kFacesPerRow * kLegacyFaceWidth;
    const int top = face / kFacesPerRow * kLegacyFaceHeight;
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t{kLegacyFaceWidth} * kLegacyFaceHeight);
    for (int y = top; y < top + kLegacyFaceHeight; ++y) {
        const auto row = picture_.begin() + y * kPictureWidth + left;
        pixels.insert(pixels.end(), row, row + kLegacyFaceWidth);
    }
    return EncodeBmp(kLegacyFaceWidth, kLegacyFaceHeight, pixels, palette_);
}

} // namespace brixo
