// The frontend's version and build serial, and the marker that puts it into an executable.
#pragma once

namespace brixo {

// The version that language bundles must report and that saved rounds carry.
inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 0;
// The frontend's build serial, remembered as SerialFEVersion.
inline constexpr int kFrontendSerial = 14;

} // namespace brixo

// Puts "FileVersion=<text>" into the executable's bytes, where the file version reader finds it
// without running the program. Use once per program, at namespace scope.
#define BRIXO_FILE_VERSION_MARKER(text)                                                            \
    extern const char kBrixoFileVersionMarker[];                                                   \
    [[gnu::used]] const char kBrixoFileVersionMarker[] = "FileVersion=" text
