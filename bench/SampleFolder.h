// A deterministic folder of game-like files (texts, 8-bit bitmaps, binary records) to pack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brixo::bench {

struct SampleFolder {
    std::string root;               // the folder, ending with '/'
    std::vector<std::string> files; // full paths of all files, sub-folders included
    uint64_t totalBytes = 0;        // sum of the file sizes
    int folderCount = 0;            // sub-folders, each packed as a child group
};

// Writes the sample folder below `root` (which must not exist yet). Same seed, same bytes.
SampleFolder GenerateSampleFolder(const std::string& root, uint64_t seed);

// All regular files below `root`, sorted by path: a fresh listing from disk, as a packer sees it.
std::vector<std::string> ListFilesSorted(const std::string& root);

} // namespace brixo::bench
