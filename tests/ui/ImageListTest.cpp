// Tests of image lists: cutting a strip, magenta transparency, drawing an image and drawing it
// over a control.
#include "ImageList.h"

#include "UiTestSupport.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace brixo {
namespace {

// Magenta is the colour that adding a strip makes transparent; red, green and blue tell images and
// background apart.
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// 7 x 2: a red image and a green one, 3 pixels wide, each with one magenta pixel, and one
// column too few for a third image.
QImage Strip() {
    // A width of 3 gives two whole images, columns 0 to 2 and 3 to 5; column 6 is left over and
    // dropped.
    QImage strip(7, 2, QImage::Format_RGB32);
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 2; ++y)
            strip.setPixel(x, y, x < 3 ? kRed : kGreen);
    }
    // The magenta at (0,0) is in the red image's corner, and the one at (4,1) is pixel (1,1) of
    // the green image.
    strip.setPixel(0, 0, kMagenta);
    strip.setPixel(4, 1, kMagenta);
    return strip;
}

TEST(ImageListTest, CutsWholeImagesWithMagentaTransparent) {
    ImageList images;
    ASSERT_TRUE(images.AddStrip(Strip(), 3));
    ASSERT_EQ(images.Count(), 2);
    const QImage first = images.Pixmap(0).toImage();
    ASSERT_EQ(first.size(), QSize(3, 2));
    // A magenta pixel comes back with alpha 0, while the other pixels keep their full colour.
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);
    EXPECT_EQ(first.pixel(1, 0), kRed);
    EXPECT_EQ(first.pixel(2, 1), kRed);
    const QImage second = images.Pixmap(1).toImage();
    EXPECT_EQ(qAlpha(second.pixel(1, 1)), 0);
    EXPECT_EQ(second.pixel(0, 0), kGreen);
    EXPECT_EQ(second.pixel(2, 1), kGreen);

    // Indices past the end or below zero give a null pixmap or icon rather than failing.
    EXPECT_TRUE(images.Pixmap(2).isNull());
    EXPECT_TRUE(images.Pixmap(-1).isNull());
    EXPECT_FALSE(images.Icon(1).isNull());
    EXPECT_TRUE(images.Icon(2).isNull());
}

TEST(ImageListTest, ImageHeightCutsOrExtendsTheStrip) {
    ImageList images;
    // The height argument 1 keeps only the top row, and 3 adds a transparent row below the 2-row
    // strip; the second call appends images 2 and 3 after the first two, giving 4.
    ASSERT_TRUE(images.AddStrip(Strip(), 3, 1));
    ASSERT_TRUE(images.AddStrip(Strip(), 3, 3));
    ASSERT_EQ(images.Count(), 4);
    EXPECT_EQ(images.Pixmap(0).size(), QSize(3, 1));
    const QImage tall = images.Pixmap(2).toImage();
    ASSERT_EQ(tall.size(), QSize(3, 3));
    EXPECT_EQ(tall.pixel(1, 1), kRed);
    EXPECT_EQ(qAlpha(tall.pixel(1, 2)), 0); // below the strip
}

TEST(ImageListTest, RefusesWidthsThatGiveNoImage) {
    ImageList images;
    // A zero width, a width of 8 wider than the strip, a null image and a negative height are each
    // refused, and none of them adds an image.
    EXPECT_FALSE(images.AddStrip(Strip(), 0));
    EXPECT_FALSE(images.AddStrip(Strip(), 8));
    EXPECT_FALSE(images.AddStrip(QImage(), 3));
    EXPECT_FALSE(images.AddStrip(Strip(), 3, -1));
    EXPECT_EQ(images.Count(), 0);
}

TEST(ImageListTest, DrawsImagesAndLetsTheBackgroundShowThrough) {
    ImageList images;
    ASSERT_TRUE(images.AddStrip(Strip(), 3));
    QImage canvas(10, 10, QImage::Format_RGB32);
    canvas.fill(kBlue);
    QPainter painter(&canvas);
    // Image 0 at (5,5): its magenta corner leaves (5,5) blue, and the red pixel beside it lands at
    // (6,5).
    images.Draw(painter, 0, QPoint(5, 5));
    // Both out-of-range indices draw nothing, so the changed area stays exactly 3 x 2 at (5,5).
    images.Draw(painter, 2, QPoint(0, 0)); // no such image
    images.Draw(painter, -1, QPoint(0, 0));
    painter.end();
    EXPECT_EQ(canvas.pixel(5, 5), kBlue);
    EXPECT_EQ(canvas.pixel(6, 5), kRed);
    EXPECT_EQ(test::BoundingBox(canvas, canvas.rect(), [](QRgb p) { return p != kBlue; }),
              QRect(5, 5, 3, 2));
}

TEST(ImageListTest, DrawsOverAControlOnlyWhenItIsShown) {
    ImageList images;
    ASSERT_TRUE(images.AddStrip(Strip(), 3));
    QWidget parent;
    auto* control = new QWidget(&parent);
    // The geometry is in the parent's coordinates, and the canvas uses the same coordinates.
    control->setGeometry(4, 6, 3, 2);

    const auto drawn = [&] {
        QImage canvas(12, 12, QImage::Format_RGB32);
        canvas.fill(kBlue);
        QPainter painter(&canvas);
        // Image 1 is drawn at the control's position and size, so the changed area equals the
        // control's rectangle, (4,6) sized 3 x 2.
        DrawImageOverControl(images, 1, painter, control);
        painter.end();
        return test::BoundingBox(canvas, canvas.rect(), [](QRgb p) { return p != kBlue; });
    };
    EXPECT_EQ(drawn(), QRect(4, 6, 3, 2));
    // The parent is never shown in either call, so the control's own hidden state alone decides
    // whether anything is drawn.
    control->hide();
    EXPECT_TRUE(drawn().isNull());
}

} // namespace
} // namespace brixo
