// Reading BMP data into the information block, checking every size and offset, and drawing it.
#include "Dib.h"

#include "LanguageBundle.h"
#include "Q7Group.h"

#include <QFile>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kWrapBlockSize = kInfoHeaderSize + 256 * 4;
// Menu pictures are small; anything beyond these is not a picture of ours.
constexpr qint64 kMaxSide = 16384;
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Field offsets in the information header.
constexpr qsizetype kSizeField = 0;
constexpr qsizetype kWidthField = 4;
constexpr qsizetype kHeightField = 8;
constexpr qsizetype kPlanesField = 12;
constexpr qsizetype kBitCountField = 14;
constexpr qsizetype kCompressionField = 16;
constexpr qsizetype kImageSizeField = 20;
constexpr qsizetype kColoursUsedField = 32;
constexpr qsizetype kPixelOffsetField = 10; // in the file header

quint32 U32(const uchar* p) {
    return quint32{p[0]} | quint32{p[1]} << 8 | quint32{p[2]} << 16 | quint32{p[3]} << 24;
}
qint32 I32(const uchar* p) {
    return static_cast<qint32>(U32(p));
}
quint16 U16(const uchar* p) {
    return static_cast<quint16>(p[0] | p[1] << 8);
}

void Put32(uchar* p, quint32 value) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uchar>(value >> (8 * i));
}
void Put16(uchar* p, quint16 value) {
    p[0] = static_cast<uchar>(value);
    p[1] = static_cast<uchar>(value >> 8);
}

// What an information header says, after the checks that every later step relies on.
struct Layout {
    int width = 0;
    int height = 0; // rows, always positive
    bool topDown = false;
    int bitCount = 0;
    qsizetype colours = 0;   // entries of the full colour table
    qsizetype tableUsed = 0; // entries that the file stores
    qsizetype stride = 0;    // bytes per row, padded to 4
    qsizetype PixelBytes() const { return stride * height; }
    qsizetype BitsOffset() const { return kInfoHeaderSize + colours * 4; }
};

qsizetype FullColourTable(int bitCount) {
    switch (bitCount) {
    case 4:
        return 16;
    case 8:
        return 256;
    case 24:
        return 0;
    default:
        return -1;
    }
}

// Checks the first 40 bytes of an information header: uncompressed, one plane, 4, 8 or 24 bits
// per pixel, a size that a picture of ours can have.
std::optional<Layout> ReadInfoHeader(const uchar* info) {
    const qint64 width = I32(info + kWidthField);
    const qint64 height = I32(info + kHeightField);
    Layout layout;
    layout.bitCount = U16(info + kBitCountField);
    layout.colours = FullColourTable(layout.bitCount);
    const quint32 coloursUsed = U32(info + kColoursUsedField);
    if (layout.colours < 0 || U16(info + kPlanesField) != 1 || U32(info + kCompressionField) != 0 ||
        width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        return std::nullopt;
    // A 24-bit picture may carry a colour table for palette devices; it is skipped.
    if (layout.colours > 0 && coloursUsed > static_cast<quint32>(layout.colours))
        return std::nullopt;
    layout.tableUsed = coloursUsed != 0 ? coloursUsed : layout.colours;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height < 0 ? -height : height);
    layout.topDown = height < 0;
    layout.stride = (width * layout.bitCount + 31) / 32 * 4;
    return layout;
}

QRgb TableColour(const uchar* entry) {
    return qRgb(entry[2], entry[1], entry[0]);
}

// The picture of a checked block; `bits` points at its first pixel row.
QImage ReadImage(const Layout& layout, const uchar* table, const uchar* bits, bool wrapBits) {
    QList<QRgb> colours;
    for (qsizetype i = 0; i < layout.colours; ++i)
        colours.append(TableColour(table + i * 4));
    if (wrapBits) { // top-down 8-bit rows: the image reads them where they are
        QImage image(bits, layout.width, layout.height, layout.stride, QImage::Format_Indexed8);
        image.setColorTable(colours);
        return image;
    }
    QImage image(layout.width, layout.height,
                 layout.bitCount == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    image.setColorTable(colours);
    for (int y = 0; y < layout.height; ++y) {
        const uchar* row = bits + layout.stride * (layout.topDown ? y : layout.height - 1 - y);
        uchar* line = image.scanLine(y);
        if (layout.bitCount == 8) {
            std::memcpy(line, row, static_cast<size_t>(layout.width));
        } else if (layout.bitCount == 4) {
            for (int x = 0; x < layout.width; ++x)
                line[x] = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
        } else {
            auto* pixel = reinterpret_cast<QRgb*>(line);
            for (int x = 0; x < layout.width; ++x)
                pixel[x] = TableColour(row + x * 3);
        }
    }
    return image;
}

// Makes the information block of a BMP file: its 40-byte header, the full colour table (entries
// the file leaves out stay black) and the pixel rows from where the file header says they are.
// Larger headers of later BMP versions start with the same 40 bytes and are cut to them.
QByteArray BlockFromFile(QByteArrayView file) {
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(file.data());
    const uchar* info = bytes + kFileHeaderSize;
    const qint64 infoSize = U32(info + kSizeField);
    const std::optional<Layout> layout = ReadInfoHeader(info);
    if (!layout || infoSize < kInfoHeaderSize)
        return {};
    const qint64 tableStart = kFileHeaderSize + infoSize;
    const qint64 tableEnd = tableStart + qint64{layout->tableUsed} * 4;
    const qint64 pixelOffset = U32(bytes + kPixelOffsetField);
    if (pixelOffset < tableEnd || pixelOffset + layout->PixelBytes() > file.size())
        return {};

    QByteArray block(layout->BitsOffset() + layout->PixelBytes(), '\0');
    auto* out = reinterpret_cast<uchar*>(block.data());
    std::memcpy(out, info, kInfoHeaderSize);
    Put32(out + kSizeField, kInfoHeaderSize);
    Put32(out + kImageSizeField, static_cast<quint32>(layout->PixelBytes()));
    Put32(out + kColoursUsedField, 0);
    if (layout->colours > 0)
        std::memcpy(out + kInfoHeaderSize, bytes + tableStart,
                    static_cast<size_t>(layout->tableUsed * 4));
    std::memcpy(out + layout->BitsOffset(), bytes + pixelOffset,
                static_cast<size_t>(layout->PixelBytes()));
    return block;
}

// The size of `picture` scaled to fit into `box` with its aspect ratio kept.
QSize FittedSize(QSize picture, QSize box) {
    const qint64 w = picture.width(), h = picture.height();
    if (w * box.height() <= h * box.width()) // relatively taller than the box: full height
        return {static_cast<int>(box.height() * w / h), box.height()};
    return {box.width(), static_cast<int>(box.width() * h / w)};
}

} // namespace

bool Dib::LoadResource(int id) {
    return LoadFile(ResourcePath(u"bitmaps/%1.bmp"_s.arg(id)));
}

bool Dib::LoadMemory(QByteArrayView fileData) {
    block_ = BlockFromFile(fileData);
    wrapped_ = false;
    return ReadBlock(nullptr);
}

bool Dib::LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        Clear();
        return false;
    }
    return LoadMemory(file.readAll());
}

bool Dib::LoadGroupEntry(Q7Group& group, std::string_view entryName) {
    const Q7GroupEntry* entry = group.AccessEntry(entryName);
    if (!entry || entry->Size < 0 || entry->Size > kMaxFileSize) {
        Clear();
        return false;
    }
    QByteArray data(static_cast<qsizetype>(entry->Size), Qt::Uninitialized);
    if (!group.Read(data.data(), static_cast<size_t>(data.size()))) {
        Clear();
        return false;
    }
    return LoadMemory(data);
}

bool Dib::Wrap8Bit(std::span<const uint8_t> pixels, int width, int height,
                   const QList<QRgb>& palette) {
    const qint64 stride = (qint64{width} + 3) / 4 * 4;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<qint64>(pixels.size()) < stride * height) {
        Clear();
        return false;
    }
    if (!wrapped_ || block_.size() != kWrapBlockSize)
        block_ = QByteArray(kWrapBlockSize, '\0');
    wrapped_ = true;
    auto* header = reinterpret_cast<uchar*>(block_.data());
    Put32(header + kSizeField, kInfoHeaderSize);
    Put32(header + kWidthField, static_cast<quint32>(width));
    Put32(header + kHeightField, static_cast<quint32>(-height)); // top-down rows
    Put16(header + kPlanesField, 1);
    Put16(header + kBitCountField, 8);
    Put32(header + kImageSizeField, static_cast<quint32>(stride * height));
    uchar* table = header + kInfoHeaderSize;
    for (qsizetype i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        const uchar entry[4] = {static_cast<uchar>(qBlue(colour)),
                                static_cast<uchar>(qGreen(colour)),
                                static_cast<uchar>(qRed(colour)), 0};
        std::memcpy(table + i * 4, entry, sizeof entry);
    }
    return ReadBlock(pixels.data());
}

void Dib::Clear() {
    block_.clear();
    image_ = QImage();
    wrapped_ = false;
}

bool Dib::ReadBlock(const uchar* externalBits) {
    const auto* block = reinterpret_cast<const uchar*>(block_.constData());
    const std::optional<Layout> layout =
        block_.size() >= kInfoHeaderSize ? ReadInfoHeader(block) : std::nullopt;
    const qsizetype needed =
        layout ? layout->BitsOffset() + (externalBits ? 0 : layout->PixelBytes()) : 0;
    if (!layout || block_.size() < needed) {
        Clear();
        return false;
    }
    const uchar* bits = externalBits ? externalBits : block + layout->BitsOffset();
    image_ = ReadImage(*layout, block + kInfoHeaderSize, bits, externalBits != nullptr);
    if (image_.isNull()) {
        Clear();
        return false;
    }
    return true;
}

QSize Dib::Size() const {
    return image_.size();
}

int Dib::BitsPerPixel() const {
    return IsValid() ? U16(reinterpret_cast<const uchar*>(block_.constData()) + kBitCountField) : 0;
}

QList<QRgb> Dib::ColourTable() const {
    return image_.colorTable();
}

QImage Dib::ToImage() const {
    return wrapped_ ? image_.copy() : image_;
}

void Dib::Draw(QPainter& painter, int x, int y, int width, int height, bool wholeSource) const {
    if (!IsValid())
        return;
    if (width == 0)
        width = Width();
    if (height == 0)
        height = Height();
    if (width < 0 || height < 0)
        return;
    const QRect source = wholeSource ? image_.rect() : QRect(0, 0, width, height);
    painter.drawImage(QRect(x, y, width, height), image_, source);
}

void Dib::DrawStretched(QPainter& painter, const QRect& area) const {
    if (!area.isEmpty()) // an empty area must not mean the picture's own size
        Draw(painter, area.x(), area.y(), area.width(), area.height(), true);
}

void Dib::DrawTiled(QPainter& painter, const QRect& area) const {
    if (!IsValid())
        return;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    for (int y = area.top(); y <= area.bottom(); y += Height()) {
        for (int x = area.left(); x <= area.right(); x += Width())
            painter.drawImage(x, y, image_);
    }
    painter.restore();
}

void Dib::DrawFitted(QPainter& painter, const QRect& rect, QSize* outSize) const {
    const QSize fitted =
        IsValid() && !rect.isEmpty() ? FittedSize(Size(), rect.size()) : QSize(0, 0);
    if (outSize)
        *outSize = fitted;
    if (!IsValid() || rect.isEmpty())
        return;
    QImage offscreen(rect.size(), QImage::Format_RGB32);
    if (offscreen.isNull())
        return;
    offscreen.fill(Qt::white);
    {
        QPainter offscreenPainter(&offscreen);
        offscreenPainter.drawImage(QRect(QPoint(0, 0), fitted), image_);
    }
    painter.drawImage(rect.topLeft(), offscreen);
}

} // namespace brixo
