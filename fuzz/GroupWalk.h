// Reads a group the way the game does: list, load and read every entry, descend into child
// groups, go back, and close. Checks what must hold for any input along the way.
#pragma once

#include "Q7Group.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brixo::fuzz {

// What the walk saw of one listed entry; the content only when the entry loaded.
struct EntrySnapshot {
    std::string Name;
    bool Packed = false;
    int64_t Size = 0;
    std::optional<std::vector<uint8_t>> Content;
};

// Opens `path` (a group file, or a path through group files), walks it when it opens and
// closes it; returns whether it opened. A group file that counts as changed after reading
// (its table had duplicate names) is rewritten by the close and must read back the same.
bool WalkGroupAt(const std::string& path);

// Walks an open group and its child groups; does not close it.
std::vector<EntrySnapshot> WalkGroup(Q7Group& group);

} // namespace brixo::fuzz
