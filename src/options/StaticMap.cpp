// Reading, checking, adding and deleting the static map of the round being edited.
#include "StaticMap.h"

#include "Dib.h"
#include "PageControls.h"
#include "Q7Group.h"
#include "StringTable.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <string_view>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr std::string_view kStaticMapEntry = "Landscape.bmp";
constexpr int kMapBitsPerPixel = 8;
// The BMP file and information headers, and where the latter keeps the picture's size.
constexpr qint64 kHeadersSize = 14 + 40;
constexpr qsizetype kWidthOffset = 14 + 4;
constexpr qsizetype kHeightOffset = 14 + 8;
// Files up to this size are read whole and parsed; a larger one cannot be a picture we show.
constexpr qint64 kMaxReadSize = 64 * 1024 * 1024;

// The bitmap file header's field with the file's length.
constexpr qsizetype kFileSizeOffset = 2;
constexpr qsizetype kPixelOffsetOffset = 10;
constexpr qsizetype kBitCountOffset = 14 + 14;

QString FailedGroup(const Q7Group& group) {
    return QString::fromStdString(group.GetError());
}

// The size that a bitmap's headers claim; empty when `head` is no bitmap header.
QSize ClaimedSize(const QByteArray& head) {
    if (head.size() < kHeadersSize || !head.startsWith("BM"))
        return {};
    const qint64 width = qFromLittleEndian<qint32>(head.constData() + kWidthOffset);
    const qint64 height = qAbs(qint64{qFromLittleEndian<qint32>(head.constData() + kHeightOffset)});
    return {static_cast<int>(std::clamp<qint64>(width, 0, INT_MAX)),
            static_cast<int>(std::clamp<qint64>(height, 0, INT_MAX))};
}

bool TooLargeSize(QSize size) {
    return size.width() > kMaxStaticMapSide || size.height() > kMaxStaticMapSide;
}

// A map too large to be read whole is judged by its header alone.
CheckedMap CheckedHead(const QByteArray& head) {
    const QSize size = ClaimedSize(head);
    return {TooLargeSize(size) ? MapVerdict::TooLarge : MapVerdict::NotBitmap, {}, {}, size};
}

// How many bytes of `bytes` the bitmap takes: its pixels' offset plus their rows.
qsizetype BitmapLength(const QByteArray& bytes, QSize size) {
    const qint64 stride = (qint64{size.width()} * kMapBitsPerPixel + 31) / 32 * 4;
    const qint64 offset = qFromLittleEndian<quint32>(bytes.constData() + kPixelOffsetOffset);
    return static_cast<qsizetype>(std::min<qint64>(offset + stride * size.height(), bytes.size()));
}

QString MapName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString SizeText(QSize size) {
    return u"%1 x %2"_s.arg(size.width()).arg(size.height());
}

} // namespace

CheckedMap CheckStaticMap(QByteArray bytes) {
    const QSize claimed = ClaimedSize(bytes);
    if (TooLargeSize(claimed))
        return {MapVerdict::TooLarge, {}, {}, claimed};
    Dib map;
    if (claimed.isEmpty() ||
        qFromLittleEndian<quint16>(bytes.constData() + kBitCountOffset) != kMapBitsPerPixel ||
        !map.LoadMemory(bytes) || map.BitsPerPixel() != kMapBitsPerPixel)
        return {MapVerdict::NotBitmap, {}, {}, claimed};
    const QSize size = map.Size();
    if (TooLargeSize(size))
        return {MapVerdict::TooLarge, {}, {}, size};
    // Whatever follows the bitmap is no part of it and is not kept.
    bytes.truncate(BitmapLength(bytes, size));
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), bytes.data() + kFileSizeOffset);
    return {MapVerdict::Accepted, std::move(bytes), map.ToImage(), size};
}

RoundMap ReadStaticMap(const QString& workingCopy) {
    Q7Group group;
    const Q7GroupEntry* entry = nullptr;
    if (!group.Open(workingCopy.toStdString()) || !(entry = group.AccessEntry(kStaticMapEntry)))
        return {};
    if (entry->Size < 0 || entry->Size > kMaxReadSize) {
        QByteArray head(kHeadersSize, '\0');
        if (!group.Read(head.data(), static_cast<size_t>(head.size())))
            return {true, {}};
        return {true, CheckedHead(head)};
    }
    QByteArray bytes(static_cast<qsizetype>(entry->Size), Qt::Uninitialized);
    if (!group.Read(bytes.data(), static_cast<size_t>(bytes.size())))
        return {true, {}};
    return {true, CheckStaticMap(std::move(bytes))};
}

QString RoundMapProblem(const CheckedMap& map) {
    switch (map.verdict) {
    case MapVerdict::Accepted:
        return {};
    case MapVerdict::TooLarge:
        return FormatText(Str("X.RoundMapTooLarge"),
                          {SizeText(map.size), QString::number(kMaxStaticMapSide)});
    case MapVerdict::NotBitmap:
        return Str("X.RoundMapNotBitmap");
    case MapVerdict::Unreadable:
        break;
    }
    return Str("X.RoundMapUnreadable");
}

StaticMapFile CheckStaticMapFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Formatted(Str("X.StaticMapUnreadable"), MapName(path))};
    // A file too large to be a map is not read whole: its header tells what it is.
    const bool tooLong = file.size() > kMaxReadSize;
    QByteArray bytes = tooLong ? file.read(kHeadersSize) : file.readAll();
    if (!tooLong && bytes.size() != file.size())
        return {{}, Formatted(Str("X.StaticMapUnreadable"), MapName(path))};
    CheckedMap map = tooLong ? CheckedHead(bytes) : CheckStaticMap(std::move(bytes));
    switch (map.verdict) {
    case MapVerdict::Accepted:
        return {std::move(map.bytes), {}};
    case MapVerdict::TooLarge:
        return {{},
                FormatText(Str("X.StaticMapTooLarge"),
                           {MapName(path), SizeText(map.size), QString::number(kMaxStaticMapSide)})};
    default:
        return {{}, Formatted(Str("X.StaticMapNotBitmap"), MapName(path))};
    }
}

bool AddStaticMap(const QString& workingCopy, const QByteArray& bytes, QString& error) {
    Q7Group group;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (!group.Open(workingCopy.toStdString()) ||
        !group.AddFromMemory(kStaticMapEntry, std::vector<uint8_t>(data, data + bytes.size()),
                             false) ||
        !group.Close()) {
        error = FailedGroup(group);
        return false;
    }
    return true;
}

bool DeleteStaticMap(const QString& workingCopy, QString& error) {
    Q7Group group;
    if (!group.Open(workingCopy.toStdString()) || !group.DeleteEntry(kStaticMapEntry) ||
        !group.Close()) {
        error = FailedGroup(group);
        return false;
    }
    return true;
}

} // namespace brixo
