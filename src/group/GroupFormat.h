// The byte layout of a group: a 204-byte scrambled header, 316-byte entry records, then the
// contents back to back. All integers are 32-bit little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brixo {

inline constexpr size_t kGroupHeaderSize = 204;
inline constexpr size_t kGroupEntrySize = 316;
inline constexpr std::string_view kGroupId = "Tarnhill Works GrpFolder";
inline constexpr size_t kMaxMakerLength = 30;
inline constexpr size_t kHeaderTextCapacity = kMaxMakerLength + 1; // maker and password fields
inline constexpr size_t kMaxEntryNameLength = 256;
inline constexpr std::string_view kDefaultMaker = "Unknown";
// The first byte of a scrambled header: the id's third character 'r' XOR 0xED.
inline constexpr uint8_t kScrambledGroupStart = 'r' ^ 0xED;

struct GroupHeader {
    std::array<char, 28> Id{};
    int32_t Ver1 = 1;
    int32_t Ver2 = 2;
    int32_t Entries = 0;
    std::array<char, kHeaderTextCapacity> Maker{};
    std::array<char, kHeaderTextCapacity> Password{};
    std::array<uint8_t, 102> Reserved{};
};

struct GroupEntryRecord {
    std::string FileName; // Latin-1, no path
    int32_t Packed = 0;
    int32_t Size = 0;
    int32_t Offset = 0;
    int32_t Time = 0;
};

// XOR with 0xED, then swap bytes k and k + 2 for k = 0, 3, 6, ...; its own inverse.
void ScrambleHeader(uint8_t* bytes, size_t length);

// A new header: the group id, versions 1 and 2, no entries, maker "Unknown".
GroupHeader NewGroupHeader();
// Plain (unscrambled) header bytes and back.
std::array<uint8_t, kGroupHeaderSize> EncodeHeader(const GroupHeader& header);
GroupHeader DecodeHeader(const uint8_t* bytes);
// Whether the id, Ver1 = 1 and Ver2 <= 2 allow the header to be read.
bool IsValidHeader(const GroupHeader& header);

std::array<uint8_t, kGroupEntrySize> EncodeEntry(const GroupEntryRecord& record);
// False when the name is longer than 256 characters or has no terminating NUL.
bool DecodeEntry(const uint8_t* bytes, GroupEntryRecord& record);

// A NUL-terminated text field, read without relying on a terminator and written cut to fit.
std::string ReadTextField(const char* field, size_t capacity);
void WriteTextField(char* field, size_t capacity, std::string_view text);

} // namespace brixo
