// Encoding and decoding of group headers and entry records.
#include "GroupFormat.h"

#include <algorithm>
#include <cstring>

namespace brixo {
namespace {

// The bytes are written lowest first through an unsigned copy, whatever the host's order, so a
// negative value keeps its two's complement bits; 0x01020304 becomes 04 03 02 01.
void PutInt32(uint8_t* at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// Offsets within the header and the entry record.
constexpr size_t kHeaderVer1 = 28, kHeaderVer2 = 32, kHeaderEntries = 36, kHeaderMaker = 40,
                 kHeaderPassword = 71, kHeaderReserved = 102;
// In an entry, the name field fills bytes 0..259 and the four integers follow. Bytes 272..275 and
// everything after 283 are written as zero and never read.
constexpr size_t kEntryNameCapacity = 260, kEntryPacked = 264, kEntrySize = 268, kEntryOffset = 276,
                 kEntryTime = 280;

} // namespace

void ScrambleHeader(uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i)
        bytes[i] ^= 0xED;
    // XOR with one constant commutes with the swaps, so running the function twice restores the
    // bytes. A trailing group of fewer than three bytes is left unswapped; the 204-byte header has
    // none.
    for (size_t k = 0; k + 2 < length; k += 3)
        std::swap(bytes[k], bytes[k + 2]);
}

std::string ReadTextField(const char* field, size_t capacity) {
    // Without a NUL in the field, all capacity characters are returned.
    const char* end = std::find(field, field + capacity, '\0');
    return std::string(field, end);
}

void WriteTextField(char* field, size_t capacity, std::string_view text) {
    // The whole field is zeroed first, so no old bytes follow the text. At most capacity − 1 bytes
    // are copied, so a NUL always ends it; with 31 bytes, a 40-character text keeps 30.
    std::memset(field, 0, capacity);
    std::memcpy(field, text.data(), std::min(text.size(), capacity - 1));
}

GroupHeader NewGroupHeader() {
    GroupHeader header;
    // The 24-character id fits the 28-byte field together with its NUL; the versions keep their
    // defaults 1 and 2.
    WriteTextField(header.Id.data(), header.Id.size(), kGroupId);
    WriteTextField(header.Maker.data(), header.Maker.size(), kDefaultMaker);
    return header;
}

// Fields are copied in full, bytes after a NUL included. Id 0..27, integers 28..39, maker 40..70,
// password 71..101 and reserved 102..203 fill exactly 204 bytes. The result is not scrambled.
std::array<uint8_t, kGroupHeaderSize> EncodeHeader(const GroupHeader& header) {
    std::array<uint8_t, kGroupHeaderSize> bytes{};
    std::memcpy(bytes.data(), header.Id.data(), header.Id.size());
    PutInt32(&bytes[kHeaderVer1], header.Ver1);
    PutInt32(&bytes[kHeaderVer2], header.Ver2);
    PutInt32(&bytes[kHeaderEntries], header.Entries);
    std::memcpy(&bytes[kHeaderMaker], header.Maker.data(), header.Maker.size());
    std::memcpy(&bytes[kHeaderPassword], header.Password.data(), header.Password.size());
    std::memcpy(&bytes[kHeaderReserved], header.Reserved.data(), header.Reserved.size());
    return bytes;
}

// The caller must supply 204 readable bytes. Nothing is checked here; IsValidHeader does that.
GroupHeader DecodeHeader(const uint8_t* bytes) {
    GroupHeader header;
    std::memcpy(header.Id.data(), bytes, header.Id.size());
    header.Ver1 = GetInt32(&bytes[kHeaderVer1]);
    header.Ver2 = GetInt32(&bytes[kHeaderVer2]);
    header.Entries = GetInt32(&bytes[kHeaderEntries]);
    std::memcpy(header.Maker.data(), &bytes[kHeaderMaker], header.Maker.size());
    std::memcpy(header.Password.data(), &bytes[kHeaderPassword], header.Password.size());
    std::memcpy(header.Reserved.data(), &bytes[kHeaderReserved], header.Reserved.size());
    return header;
}

bool IsValidHeader(const GroupHeader& header) {
    // Only the text before the first NUL in Id is compared.
    return ReadTextField(header.Id.data(), header.Id.size()) == kGroupId && header.Ver1 == 1 &&
           header.Ver2 <= 2;
}

std::array<uint8_t, kGroupEntrySize> EncodeEntry(const GroupEntryRecord& record) {
    std::array<uint8_t, kGroupEntrySize> bytes{};
    // The name is cut to 259 characters so that its NUL fits in the 260-byte field.
    WriteTextField(reinterpret_cast<char*>(bytes.data()), kEntryNameCapacity, record.FileName);
    PutInt32(&bytes[kEntryPacked], record.Packed);
    PutInt32(&bytes[kEntrySize], record.Size);
    PutInt32(&bytes[kEntryOffset], record.Offset);
    PutInt32(&bytes[kEntryTime], record.Time);
    return bytes;
}

bool DecodeEntry(const uint8_t* bytes, GroupEntryRecord& record) {
    const auto* name = reinterpret_cast<const char*>(bytes);
    // The field has room for a few more characters than a name may have.
    if (std::find(name, name + kMaxEntryNameLength + 1, '\0') == name + kMaxEntryNameLength + 1)
        return false;
    // The check above guarantees a NUL within the field, so this copy stops inside it. On failure,
    // the record is left untouched.
    record.FileName = name;
    record.Packed = GetInt32(&bytes[kEntryPacked]);
    record.Size = GetInt32(&bytes[kEntrySize]);
    record.Offset = GetInt32(&bytes[kEntryOffset]);
    record.Time = GetInt32(&bytes[kEntryTime]);
    return true;
}

} // namespace brixo
