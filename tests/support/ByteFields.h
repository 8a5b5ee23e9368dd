// Fields of records by byte offset, for fixtures built from the byte layout: little-endian
// integers and texts.
#pragma once

#include "TempDir.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace brixo::test {

inline void PutInt(Bytes& bytes, size_t offset, int32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

inline void PutInts(Bytes& bytes, size_t offset, std::initializer_list<int32_t> values) {
    for (const int32_t value : values) {
        PutInt(bytes, offset, value);
        offset += sizeof value;
    }
}

// The text's Latin-1 bytes; the field's NUL comes from the bytes around it.
inline void PutText(Bytes& bytes, size_t offset, std::string_view text) {
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

inline int32_t IntAt(const Bytes& bytes, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The text of a field of `capacity` bytes, up to its NUL or the end of the field.
inline std::string TextAt(const Bytes& bytes, size_t offset, size_t capacity) {
    const auto* begin = reinterpret_cast<const char*>(bytes.data() + offset);
    return std::string(begin, strnlen(begin, capacity));
}

} // namespace brixo::test
