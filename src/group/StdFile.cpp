// Buffered plain and gzip files.
#include "StdFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brixo {
namespace {

// zlib's own buffers; larger than its default so that big copies take fewer system calls.
constexpr unsigned kGzipBufferSize = 128 * 1024;
// The largest block handed to one zlib call. zlib decompresses into its own window of twice its
// buffer size for requests smaller than that window, and straight into the caller's memory for
// larger ones; the two ways notice damage at different places. Requests stay below the window,
// so a damaged stream always shows its damage at the same place, whatever the callers read.
constexpr size_t kMaxGzipChunk = kGzipBufferSize;

} // namespace

StdFile::~StdFile() {
    Close();
}

bool StdFile::OpenRead(const std::string& path, bool gzip) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (gzip) {
        gz_ = ::gzdopen(fd, "rb");
        if (!gz_) {
            ::close(fd);
            return false;
        }
        ::gzbuffer(gz_, kGzipBufferSize);
        mode_ = Mode::ReadGzip;
    } else {
        fd_ = fd;
        mode_ = Mode::ReadPlain;
    }
    name_ = path;
    return true;
}

bool StdFile::Create(const std::string& path, bool gzip, bool exclusive) {
    Close();
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        return false;
    // A new temporary file is locked while it is written, so that a clean-up at start-up tells
    // it from one whose writer was killed (the lock ends with the process).
    if (exclusive)
        ::flock(fd, LOCK_EX | LOCK_NB);
    if (gzip) {
        gz_ = ::gzdopen(fd, "wb1");
        if (!gz_) {
            const int saved = errno;
            ::close(fd);
            ::unlink(path.c_str());
            errno = saved == EEXIST ? EIO : saved;
            return false;
        }
        ::gzbuffer(gz_, kGzipBufferSize);
        mode_ = Mode::WriteGzip;
    } else {
        fd_ = fd;
        mode_ = Mode::WritePlain;
    }
    name_ = path;
    return true;
}

ptrdiff_t StdFile::ReadRaw(void* buffer, size_t size) {
    auto* out = static_cast<unsigned char*>(buffer);
    size_t total = 0;
    if (mode_ == Mode::ReadPlain) {
        while (total < size) {
            const ssize_t got = ::read(fd_, out + total, size - total);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                failed_ = true;
                return -1;
            }
            if (got == 0)
                break;
            total += static_cast<size_t>(got);
        }
        return static_cast<ptrdiff_t>(total);
    }
    while (total < size) {
        const auto chunk = static_cast<unsigned>(std::min(size - total, kMaxGzipChunk));
        const int got = ::gzread(gz_, out + total, chunk);
        if (got < 0 || !GzipStreamIsClean()) {
            failed_ = true;
            return -1;
        }
        total += static_cast<size_t>(got);
        if (static_cast<unsigned>(got) < chunk)
            break;
    }
    return static_cast<ptrdiff_t>(total);
}

// zlib hands out the data of a truncated stream and only records the truncation
// (Z_BUF_ERROR); a bad checksum or length shows as Z_DATA_ERROR at the end of the stream.
bool StdFile::GzipStreamIsClean() {
    int error = Z_OK;
    ::gzerror(gz_, &error);
    return error == Z_OK;
}

bool StdFile::Read(void* buffer, size_t size) {
    if (mode_ != Mode::ReadPlain && mode_ != Mode::ReadGzip)
        return false;
    auto* out = static_cast<unsigned char*>(buffer);
    const size_t buffered = std::min(size, fill_ - index_);
    std::memcpy(out, buffer_.data() + index_, buffered);
    index_ += buffered;
    out += buffered;
    size -= buffered;
    // Whole blocks go straight into the caller's memory, the rest comes through the buffer.
    const size_t direct = size - size % kBufferSize;
    if (direct > 0 && ReadRaw(out, direct) != static_cast<ptrdiff_t>(direct))
        return false;
    out += direct;
    size -= direct;
    if (size == 0)
        return true;
    if (!Refill(size))
        return false;
    std::memcpy(out, buffer_.data(), size);
    index_ = size;
    return true;
}

bool StdFile::Refill(size_t needed) {
    const ptrdiff_t got = ReadRaw(buffer_.data(), kBufferSize);
    fill_ = got < 0 ? 0 : static_cast<size_t>(got);
    index_ = 0;
    if (fill_ < needed) {
        index_ = fill_;
        return false;
    }
    return true;
}

bool StdFile::Advance(uint64_t count) {
    if (mode_ != Mode::ReadPlain && mode_ != Mode::ReadGzip)
        return false;
    const size_t buffered = static_cast<size_t>(std::min<uint64_t>(count, fill_ - index_));
    index_ += buffered;
    count -= buffered;
    // Whole blocks are skipped, the rest is taken from a refilled buffer, as in Read.
    std::array<unsigned char, 16 * kBufferSize> scratch;
    while (count >= kBufferSize) {
        const size_t chunk =
            static_cast<size_t>(std::min<uint64_t>(count - count % kBufferSize, scratch.size()));
        if (ReadRaw(scratch.data(), chunk) != static_cast<ptrdiff_t>(chunk))
            return false;
        count -= chunk;
    }
    if (count == 0)
        return true;
    if (!Refill(static_cast<size_t>(count)))
        return false;
    index_ = static_cast<size_t>(count);
    return true;
}

bool StdFile::ReadToEnd(uint64_t* count) {
    if (mode_ != Mode::ReadPlain && mode_ != Mode::ReadGzip)
        return false;
    uint64_t total = fill_ - index_;
    index_ = fill_;
    std::array<unsigned char, 64 * 1024> scratch;
    for (;;) {
        const ptrdiff_t got = ReadRaw(scratch.data(), scratch.size());
        if (got < 0)
            return false;
        total += static_cast<uint64_t>(got);
        if (static_cast<size_t>(got) < scratch.size())
            break;
    }
    if (count)
        *count = total;
    return true;
}

bool StdFile::Rewind() {
    fill_ = index_ = 0;
    failed_ = false;
    if (mode_ == Mode::ReadPlain)
        return ::lseek(fd_, 0, SEEK_SET) == 0;
    if (mode_ == Mode::ReadGzip)
        return ::gzrewind(gz_) == 0;
    return false;
}

bool StdFile::WriteRaw(const void* buffer, size_t size) {
    const auto* in = static_cast<const unsigned char*>(buffer);
    while (size > 0) {
        if (mode_ == Mode::WritePlain) {
            const ssize_t written = ::write(fd_, in, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return failed_ = true, false;
            in += written;
            size -= static_cast<size_t>(written);
        } else {
            const auto chunk = static_cast<unsigned>(std::min(size, kMaxGzipChunk));
            if (::gzwrite(gz_, in, chunk) != static_cast<int>(chunk))
                return failed_ = true, false;
            in += chunk;
            size -= chunk;
        }
    }
    return true;
}

bool StdFile::FlushBuffer() {
    const bool ok = fill_ == 0 || WriteRaw(buffer_.data(), fill_);
    fill_ = 0;
    return ok;
}

bool StdFile::Write(const void* buffer, size_t size) {
    if (!IsWriting() || failed_)
        return false;
    if (size == 0)
        return true;
    if (fill_ + size <= kBufferSize) {
        std::memcpy(buffer_.data() + fill_, buffer, size);
        fill_ += size;
        return fill_ < kBufferSize || FlushBuffer();
    }
    if (!FlushBuffer())
        return false;
    if (size >= kBufferSize)
        return WriteRaw(buffer, size);
    std::memcpy(buffer_.data(), buffer, size);
    fill_ = size;
    return true;
}

bool StdFile::Close() {
    if (mode_ == Mode::Closed)
        return false;
    bool ok = !failed_;
    if (IsWriting())
        ok = FlushBuffer() && ok;
    if (gz_) {
        const int result = mode_ == Mode::WriteGzip ? ::gzclose_w(gz_) : ::gzclose_r(gz_);
        ok = ok && result == Z_OK;
        gz_ = nullptr;
    }
    if (fd_ >= 0) {
        if (::close(fd_) != 0)
            ok = false;
        fd_ = -1;
    }
    mode_ = Mode::Closed;
    failed_ = false;
    fill_ = index_ = 0;
    name_.clear();
    return ok;
}

} // namespace brixo
