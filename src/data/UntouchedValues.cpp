// Putting back the values an editor only showed.
#include "UntouchedValues.h"

#include <cstdint>
#include <cstring>

namespace brixo {
namespace {

// The bytes of one value of `entry`: integers and ids one by one, everything else whole.
size_t UnitSize(const NameTableEntry& entry) {
    switch (entry.Type) {
    case ValueType::Ids:
    case ValueType::Integers:
        return sizeof(int32_t);
    default:
        return ValueSize(entry);
    }
}

} // namespace

void KeepUntouchedValues(NameTable table, const void* shownBefore, const void* kept, void* stored,
                         size_t recordSize) {
    const auto* shown = static_cast<const uint8_t*>(shownBefore);
    const auto* old = static_cast<const uint8_t*>(kept);
    auto* target = static_cast<uint8_t*>(stored);
    for (const NameTableEntry& entry : table) {
        if (entry.Type == ValueType::Section || entry.Type == ValueType::End)
            continue;
        const size_t begin = static_cast<size_t>(entry.Offset);
        const size_t size = ValueSize(entry);
        const size_t unit = UnitSize(entry);
        if (unit == 0 || begin > recordSize || size > recordSize - begin)
            continue;
        for (size_t at = begin; at + unit <= begin + size; at += unit) {
            if (std::memcmp(target + at, shown + at, unit) == 0)
                std::memcpy(target + at, old + at, unit);
        }
    }
}

} // namespace brixo
