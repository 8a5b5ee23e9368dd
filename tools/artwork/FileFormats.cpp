// Encoders for BMP, PNG and WAV files, written byte by byte in little- or big-endian order as
// each format asks.
#include "FileFormats.h"

#include "IndexedBitmap.h"
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <zlib.h>

namespace brixo::art {
namespace {

constexpr float kKeyThreshold = 0.5f;

// Clamps to 0..1, then rounds to the nearest byte. For example 0.5 gives 127.5, which rounds to
// 128, and values outside 0..1 saturate at 0 or 255.
uint8_t Component(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Writes the low `size` bytes of `value`, least significant first, as the BMP and WAV headers
// need.
void PutLe(Bytes& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// PNG stores its lengths, sizes and CRCs most significant byte first.
void PutBe32(Bytes& out, uint32_t value) {
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// A 24-bit BMP, bottom-up rows padded to four bytes; `colourAt` gives each pixel.
template <typename ColourAt> Bytes Bmp24(int width, int height, ColourAt colourAt) {
    // Each row is rounded up to a multiple of four bytes: 150 pixels take 450 bytes, padded to
    // 452.
    const uint32_t rowSize = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageSize = rowSize * static_cast<uint32_t>(height);
    Bytes out;
    // 54 is the 14-byte file header plus the 40-byte info header written below, and it is also the
    // offset of the pixel data.
    out.reserve(54 + imageSize);
    PutText(out, "BM");
    PutLe(out, 54 + imageSize, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, static_cast<uint32_t>(width), 4);
    PutLe(out, static_cast<uint32_t>(height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);
    PutLe(out, imageSize, 4);
    PutLe(out, 2835, 4); // 72 dots per inch
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    // Rows go bottom up and pixels as blue, green, red, because a positive height in the header
    // means a bottom-up BMP.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::array<uint8_t, 3> rgb = colourAt(x, y);
            out.push_back(rgb[2]);
            out.push_back(rgb[1]);
            out.push_back(rgb[0]);
        }
        out.resize(out.size() + (rowSize - static_cast<uint32_t>(width) * 3), 0);
    }
    return out;
}

template <typename IndexAt> Bytes Bmp8(const Canvas& canvas, IndexAt indexAt) {
    // Collects one palette index per pixel, top row first and left to right, and leaves the file
    // layout to EncodeBmp with the application palette.
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(canvas.Width()) * static_cast<size_t>(canvas.Height()));
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(indexAt(x, y));
    return EncodeBmp(canvas.Width(), canvas.Height(), pixels, AppPalette());
}

void PutPngChunk(Bytes& out, std::string_view type, const Bytes& data) {
    PutBe32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the chunk type and its data but not the length, so the position where the
    // type starts is remembered.
    const size_t typeStart = out.size();
    PutText(out, type);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutBe32(out, static_cast<uint32_t>(crc));
}

} // namespace

Bytes OpaqueBmp24(const Canvas& canvas) {
    return Bmp24(canvas.Width(), canvas.Height(), [&](int x, int y) {
        const Rgba c = canvas.Get(x, y);
        return std::array<uint8_t, 3>{Component(c.R), Component(c.G), Component(c.B)};
    });
}

Bytes KeyedBmp24(const Canvas& canvas) {
    return Bmp24(canvas.Width(), canvas.Height(), [&](int x, int y) {
        const Rgba c = canvas.Get(x, y);
        if (c.A < kKeyThreshold)
            return std::array<uint8_t, 3>{255, 0, 255};
        const std::array<uint8_t, 3> rgb{Component(c.R), Component(c.G), Component(c.B)};
        // A drawn pixel never takes the key colour by chance.
        if (rgb == std::array<uint8_t, 3>{255, 0, 255})
            return std::array<uint8_t, 3>{254, 0, 254};
        return rgb;
    });
}

Bytes KeyedBmp8(const Canvas& canvas) {
    return Bmp8(canvas, [&](int x, int y) {
        const Rgba c = canvas.Get(x, y);
        // Pixels under half coverage take kKeyIndex, and every other pixel takes NearestIndex of
        // its colour.
        return c.A < kKeyThreshold ? kKeyIndex : NearestIndex(c);
    });
}

Bytes DitheredBmp8(const Canvas& canvas) {
    // A 4x4 Bayer matrix. Each value from 0 to 15 appears once, so every 4x4 block samples 16
    // evenly spaced thresholds.
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return Bmp8(canvas, [&](int x, int y) {
        // Value 0 gives -0.469 and 15 gives +0.469. Times `spread`, each channel moves by at most
        // about 0.028, about 7 of 255, before the nearest palette colour is picked.
        const float offset = (static_cast<float>(kBayer[y % 4][x % 4]) + 0.5f) / 16.f - 0.5f;
        const float spread = 0.06f;
        const Rgba c = canvas.Get(x, y);
        // Opacity is forced to 1, so the dithered picture ignores the canvas's transparency.
        return NearestIndex(
            {c.R + offset * spread, c.G + offset * spread, c.B + offset * spread, 1});
    });
}

Bytes Png(const Canvas& canvas) {
    const uint32_t width = static_cast<uint32_t>(canvas.Width());
    const uint32_t height = static_cast<uint32_t>(canvas.Height());
    Bytes raw;
    raw.reserve((width * 4 + 1) * height);
    for (int y = 0; y < canvas.Height(); ++y) {
        raw.push_back(0); // filter type: none
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgba c = canvas.Get(x, y);
            // A pixel whose opacity rounds to 0 also gets zero colour bytes, so all fully
            // transparent pixels are identical.
            const uint8_t alpha = Component(c.A);
            raw.push_back(alpha ? Component(c.R) : 0);
            raw.push_back(alpha ? Component(c.G) : 0);
            raw.push_back(alpha ? Component(c.B) : 0);
            raw.push_back(alpha);
        }
    }
    // compressBound gives the largest size the packed data can reach, and compress2 lowers
    // packedSize to the real size. A failure returns an empty result instead of a partial file.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBe32(header, width);
    PutBe32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    PutPngChunk(out, "IHDR", header);
    PutPngChunk(out, "IDAT", packed);
    PutPngChunk(out, "IEND", {});
    return out;
}

Bytes Wav(std::span<const float> samples, int sampleRate) {
    // Each mono 16-bit sample takes two bytes. The header is 44 bytes, and the RIFF size excludes
    // its first 8, so it is 36 plus the data.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    Bytes out;
    PutText(out, "RIFF");
    PutLe(out, 36 + dataSize, 4);
    PutText(out, "WAVEfmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second and bytes per frame follow from one two-byte channel: at 22050 Hz that is
    // 44100 bytes per second.
    PutLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    PutText(out, "data");
    PutLe(out, dataSize, 4);
    for (float sample : samples) {
        // Clamped to ±1 and scaled by 32767: -1 gives -32767, and 0.5 gives 16384 because 16383.5
        // rounds away from zero.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
        PutLe(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

} // namespace brixo::art
