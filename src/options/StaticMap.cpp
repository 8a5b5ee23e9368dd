// Reading, checking, adding and deleting the static map of the round being edited.
#include "StaticMap.h"

#include "Dib.h"
#include "PageControls.h"
#include "Q7Group.h"
#include "StringTable.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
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

QString FailedGroup(const Q7Group& group) {
    return QString::fromStdString(group.GetError());
}

StaticMapFile Refused(const char* messageKey, const QString& path) {
    return {{}, Formatted(Str(messageKey), QDir::toNativeSeparators(path))};
}

StaticMapFile TooLarge(const QString& path, qint64 width, qint64 height) {
    return {{},
            FormatText(Str("X.StaticMapTooLarge"),
                       {QDir::toNativeSeparators(path), u"%1 x %2"_s.arg(width).arg(height),
                        QString::number(kMaxStaticMapSide)})};
}

} // namespace

QImage ReadStaticMap(const QString& workingCopy) {
    Q7Group group;
    Dib map;
    if (!group.Open(workingCopy.toStdString()) || !map.LoadGroupEntry(group, kStaticMapEntry))
        return {};
    return map.ToImage();
}

StaticMapFile CheckStaticMapFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused("X.StaticMapUnreadable", path);
    if (file.size() > kMaxReadSize) {
        // Not read whole: its header tells whether it is a bitmap too large to be a map.
        const QByteArray head = file.read(kHeadersSize);
        if (head.size() == kHeadersSize && head.startsWith("BM")) {
            const qint64 width = qFromLittleEndian<qint32>(head.constData() + kWidthOffset);
            const qint64 height =
                qAbs(qint64{qFromLittleEndian<qint32>(head.constData() + kHeightOffset)});
            if (width > kMaxStaticMapSide || height > kMaxStaticMapSide)
                return TooLarge(path, width, height);
        }
        return Refused("X.StaticMapNotBitmap", path);
    }
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return Refused("X.StaticMapUnreadable", path);
    Dib map;
    if (!map.LoadMemory(bytes) || map.BitsPerPixel() != kMapBitsPerPixel)
        return Refused("X.StaticMapNotBitmap", path);
    if (map.Width() > kMaxStaticMapSide || map.Height() > kMaxStaticMapSide)
        return TooLarge(path, map.Width(), map.Height());
    return {std::move(bytes), {}};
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
