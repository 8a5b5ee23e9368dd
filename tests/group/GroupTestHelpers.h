// Small helpers shared by the group tests: reading entries as text and listing search results.
#pragma once

#include "Q7Group.h"

#include <string>
#include <vector>

namespace brixo::test {

// The entry's text, or "<error: ...>" with the group's error text when it cannot be loaded.
inline std::string entryText(Q7Group& group, std::string_view name) {
    std::string text;
    if (!group.LoadEntryText(name, text))
        return "<error: " + group.GetError() + ">";
    return text;
}

// Names of all entries matching `pattern`, in search order.
inline std::vector<std::string> entryNames(Q7Group& group, std::string_view pattern = "*.*") {
    std::vector<std::string> names;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry(pattern))
        names.push_back(entry->FileName);
    return names;
}

} // namespace brixo::test
