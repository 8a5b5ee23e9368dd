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

// What the one check of a static map found.
enum class MapVerdict { Accepted, Unreadable, NotBitmap, TooLarge };

// A static map after the check: on acceptance its bytes (only the bitmap's own, without
// anything that follows it) and its picture; the size whenever the header told it.
struct CheckedMap {
    MapVerdict verdict = MapVerdict::Unreadable;
    QByteArray bytes;
    QImage image;
    QSize size;
};

// The check that every static map passes, from a file or from the round: an uncompressed 8-bit
// Windows bitmap of 1 to kMaxStaticMapSide pixels in each direction.
CheckedMap CheckStaticMap(QByteArray bytes);

// The static map of the working copy, checked as above; `present` tells whether the round has
// one at all (a damaged one too).
struct RoundMap {
    bool present = false;
    CheckedMap map;
};
RoundMap ReadStaticMap(const QString& workingCopy);
// Why the round's own static map cannot be shown, in words.
QString RoundMapProblem(const CheckedMap& map);

// A file the user chose as the static map: its bytes once they passed the checks, else the
// message that says why it is refused.
struct StaticMapFile {
    QByteArray bytes;
    QString refusal;
    bool Accepted() const { return refusal.isEmpty(); }
};

// Reads `path` and checks it as above.
StaticMapFile CheckStaticMapFile(const QString& path);

// Adds `bytes` as "Landscape.bmp" to the working copy (replacing an earlier one), or deletes
// that entry. The working copy is rewritten completely or not at all; on a failure `error`
// receives the group's reason and the copy is as it was.
bool AddStaticMap(const QString& workingCopy, const QByteArray& bytes, QString& error);
bool DeleteStaticMap(const QString& workingCopy, QString& error);

} // namespace brixo
