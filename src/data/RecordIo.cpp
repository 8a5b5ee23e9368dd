// Fixed binary records as group entries.
#include "RecordIo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace brixo {
namespace {

// A missing entry fails before anything is read. An entry of any other length is refused, so a
// record is filled only from an entry of exactly its size.
bool ReadPositioned(Q7Group& group, const Q7GroupEntry* entry, void* record, size_t size) {
    return entry != nullptr && entry->Size == static_cast<int64_t>(size) &&
           group.Read(record, size);
}

} // namespace

bool ReadRecordEntry(Q7Group& group, std::string_view entryName, void* record, size_t size) {
    return ReadPositioned(group, group.AccessEntry(entryName), record, size);
}

bool ReadNextRecordEntry(Q7Group& group, std::string_view pattern, void* record, size_t size) {
    return ReadPositioned(group, group.AccessNextEntry(pattern), record, size);
}

bool AddRecordEntry(Q7Group& group, std::string_view entryName, const void* record, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(record);
    // Copies exactly `size` bytes of the record into the buffer handed to the group.
    return group.AddFromMemory(entryName, std::vector<uint8_t>(bytes, bytes + size), false);
}

OptionalEntry LoadOptionalEntry(Q7Group& group, std::string_view name, std::vector<uint8_t>& data) {
    // The search is reset first, so the lookup does not depend on where an earlier search stopped.
    group.ResetSearch();
    if (!group.FindNextEntry(name))
        return OptionalEntry::Missing;
    return group.LoadEntry(name, data) ? OptionalEntry::Loaded : OptionalEntry::Failed;
}

OptionalEntry LoadOptionalText(Q7Group& group, std::string_view name, std::string& text) {
    text.clear();
    group.ResetSearch();
    if (!group.FindNextEntry(name))
        return OptionalEntry::Missing;
    return LoadText(group, name, text) ? OptionalEntry::Loaded : OptionalEntry::Failed;
}

bool LoadText(Q7Group& group, std::string_view name, std::string& text) {
    std::vector<uint8_t> data;
    if (!group.LoadEntry(name, data))
        return false;
    // Cut at the first zero byte, or the whole entry when it has none; for example, bytes
    // 'A','B',0,'C' give "AB".
    text.assign(data.begin(), std::find(data.begin(), data.end(), uint8_t{0}));
    return true;
}

} // namespace brixo
