// A device-independent bitmap in memory: the BMP information block and the ways to draw it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

class QPainter;
class QRect;
class QSize;

namespace brixo {

class Q7Group;

// A picture of 4, 8 or 24 bits per pixel, kept as the information block of a BMP file (the
// 40-byte information header, the full colour table, then the pixel rows padded to 4 bytes).
// A Dib that is not valid (never loaded, or its last load failed) draws nothing.
class Dib {
public:
    // Bitmap `id` of the program's resources ("bitmaps/<id>.bmp"), the language bundle's copy
    // when it has one.
    bool LoadResource(int id);
    // A whole BMP file (with its 14-byte file header) held in memory; the block is copied.
    bool LoadMemory(QByteArrayView fileData);
    bool LoadFile(const QString& path);
    bool LoadGroupEntry(Q7Group& group, std::string_view entryName);
    // Describes an existing buffer of 8-bit pixels as a top-down picture, rows padded to a
    // multiple of 4 bytes, coloured by the (up to) 256 entries of `palette`; missing entries
    // are black. Fails when the buffer is too small for the size. The pixels are not copied:
    // the buffer must live as long as the Dib draws it, and later changes to it show. Wrapping
    // again reuses the header and only changes size, colours and pixels.
    bool Wrap8Bit(std::span<const uint8_t> pixels, int width, int height,
                  const QList<QRgb>& palette);
    void Clear();

    bool IsValid() const { return !image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const;
    int BitsPerPixel() const;
    // The colours of the colour table (16 or 256); empty for 24 bits per pixel.
    QList<QRgb> ColourTable() const;

    // The picture as an image of its own: 8 bits per pixel as Indexed8 with the colour table,
    // 4 bits as Indexed8 with 16 colours, 24 bits as RGB32. Null when not valid.
    QImage ToImage() const;

    // Stretches the picture to (x, y, width, height); 0 for width or height means the picture's
    // own. The source is the whole picture when `wholeSource` is set, else its top-left
    // width x height part.
    void Draw(QPainter& painter, int x, int y, int width = 0, int height = 0,
              bool wholeSource = true) const;
    // Stretches the whole picture over `area` (a widget's rect).
    void DrawStretched(QPainter& painter, const QRect& area) const;
    // Repeats the picture unscaled over `area`, starting at its top-left corner.
    void DrawTiled(QPainter& painter, const QRect& area) const;
    // Fills `rect` white and draws the picture at its top-left corner, as large as it fits with
    // its aspect ratio kept. `outSize` receives the drawn size (0 x 0 when not valid).
    void DrawFitted(QPainter& painter, const QRect& rect, QSize* outSize = nullptr) const;

private:
    // Reads block_ into image_; the pixels are in the block unless `externalBits` is given.
    bool ReadBlock(const uchar* externalBits);

    QByteArray block_;     // information header and colour table, and the pixels when owned
    QImage image_;         // the picture read from the block
    bool wrapped_ = false; // the pixels belong to the caller
};

} // namespace brixo
