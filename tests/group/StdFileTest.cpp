// Tests of the buffered plain and gzip file.
#include "StdFile.h"

#include "GroupBytes.h"
#include "TempDir.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace brixo {
namespace {

using test::Bytes;
using test::gunzip;
using test::gzip;
using test::readFile;
using test::TempDir;
using test::writeFile;

// Deterministic bytes that do not repeat within a buffer.
Bytes patternBytes(size_t size) {
    // The same size always yields the same bytes, so files can be compared after a write or a
    // read.
    Bytes bytes(size);
    uint32_t state = 12345;
    for (auto& byte : bytes) {
        // Each byte is bits 16 to 23 of a linear congruential step, whose high bits vary more than
        // its low ones.
        state = state * 1103515245u + 12345u;
        byte = uint8_t(state >> 16);
    }
    return bytes;
}

// writeThrough writes the data in one call, closes the file and returns what is on disk, so the
// result includes whatever Close flushed.
Bytes writeThrough(const std::string& path, bool gzipped, const Bytes& data) {
    StdFile file;
    EXPECT_TRUE(file.Create(path, gzipped));
    EXPECT_TRUE(file.Write(data.data(), data.size()));
    EXPECT_TRUE(file.Close());
    return readFile(path);
}

TEST(StdFileTest, WritesPlainAndGzipFiles) {
    TempDir dir;
    // Three buffers plus 17 bytes force several full buffer flushes and a partial last one.
    const Bytes data = patternBytes(3 * StdFile::kBufferSize + 17);
    EXPECT_EQ(writeThrough(dir.path("plain.bin"), false, data), data);

    const Bytes packed = writeThrough(dir.path("packed.bin"), true, data);
    ASSERT_GE(packed.size(), 2u);
    // Every gzip stream begins with 0x1F 0x8B.
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    EXPECT_EQ(gunzip(packed), data);
}

TEST(StdFileTest, CreateExclusiveRefusesAnExistingFile) {
    TempDir dir;
    writeFile(dir.path("taken"), "old");
    StdFile file;
    // The third argument makes Create exclusive, so the existing file is refused and keeps its
    // content.
    EXPECT_FALSE(file.Create(dir.path("taken"), false, true));
    EXPECT_EQ(readFile(dir.path("taken")), test::toBytes("old"));
    EXPECT_TRUE(file.Create(dir.path("fresh"), false, true));
}

// Reads the whole file in pieces of `step` bytes and checks every piece.
void expectReadsInSteps(const std::string& path, bool gzipped, const Bytes& data, size_t step) {
    StdFile file;
    ASSERT_TRUE(file.OpenRead(path, gzipped));
    Bytes got;
    Bytes piece(step);
    // Whole steps are read only while one more still fits. For example, with step 7 and 3 ×
    // kBufferSize + 5 bytes, the loop stops once fewer than 7 bytes remain.
    while (got.size() + step <= data.size()) {
        ASSERT_TRUE(file.Read(piece.data(), step)) << "step " << step << " at " << got.size();
        got.insert(got.end(), piece.begin(), piece.end());
    }
    const size_t rest = data.size() - got.size();
    // A read larger than what remains is expected to fail rather than deliver fewer bytes.
    if (rest > 0) {
        EXPECT_FALSE(file.Read(piece.data(), step)) << "read past the end, step " << step;
    }
    EXPECT_EQ(Bytes(data.begin(), data.begin() + ptrdiff_t(got.size())), got) << "step " << step;
}

TEST(StdFileTest, ReadsAcrossBufferBoundaries) {
    TempDir dir;
    const Bytes data = patternBytes(3 * StdFile::kBufferSize + 5);
    writeFile(dir.path("plain.bin"), data);
    writeFile(dir.path("packed.bin"), gzip(data));
    // The steps end just before, exactly on and just after a buffer boundary, and one spans more
    // than two buffers.
    for (const size_t step : {size_t(1), size_t(7), StdFile::kBufferSize - 1, StdFile::kBufferSize,
                              StdFile::kBufferSize + 1, 2 * StdFile::kBufferSize + 3}) {
        expectReadsInSteps(dir.path("plain.bin"), false, data, step);
        expectReadsInSteps(dir.path("packed.bin"), true, data, step);
    }
}

TEST(StdFileTest, AdvanceAndRewind) {
    TempDir dir;
    const Bytes data = patternBytes(2 * StdFile::kBufferSize + 100);
    writeFile(dir.path("plain.bin"), data);
    writeFile(dir.path("packed.bin"), gzip(data));
    for (const bool gzipped : {false, true}) {
        StdFile file;
        ASSERT_TRUE(file.OpenRead(dir.path(gzipped ? "packed.bin" : "plain.bin"), gzipped));
        uint8_t byte = 0;
        ASSERT_TRUE(file.Read(&byte, 1));
        // After byte 0 has been read, skipping kBufferSize + 10 bytes makes the next read return
        // index kBufferSize + 11, which lies past the first buffer.
        ASSERT_TRUE(file.Advance(StdFile::kBufferSize + 10));
        ASSERT_TRUE(file.Read(&byte, 1));
        EXPECT_EQ(byte, data[StdFile::kBufferSize + 11]);
        ASSERT_TRUE(file.Rewind());
        ASSERT_TRUE(file.Read(&byte, 1));
        EXPECT_EQ(byte, data[0]);
        // After the rewind and one read the position is 1, so advancing data.size() bytes would
        // pass the end and fails.
        EXPECT_FALSE(file.Advance(data.size())) << "advance past the end";
    }
}

// A file opened for reading refuses Write, and a created file refuses Read and Rewind.
TEST(StdFileTest, ModesRefuseTheOtherDirection) {
    TempDir dir;
    writeFile(dir.path("a.bin"), "abc");
    uint8_t byte = 'x';
    StdFile reader;
    ASSERT_TRUE(reader.OpenRead(dir.path("a.bin"), false));
    EXPECT_FALSE(reader.Write(&byte, 1));
    StdFile writer;
    ASSERT_TRUE(writer.Create(dir.path("b.bin"), true));
    EXPECT_FALSE(writer.Read(&byte, 1));
    EXPECT_FALSE(writer.Rewind());
    EXPECT_FALSE(StdFile().OpenRead(dir.path("missing.bin"), true));
}

// In gzip mode a file without a gzip header reads as plain bytes. ReadToEnd then succeeds, with
// nothing left.
TEST(StdFileTest, GzipModePassesAPlainFileThroughUnchanged) {
    TempDir dir;
    const Bytes data = patternBytes(StdFile::kBufferSize + 300);
    writeFile(dir.path("plain.bin"), data);
    StdFile file;
    ASSERT_TRUE(file.OpenRead(dir.path("plain.bin"), true));
    Bytes got(data.size());
    ASSERT_TRUE(file.Read(got.data(), got.size()));
    EXPECT_EQ(got, data);
    // left starts at 99 so the check shows that ReadToEnd really wrote it.
    uint64_t left = 99;
    EXPECT_TRUE(file.ReadToEnd(&left));
    EXPECT_EQ(left, 0u);
}

// damage turns a clean compressed stream into the stream under test, and clean says whether
// ReadToEnd should accept it.
struct StreamCase {
    const char* name;
    Bytes (*damage)(Bytes);
    bool clean;
};

TEST(StdFileTest, ReadToEndTellsACleanStreamFromADamagedOne) {
    const std::vector<StreamCase> cases = {
        {"clean", [](Bytes b) { return b; }, true},
        {"truncated in the data",
         [](Bytes b) { return Bytes(b.begin(), b.begin() + ptrdiff_t(b.size() / 2)); }, false},
        {"truncated in the trailer",
         [](Bytes b) {
             b.resize(b.size() - 3);
             return b;
         },
         false},
        {"CRC damaged",
         [](Bytes b) {
             // In the gzip trailer the CRC takes the eight-to-five last bytes, so this flips a bit
             // of the CRC.
             b[b.size() - 8] ^= 0x01;
             return b;
         },
         false},
        {"length damaged",
         [](Bytes b) {
             // The last four bytes hold the uncompressed length, so this flips a bit of the
             // length.
             b[b.size() - 4] ^= 0x01;
             return b;
         },
         false},
    };
    TempDir dir;
    const Bytes data = patternBytes(5 * StdFile::kBufferSize);
    for (const auto& c : cases) {
        writeFile(dir.path("stream.gz"), c.damage(gzip(data)));
        StdFile file;
        ASSERT_TRUE(file.OpenRead(dir.path("stream.gz"), true)) << c.name;
        uint8_t first[10];
        // A stream cut in half may already fail on the first read, which also counts as not clean.
        const bool readFirst = file.Read(first, sizeof first);
        uint64_t left = 0;
        const bool clean = readFirst && file.ReadToEnd(&left);
        EXPECT_EQ(clean, c.clean) << c.name;
        if (c.clean) {
            // left counts the bytes after the first 10 that were read.
            EXPECT_EQ(left, data.size() - sizeof first) << c.name;
        }
        file.Close();
    }
}

// Whether a byte ahead of a damaged spot can be read depends on the stream alone, never on how
// the reads were cut: read one by one, in blocks, all at once or after skipping, a prefix of the
// data is readable exactly when it ends before the first byte that cannot be read.
TEST(StdFileTest, ReadingBeforeDamageDoesNotDependOnRequestSize) {
    TempDir dir;
    Bytes data = patternBytes(1024 * 1024);
    for (auto& byte : data) {
        // Keeping only the low four bits makes the data compress well.
        byte &= 0x0F; // compressible, so the compressed stream is much shorter than the data
    }
    const Bytes packed = gzip(data);
    // Half of the compressed bytes decode to much less than half of the data, which the ASSERT_LT
    // below relies on.
    writeFile(dir.path("cut.gz"),
              Bytes(packed.begin(), packed.begin() + ptrdiff_t(packed.size() / 2)));

    size_t firstUnreadable = 0;
    {
        StdFile file;
        ASSERT_TRUE(file.OpenRead(dir.path("cut.gz"), true));
        uint8_t byte = 0;
        // The byte-by-byte read stops at the first byte that cannot be read or differs from the
        // data, and that index is the reference for every other way of reading.
        while (file.Read(&byte, 1) && byte == data[firstUnreadable]) {
            ++firstUnreadable;
        }
    }
    ASSERT_GT(firstUnreadable, 0u);
    ASSERT_LT(firstUnreadable, data.size() / 2);

    enum class Way { Steps1000, Blocks, Steps65536, AtOnce, SmallThenRest, SkipThenLast };
    const auto readsPrefix = [&](size_t prefix, Way way) {
        StdFile file;
        EXPECT_TRUE(file.OpenRead(dir.path("cut.gz"), true));
        if (way == Way::SkipThenLast) {
            uint8_t last = 0;
            // The read advances to prefix - 1 and then reads one byte, so the read succeeds only
            // when the last byte of the prefix can be read.
            return file.Advance(prefix - 1) && file.Read(&last, 1) && last == data[prefix - 1];
        }
        std::vector<size_t> steps;
        switch (way) {
        case Way::Steps1000:
            // Each step list covers the prefix with some to spare. min clips the last read to what
            // remains, so with a prefix of 5000 the six steps read 1000 five times and then 0.
            steps.assign(prefix / 1000 + 1, 1000);
            break;
        case Way::Blocks:
            steps.assign(prefix / StdFile::kBufferSize + 1, StdFile::kBufferSize);
            break;
        case Way::Steps65536:
            steps.assign(prefix / 65536 + 1, 65536);
            break;
        case Way::AtOnce:
            steps = {prefix};
            break;
        default:
            // SmallThenRest reads 1000 bytes first and then the remainder.
            steps = {1000, prefix};
            break;
        }
        Bytes got(prefix);
        size_t done = 0;
        for (const size_t step : steps) {
            const size_t count = std::min(step, prefix - done);
            if (!file.Read(got.data() + done, count)) {
                return false;
            }
            done += count;
        }
        return std::equal(got.begin(), got.end(), data.begin());
    };
    // The prefixes ending at firstUnreadable - 1 and at firstUnreadable must be readable every
    // way. The one ending one byte later must fail every way.
    for (const size_t prefix : {size_t(5000), firstUnreadable - 3000, firstUnreadable - 1,
                                firstUnreadable, firstUnreadable + 1, firstUnreadable + 70000}) {
        for (const Way way : {Way::Steps1000, Way::Blocks, Way::Steps65536, Way::AtOnce,
                              Way::SmallThenRest, Way::SkipThenLast}) {
            EXPECT_EQ(readsPrefix(prefix, way), prefix <= firstUnreadable)
                << prefix << " bytes read in way " << int(way) << ", first unreadable "
                << firstUnreadable;
        }
    }
}

} // namespace
} // namespace brixo
