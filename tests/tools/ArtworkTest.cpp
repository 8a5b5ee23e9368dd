// Runs the built artwork tool and checks every file it draws from the bytes of the file formats:
// sizes and depths of the bitmaps, transparent key colour in the strips, the shared palette, the
// calm areas under the buttons, the click sound, the PNG icons, and identical bytes on every run.
#include "TempDir.h"
#include "ToolRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace brixo::test {
namespace {

// Little-endian: the loop starts at the highest byte and shifts it up, so bytes 36 00 00 00 at
// size 4 give 54. b.at throws std::out_of_range on a short file.
uint32_t Le(const Bytes& b, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + static_cast<size_t>(i));
    return v;
}

// PNG stores chunk lengths, CRCs and sizes big-endian.
uint32_t Be32(const Bytes& b, size_t at) {
    return (uint32_t{b.at(at)} << 24) | (uint32_t{b.at(at + 1)} << 16) |
           (uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
}

using Colour = std::array<uint8_t, 3>; // red, green, blue
constexpr Colour kMagenta{255, 0, 255};

// A BMP read from its byte layout: 14-byte file header, 40-byte information header, the colour
// table for 8 bits, then bottom-up rows padded to four bytes.
struct Bmp {
    int Width = 0;
    int Height = 0;
    int Bits = 0;
    std::vector<Colour> Table;
    std::vector<Colour> Pixels; // top-down

    Colour At(int x, int y) const {
        // Callers must keep x and y inside the picture; Pixels is indexed without a check.
        return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
    }
};

// The BMP, or none with the reason as a test failure.
std::optional<Bmp> ReadBmp(const Bytes& file) {
    // 54 is the 14-byte file header plus the 40-byte information header.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') {
        ADD_FAILURE() << "no BMP signature";
        return std::nullopt;
    }
    Bmp bmp;
    EXPECT_EQ(Le(file, 2, 4), file.size()) << "file size field";
    const uint32_t offset = Le(file, 10, 4);
    EXPECT_EQ(Le(file, 14, 4), 40u) << "information header size";
    // Read as signed so a negative height, meaning top-down rows, is refused below rather than
    // taken as a huge size.
    bmp.Width = static_cast<int32_t>(Le(file, 18, 4));
    bmp.Height = static_cast<int32_t>(Le(file, 22, 4));
    EXPECT_EQ(Le(file, 26, 2), 1u) << "planes";
    bmp.Bits = static_cast<int>(Le(file, 28, 2));
    EXPECT_EQ(Le(file, 30, 4), 0u) << "compression";
    if (bmp.Width <= 0 || bmp.Height <= 0 || (bmp.Bits != 8 && bmp.Bits != 24)) {
        ADD_FAILURE() << "size " << bmp.Width << " x " << bmp.Height << ", " << bmp.Bits << " bits";
        return std::nullopt;
    }
    // The colour table holds 256 four-byte entries stored blue, green, red, reserved, so the
    // pixels start at 54 + 1024 = 1078; each entry is reordered to red, green, blue.
    if (bmp.Bits == 8) {
        const uint32_t used = Le(file, 46, 4);
        EXPECT_TRUE(used == 0 || used == 256) << "colours used " << used;
        EXPECT_EQ(offset, 54u + 1024u);
        for (size_t i = 0; i < 256; ++i)
            bmp.Table.push_back(
                {file.at(54 + 4 * i + 2), file.at(54 + 4 * i + 1), file.at(54 + 4 * i)});
    } else {
        EXPECT_EQ(offset, 54u);
    }
    // Each row is rounded up to four bytes: 23 pixels at 24 bits are 69 bytes, stored as 72.
    const size_t rowSize =
        (static_cast<size_t>(bmp.Width) * static_cast<size_t>(bmp.Bits) / 8 + 3) & ~size_t{3};
    // Checked before reading so a short file fails once here instead of indexing past its end
    // below.
    if (file.size() < offset + rowSize * static_cast<size_t>(bmp.Height)) {
        ADD_FAILURE() << "pixel rows cut short";
        return std::nullopt;
    }
    for (int y = 0; y < bmp.Height; ++y) {
        // Rows are stored bottom-up, so the top row y = 0 reads the last stored row.
        const size_t row = offset + rowSize * static_cast<size_t>(bmp.Height - 1 - y);
        for (int x = 0; x < bmp.Width; ++x) {
            if (bmp.Bits == 8) {
                bmp.Pixels.push_back(bmp.Table[file[row + static_cast<size_t>(x)]]);
            } else {
                const size_t p = row + 3 * static_cast<size_t>(x);
                bmp.Pixels.push_back({file[p + 2], file[p + 1], file[p]});
            }
        }
    }
    return bmp;
}

// The brightness of a colour from 0 to 255.
double Luma(Colour c) {
    // Weights of ITU-R BT.601 luma, summing to 1, so white gives 255.
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
}

struct AreaLight {
    double Mean = 0;
    double Spread = 0; // standard deviation
};

// Mean and standard deviation of the brightness over the area, the spread taken as the square root
// of mean of squares minus squared mean; max with zero keeps rounding from giving a negative root.
// The area must lie inside the picture.
AreaLight MeasureArea(const Bmp& bmp, int left, int top, int width, int height) {
    double sum = 0, squares = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const double l = Luma(bmp.At(x, y));
            sum += l;
            squares += l * l;
        }
    const double n = static_cast<double>(width) * height;
    const double mean = sum / n;
    return {mean, std::sqrt(std::max(0.0, squares / n - mean * mean))};
}

// An RGBA PNG decoded from its chunks: IHDR, IDAT (zlib, each row with its filter byte), IEND.
struct Png {
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::vector<std::array<uint8_t, 4>> Pixels;
};

// PNG's Paeth predictor picks the neighbour nearest to a + b - c, ties going to a, then b: a = 10,
// b = 20, c = 15 give p = 15 and distances 5, 5, 0, so c.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

std::optional<Png> ReadPng(const Bytes& file) {
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin())) {
        ADD_FAILURE() << "no PNG signature";
        return std::nullopt;
    }
    Png png;
    Bytes packed;
    bool ended = false;
    // Each chunk is a 4-byte length, 4-byte type, the data and a 4-byte CRC, 12 + length bytes in
    // all; the walk ends at IEND or at a chunk that would run past the file.
    for (size_t at = 8; at + 12 <= file.size() && !ended;) {
        const uint32_t length = Be32(file, at);
        const std::string type(file.begin() + static_cast<long>(at) + 4,
                               file.begin() + static_cast<long>(at) + 8);
        if (at + 12 + length > file.size())
            break;
        // The CRC covers type and data but not the length field.
        const uLong crc = crc32(0, file.data() + at + 4, static_cast<uInt>(length + 4));
        EXPECT_EQ(Be32(file, at + 8 + length), static_cast<uint32_t>(crc)) << type << " CRC";
        if (type == "IHDR") {
            png.Width = Be32(file, at + 8);
            png.Height = Be32(file, at + 12);
            // IHDR data starts at at + 8: width, height, then bit depth at +16, colour type at
            // +17, interlace at +20; compression and filter method at +18 and +19 are not checked.
            EXPECT_EQ(file[at + 16], 8) << "bit depth";
            EXPECT_EQ(file[at + 17], 6) << "colour type: RGB with alpha";
            EXPECT_EQ(file[at + 20], 0) << "interlace";
        } else if (type == "IDAT") {
            // IDAT chunks are joined into one zlib stream before unpacking.
            packed.insert(packed.end(), file.begin() + static_cast<long>(at) + 8,
                          file.begin() + static_cast<long>(at + 8 + length));
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    EXPECT_TRUE(ended) << "IEND";
    // Each row is a filter byte plus four bytes per pixel: 48 pixels give 193 bytes a row, 9264
    // for 48 rows, and the stream must unpack to exactly that.
    const size_t stride = png.Width * 4;
    Bytes raw((stride + 1) * png.Height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (png.Width == 0 ||
        uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) !=
            Z_OK ||
        rawSize != raw.size()) {
        ADD_FAILURE() << "IDAT does not unpack to the picture";
        return std::nullopt;
    }
    // An all-zero `previous` serves as the row above the first row.
    Bytes previous(stride, 0), row(stride);
    for (uint32_t y = 0; y < png.Height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours are the same channel one pixel to the left (a), above (b) and above-left
            // (c), zero outside the picture.
            const int a = i >= 4 ? row[i - 4] : 0, b = previous[i],
                      c = i >= 4 ? previous[i - 4] : 0;
            // Filter 0 and unknown filter numbers add nothing.
            const int predictor = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? Paeth(a, b, c)
                                                : 0;
            // uint8_t arithmetic wraps modulo 256, as PNG's filters require.
            row[i] = static_cast<uint8_t>(raw[y * (stride + 1) + 1 + i] + predictor);
        }
        for (size_t x = 0; x < png.Width; ++x)
            png.Pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        previous = row;
    }
    return png;
}

enum class Look {
    Opaque, // a picture without the key colour
    Keyed,  // a strip whose every image has transparent (magenta) and drawn parts
};

struct BitmapCase {
    int Id;
    int Width;
    int Height;
    int Bits;
    Look Kind;
    // Zero for opaque pictures, which are not split into images.
    int CellWidth = 0; // width of one image of a strip
};

// Expected width, height, depth and look of each bitmap the tool writes, by the number in its file
// name.
const BitmapCase kBitmaps[] = {
    {100, 128, 32, 24, Look::Opaque},    {101, 256, 32, 24, Look::Opaque},
    {102, 256, 256, 24, Look::Opaque},   {103, 640, 480, 24, Look::Opaque},
    {104, 256, 16, 24, Look::Keyed, 16}, {105, 64, 16, 24, Look::Keyed, 16},
    {106, 400, 36, 8, Look::Keyed, 80},  {107, 288, 32, 24, Look::Keyed, 32},
    {108, 320, 32, 24, Look::Keyed, 32}, {109, 384, 36, 8, Look::Keyed, 48},
    {110, 48, 16, 24, Look::Keyed, 16},  {111, 688, 16, 8, Look::Keyed, 16},
    {112, 208, 16, 24, Look::Keyed, 16}, {113, 256, 160, 8, Look::Opaque},
    {114, 230, 70, 24, Look::Opaque},    {115, 150, 70, 24, Look::Opaque},
    {116, 150, 70, 24, Look::Opaque},    {117, 150, 70, 24, Look::Opaque},
    {118, 150, 70, 24, Look::Opaque},    {119, 230, 70, 24, Look::Opaque},
    {120, 150, 70, 24, Look::Opaque},    {121, 150, 70, 24, Look::Opaque},
    {122, 70, 70, 24, Look::Opaque},     {123, 550, 413, 24, Look::Opaque},
    {124, 23, 51, 24, Look::Opaque},     {155, 32, 32, 24, Look::Keyed, 32},
    {159, 400, 250, 24, Look::Opaque},   {163, 360, 260, 24, Look::Opaque},
};

struct IconCase {
    const char* Name;
    uint32_t Size;
};

// Each icon's file name and its square size in pixels.
const IconCase kIcons[] = {
    {"brixo4", 48},     {"brixo4-16", 16},  {"brixo4-q7x", 48}, {"brixo4-q7f", 48},
    {"brixo4-q7g", 48}, {"brixo4-q7s", 48}, {"brixo4-q7p", 48}, {"brixo4-q7d", 48},
    {"brixo4-q7o", 48}, {"brixo4-q7m", 48}, {"brixo4-q7b", 48},
};

std::string BitmapPath(int id) {
    return "bitmaps/" + std::to_string(id) + ".bmp";
}

// Every file under `folder`, by its path relative to it.
std::set<std::string> FilesUnder(const std::string& folder) {
    std::set<std::string> files;
    // Throws when the folder is missing. Paths use forward slashes so they compare with the
    // '|'-separated list of ARTWORK_FILES.
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        if (item.is_regular_file())
            files.insert(std::filesystem::relative(item.path(), folder).generic_string());
    return files;
}

class ArtworkTest : public ::testing::Test {
protected:
    // The tool runs twice per suite into two folders; the second target's parent "second" does not
    // exist beforehand, so exit code 0 there means the tool made it. Raw pointers live across all
    // tests and are freed in TearDownTestSuite.
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        first_ = new ToolRun(RunTool(ARTWORK_PATH, dir_->root(), {dir_->path("first")}));
        second_ = new ToolRun(RunTool(ARTWORK_PATH, dir_->root(), {dir_->path("second/art")}));
    }
    static void TearDownTestSuite() {
        delete second_;
        delete first_;
        delete dir_;
    }
    // Every test stops early, showing the tool's error output, when either run failed, so later
    // failures are not blamed on the files.
    void SetUp() override {
        ASSERT_EQ(first_->exitCode, 0) << first_->err;
        ASSERT_EQ(second_->exitCode, 0) << second_->err;
    }

    static Bytes File(const std::string& relative) {
        return readFile(dir_->path("first/" + relative));
    }
    // A failed read has already been reported; the empty Bmp then has width 0, which fails the
    // callers' size checks.
    static Bmp Bitmap(int id) {
        const auto bmp = ReadBmp(File(BitmapPath(id)));
        return bmp ? *bmp : Bmp{};
    }

    static TempDir* dir_;
    static ToolRun* first_;
    static ToolRun* second_;
};

TempDir* ArtworkTest::dir_ = nullptr;
ToolRun* ArtworkTest::first_ = nullptr;
ToolRun* ArtworkTest::second_ = nullptr;

TEST_F(ArtworkTest, WritesExactlyTheFilesTheResourcesCompile) {
    std::set<std::string> expected;
    std::stringstream listed(ARTWORK_FILES);
    // The expected list is split at '|' into relative paths.
    for (std::string name; std::getline(listed, name, '|');)
        expected.insert(name);
    EXPECT_EQ(FilesUnder(dir_->path("first")), expected);

    // Built from this file's tables, so the tables must match the listed files as well as the
    // tool's output.
    std::set<std::string> described{"sounds/157.wav"};
    for (const BitmapCase& c : kBitmaps)
        described.insert(BitmapPath(c.Id));
    for (const IconCase& c : kIcons)
        described.insert(std::string("icons/") + c.Name + ".png");
    EXPECT_EQ(described, expected);
}

TEST_F(ArtworkTest, EveryRunWritesTheSameBytes) {
    // A file missing from the second run reads as empty and so differs unless the first one is
    // empty too.
    for (const std::string& name : FilesUnder(dir_->path("first")))
        EXPECT_TRUE(readFile(dir_->path("first/" + name)) ==
                    readFile(dir_->path("second/art/" + name)))
            << name;
}

TEST_F(ArtworkTest, BitmapsHaveTheirSizeDepthAndTransparency) {
    for (const BitmapCase& c : kBitmaps) {
        SCOPED_TRACE(BitmapPath(c.Id));
        const Bmp bmp = Bitmap(c.Id);
        ASSERT_EQ(bmp.Width, c.Width);
        ASSERT_EQ(bmp.Height, c.Height);
        EXPECT_EQ(bmp.Bits, c.Bits);
        if (c.Kind == Look::Opaque) {
            EXPECT_EQ(std::count(bmp.Pixels.begin(), bmp.Pixels.end(), kMagenta), 0);
            continue;
        }
        // Each strip must split evenly into images; each image needs some magenta but under 90
        // percent of it: a 16 x 16 image of 256 pixels allows at most 229.
        ASSERT_EQ(c.Width % c.CellWidth, 0);
        for (int cell = 0; cell < c.Width / c.CellWidth; ++cell) {
            int keyed = 0;
            for (int y = 0; y < c.Height; ++y)
                for (int x = cell * c.CellWidth; x < (cell + 1) * c.CellWidth; ++x)
                    keyed += bmp.At(x, y) == kMagenta;
            EXPECT_GT(keyed, 0) << "image " << cell << " has no transparent part";
            EXPECT_LT(keyed, c.CellWidth * c.Height * 9 / 10) << "image " << cell << " is empty";
        }
    }
}

TEST_F(ArtworkTest, PalettePictureHoldsTheSharedPaletteOfAllEightBitPictures) {
    // Every 8-bit picture named below must carry the colour table of bitmap 113 exactly: 256
    // distinct entries, one of them magenta.
    const Bmp palette = Bitmap(113);
    ASSERT_EQ(palette.Table.size(), 256u);
    EXPECT_EQ(std::set<Colour>(palette.Table.begin(), palette.Table.end()).size(), 256u)
        << "every entry a colour of its own";
    EXPECT_EQ(std::count(palette.Table.begin(), palette.Table.end(), kMagenta), 1)
        << "the transparent key is one entry";
    EXPECT_GT(std::set<Colour>(palette.Pixels.begin(), palette.Pixels.end()).size(), 40u)
        << "the picture shows many of the colours";
    for (int id : {106, 109, 111})
        EXPECT_EQ(Bitmap(id).Table, palette.Table) << id;
}

TEST_F(ArtworkTest, BackgroundsAreLightAndCalmEnoughForBlackText) {
    for (int id : {100, 101, 102, 103, 163}) {
        const Bmp bmp = Bitmap(id);
        // Over the whole picture: mean brightness above 150 of 255 and standard deviation under
        // 25.
        const AreaLight light = MeasureArea(bmp, 0, 0, bmp.Width, bmp.Height);
        EXPECT_GT(light.Mean, 150) << id;
        EXPECT_LT(light.Spread, 25) << id;
    }
}

TEST_F(ArtworkTest, WelcomeAndAboutPicturesLeaveTheButtonAreasCalm) {
    struct Area {
        int Id, Left, Top, Width, Height;
    };
    const Area areas[] = {{123, 10, 330, 140, 27},
                          {123, 40, 370, 140, 27},
                          {123, 395, 330, 140, 27},
                          {123, 365, 370, 140, 27},
                          {159, 160, 190, 80, 24}};
    for (const Area& a : areas) {
        const AreaLight light = MeasureArea(Bitmap(a.Id), a.Left, a.Top, a.Width, a.Height);
        // Each listed rectangle must be nearly uniform: standard deviation under 12.
        EXPECT_LT(light.Spread, 12) << a.Id << " at " << a.Left << ", " << a.Top;
    }
    // The title stands out in the upper part of the welcome picture: far more contrast there.
    EXPECT_GT(MeasureArea(Bitmap(123), 40, 40, 470, 130).Spread, 40);
}

TEST_F(ArtworkTest, ClickIsAShortMonoPcmWave) {
    const Bytes wav = File("sounds/157.wav");
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size counts every byte after the first eight.
    EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    // A format chunk of 16 bytes is plain PCM, which puts the data chunk header at 36 and the
    // samples at 44.
    EXPECT_EQ(Le(wav, 16, 4), 16u);
    EXPECT_EQ(Le(wav, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Le(wav, 22, 2), 1u) << "mono";
    const uint32_t rate = Le(wav, 24, 4);
    const uint32_t bits = Le(wav, 34, 2);
    ASSERT_TRUE(bits == 8 || bits == 16);
    // Byte rate and block align for one channel: rate x bits / 8 and bits / 8.
    EXPECT_EQ(Le(wav, 28, 4), rate * bits / 8) << "byte rate";
    EXPECT_EQ(Le(wav, 32, 2), bits / 8) << "block align";
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    const uint32_t dataSize = Le(wav, 40, 4);
    ASSERT_EQ(dataSize, wav.size() - 44);
    // For example 22050 samples a second at 16 bits and 1764 data bytes give 1764 / 44100 = 0.04
    // s, inside the allowed range.
    const double seconds = static_cast<double>(dataSize) / (rate * bits / 8);
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 0.1);

    const auto sample = [&](uint32_t i) {
        // 16-bit samples are signed, 8-bit ones unsigned around 128; both are scaled to about -1
        // to 1.
        return bits == 16 ? static_cast<int16_t>(Le(wav, 44 + 2 * i, 2)) / 32768.0
                          : (wav[44 + i] - 128) / 128.0;
    };
    const uint32_t count = dataSize / (bits / 8);
    double peak = 0;
    for (uint32_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(sample(i)));
    EXPECT_GT(peak, 0.2) << "audible";
    EXPECT_LT(std::abs(sample(0)), 0.05) << "starts without a crack";
    EXPECT_LT(std::abs(sample(count - 1)), 0.02) << "ends in silence";
}

TEST_F(ArtworkTest, IconsArePngsWithTransparency) {
    std::set<Bytes> distinct;
    for (const IconCase& c : kIcons) {
        SCOPED_TRACE(c.Name);
        const Bytes file = File(std::string("icons/") + c.Name + ".png");
        // A set of whole files, so two icons with identical bytes count once and fail the last
        // check.
        distinct.insert(file);
        const auto png = ReadPng(file);
        ASSERT_TRUE(png);
        ASSERT_EQ(png->Width, c.Size);
        ASSERT_EQ(png->Height, c.Size);
        const auto count = [&](uint8_t alpha) {
            return std::count_if(png->Pixels.begin(), png->Pixels.end(),
                                 [alpha](const auto& p) { return p[3] == alpha; });
        };
        // Rows are decoded top-down, so the first pixel is the top-left corner.
        EXPECT_EQ(png->Pixels.front()[3], 0) << "transparent corner";
        EXPECT_GT(count(0), 0);
        // More than 30 percent fully opaque: a 48 x 48 icon of 2304 pixels needs over 691.
        EXPECT_GT(count(255), static_cast<long>(png->Pixels.size()) * 3 / 10) << "a solid symbol";
    }
    EXPECT_EQ(distinct.size(), std::size(kIcons)) << "every icon is a picture of its own";
}

TEST_F(ArtworkTest, CommandLine) {
    const ToolRun help = RunTool(ARTWORK_PATH, dir_->root(), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: artwork FOLDER"), std::string::npos);
    // Usage errors, none or two folders or an unknown option, must end with exit code 2.
    EXPECT_EQ(RunTool(ARTWORK_PATH, dir_->root(), {}).exitCode, 2);
    EXPECT_EQ(RunTool(ARTWORK_PATH, dir_->root(), {"a", "b"}).exitCode, 2);
    EXPECT_EQ(RunTool(ARTWORK_PATH, dir_->root(), {"--size"}).exitCode, 2);

    // A regular file where the folder should be makes creating the output fail, which must end
    // with exit code 1 and a message starting "artwork:".
    writeFile(dir_->path("blocked"), "a file where a folder should be");
    const ToolRun blocked = RunTool(ARTWORK_PATH, dir_->root(), {dir_->path("blocked/art")});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("artwork:"), std::string::npos);
}

} // namespace
} // namespace brixo::test
