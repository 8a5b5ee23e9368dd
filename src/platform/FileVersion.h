// Reads the version text that a program carries as "FileVersion=<text>" in its bytes.
#pragma once

#include <QString>
#include <QtGlobal>

namespace brixo {

// The file is read in blocks of this size; a marker may span two of them.
inline constexpr qint64 kFileVersionBlockSize = 64 * 1024;
// Longest version text taken; a longer run of characters after the marker is no version.
inline constexpr int kMaxFileVersionLength = 64;

// The text after the first "FileVersion=" that is followed by 1 to 64 printable ASCII
// characters and a NUL byte. Empty when the file cannot be read or holds no such marker. The
// file is only read, never run.
QString ReadFileVersion(const QString& path);

} // namespace brixo
