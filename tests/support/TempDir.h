// A temporary directory for one test, removed with everything in it at the end, and small
// whole-file helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixo::test {

using Bytes = std::vector<uint8_t>;

// Bytes of a text, taken as they stand (Latin-1 texts stay single bytes).
Bytes toBytes(std::string_view text);

// Creates a fresh directory under /tmp; the destructor removes it recursively (symbolic links
// inside are removed, never followed). Permissions are restored before removing, so a test may
// leave read-only folders behind.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory itself, ending with '/'.
    const std::string& root() const { return root_; }
    // root() + name.
    std::string path(std::string_view name) const;

private:
    std::string root_;
};

// The whole file; an empty vector when it cannot be read (check existence separately).
Bytes readFile(const std::string& path);
// Creates or replaces the file with exactly these bytes; throws std::runtime_error on failure.
void writeFile(const std::string& path, const Bytes& bytes);
void writeFile(const std::string& path, std::string_view text);
// Names of the items in a folder (without "." and ".."), sorted.
std::vector<std::string> listFolder(const std::string& folder);

} // namespace brixo::test
