// Tests of the Dib: BMP data checked field by field (depths, sizes, offsets, truncation), the
// pixels found for each depth and row order, wrapping a pixel buffer, and the drawing modes.
#include "Dib.h"

#include "ByteFields.h"
#include "Q7Group.h"
#include "TempDir.h"
#include "UiTestSupport.h"

#include <QPainter>
#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace brixo {
namespace {

using test::Bytes;

// Colour table entry i of the fixtures: red i, green 255 - i, blue i / 2.
QRgb TableColour(int i) {
    // Every index gives a distinct colour, e.g. 200 gives (200, 55, 100), so a wrong index shows
    // up as a wrong colour.
    return qRgb(i, 255 - i, i / 2);
}

// A BMP file described field by field. The defaults give a valid bottom-up 8-bit picture; the
// pixel function gives the palette index (or, for 24 bits, the colour) at x, y from the top.
struct BmpFixture {
    int32_t width = 4;
    int32_t height = 2; // negative for top-down rows
    uint16_t bits = 8;
    uint16_t planes = 1;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    uint32_t gap = 0;                    // bytes between the colour table and the pixels
    std::optional<uint32_t> offsetField; // what the file header claims, when not the truth
    // The default is index 1 + x + 16y. For example (3, 1) gives 20, and 0 never occurs.
    uint32_t (*pixel)(int x, int y) = [](int x, int y) { return uint32_t(1 + x + 16 * y); };

    int TableEntries() const {
        if (bits > 8)
            return 0;
        // For 8 bits with coloursUsed 0 the table has 256 entries; for 4 bits it has 16. Above 8
        // bits there is no table.
        return coloursUsed != 0 ? int(coloursUsed) : 1 << bits;
    }

    Bytes PixelRows() const {
        // A negative width gets the rows that its positive counterpart would have.
        const int columns = std::abs(width);
        const int rows = std::abs(height);
        // Rows are padded to a multiple of 32 bits. Width 4 at 8 bits gives 4 bytes, width 3 at 4
        // bits (12 bits) gives 4 bytes, and width 3 at 24 bits (72 bits) gives 12 bytes.
        const size_t stride = (size_t(columns) * bits + 31) / 32 * 4;
        Bytes out(stride * size_t(rows), 0);
        for (int row = 0; row < rows; ++row) {
            // With a positive height, the first row in the file is the bottom one, y = rows - 1.
            const int y = height < 0 ? row : rows - 1 - row;
            uint8_t* line = out.data() + stride * size_t(row);
            for (int x = 0; x < columns; ++x) {
                const uint32_t value = pixel(x, y);
                if (bits == 4) {
                    // The even pixel takes the high nibble and the odd pixel the low nibble.
                    // Shifting into a byte drops any bits above the nibble.
                    line[x / 2] |= uint8_t(x % 2 == 0 ? value << 4 : value & 0x0F);
                } else if (bits == 8) {
                    line[x] = uint8_t(value);
                } else if (bits == 24) {
                    // Each 24-bit pixel is stored as blue, green, red.
                    const uint8_t bgr[] = {uint8_t(qBlue(value)), uint8_t(qGreen(value)),
                                           uint8_t(qRed(value))};
                    std::copy(bgr, bgr + 3, line + x * 3);
                }
            }
        }
        return out;
    }

    Bytes bytes() const {
        const Bytes rows = PixelRows();
        // 14 bytes of file header plus 40 bytes of info header give 54. Then 4 bytes go to each
        // table entry, then the gap. The default 8-bit picture gives 54 + 1024 = 1078.
        const uint32_t offset = 54 + 4 * uint32_t(TableEntries()) + gap;
        Bytes out(offset + rows.size(), 0);
        out[0] = 'B';
        out[1] = 'M';
        // From byte 2: file size, reserved 0, pixel offset, info header size 40, width and height.
        // An offsetField, when set, replaces the true offset.
        test::PutInts(
            out, 2,
            {int32_t(out.size()), 0, int32_t(offsetField.value_or(offset)), 40, width, height});
        // Planes and bits are 16-bit fields. Only their low byte is written, which holds every
        // value the fixtures use.
        out[26] = uint8_t(planes);
        out[28] = uint8_t(bits);
        // From byte 30: compression, pixel data size, two resolutions of 0, colours used, and
        // important colours 0.
        test::PutInts(out, 30,
                      {int32_t(compression), int32_t(rows.size()), 0, 0, int32_t(coloursUsed), 0});
        for (int i = 0; i < TableEntries(); ++i)
            test::PutInt(out, 54 + 4 * size_t(i), int32_t(TableColour(i) & RGB_MASK));
        // The pixels fill the end of the buffer, so the gap bytes before them stay zero.
        std::copy(rows.begin(), rows.end(), out.end() - ptrdiff_t(rows.size()));
        return out;
    }
};

// The view points into the caller's bytes. In Loaded the temporary from bytes() lives only until
// the end of the LoadMemory statement.
QByteArrayView View(const Bytes& bytes) {
    return QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

Dib Loaded(const BmpFixture& fixture) {
    Dib dib;
    dib.LoadMemory(View(fixture.bytes()));
    return dib;
}

struct LoadCase {
    const char* name;
    BmpFixture fixture;
    bool valid;
};

// Captureless lambdas convert to this function pointer, which lets each case in the tables below
// state just its one change.
BmpFixture With(void (*change)(BmpFixture&)) {
    BmpFixture fixture;
    change(fixture);
    return fixture;
}

TEST(DibTest, AcceptsOnlyUncompressedPicturesOf4_8And24BitsWithSoundSizes) {
    // The default file is 1078 + 8 = 1086 bytes. An offset of 1079 leaves 7 pixel bytes where 8
    // are needed, and 1000 points into the 1024-byte colour table.
    const LoadCase cases[] = {
        {"8 bits", {}, true},
        {"8 bits top-down", With([](BmpFixture& f) { f.height = -2; }), true},
        {"4 bits", With([](BmpFixture& f) { f.bits = 4; }), true},
        {"24 bits", With([](BmpFixture& f) { f.bits = 24; }), true},
        {"short colour table", With([](BmpFixture& f) { f.coloursUsed = 20; }), true},
        {"gap before the pixels", With([](BmpFixture& f) { f.gap = 6; }), true},
        {"1 bit", With([](BmpFixture& f) { f.bits = 1; }), false},
        {"16 bits", With([](BmpFixture& f) { f.bits = 16; }), false},
        {"32 bits", With([](BmpFixture& f) { f.bits = 32; }), false},
        {"run-length compressed", With([](BmpFixture& f) { f.compression = 1; }), false},
        {"bit fields", With([](BmpFixture& f) { f.bits = 24, f.compression = 3; }), false},
        {"two planes", With([](BmpFixture& f) { f.planes = 2; }), false},
        {"width 0", With([](BmpFixture& f) { f.width = 0; }), false},
        {"negative width", With([](BmpFixture& f) { f.width = -4; }), false},
        {"height 0", With([](BmpFixture& f) { f.height = 0; }), false},
        {"too many colours", With([](BmpFixture& f) { f.coloursUsed = 257; }), false},
        {"pixels inside the table", With([](BmpFixture& f) { f.offsetField = 1000; }), false},
        {"pixels one byte late", With([](BmpFixture& f) { f.offsetField = 1079; }), false},
        {"pixels beyond the end", With([](BmpFixture& f) { f.offsetField = 5000; }), false},
        {"offset past 4 GB", With([](BmpFixture& f) { f.offsetField = 0xFFFFFFF0; }), false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dib dib;
        EXPECT_EQ(dib.LoadMemory(View(c.fixture.bytes())), c.valid);
        EXPECT_EQ(dib.IsValid(), c.valid);
        if (c.valid) {
            // Every valid case keeps the 4 x 2 size, and the top-down height of -2 is reported as
            // 2.
            EXPECT_EQ(dib.Size(), QSize(4, 2));
        }
    }
}

TEST(DibTest, RefusesSizesThatTheDataCannotHold) {
    // Absurd sizes with only a few bytes of pixels behind them.
    const std::pair<int32_t, int32_t> sizes[] = {{100000, 2},  {4, 100000},    {4, INT_MIN},
                                                 {INT_MAX, 1}, {65536, 65536}, {1000, 1000}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Bytes bytes = BmpFixture{}.bytes();
        // Width and height at bytes 18 and 22 are overwritten, while the pixel data stays the 8
        // bytes of a 4 x 2 picture.
        test::PutInts(bytes, 18, {width, height});
        Dib dib;
        EXPECT_FALSE(dib.LoadMemory(View(bytes)));
    }
}

TEST(DibTest, RefusesEveryTruncationAndForeignHeaders) {
    const Bytes whole = BmpFixture{}.bytes();
    // Every prefix is tried, from the empty one up to one byte short of the whole file.
    for (size_t size = 0; size < whole.size(); ++size) {
        Dib dib;
        ASSERT_FALSE(dib.LoadMemory(View(Bytes(whole.begin(), whole.begin() + ptrdiff_t(size)))))
            << "cut at " << size;
    }
    Bytes wrongSignature = whole;
    wrongSignature[1] = 'A';
    Bytes coreHeader = whole; // the 12-byte header of old BMP files
    // The info header size at byte 14 is set to 12 in place of 40.
    test::PutInt(coreHeader, 14, 12);
    for (const Bytes& bytes : {wrongSignature, coreHeader}) {
        Dib dib;
        EXPECT_FALSE(dib.LoadMemory(View(bytes)));
    }
}

TEST(DibTest, FailedLoadLeavesNothingOfAnEarlierPicture) {
    Dib dib;
    ASSERT_TRUE(dib.LoadMemory(View(BmpFixture{}.bytes())));
    EXPECT_FALSE(dib.LoadMemory(View(With([](BmpFixture& f) { f.bits = 16; }).bytes())));
    EXPECT_FALSE(dib.IsValid());
    // A failed load must clear the earlier valid picture, not keep it.
    EXPECT_TRUE(dib.ToImage().isNull());
}

// Every pixel of the image has the colour that the fixture put at its place.
void ExpectPixels(const Dib& dib, const BmpFixture& fixture) {
    const QImage image = dib.ToImage();
    // A top-down fixture has a negative height, but the image height is its absolute value.
    ASSERT_EQ(image.size(), QSize(fixture.width, std::abs(fixture.height)));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t value = fixture.pixel(x, y);
            // At 24 bits the fixture value is the colour itself; otherwise it is a table index
            // that TableColour turns into the colour.
            const QRgb expected = fixture.bits == 24 ? QRgb(value) : TableColour(int(value));
            EXPECT_EQ(image.pixel(x, y) & RGB_MASK, expected & RGB_MASK) << x << "," << y;
        }
    }
}

TEST(DibTest, FindsThePixelsOfEachDepthAndRowOrder) {
    const LoadCase cases[] = {
        {"8 bits bottom-up", {}, true},
        {"8 bits top-down", With([](BmpFixture& f) { f.height = -2; }), true},
        {"4 bits after 16 colours", With([](BmpFixture& f) {
             // At width 3 the indices run from 15 down to 8, so all of them fit in 4 bits. Each
             // 12-bit row is padded to 4 bytes.
             f.bits = 4, f.width = 3;
             f.pixel = [](int x, int y) { return uint32_t(15 - x - 5 * y); };
         }),
         true},
        {"24 bits", With([](BmpFixture& f) {
             f.bits = 24, f.width = 3;
             // At width 3 each row has 9 bytes of pixels padded to 12, so the loader must skip 3
             // bytes per row.
             f.pixel = [](int x, int y) { return uint32_t(qRgb(10 + x, 100 + y, 200 + x * y)); };
         }),
         true},
        {"short colour table", With([](BmpFixture& f) {
             f.coloursUsed = 10;
             // The highest index here is 3 + 4 = 7, which is within the 10 entries of the table.
             f.pixel = [](int x, int y) { return uint32_t(x + 4 * y); };
         }),
         true},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Dib dib = Loaded(c.fixture);
        ASSERT_TRUE(dib.IsValid());
        EXPECT_EQ(dib.BitsPerPixel(), c.fixture.bits);
        ExpectPixels(dib, c.fixture);
    }
}

TEST(DibTest, IndexedPicturesKeepTheirFullColourTable) {
    const Dib eight = Loaded({});
    EXPECT_EQ(eight.ToImage().format(), QImage::Format_Indexed8);
    // With coloursUsed 0 the full 256-entry table is read.
    ASSERT_EQ(eight.ColourTable().size(), 256);
    EXPECT_EQ(eight.ColourTable()[200], TableColour(200));

    const Dib four = Loaded(With([](BmpFixture& f) { f.bits = 4; }));
    ASSERT_EQ(four.ColourTable().size(), 16);
    EXPECT_EQ(four.ColourTable()[15], TableColour(15));

    // Entries that a short table leaves out are black.
    const Dib shortTable = Loaded(With([](BmpFixture& f) { f.coloursUsed = 10; }));
    // Even with only 10 colours in the file, the table has 256 entries, and entries 10 to 255 are
    // black.
    ASSERT_EQ(shortTable.ColourTable().size(), 256);
    EXPECT_EQ(shortTable.ColourTable()[9], TableColour(9));
    EXPECT_EQ(shortTable.ColourTable()[10], qRgb(0, 0, 0));

    EXPECT_TRUE(Loaded(With([](BmpFixture& f) { f.bits = 24; })).ColourTable().isEmpty());
}

TEST(DibTest, LoadsFilesAndGroupEntries) {
    test::TempDir dir;
    test::writeFile(dir.path("Title.bmp"), BmpFixture{}.bytes());
    test::writeFile(dir.path("Broken.bmp"), With([](BmpFixture& f) { f.bits = 32; }).bytes());

    Dib dib;
    EXPECT_TRUE(dib.LoadFile(QString::fromStdString(dir.path("Title.bmp"))));
    ExpectPixels(dib, {});
    // A failed file load also leaves the Dib invalid.
    EXPECT_FALSE(dib.LoadFile(QString::fromStdString(dir.path("Missing.bmp"))));
    EXPECT_FALSE(dib.IsValid());

    Q7Group group;
    // The group is opened on the temporary directory, and entries are then looked up by file name.
    ASSERT_TRUE(group.Open(dir.root()));
    EXPECT_TRUE(dib.LoadGroupEntry(group, "Title.bmp"));
    ExpectPixels(dib, {});
    EXPECT_FALSE(dib.LoadGroupEntry(group, "Broken.bmp"));
    EXPECT_FALSE(dib.LoadGroupEntry(group, "Missing.bmp"));
    EXPECT_FALSE(dib.IsValid());
}

TEST(DibTest, WrapsAPaddedTopDownBufferAndShowsItsChanges) {
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.append(TableColour(i));
    // 3 x 2 pixels in rows of 4 bytes; the fourth byte of each row is padding.
    std::vector<uint8_t> buffer = {1, 2, 3, 99, 4, 5, 6, 99};
    Dib dib;
    ASSERT_TRUE(dib.Wrap8Bit(buffer, 3, 2, palette));
    EXPECT_EQ(dib.Size(), QSize(3, 2));
    EXPECT_EQ(dib.BitsPerPixel(), 8);
    EXPECT_EQ(dib.ToImage().pixel(0, 1), TableColour(4));
    EXPECT_EQ(dib.ToImage().pixel(2, 1), TableColour(6));

    // After buffer[4] changes, the drawn pixel shows index 7. The Dib therefore reads the caller's
    // buffer, which must stay alive while it is drawn.
    buffer[4] = 7;
    QImage canvas(3, 2, QImage::Format_RGB32);
    QPainter painter(&canvas);
    dib.Draw(painter, 0, 0);
    painter.end();
    EXPECT_EQ(canvas.pixel(0, 1), TableColour(7));

    // Wrapping again takes the new size, pixels and colours; a short palette leaves black.
    const std::vector<uint8_t> wide = {1, 1, 1, 1, 2, 0, 0, 0};
    ASSERT_TRUE(dib.Wrap8Bit(wide, 5, 1, palette.mid(0, 2)));
    EXPECT_EQ(dib.Size(), QSize(5, 1));
    EXPECT_EQ(dib.ToImage().pixel(0, 0), TableColour(1));
    EXPECT_EQ(dib.ToImage().pixel(4, 0), qRgb(0, 0, 0));

    // A buffer too small for the size, or an empty size, is refused.
    EXPECT_FALSE(dib.Wrap8Bit(wide, 5, 2, palette));
    EXPECT_FALSE(dib.IsValid());
    EXPECT_FALSE(dib.Wrap8Bit(wide, 0, 1, palette));
}

// Pictures for the drawing tests: the colours of the fixture table at the indices given.
Dib Picture(int width, int height, uint32_t (*pixel)(int, int)) {
    // The height stays positive, so these pictures are stored bottom-up.
    BmpFixture fixture;
    fixture.width = width;
    fixture.height = height;
    fixture.pixel = pixel;
    return Loaded(fixture);
}

// No table colour is (90, 90, 90), since that would need both i = 90 and 255 - i = 90. So
// untouched canvas can be told apart from every drawn pixel.
const QRgb kCanvas = qRgb(90, 90, 90);
const QRgb kWhite = qRgb(255, 255, 255);

QImage Canvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(kCanvas);
    return canvas;
}

TEST(DibTest, DrawFittedKeepsTheAspectAtTheTopLeftOnWhite) {
    struct FitCase {
        const char* name;
        QSize picture;
        QSize box;
        QSize drawn;
    };
    // The picture scales by the smaller of the two box ratios. A 4 x 4 picture in 100 x 50 scales
    // by 12.5 to 50 x 50, and 4 x 8 in 20 x 100 scales by 5 to 20 x 40.
    const FitCase cases[] = {
        {"square into a wide box", {4, 4}, {100, 50}, {50, 50}},
        {"square into a tall box", {4, 4}, {50, 100}, {50, 50}},
        {"wide picture into a square", {8, 4}, {100, 100}, {100, 50}},
        {"tall picture into a square", {4, 8}, {100, 100}, {50, 100}},
        {"tall picture into a narrow box", {4, 8}, {20, 100}, {20, 40}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Dib dib =
            Picture(c.picture.width(), c.picture.height(), [](int, int) { return uint32_t(7); });
        const QRect box(QPoint(10, 20), c.box);
        QImage canvas = Canvas(130, 130);
        QSize drawn;
        QPainter painter(&canvas);
        dib.DrawFitted(painter, box, &drawn);
        painter.end();
        EXPECT_EQ(drawn, c.drawn);
        const QRect picture(box.topLeft(), c.drawn);
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                // The picture sits at the box's top-left, the rest of the box is white, and pixels
                // outside the box keep the canvas colour.
                const QRgb expected = picture.contains(x, y) ? TableColour(7)
                                      : box.contains(x, y)   ? kWhite
                                                             : kCanvas;
                ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(DibTest, DrawStretchesTheWholePictureOrTakesItsTopLeftUnscaled) {
    // Left half colour 1, right half colour 2.
    const Dib dib = Picture(2, 1, [](int x, int) { return uint32_t(1 + x); });

    QImage stretched = Canvas(12, 6);
    QPainter painter(&stretched);
    // Stretching 2 x 1 to 10 x 4 at (1, 1) makes each source pixel 5 wide: colour 1 covers x 1 to
    // 5 and colour 2 covers x 6 to 10.
    dib.Draw(painter, 1, 1, 10, 4);
    painter.end();
    EXPECT_EQ(test::BoundingBox(stretched, stretched.rect(), test::Is(TableColour(1))),
              QRect(1, 1, 5, 4));
    EXPECT_EQ(test::BoundingBox(stretched, stretched.rect(), test::Is(TableColour(2))),
              QRect(6, 1, 5, 4));

    QImage ownSize = Canvas(12, 6);
    painter.begin(&ownSize);
    // Without a size, the picture is drawn at its own 2 x 1 size.
    dib.Draw(painter, 3, 2);
    painter.end();
    EXPECT_EQ(test::BoundingBox(ownSize, ownSize.rect(), [](QRgb p) { return p != kCanvas; }),
              QRect(3, 2, 2, 1));

    // The top-left 1 x 1 part only; a part larger than the picture draws what there is.
    QImage part = Canvas(12, 6);
    painter.begin(&part);
    // With false, the width and height pick an unscaled part from the top-left. The 8 x 3 part at
    // (0, 3) draws only the 2 x 1 picture.
    dib.Draw(painter, 0, 0, 1, 1, false);
    dib.Draw(painter, 0, 3, 8, 3, false);
    painter.end();
    EXPECT_EQ(part.pixel(0, 0), TableColour(1));
    EXPECT_EQ(part.pixel(1, 0), kCanvas);
    EXPECT_EQ(part.pixel(0, 3), TableColour(1));
    EXPECT_EQ(part.pixel(1, 3), TableColour(2));
    EXPECT_EQ(part.pixel(2, 3), kCanvas);
    EXPECT_EQ(part.pixel(0, 4), kCanvas);
}

TEST(DibTest, DrawsOverAnAreaStretchedOrTiled) {
    const Dib dib = Picture(2, 1, [](int x, int) { return uint32_t(1 + x); });
    const QRect area(0, 0, 5, 3);

    QImage stretched = Canvas(8, 8);
    QPainter painter(&stretched);
    // Only pixels 1 and 4 are checked, because the 5-pixel width splits unevenly between the two
    // source pixels.
    dib.DrawStretched(painter, area);
    painter.end();
    EXPECT_EQ(test::BoundingBox(stretched, stretched.rect(), [](QRgb p) { return p != kCanvas; }),
              QRect(0, 0, 5, 3));
    EXPECT_EQ(stretched.pixel(1, 2), TableColour(1));
    EXPECT_EQ(stretched.pixel(4, 2), TableColour(2));

    QImage tiled = Canvas(8, 8);
    painter.begin(&tiled);
    // Tiles repeat every 2 pixels across and every row down. x = 4 starts a third tile that is cut
    // to 1 pixel.
    dib.DrawTiled(painter, area);
    painter.end();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(tiled.pixel(x, y), TableColour(1 + x % 2)) << x << "," << y;
    }
    EXPECT_EQ(tiled.pixel(5, 0), kCanvas); // the last tile is cut at the area's edge
    EXPECT_EQ(tiled.pixel(0, 3), kCanvas);
}

TEST(DibTest, InvalidPictureDrawsNothing) {
    const QRect area(0, 0, 20, 20);
    Dib dib;
    // A 16-bit file fails to load, so every draw below works on an invalid Dib.
    dib.LoadMemory(View(With([](BmpFixture& f) { f.bits = 16; }).bytes()));
    QImage canvas = Canvas(20, 20);
    QPainter painter(&canvas);
    // Starting at -1 x -1 shows that DrawFitted itself sets the drawn size to 0 x 0.
    QSize drawn(-1, -1);
    dib.Draw(painter, 0, 0, 10, 10);
    dib.DrawStretched(painter, area);
    dib.DrawTiled(painter, area);
    dib.DrawFitted(painter, QRect(0, 0, 20, 20), &drawn);
    painter.end();
    EXPECT_EQ(drawn, QSize(0, 0));
    EXPECT_TRUE(
        test::BoundingBox(canvas, canvas.rect(), [](QRgb p) { return p != kCanvas; }).isNull());
}

} // namespace
} // namespace brixo
