// The buffered file under every group and every reader of the game's files: plain or gzip.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <zlib.h>

namespace brixo {

class StdFile {
public:
    static constexpr size_t kBufferSize = 4096;

    StdFile() = default;
    ~StdFile();
    StdFile(const StdFile&) = delete;
    StdFile& operator=(const StdFile&) = delete;

    // Opens for reading. With `gzip` the file is decompressed; a file without gzip signature is
    // passed through unchanged. Without it the bytes are read as they are.
    bool OpenRead(const std::string& path, bool gzip);
    // Creates a new file for writing, plain or gzip at level 1. With `exclusive` an existing
    // file of that name makes this fail instead of being truncated, and the new file is locked
    // (flock) until it is closed: a temporary file that is still being written.
    bool Create(const std::string& path, bool gzip, bool exclusive = false);

    // Reads exactly `size` bytes; false on a short read or a damaged stream. The file itself is
    // always read in whole blocks from a block boundary, so whether the bytes before a damaged
    // spot of a gzip stream can be read does not depend on how the reads were cut.
    bool Read(void* buffer, size_t size);
    // Skips `count` bytes; false if the stream ends before or is damaged.
    bool Advance(uint64_t count);
    // Reads to the end of the stream and checks that it ended cleanly (no truncation, no CRC or
    // length error). `count` receives the number of bytes that were left.
    bool ReadToEnd(uint64_t* count = nullptr);
    // Back to the first byte (reading only).
    bool Rewind();

    bool Write(const void* buffer, size_t size);

    // Flushes and closes. False if flushing or closing failed, or if a gzip stream read by this
    // file turned out to be damaged. The data is not forced to disk: a file that replaces
    // another is put in place by PutInPlace, which does that.
    bool Close();

    bool IsOpen() const { return mode_ != Mode::Closed; }
    bool IsWriting() const { return mode_ == Mode::WritePlain || mode_ == Mode::WriteGzip; }
    const std::string& Name() const { return name_; }

private:
    enum class Mode { Closed, ReadPlain, ReadGzip, WritePlain, WriteGzip };

    // Reads up to `size` bytes straight from the file; -1 on an error or a damaged stream.
    ptrdiff_t ReadRaw(void* buffer, size_t size);
    // Refills the buffer with the next block; false if it then holds fewer than `needed` bytes.
    bool Refill(size_t needed);
    bool WriteRaw(const void* buffer, size_t size);
    bool FlushBuffer();
    bool GzipStreamIsClean();

    std::string name_;
    Mode mode_ = Mode::Closed;
    int fd_ = -1;         // plain files
    gzFile gz_ = nullptr; // gzip files
    bool failed_ = false; // a read or write error happened since opening
    std::array<unsigned char, kBufferSize> buffer_{};
    size_t fill_ = 0;  // bytes in the buffer
    size_t index_ = 0; // next byte to hand out when reading
};

} // namespace brixo
