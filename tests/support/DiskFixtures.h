// Fixtures on disk: folder trees described as tables (written with their times, read back for
// comparing) and text and bytes that stay long when compressed.
#pragma once

#include "PathUtil.h"
#include "TempDir.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace brixo::test {

// One item of a tree: a path relative to the root ('/'-separated, UTF-8), ending with '/' for a
// folder; the content of a file; the modification time.
struct TreeItem {
    std::string path;
    std::string content;
    int64_t time = 0;

    bool operator==(const TreeItem&) const = default;
    friend void PrintTo(const TreeItem& item, std::ostream* out) {
        *out << item.path << " [" << item.content.size() << " bytes, time " << item.time << "]";
    }
};

// Writes the items below `root`. Times are set last and deepest first, since creating an item
// changes the time of its folder.
inline void WriteTree(const std::string& root, std::vector<TreeItem> items) {
    for (const TreeItem& item : items) {
        const std::filesystem::path path = root + "/" + item.path;
        std::filesystem::create_directories(item.path.ends_with('/') ? path : path.parent_path());
        if (!item.path.ends_with('/'))
            writeFile(path.string(), item.content);
    }
    std::sort(items.begin(), items.end(),
              [](const TreeItem& a, const TreeItem& b) { return a.path > b.path; });
    for (const TreeItem& item : items)
        SetFileTime(root + "/" + item.path, item.time);
}

// Every item below `root`, sorted by path, in the form WriteTree takes.
inline std::vector<TreeItem> ReadTree(const std::string& root) {
    std::vector<TreeItem> items;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = std::filesystem::relative(entry.path(), root).string();
        const std::string path = entry.path().string();
        if (entry.is_directory()) {
            items.push_back({relative + "/", "", FileTime(path)});
        } else {
            const Bytes bytes = readFile(path);
            items.push_back({relative, std::string(bytes.begin(), bytes.end()), FileTime(path)});
        }
    }
    std::sort(items.begin(), items.end(),
              [](const TreeItem& a, const TreeItem& b) { return a.path < b.path; });
    return items;
}

// About `size` bytes of numbers that deflate cannot shrink much. With a megabyte of it, a damaged
// byte late in a group file lies beyond what zlib decompresses ahead when the header is read.
inline std::string VariedText(size_t size) {
    std::string text;
    for (uint32_t i = 1; text.size() < size; ++i)
        text += std::to_string(i * 2654435761u) + ' ';
    return text;
}

// Pseudo-random bytes, which gzip cannot make smaller.
inline Bytes incompressible(size_t size) {
    Bytes bytes(size);
    uint32_t state = 7;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = uint8_t(state >> 24);
    }
    return bytes;
}

} // namespace brixo::test
