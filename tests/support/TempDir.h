// A scratch folder for one test, benchmark or fuzz target, removed with everything in it at the
// end, and small whole-file helpers. Plain C++ without a test framework, so that every kind of
// program that needs a folder of its own takes this one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brixo::test {

using Bytes = std::vector<uint8_t>;

// Bytes of a text, taken as they stand (Latin-1 texts stay single bytes).
Bytes toBytes(std::string_view text);

// Creates a fresh directory <temporary folder>/<prefix>XXXXXX (the temporary folder is $TMPDIR,
// else /tmp) and throws std::runtime_error when it cannot; the destructor removes it recursively
// (symbolic links inside are removed, never followed). Permissions are restored before removing,
// so a test may leave read-only folders behind.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "q7test-");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory itself, ending with '/'.
    const std::string& root() const { return root_; }
    // root() + name.
    std::string path(std::string_view name) const;
    // Removes everything in the directory but the directory itself.
    void sweep() const;
    // Leaves the directory and its files in place at the end, for a look afterwards.
    void keep() { kept_ = true; }

private:
    std::string root_;
    bool kept_ = false;
};

// The whole file; an empty vector when it cannot be read (check existence separately).
Bytes readFile(const std::string& path);
// Creates or replaces the file with exactly these bytes; throws std::runtime_error on failure.
void writeFile(const std::string& path, std::span<const uint8_t> bytes);
void writeFile(const std::string& path, std::string_view text);
// Names of the items in a folder (without "." and ".."), sorted.
std::vector<std::string> listFolder(const std::string& folder);

} // namespace brixo::test
