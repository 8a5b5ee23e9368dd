// Fuzzes the BMP loader of the Qt layer on arbitrary file bytes, then draws what it loaded
// stretched and fitted into a small image and checks where the painting lands.
#include "Dib.h"
#include "Invariant.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brixo::fuzz {
namespace {

constexpr QRgb kBackground = qRgb(1, 2, 3);
constexpr int kCanvasSide = 48;

// Where to draw, taken from the last bytes of the input so that the fuzzer reaches clipped,
// stretched, shrunk, empty and negative rectangles.
struct Placement {
    QRect target;     // width or height 0 stands for the picture's own
    bool wholeSource; // else the top-left part of the target's size
    QRect fitted;
};

Placement PlacementFor(const uint8_t* data, size_t size) {
    Placement placement{QRect(4, 4, 0, 0), true, QRect(2, 3, 40, 20)};
    if (size < 7)
        return placement;
    const uint8_t* tail = data + size - 7;
    placement.target =
        QRect(tail[0] % 48 - 8, tail[1] % 48 - 8, tail[2] % 80 - 16, tail[3] % 80 - 16);
    placement.wholeSource = tail[4] % 2 == 0;
    placement.fitted = QRect(tail[4] % 16, tail[5] % 16, tail[6] % 33, tail[6] / 8 % 33);
    return placement;
}

QImage Canvas() {
    QImage canvas(kCanvasSide, kCanvasSide, QImage::Format_RGB32);
    canvas.fill(kBackground);
    return canvas;
}

// Every pixel of `canvas` outside `painted` still has the background colour.
void ExpectUntouchedOutside(const QImage& canvas, const QRect& painted, const std::string& what) {
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (!painted.contains(x, y) && line[x] != kBackground)
                Abort(what + " painted outside its rectangle");
        }
    }
}

// The picture's own image: its size, format and colour table, and pixels that index the table.
void CheckImage(const Dib& dib) {
    const QImage image = dib.ToImage();
    if (image.size() != dib.Size() || dib.Width() <= 0 || dib.Height() <= 0)
        Abort("the image does not have the picture's size");
    const int bits = dib.BitsPerPixel();
    const qsizetype colours = bits == 4 ? 16 : bits == 8 ? 256 : 0;
    if (bits != 4 && bits != 8 && bits != 24)
        Abort("a picture of " + std::to_string(bits) + " bits per pixel loaded");
    if (dib.ColourTable().size() != colours || image.colorTable() != dib.ColourTable())
        Abort("the colour table does not fit the bits per pixel");
    const QImage::Format format = bits == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8;
    if (image.format() != format)
        Abort("the image has another format than its bits per pixel ask for");
    if (format != QImage::Format_Indexed8)
        return;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= colours)
                Abort("a pixel lies outside the colour table");
        }
    }
}

void CheckDraw(const Dib& dib, const Placement& placement) {
    QImage canvas = Canvas();
    {
        QPainter painter(&canvas);
        const QRect& t = placement.target;
        dib.Draw(painter, t.x(), t.y(), t.width(), t.height(), placement.wholeSource);
    }
    QRect painted = placement.target;
    if (dib.IsValid()) {
        if (painted.width() == 0)
            painted.setWidth(dib.Width());
        if (painted.height() == 0)
            painted.setHeight(dib.Height());
    } else {
        painted = QRect();
    }
    ExpectUntouchedOutside(canvas, painted, "Draw");
}

void CheckDrawFitted(const Dib& dib, const Placement& placement) {
    const QRect& rect = placement.fitted;
    QImage canvas = Canvas();
    QSize fitted(-1, -1);
    {
        QPainter painter(&canvas);
        dib.DrawFitted(painter, rect, &fitted);
    }
    if (!dib.IsValid() || rect.isEmpty()) {
        if (fitted != QSize(0, 0))
            Abort("DrawFitted reports a size for nothing drawn");
        ExpectUntouchedOutside(canvas, QRect(), "DrawFitted of nothing");
        return;
    }
    if (fitted.width() < 0 || fitted.height() < 0 || fitted.width() > rect.width() ||
        fitted.height() > rect.height() ||
        (fitted.width() != rect.width() && fitted.height() != rect.height()))
        Abort("the fitted size does not fill the rectangle in one direction");
    ExpectUntouchedOutside(canvas, rect, "DrawFitted");
    const QRect picture(rect.topLeft(), fitted);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (!picture.contains(x, y) && canvas.pixel(x, y) != qRgb(255, 255, 255))
                Abort("DrawFitted left the rectangle beside the picture not white");
        }
    }
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo;
    using namespace brixo::fuzz;
    // Each input replaces a wrapped picture, so a failed load must also drop that one.
    static const std::array<uint8_t, 8> wrappedPixels{0, 1, 2, 3, 3, 2, 1, 0};
    Dib dib;
    if (!dib.Wrap8Bit(wrappedPixels, 4, 2, {qRgb(255, 0, 0), qRgb(0, 255, 0)}))
        Abort("a 4 x 2 picture cannot be wrapped");
    const bool loaded = dib.LoadMemory(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (loaded != dib.IsValid())
        Abort("LoadMemory's result and IsValid disagree");
    if (loaded)
        CheckImage(dib);
    else if (!dib.ToImage().isNull() || dib.BitsPerPixel() != 0 || !dib.ColourTable().isEmpty())
        Abort("a picture that did not load still has an image");
    const Placement placement = PlacementFor(data, size);
    CheckDraw(dib, placement);
    CheckDrawFitted(dib, placement);
    return 0;
}
