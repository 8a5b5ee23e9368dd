// Tests of the group bitmap loader: header checks, crop rectangles, fitting into a target size,
// the bottom-up row order of the BMP data and the transparent key colour.
#include "IndexedBitmap.h"

#include "GroupBytes.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace brixo {
namespace {

using test::Bytes;

// A BMP described field by field; the defaults give a valid uncompressed 8-bit picture whose
// palette entry i is (red i, green 255 − i, blue i / 2). Pixels are given with y from the top
// and stored bottom-up, rows padded to four bytes.
struct BmpBytes {
    int32_t width = 4;
    int32_t height = 2;
    uint16_t bitsPerPixel = 8;
    uint32_t compression = 0;
    uint32_t infoSize = 40;
    std::optional<uint32_t> imageSize; // default: the padded rows
    uint32_t gap = 0;                  // bytes between colour table and pixels
    uint8_t (*pixel)(int x, int y) = [](int x, int y) { return uint8_t(1 + x + 16 * y); };

    BmpBytes& size(int32_t w, int32_t h) { return width = w, height = h, *this; }
    BmpBytes& bits(uint16_t n) { return bitsPerPixel = n, *this; }
    BmpBytes& compressed(uint32_t method) { return compression = method, *this; }
    BmpBytes& info(uint32_t size) { return infoSize = size, *this; }
    BmpBytes& image(uint32_t size) { return imageSize = size, *this; }
    BmpBytes& withGap(uint32_t size) { return gap = size, *this; }
    BmpBytes& pixels(uint8_t (*f)(int, int)) { return pixel = f, *this; }

    Bytes bytes() const {
        const int32_t rows = height < 0 ? -height : height;
        const size_t stride = (size_t(width) + 3) / 4 * 4;
        Bytes pixels;
        for (int32_t y = rows - 1; y >= 0; --y) {
            for (int32_t x = 0; x < width; ++x)
                pixels.push_back(pixel(x, y));
            pixels.resize(pixels.size() + stride - size_t(width));
        }
        const uint32_t offset = 14 + infoSize + 1024 + gap;
        Bytes out = {'B', 'M'};
        put(out, offset + uint32_t(pixels.size()), 4);
        put(out, 0, 4);
        put(out, offset, 4);
        put(out, infoSize, 4);
        put(out, uint32_t(width), 4);
        put(out, uint32_t(height), 4);
        put(out, 1, 2);
        put(out, bitsPerPixel, 2);
        put(out, compression, 4);
        put(out, imageSize.value_or(uint32_t(pixels.size())), 4);
        out.resize(14 + infoSize, 0);
        for (int i = 0; i < 256; ++i)
            out.insert(out.end(), {uint8_t(i / 2), uint8_t(255 - i), uint8_t(i), 0});
        out.resize(out.size() + gap, 0xEE);
        out.insert(out.end(), pixels.begin(), pixels.end());
        return out;
    }

    static void put(Bytes& out, uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            out.push_back(uint8_t(value >> (8 * i)));
    }
};

BitmapLoadOptions Options(std::optional<PictureRect> source, int32_t width = -1,
                          int32_t height = -1, bool transparent = false) {
    return {source, width, height, transparent};
}

class IndexedBitmapTest : public ::testing::Test {
protected:
    test::TempDir dir;

    // Puts the BMP into a group (behind another entry, so that positioning matters) and loads it
    // from the entry's first byte.
    std::optional<IndexedBitmap> Load(const Bytes& bmp, const BitmapLoadOptions& options = {}) {
        const std::string path = dir.path("Pictures.q7g");
        test::writeGroupFile(
            path, test::GroupBytes{}.add("Other.txt", "not a picture").add("Graphics.bmp", bmp));
        Q7Group group;
        EXPECT_TRUE(group.Open(path)) << group.GetError();
        EXPECT_NE(group.AccessEntry("Graphics.bmp"), nullptr);
        return LoadBitmapFromGroup(group, options);
    }
};

TEST_F(IndexedBitmapTest, ReadsPaletteAndRowsTopDown) {
    const auto bitmap = Load(BmpBytes().size(3, 2).bytes());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 3);
    EXPECT_EQ(bitmap->height, 2);
    EXPECT_EQ(bitmap->pixels, (Bytes{1, 2, 3, 17, 18, 19}));
    EXPECT_EQ(bitmap->palette[0], (PaletteColour{0, 255, 0}));
    EXPECT_EQ(bitmap->palette[200], (PaletteColour{200, 55, 100}));
}

TEST_F(IndexedBitmapTest, LoadsFromAFolderGroupToo) {
    // A folder reads the file straight from disk; skipping to the pixels must work there too.
    const std::string folder = dir.path("Round.q7s");
    std::filesystem::create_directory(folder);
    test::writeFile(folder + "/Title.bmp", BmpBytes().withGap(6).bytes());
    Q7Group group;
    ASSERT_TRUE(group.Open(folder));
    ASSERT_NE(group.AccessEntry("Title.bmp"), nullptr);
    const auto bitmap = LoadBitmapFromGroup(group, {});
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixels, (Bytes{1, 2, 3, 4, 17, 18, 19, 20}));
}

TEST_F(IndexedBitmapTest, TransparencyTurnsColourZeroMagenta) {
    const auto bitmap = Load(BmpBytes().bytes(), Options(std::nullopt, -1, -1, true));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->palette[0], (PaletteColour{255, 0, 255}));
    EXPECT_EQ(bitmap->palette[1], (PaletteColour{1, 254, 0}));
}

TEST_F(IndexedBitmapTest, SkipsToThePixelOffsetAndAcceptsLongerInformationHeaders) {
    const auto gapped = Load(BmpBytes().withGap(6).bytes());
    ASSERT_TRUE(gapped);
    EXPECT_EQ(gapped->pixels, (Bytes{1, 2, 3, 4, 17, 18, 19, 20}));
    const auto v5 = Load(BmpBytes().info(124).bytes());
    ASSERT_TRUE(v5);
    EXPECT_EQ(v5->pixels, gapped->pixels);
    EXPECT_EQ(v5->palette[3], (PaletteColour{3, 252, 1}));
}

// The bytes with the little-endian `value` written over `count` bytes at `offset`.
Bytes Patched(Bytes bytes, size_t offset, uint32_t value, int count = 4) {
    for (int i = 0; i < count; ++i)
        bytes[offset + size_t(i)] = uint8_t(value >> (8 * i));
    return bytes;
}

TEST_F(IndexedBitmapTest, RefusesWhatIsNoUncompressedEightBitPicture) {
    const Bytes valid = BmpBytes().bytes();
    ASSERT_TRUE(Load(valid));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"type is not BM", Patched(valid, 0, 'B' | 'A' << 8, 2)},
        {"4 bits", BmpBytes().bits(4).bytes()},
        {"16 bits", BmpBytes().bits(16).bytes()},
        {"24 bits", BmpBytes().bits(24).bytes()},
        {"32 bits", BmpBytes().bits(32).bytes()},
        {"run-length compressed", BmpBytes().compressed(1).bytes()},
        {"image size zero", BmpBytes().image(0).bytes()},
        {"image size below the rows", BmpBytes().image(7).bytes()},
        {"information header too short", Patched(valid, 14, 12)},
        {"top-down picture", BmpBytes().size(4, -2).bytes()},
        {"zero width", BmpBytes().size(0, 2).bytes()},
        {"pixel offset inside the colour table", Patched(valid, 10, 1077)},
        {"pixels cut short", Bytes(valid.begin(), valid.end() - 1)},
        {"colour table cut short", Bytes(valid.begin(), valid.begin() + 600)},
        {"file header only", Bytes(valid.begin(), valid.begin() + 14)},
        // 40000 × 40000 claimed, eight bytes there: fails at the end of the entry.
        {"huge picture claimed",
         Patched(Patched(Patched(valid, 18, 40000), 22, 40000), 34, 1600000000)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Load(c.bytes)) << c.what;
}

// 64 × 32 with rows numbered from the top (1..32) and odd columns marked with 64: fitted into
// 32 × 32 it is scaled to 32 × 16 and centred vertically, colour 0 above and below.
TEST_F(IndexedBitmapTest, AWidePictureIsFittedIntoTheIconAndCentredVertically) {
    const BmpBytes wide =
        BmpBytes().size(64, 32).pixels([](int x, int y) { return uint8_t(y + 1 + (x % 2) * 64); });
    const auto icon = Load(wide.bytes(), Options(std::nullopt, 32, 32, true));
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    for (int y = 0; y < 32; ++y) {
        // Rows are stepped from the bottom: the bottom drawn row (23) takes the bottom source
        // row (32), each row above skips one source row.
        const uint8_t expected = y < 8 || y >= 24 ? 0 : uint8_t(32 - 2 * (23 - y));
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(icon->At(x, y), expected) << x << "," << y;
    }
}

TEST_F(IndexedBitmapTest, ATallPictureIsCentredHorizontally) {
    const BmpBytes tall =
        BmpBytes().size(16, 32).pixels([](int x, int y) { return uint8_t(1 + x + 16 * (y % 2)); });
    const auto icon = Load(tall.bytes(), Options(std::nullopt, 32, 32));
    ASSERT_TRUE(icon);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t expected = x < 8 || x >= 24 ? 0 : uint8_t(1 + (x - 8) + 16 * (y % 2));
            ASSERT_EQ(icon->At(x, y), expected) << x << "," << y;
        }
}

// A 40 × 20 sheet whose pixel at (x, y) is y × 40 + x + 1 (mod 250), cut at (8, 4, 16, 8).
TEST_F(IndexedBitmapTest, CropsInPictureCoordinatesAndScalesTheCut) {
    const auto sheetPixel = [](int x, int y) { return uint8_t((y * 40 + x) % 250 + 1); };
    const BmpBytes sheet = BmpBytes().size(40, 20).pixels(sheetPixel);
    const PictureRect part{8, 4, 16, 8};

    const auto cut = Load(sheet.bytes(), Options(part));
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->width, 16);
    ASSERT_EQ(cut->height, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(cut->At(x, y), sheetPixel(8 + x, 4 + y)) << x << "," << y;

    // Into 32 × 32: the part keeps its 2 : 1 shape as 32 × 16, eight rows down; every source
    // pixel becomes a 2 × 2 block.
    const auto icon = Load(sheet.bytes(), Options(part, 32, 32));
    ASSERT_TRUE(icon);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t expected = y < 8 || y >= 24 ? 0 : sheetPixel(8 + x / 2, 4 + (y - 8) / 2);
            ASSERT_EQ(icon->At(x, y), expected) << x << "," << y;
        }

    // Equal scales use the whole target; a target of another size stretches.
    const auto stretched = Load(sheet.bytes(), Options(part, 8, 4));
    ASSERT_TRUE(stretched);
    EXPECT_EQ(stretched->At(0, 0), sheetPixel(8, 5));
    EXPECT_EQ(stretched->At(7, 3), sheetPixel(22, 11));
}

TEST_F(IndexedBitmapTest, ARectangleReachingOnePixelBeyondThePictureFails) {
    const Bytes sheet = BmpBytes().size(40, 20).bytes();
    EXPECT_TRUE(Load(sheet, Options(PictureRect{8, 4, 32, 16})));
    EXPECT_TRUE(Load(sheet, Options(PictureRect{0, 0, 40, 20})));
    for (const PictureRect r :
         {PictureRect{8, 4, 33, 8}, PictureRect{0, 13, 10, 8}, PictureRect{-1, 0, 4, 4},
          PictureRect{0, -1, 4, 4}, PictureRect{0, 0, 0, 4}, PictureRect{0, 0, 4, 0},
          PictureRect{INT32_MAX, 0, 4, 4}})
        EXPECT_FALSE(Load(sheet, Options(r)))
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
    EXPECT_FALSE(Load(sheet, Options(std::nullopt, 0, 32)));
}

} // namespace
} // namespace brixo
