// Tests of the colour conversions: data-layer palettes and indexed pictures as Qt colour tables
// and images, the transparent key colour, and the screen's colour depth.
#include "Palette.h"

#include "IndexedImage.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace brixo {
namespace {

// 3 x 2 pixels: colour 0 is magenta, 1 a dark blue-green, 2 orange.
IndexedBitmap Bitmap() {
    IndexedBitmap bitmap;
    bitmap.width = 3;
    bitmap.height = 2;
    bitmap.palette[0] = kTransparentKey;
    bitmap.palette[1] = {10, 20, 30};
    bitmap.palette[2] = {250, 128, 0};
    bitmap.pixels = {0, 1, 2, 2, 1, 0};
    return bitmap;
}

TEST(PaletteTest, DataPaletteBecomesOpaqueColourTable) {
    const QList<QRgb> colours = ToColourTable(Bitmap().palette);
    ASSERT_EQ(colours.size(), 256);
    EXPECT_EQ(colours[0], qRgb(255, 0, 255));
    EXPECT_EQ(colours[2], qRgb(250, 128, 0));
    EXPECT_EQ(colours[255], qRgb(0, 0, 0));
}

TEST(PaletteTest, IndexedBitmapBecomesAnIndexedImage) {
    const QImage image = ToImage(Bitmap());
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(0, 1), qRgb(250, 128, 0));
    EXPECT_EQ(image.pixel(2, 1), qRgb(255, 0, 255));
}

TEST(PaletteTest, TransparentOptionClearsTheKeyColourOnly) {
    const QImage image = ToPixmap(Bitmap(), KeyColour::Transparent).toImage();
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(2, 1)), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(2, 0), qRgb(250, 128, 0));

    // A true-colour image gets the same treatment pixel by pixel.
    QImage colours(2, 1, QImage::Format_RGB32);
    colours.setPixel(0, 0, qRgb(255, 0, 255));
    colours.setPixel(1, 0, qRgb(255, 0, 254));
    const QImage keyed = WithTransparentKey(colours);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(keyed.pixel(1, 0), qRgb(255, 0, 254));
}

TEST(PaletteTest, BitmapWithTooFewPixelsGivesNoImage) {
    IndexedBitmap bitmap = Bitmap();
    bitmap.pixels.pop_back();
    EXPECT_TRUE(ToImage(bitmap).isNull());
    bitmap = Bitmap();
    bitmap.width = 0;
    EXPECT_TRUE(ToImage(bitmap).isNull());
}

TEST(PaletteTest, ScreenColourDepthIsKnown) {
    EXPECT_GE(ScreenColourDepth(), 8);
}

} // namespace
} // namespace brixo
