// The group bitmap loader: an uncompressed 8-bit BMP, cropped and fitted into a target size.
#include "IndexedBitmap.h"

#include "Q7Group.h"

#include <algorithm>

namespace brixo {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr size_t kColourTableSize = 256 * 4;
constexpr size_t kReadBlock = 64 * 1024;

uint32_t U32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
int32_t I32(const uint8_t* p) {
    return static_cast<int32_t>(U32(p));
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Skips bytes by reading them, which works in group files and folders alike.
bool SkipBytes(Q7Group& group, int64_t count) {
    std::array<uint8_t, 4096> scratch;
    while (count > 0) {
        const size_t block = static_cast<size_t>(std::min<int64_t>(count, scratch.size()));
        if (!group.Read(scratch.data(), block))
            return false;
        count -= static_cast<int64_t>(block);
    }
    return true;
}

// What the headers tell about the pixel data.
struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;
    int64_t stride = 0;     // bytes per row, padded to a multiple of 4
    uint32_t imageSize = 0; // as the header states it
};

// Reads the file header, the information header and the colour table; leaves the group at the
// first byte of the pixel data.
bool ReadHeaders(Q7Group& group, bool transparent, BmpLayout& layout,
                 std::array<PaletteColour, 256>& palette) {
    uint8_t file[kFileHeaderSize];
    uint8_t info[kInfoHeaderSize];
    if (!group.Read(file, sizeof file) || file[0] != 'B' || file[1] != 'M' ||
        !group.Read(info, sizeof info))
        return false;
    const uint32_t infoSize = U32(info);
    const uint32_t pixelOffset = U32(file + 10);
    layout.width = I32(info + 4);
    layout.height = I32(info + 8);
    layout.imageSize = U32(info + 20);
    // Larger information headers (later BMP versions) start with the same 40 bytes; the colour
    // table follows the whole header.
    if (infoSize < kInfoHeaderSize || U16(info + 14) != 8 || U32(info + 16) != 0 ||
        layout.imageSize == 0 || layout.width <= 0 || layout.height <= 0 ||
        !SkipBytes(group, infoSize - kInfoHeaderSize))
        return false;

    uint8_t table[kColourTableSize];
    if (!group.Read(table, sizeof table))
        return false;
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = {table[i * 4 + 2], table[i * 4 + 1], table[i * 4]};
    if (transparent)
        palette[0] = kTransparentKey;

    const int64_t tableEnd = int64_t{kFileHeaderSize} + infoSize + int64_t{kColourTableSize};
    if (pixelOffset < tableEnd || !SkipBytes(group, pixelOffset - tableEnd))
        return false;
    layout.stride = (int64_t{layout.width} + 3) / 4 * 4;
    return layout.stride * layout.height <= layout.imageSize;
}

// Reads the rows of the pixel data (bottom-up, padded). The buffer grows only with bytes that
// were actually read, so a header that claims a huge picture cannot force a huge allocation.
bool ReadPixelData(Q7Group& group, const BmpLayout& layout, std::vector<uint8_t>& data) {
    const auto size = static_cast<size_t>(layout.stride * layout.height);
    while (data.size() < size) {
        const size_t done = data.size();
        const size_t block = std::min(size - done, kReadBlock);
        data.resize(done + block);
        if (!group.Read(data.data() + done, block))
            return false;
    }
    return true;
}

bool Inside(const PictureRect& r, const BmpLayout& layout) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
           int64_t{r.x} + r.width <= layout.width && int64_t{r.y} + r.height <= layout.height;
}

// Where the source part lands in the target: fitted by whole percent, centred on the side that
// has room to spare.
struct Placement {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

Placement Fit(const PictureRect& source, int64_t targetWidth, int64_t targetHeight) {
    const int64_t scaleX = targetWidth * 100 / source.width;
    const int64_t scaleY = targetHeight * 100 / source.height;
    Placement place{0, 0, targetWidth, targetHeight};
    if (scaleY > scaleX) {
        place.height = std::min(targetWidth * source.height / source.width, targetHeight);
        place.top = (targetHeight - place.height) / 2;
    } else if (scaleY < scaleX) {
        place.width = std::min(targetHeight * source.width / source.height, targetWidth);
        place.left = (targetWidth - place.width) / 2;
    }
    return place;
}

} // namespace

std::optional<IndexedBitmap> LoadBitmapFromGroup(Q7Group& group, const BitmapLoadOptions& options) {
    IndexedBitmap bitmap;
    BmpLayout layout;
    std::vector<uint8_t> data;
    if (!ReadHeaders(group, options.transparent, layout, bitmap.palette) ||
        !ReadPixelData(group, layout, data))
        return std::nullopt;

    const PictureRect source =
        options.source.value_or(PictureRect{0, 0, layout.width, layout.height});
    if (!Inside(source, layout))
        return std::nullopt;
    bitmap.width = options.targetWidth == -1 ? source.width : options.targetWidth;
    bitmap.height = options.targetHeight == -1 ? source.height : options.targetHeight;
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return std::nullopt;
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 0);

    // Rows are stepped as the BMP data stores them, from the bottom up: drawn row b (counted
    // from the bottom of the placed picture) takes source row b × h / drawn height counted from
    // the bottom of the source part. So the bottom rows of part and placement always meet.
    const Placement place = Fit(source, bitmap.width, bitmap.height);
    const int64_t sourceBottom = int64_t{source.y} + source.height - 1; // picture row, top-down
    for (int64_t b = 0; b < place.height; ++b) {
        const int64_t pictureRow = sourceBottom - b * source.height / place.height;
        const uint8_t* sourceRow = data.data() + (layout.height - 1 - pictureRow) * layout.stride;
        uint8_t* targetRow =
            bitmap.pixels.data() + (place.top + place.height - 1 - b) * int64_t{bitmap.width};
        for (int64_t c = 0; c < place.width; ++c)
            targetRow[place.left + c] = sourceRow[source.x + c * source.width / place.width];
    }
    return bitmap;
}

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace

std::vector<uint8_t> EncodeBmp(int width, int height, std::span<const uint8_t> pixels,
                               const std::array<PaletteColour, 256>& palette) {
    constexpr int64_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize;
    if (width <= 0 || height <= 0 || int64_t{width} * height > static_cast<int64_t>(pixels.size()))
        return {};
    const int64_t rowSize = (int64_t{width} + 3) / 4 * 4;
    const int64_t imageSize = rowSize * height;
    if (kPixelOffset + imageSize > INT32_MAX)
        return {};

    std::vector<uint8_t> bmp;
    bmp.reserve(static_cast<size_t>(kPixelOffset + imageSize));
    bmp.push_back('B');
    bmp.push_back('M');
    Put32(bmp, static_cast<uint32_t>(kPixelOffset + imageSize));
    Put32(bmp, 0); // two reserved 16-bit fields
    Put32(bmp, static_cast<uint32_t>(kPixelOffset));
    Put32(bmp, kInfoHeaderSize);
    Put32(bmp, static_cast<uint32_t>(width));
    Put32(bmp, static_cast<uint32_t>(height)); // positive: the bottom row is stored first
    Put16(bmp, 1);                             // planes
    Put16(bmp, 8);                             // bits per pixel
    Put32(bmp, 0);                             // no compression
    Put32(bmp, static_cast<uint32_t>(imageSize));
    Put32(bmp, 0); // horizontal resolution
    Put32(bmp, 0); // vertical resolution
    Put32(bmp, static_cast<uint32_t>(palette.size()));
    Put32(bmp, 0); // all colours important
    for (const PaletteColour& colour : palette) {
        bmp.push_back(colour.blue);
        bmp.push_back(colour.green);
        bmp.push_back(colour.red);
        bmp.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto row = pixels.subspan(static_cast<size_t>(y) * static_cast<size_t>(width),
                                        static_cast<size_t>(width));
        bmp.insert(bmp.end(), row.begin(), row.end());
        bmp.resize(bmp.size() + static_cast<size_t>(rowSize - width), 0);
    }
    return bmp;
}

} // namespace brixo
