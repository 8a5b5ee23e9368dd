// Generates game-like sample files: [Section] key=value texts with German words (Latin-1), 8-bit
// bitmaps with smooth shading and some noise as sprite art has, and records that are mostly zeros.
#include "SampleFolder.h"

#include "PathUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace brixo::bench {
namespace {

namespace fs = std::filesystem;

// splitmix64: tiny, fast and the same on every platform, unlike the standard distributions.
class Random {
public:
    // The state is the seed plus one fixed increment per call, so the whole sequence depends only
    // on the seed, and the generated folder depends only on the seed and the order of calls.
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Below gives a value in [0, bound) from the remainder: Below(4) yields 0 to 3.
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(Next() % bound); }
    // Both ends are included: Between(3, 14) is 3 + Below(12), so 3 to 14.
    uint32_t Between(uint32_t low, uint32_t high) { return low + Below(high - low + 1); }
    // N comes from the array's type, so the index always stays inside the array.
    template <size_t N> std::string_view Pick(const std::array<std::string_view, N>& items) {
        return items[Below(N)];
    }

private:
    uint64_t state_;
};

// Latin-1 texts, as the game stores them.
constexpr std::array<std::string_view, 12> kSections = {
    "Head",   "Landschaft", "Spieler",   "Rohstoffe", "Geb\xE4ude", "Tiere",
    "Wetter", "Sieg",       "Nachricht", "Objekte",   "Mannschaft", "Karte"};
constexpr std::array<std::string_view, 20> kKeys = {
    "Titel",   "Breite",    "H\xF6he",       "Anzahl",        "Gold",       "Holz",       "Stein",
    "Nahrung", "Farbe",     "Name",          "Startposition", "Zufall",     "Regen",      "Schnee",
    "Wind",    "Tageszeit", "Schwierigkeit", "Siegpunkte",    "Baumdichte", "Wasserstand"};
// Some words are split into adjacent literals because a hex escape takes every following hex
// digit: in one literal, the c, e and b after an escape would be read as part of it.
constexpr std::array<std::string_view, 28> kWords = {"Burg",
                                                     "Wald",
                                                     "Fluss",
                                                     "Berg",
                                                     "Schmiede",
                                                     "Bergwerk",
                                                     "Holzf\xE4ller",
                                                     "Dorf",
                                                     "H\xF6hle",
                                                     "Br\xFC"
                                                     "cke",
                                                     "Sumpf",
                                                     "Wiese",
                                                     "K\xF6nig",
                                                     "Ritter",
                                                     "Bauer",
                                                     "Drache",
                                                     "Schatz",
                                                     "Turm",
                                                     "M\xFChle",
                                                     "Stra\xDF"
                                                     "e",
                                                     "\xFC"
                                                     "ber",
                                                     "gr\xFCn",
                                                     "gro\xDF",
                                                     "klein",
                                                     "alte",
                                                     "neue",
                                                     "dunkle",
                                                     "sch\xF6ne"};

// Appends the lowest `bytes` bytes, least significant first: the pixel offset 1078 (0x436) written
// as 4 bytes gives 0x36, 0x04, 0, 0.
void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Overwrites 4 existing bytes at `at`, so at + 4 must not pass the end; the loop in MakeRecord
// keeps to that.
void PutLittleEndian32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Half the values are word phrases (cases 2 and 3); the other half are a number below 1000 or a
// comma list of 2 to 8 numbers.
std::string MakeValue(Random& rng) {
    switch (rng.Below(4)) {
    case 0:
        return std::to_string(rng.Below(1000));
    case 1: {
        std::string list;
        for (uint32_t i = 0, count = rng.Between(2, 8); i < count; ++i) {
            // The separator goes before every item but the first, so no list starts or ends with a
            // comma.
            list += i ? "," : "";
            list += std::to_string(rng.Below(rng.Below(2) ? 10 : 500));
        }
        return list;
    }
    default: {
        std::string phrase;
        for (uint32_t i = 0, count = rng.Between(1, 6); i < count; ++i) {
            phrase += i ? " " : "";
            phrase += rng.Pick(kWords);
        }
        return phrase;
    }
    }
}

// Whole sections are added until the size is reached, so the text is at least targetSize and
// overshoots by up to one section; a target of 0 gives an empty text.
std::vector<uint8_t> MakeText(Random& rng, size_t targetSize) {
    std::string text;
    while (text.size() < targetSize) {
        text += "[";
        text += rng.Pick(kSections);
        // Half the section headers get a digit suffix, as in "[Tiere3]"; every line ends in CR LF.
        text += rng.Below(2) ? std::to_string(rng.Below(8)) + "]\r\n" : "]\r\n";
        for (uint32_t line = 0, lines = rng.Between(3, 14); line < lines; ++line) {
            text += rng.Pick(kKeys);
            text += '=';
            text += MakeValue(rng);
            text += "\r\n";
        }
        text += "\r\n";
    }
    return {text.begin(), text.end()};
}

// 16 colour ramps of 16 shades each; index 0 is the transparent background of sprites.
void AppendPalette(Random& rng, std::vector<uint8_t>& out) {
    // 16 ramps of 16 entries of 4 bytes each make 1024 bytes, the 256 * 4 counted in MakeBitmap's
    // pixel offset.
    for (int ramp = 0; ramp < 16; ++ramp) {
        const uint32_t red = rng.Below(256), green = rng.Below(256), blue = rng.Below(256);
        for (uint32_t shade = 0; shade < 16; ++shade) {
            for (uint32_t channel : {blue, green, red}) {
                // Each entry is blue, green and red, then a zero byte. Shade 0 gets 4/19 of the
                // ramp's base channel and shade 15 gets all of it: a channel of 190 at shade 0
                // gives 190 * 4 / 19 = 40.
                out.push_back(static_cast<uint8_t>(channel * (shade + 4) / 19));
            }
            out.push_back(0);
        }
    }
}

// Shading that follows a light from the upper left, with a little dither noise.
int ShadeAt(Random& rng, double lightness) {
    // Lightness 0 maps to shade 2 and 1 to shade 15; 0.5 gives 8.5, which truncates to 8.
    int shade = static_cast<int>(2 + 13 * std::clamp(lightness, 0.0, 1.0));
    // One pixel in 16 is one shade lighter, one in 16 one darker, and one in 64 gets a random
    // shade.
    const uint32_t noise = rng.Below(16);
    if (noise < 2) {
        shade += noise == 0 ? 1 : -1;
    } else if (noise == 2 && rng.Below(4) == 0) {
        shade = static_cast<int>(rng.Below(16));
    }
    // The clamp keeps the shade inside its ramp's 16 entries and turns a random 0 into 1.
    return std::clamp(shade, 1, 15);
}

// A sprite: an elliptic figure of three coloured parts on the background colour.
uint8_t SpritePixel(Random& rng, int x, int y, int width, int height,
                    const std::array<int, 3>& ramps) {
    // The figure is an ellipse centred in the picture with half-axes of 45% of the width and 47%
    // of the height. With a width of 100, x = 95 gives dx = 1, exactly on the rim.
    const double dx = (x - width / 2.0) / (width * 0.45);
    const double dy = (y - height / 2.0) / (height * 0.47);
    const double distance = dx * dx + dy * dy;
    if (distance > 1.0) {
        return 0;
    }
    // Rows split into three bands of the figure. Since rows run bottom-up, ramps[0] colours the
    // lowest third.
    const int ramp = ramps[std::min(2, y * 3 / height)];
    // The centre gets 0.55, shade 9; the light falls off to the right and toward the rim, and
    // rises toward the top rows.
    const double lightness = 0.55 - 0.35 * dx + 0.25 * dy - 0.3 * distance;
    return static_cast<uint8_t>(ramp * 16 + ShadeAt(rng, lightness));
}

// A landscape: sky gradient above a rolling ground line, the ground in two materials.
uint8_t LandscapePixel(Random& rng, int x, int y, int width, int height,
                       const std::array<int, 3>& ramps) {
    // The ground line lies between 28% and 62% of the height, counted from the top.
    const double ground = height * (0.45 + 0.12 * std::sin(x * 6.0 / width) +
                                    0.05 * std::sin(x * 23.0 / width + 1.3));
    // Rows run bottom-up in a bitmap: y = 0 is the lowest row.
    const int fromTop = height - 1 - y;
    if (fromTop < ground) {
        // Sky rows fade from shade 15 at the top; since fromTop stays below 62% of the height,
        // fromTop * 12 / height is at most 7 and the shade at least 8.
        return static_cast<uint8_t>(ramps[0] * 16 + 15 - fromTop * 12 / height);
    }
    // The first 10% of the height below the ground line uses ramps[1], deeper ground uses
    // ramps[2].
    const int ramp = fromTop - ground < height * 0.1 ? ramps[1] : ramps[2];
    return static_cast<uint8_t>(ramp * 16 + ShadeAt(rng, 0.8 - (fromTop - ground) / height));
}

enum class Picture { Sprite, Landscape };

// An uncompressed 8-bit Windows bitmap: file header, info header, 256-colour palette, rows
// bottom-up, each padded to a multiple of 4 bytes.
std::vector<uint8_t> MakeBitmap(Random& rng, int width, int height, Picture kind) {
    // 14 bytes of file header, 40 of info header and 1024 of palette: the pixels start at byte
    // 1078.
    constexpr uint32_t kPixelOffset = 14 + 40 + 256 * 4;
    // Rounds the width up to a multiple of 4: a width of 49 gives rows of 52 bytes.
    const uint32_t rowSize = (static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t imageSize = rowSize * static_cast<uint32_t>(height);
    std::vector<uint8_t> out{'B', 'M'};
    // Total file size, then four reserved zero bytes, then the pixel offset.
    AppendLittleEndian(out, kPixelOffset + imageSize, 4);
    AppendLittleEndian(out, 0, 4);
    AppendLittleEndian(out, kPixelOffset, 4);
    // The positive height marks rows stored bottom-up.
    for (uint32_t field : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) {
        AppendLittleEndian(out, field, 4);
    }
    AppendLittleEndian(out, 1, 2); // planes
    AppendLittleEndian(out, 8, 2); // bits per pixel
    // No compression, the pixel data size, the two resolution fields, 256 colours used and 0
    // important colours.
    for (uint32_t field : {0u, imageSize, 2835u, 2835u, 256u, 0u}) {
        AppendLittleEndian(out, field, 4);
    }
    AppendPalette(rng, out);
    // Ramps are drawn from 1 to 15, so a figure or landscape pixel is at least 16 and never the
    // background index 0.
    const std::array<int, 3> ramps = {static_cast<int>(rng.Between(1, 15)),
                                      static_cast<int>(rng.Between(1, 15)),
                                      static_cast<int>(rng.Between(1, 15))};
    // Pixels draw noise in row order; changing that order changes the bytes a seed gives.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out.push_back(kind == Picture::Sprite
                              ? SpritePixel(rng, x, y, width, height, ramps)
                              : LandscapePixel(rng, x, y, width, height, ramps));
        }
        // Pads each row with 0 to 3 zero bytes up to rowSize.
        out.resize(out.size() + (rowSize - static_cast<uint32_t>(width)), 0);
    }
    return out;
}

// A binary record: a name at the start, then int32 fields that are mostly zero.
std::vector<uint8_t> MakeRecord(Random& rng, size_t size, std::string_view name) {
    // The record is zero-filled and the name copied to its start; the name must be no longer than
    // `size`.
    std::vector<uint8_t> data(size, 0);
    std::copy(name.begin(), name.end(), data.begin());
    // Fields start at offset 64; a trailing part shorter than 4 bytes would stay zero. Both record
    // sizes used below are multiples of 4.
    for (size_t at = 64; at + 4 <= size; at += 4) {
        // One field in 8 is set, and of those one in 5 gets a value below 100000, the rest below
        // 200, which can still be 0.
        if (rng.Below(8) == 0) {
            PutLittleEndian32(data, at, rng.Below(5) == 0 ? rng.Below(100000) : rng.Below(200));
        }
    }
    return data;
}

class FolderWriter {
public:
    // Keeps a reference to the folder, which must outlive the writer; each MakeFolder and Write
    // updates its counters.
    FolderWriter(SampleFolder& folder, uint64_t seed) : folder_(folder), rng_(seed) {}

    Random& rng() { return rng_; }

    // Creates one level only, so a parent folder must be made first; the count rises on each call.
    void MakeFolder(const std::string& relative) {
        fs::create_directory(folder_.root + relative);
        ++folder_.folderCount;
    }

    // Binary mode keeps the CR LF line ends as generated. A failed open or write throws before the
    // path is recorded, so `files` and `totalBytes` hold only written files.
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const std::string path = folder_.root + relative;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + path);
        }
        folder_.files.push_back(path);
        folder_.totalBytes += bytes.size();
    }

    // The index in each name keeps names distinct even when the same word is drawn twice.
    void Texts(const std::string& prefix, int count, uint32_t minSize, uint32_t maxSize) {
        for (int i = 0; i < count; ++i) {
            // Names on disk are UTF-8; the words are Latin-1 like the texts.
            const std::string name =
                prefix + Latin1ToUtf8(rng_.Pick(kWords)) + std::to_string(i) + ".txt";
            Write(name, MakeText(rng_, rng_.Between(minSize, maxSize)));
        }
    }

    // Width and height are drawn independently; equal bounds, as for the icons, give square
    // pictures.
    void Pictures(const std::string& prefix, int count, int minSide, int maxSide, Picture kind) {
        for (int i = 0; i < count; ++i) {
            const int width = static_cast<int>(rng_.Between(minSide, maxSide));
            const int height = static_cast<int>(rng_.Between(minSide, maxSide));
            Write(prefix + std::to_string(i) + ".bmp", MakeBitmap(rng_, width, height, kind));
        }
    }

    // The record holds its own name without the extension, folder part included, as in
    // "Crew/Ritter3".
    void Records(const std::string& prefix, const std::string& extension, int count, size_t size) {
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i);
            Write(name + extension, MakeRecord(rng_, size, name));
        }
    }

private:
    SampleFolder& folder_;
    Random rng_;
};

} // namespace

SampleFolder GenerateSampleFolder(const std::string& root, uint64_t seed) {
    SampleFolder folder;
    // A trailing '/' is added because relative names are appended by plain concatenation.
    folder.root = root.ends_with('/') ? root : root + "/";
    // Creates missing parents too and does nothing when the folder already exists.
    fs::create_directories(folder.root);
    FolderWriter writer(folder, seed);

    // The round or game folder itself.
    writer.Texts("", 80, 1000, 12000);
    writer.Pictures("Sprite", 24, 48, 160, Picture::Sprite);
    writer.Pictures("Landscape", 12, 300, 440, Picture::Landscape);
    writer.Records("Spieler", ".q7b", 16, 13568);
    // A crew folder: many small records with a name in Latin-1 on disk as UTF-8, portraits.
    writer.MakeFolder("Crew");
    writer.Records("Crew/J\xC3\xBCrgen", ".q7o", 60, 996);
    writer.Records("Crew/Ritter", ".q7o", 60, 996);
    writer.Pictures("Crew/Portrait", 12, 64, 80, Picture::Sprite);
    // Object definitions with a nested icon folder: a child group inside a child group.
    writer.MakeFolder("Objects");
    writer.Texts("Objects/DefCore", 60, 500, 4000);
    writer.Pictures("Objects/Graphics", 20, 48, 160, Picture::Sprite);
    // The parent "Objects" must already exist, since MakeFolder creates one level.
    writer.MakeFolder("Objects/Icons");
    writer.Pictures("Objects/Icons/Icon", 48, 32, 32, Picture::Sprite);
    return folder;
}

// Sorting makes the order byte-wise by path, independent of the order the directory iteration
// delivers, which the standard leaves unspecified.
std::vector<std::string> ListFilesSorted(const std::string& root) {
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (item.is_regular_file()) {
            files.push_back(item.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace brixo::bench
