// Reading and writing fixed binary records as group entries.
#pragma once

#include "Q7Group.h"

#include <cstddef>
#include <string_view>

namespace brixo {

// Positions `group` at `entryName`, requires the entry to be exactly `size` bytes and reads it
// into `record`. False on any failure; `record` is then unspecified.
bool ReadRecordEntry(Q7Group& group, std::string_view entryName, void* record, size_t size);
// Reads the next entry of the group's current search matching `pattern` the same way.
bool ReadNextRecordEntry(Q7Group& group, std::string_view pattern, void* record, size_t size);
// Adds the record's bytes to the group as `entryName` (replacing an entry of that name).
bool AddRecordEntry(Q7Group& group, std::string_view entryName, const void* record, size_t size);

} // namespace brixo
