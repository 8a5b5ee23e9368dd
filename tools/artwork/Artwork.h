// Every file of the program's artwork, by its path inside the output folder.
#pragma once

#include "FileFormats.h"

#include <span>
#include <string>

namespace brixo::art {

struct ArtworkFile {
    const char* Path; // "bitmaps/103.bmp", "sounds/157.wav", "icons/brixo4.png"
    Bytes (*Make)();
};

std::span<const ArtworkFile> AllArtwork();

// Makes every file and writes it under `folder` (creating the sub-folders); false with a reason
// in `error` when a file cannot be made or written.
bool WriteArtwork(const std::string& folder, std::string& error);

} // namespace brixo::art
