// Group files built straight from the byte layout, and a strict decoder of that layout, written
// independently of the library so that tests check the format itself, not a round trip.
//
// Layout of the decompressed stream: a 204-byte header stored scrambled (XOR 0xED, then bytes k
// and k + 2 swapped for k = 0, 3, 6, ...), then one 316-byte record per entry, then the contents
// back to back. Integers are 32-bit little-endian. A group file is that stream gzip-compressed.
#pragma once

#include "TempDir.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brixo::test {

inline constexpr size_t kHeaderBytes = 204;
inline constexpr size_t kRecordBytes = 316;
inline constexpr size_t kNameFieldBytes = 260;

struct EntryBytes {
    // Latin-1 bytes. A name of 260 bytes or more fills the whole field with no NUL.
    std::string name;
    Bytes content;
    int32_t packed = 0;
    int32_t time = 0;
    std::optional<int32_t> size;   // recorded Size instead of content.size()
    std::optional<int32_t> offset; // recorded Offset instead of the running offset
};

// A group described field by field. Defaults give a valid group with no entries.
struct GroupBytes {
    std::string id = "Tarnhill Works GrpFolder";
    int32_t ver1 = 1;
    int32_t ver2 = 2;
    std::optional<int32_t> entryCount; // recorded Entries instead of entries.size()
    std::string maker = "Unknown";
    std::string password;
    std::array<uint8_t, 102> reserved{};
    std::vector<EntryBytes> entries;

    GroupBytes& add(std::string name, std::string_view content, int32_t time = 0);
    GroupBytes& add(std::string name, Bytes content, int32_t time = 0);
    // A child group: packed = 1, content = the child's uncompressed stream.
    GroupBytes& addChild(std::string name, const GroupBytes& child, int32_t time = 0);

    // The decompressed stream: scrambled header, records, contents.
    Bytes stream() const;
    // The group file: the stream gzip-compressed.
    Bytes file() const;
};

// The header transformation; applying it twice gives the input back.
void scrambleHeader(uint8_t* bytes, size_t length);

// One gzip member (deflateInit2 with windowBits 31) at level 1.
Bytes gzip(const Bytes& data);
// Decompresses exactly one complete gzip member that fills `data`; none on any damage,
// truncation or trailing bytes.
std::optional<Bytes> gunzip(const Bytes& data);

// Writes group.file() to `path`.
void writeGroupFile(const std::string& path, const GroupBytes& group);

struct DecodedEntry {
    std::string name;
    int32_t packed = 0;
    int32_t size = 0;
    int32_t offset = 0;
    int32_t time = 0;
    Bytes content;
};

struct DecodedGroup {
    std::string error;                          // empty when the stream follows the layout exactly
    std::array<uint8_t, kHeaderBytes> header{}; // unscrambled
    std::string id;                             // up to the first NUL of the 28-byte field
    int32_t ver1 = 0;
    int32_t ver2 = 0;
    int32_t entryCount = 0;
    std::string maker;
    std::string password;
    std::array<uint8_t, 102> reserved{};
    std::vector<DecodedEntry> entries;

    const DecodedEntry* find(std::string_view name) const;
    std::vector<std::string> names() const;
};

// Parses a stream strictly: valid id and versions, NUL-terminated names, reserved record fields
// zero, offsets running back to back, contents filling the rest of the stream exactly.
DecodedGroup decodeGroupStream(const Bytes& stream);
// Gunzips the file (which must be one clean gzip member) and decodes it.
DecodedGroup decodeGroupFile(const std::string& path);

} // namespace brixo::test
