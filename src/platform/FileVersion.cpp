// Scanning a file's bytes for its version marker.
#include "FileVersion.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>

namespace brixo {
namespace {

constexpr QByteArrayView kMarker = "FileVersion=";

enum class Candidate { Version, NotVersion, NeedMore };

// Whether the bytes from `start` on are a version text ending in NUL; `text` gets it.
Candidate CheckText(const QByteArray& window, qsizetype start, QByteArray& text) {
    for (qsizetype at = start; at < window.size(); ++at) {
        const char c = window[at];
        const qsizetype length = at - start;
        if (c == '\0') {
            if (length == 0)
                return Candidate::NotVersion;
            text = window.mid(start, length);
            return Candidate::Version;
        }
        if (c < 0x20 || c > 0x7E || length == kMaxFileVersionLength)
            return Candidate::NotVersion;
    }
    return Candidate::NeedMore;
}

} // namespace

QString ReadFileVersion(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The unread end of the previous block is kept in front of the next one, so that markers
    // and texts that span two blocks are found.
    QByteArray window;
    for (QByteArray block; !(block = file.read(kFileVersionBlockSize)).isEmpty();) {
        window += block;
        qsizetype keepFrom = std::max<qsizetype>(0, window.size() - (kMarker.size() - 1));
        for (qsizetype at = window.indexOf(kMarker); at >= 0;
             at = window.indexOf(kMarker, at + 1)) {
            QByteArray text;
            const Candidate candidate = CheckText(window, at + kMarker.size(), text);
            if (candidate == Candidate::Version)
                return QString::fromLatin1(text);
            if (candidate == Candidate::NeedMore) {
                keepFrom = at;
                break;
            }
        }
        window.remove(0, keepFrom);
    }
    return {};
}

} // namespace brixo
