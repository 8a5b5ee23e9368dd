// A private folder under /tmp for one fuzzer process: the only place the targets write to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brixo::fuzz {

class ScratchFolder {
public:
    // Creates /tmp/<prefix>XXXXXX; aborts when that is impossible, since no run could work.
    explicit ScratchFolder(const char* prefix);
    // Removes the folder with everything in it.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Path of the file `name` in the folder.
    std::string FilePath(const std::string& name) const { return path_ + "/" + name; }
    // Replaces the whole content of the file `name` with `size` bytes.
    void Write(const std::string& name, const uint8_t* data, size_t size) const;
    // Removes everything in the folder, such as temporary files left by a failed rewrite.
    void Sweep() const;

private:
    std::string path_;
};

// Stops the run with a message: a broken invariant the fuzzer reports as a crash.
[[noreturn]] void Abort(const std::string& what);

} // namespace brixo::fuzz
