// Fuzzes the decompressed group stream directly (no gzip check sum in the way): the byte
// codecs of header and entry records, and the whole read path over a plain stream.
#include "GroupFormat.h"
#include "GroupWalk.h"
#include "Invariant.h"
#include "TempDir.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace brixo::fuzz {

using test::TempDir;
using test::writeFile;
namespace {

void CheckScrambleRoundTrip(const uint8_t* data, size_t size) {
    const size_t length = std::min(size, kGroupHeaderSize);
    std::vector<uint8_t> bytes(data, data + length);
    ScrambleHeader(bytes.data(), bytes.size());
    ScrambleHeader(bytes.data(), bytes.size());
    if (!std::equal(bytes.begin(), bytes.end(), data)) {
        Abort("scrambling twice does not restore the header bytes");
    }
}

bool SameHeader(const GroupHeader& a, const GroupHeader& b) {
    return a.Id == b.Id && a.Ver1 == b.Ver1 && a.Ver2 == b.Ver2 && a.Entries == b.Entries &&
           a.Maker == b.Maker && a.Password == b.Password && a.Reserved == b.Reserved;
}

bool SameRecord(const GroupEntryRecord& a, const GroupEntryRecord& b) {
    return a.FileName == b.FileName && a.Packed == b.Packed && a.Size == b.Size &&
           a.Offset == b.Offset && a.Time == b.Time;
}

// Decoding what was encoded from a decoded header gives that header again. Returns whether
// the header allows the group to be read.
bool CheckHeaderCodec(const uint8_t* data) {
    std::array<uint8_t, kGroupHeaderSize> plain;
    std::copy_n(data, kGroupHeaderSize, plain.begin());
    ScrambleHeader(plain.data(), plain.size());
    const GroupHeader header = DecodeHeader(plain.data());
    const auto encoded = EncodeHeader(header);
    if (!SameHeader(DecodeHeader(encoded.data()), header)) {
        Abort("a decoded header does not survive encoding");
    }
    if (header.Ver1 == 1 && header.Ver2 <= 2 &&
        std::memcmp(plain.data(), kGroupId.data(), kGroupId.size() + 1) == 0 &&
        !IsValidHeader(header)) {
        Abort("IsValidHeader refuses a header with id and versions in order");
    }
    return IsValidHeader(header);
}

void CheckEntryCodec(const uint8_t* bytes) {
    GroupEntryRecord record;
    if (!DecodeEntry(bytes, record)) {
        if (std::memchr(bytes, 0, kMaxEntryNameLength + 1) != nullptr) {
            Abort("DecodeEntry refuses a record whose name is terminated within 256 characters");
        }
        return;
    }
    if (record.FileName.size() > kMaxEntryNameLength ||
        record.FileName.find('\0') != std::string::npos) {
        Abort("DecodeEntry gives a name beyond its terminator or longer than 256 characters");
    }
    const auto encoded = EncodeEntry(record);
    GroupEntryRecord again;
    if (!DecodeEntry(encoded.data(), again) || !SameRecord(again, record)) {
        Abort("a decoded entry record does not survive encoding");
    }
}

// The header and every complete record the stream holds, decoded as the reader would.
// Returns whether the stream starts with a header that allows it to be read.
bool CheckCodecs(const uint8_t* data, size_t size) {
    CheckScrambleRoundTrip(data, size);
    if (size < kGroupHeaderSize) {
        return false;
    }
    const bool validHeader = CheckHeaderCodec(data);
    for (size_t offset = kGroupHeaderSize; offset + kGroupEntrySize <= size;
         offset += kGroupEntrySize) {
        CheckEntryCodec(data + offset);
    }
    return validHeader;
}

// Bytes with the gzip signature are decompressed when opened; all others are read as they are.
bool HasGzipSignature(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo::fuzz;
    static const TempDir scratch("brixo-fuzz-stream-");

    const bool validHeader = CheckCodecs(data, size);
    writeFile(scratch.path("Stream.q7g"), {data, size});
    const bool opened = WalkGroupAt(scratch.path("Stream.q7g"));
    scratch.sweep();
    if (opened && !validHeader && !HasGzipSignature(data, size)) {
        Abort("a plain stream without a valid header opens as a group");
    }
    return 0;
}
