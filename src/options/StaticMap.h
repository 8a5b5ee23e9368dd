// The static map of the round being edited: the bitmap "Landscape.bmp" in the round's working
// copy, read for the preview, checked before it is taken over, added and deleted.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace brixo {

// A static map may be at most this many pixels wide and high: far beyond the maps the game's
// rounds use, and small enough that the picture (16 MB at most) is no burden to the preview.
inline constexpr int kMaxStaticMapSide = 4096;

// The static map of the working copy; a null image when the round has none or it does not load
// as a bitmap.
QImage ReadStaticMap(const QString& workingCopy);

// A file the user chose as the static map: its bytes once they passed the checks, else the
// message that says why it is refused.
struct StaticMapFile {
    QByteArray bytes;
    QString refusal;
    bool Accepted() const { return refusal.isEmpty(); }
};

// Reads `path` and accepts it only when it is an uncompressed 8-bit Windows bitmap of 1 to
// kMaxStaticMapSide pixels in each direction.
StaticMapFile CheckStaticMapFile(const QString& path);

// Adds `bytes` as "Landscape.bmp" to the working copy (replacing an earlier one), or deletes
// that entry. The working copy is rewritten completely or not at all; on a failure `error`
// receives the group's reason and the copy is as it was.
bool AddStaticMap(const QString& workingCopy, const QByteArray& bytes, QString& error);
bool DeleteStaticMap(const QString& workingCopy, QString& error);

} // namespace brixo
