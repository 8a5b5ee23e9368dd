// Tests of what is read from the program's bitmap resources: a Dib by number, the application
// palette and masked image lists. The test program carries bitmap 9101 of its own: a 6 x 2 strip
// of two 3 x 2 images whose colour 0 is magenta, 1 red, 2 green and the rest a grey ramp.
#include "Dib.h"
#include "ImageList.h"
#include "Palette.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace brixo {
namespace {

constexpr int kStrip = 9101;
constexpr int kMissing = 9199;

TEST(ResourceBitmapTest, LoadsABitmapByNumber) {
    Dib dib;
    ASSERT_TRUE(dib.LoadResource(kStrip));
    EXPECT_EQ(dib.Size(), QSize(6, 2));
    EXPECT_EQ(dib.BitsPerPixel(), 8);
    const QImage image = dib.ToImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(5, 1), qRgb(0, 255, 0));

    EXPECT_FALSE(dib.LoadResource(kMissing));
    EXPECT_FALSE(dib.IsValid());
}

TEST(ResourceBitmapTest, PaletteComesFromTheColourTable) {
    const QList<QRgb> palette = CreatePaletteFromResource(kStrip);
    ASSERT_EQ(palette.size(), 256);
    EXPECT_EQ(palette[0], qRgb(255, 0, 255));
    EXPECT_EQ(palette[1], qRgb(255, 0, 0));
    EXPECT_EQ(palette[2], qRgb(0, 255, 0));
    EXPECT_EQ(palette[200], qRgb(200, 200, 200));
    EXPECT_TRUE(CreatePaletteFromResource(kMissing).isEmpty());
}

TEST(ResourceBitmapTest, MaskedImageListCutsTheStrip) {
    ImageList images;
    ASSERT_TRUE(images.AddMasked(kStrip, 3));
    ASSERT_EQ(images.Count(), 2);
    EXPECT_EQ(images.Pixmap(0).size(), QSize(3, 2));
    const QImage first = images.Pixmap(0).toImage();
    EXPECT_EQ(first.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(first.pixel(1, 0)), 0); // magenta
    const QImage second = images.Pixmap(1).toImage();
    EXPECT_EQ(second.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(second.pixel(1, 1)), 0);

    EXPECT_FALSE(images.AddMasked(kMissing, 3));
    EXPECT_EQ(images.Count(), 2);
}

} // namespace
} // namespace brixo
