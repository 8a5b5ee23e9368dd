// Reads a group the way the game does: list, load and read every entry, descend into child
// groups, go back, and close. Checks what must hold for any input along the way.
#include "GroupWalk.h"

#include "Invariant.h"

#include <algorithm>
#include <array>

namespace brixo::fuzz {
namespace {

constexpr std::string_view kAll = "*.*";
constexpr size_t kChunkSize = 4096;

std::vector<EntrySnapshot> ListEntries(Q7Group& group) {
    std::vector<EntrySnapshot> listed;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry(kAll)) {
        listed.push_back({entry->FileName, entry->Packed, entry->Size, std::nullopt});
    }
    if (static_cast<int>(listed.size()) != group.EntryCount(kAll)) {
        Abort("the search lists " + std::to_string(listed.size()) + " entries, EntryCount says " +
              std::to_string(group.EntryCount(kAll)));
    }
    return listed;
}

// Reads `size` bytes from the current position in chunks; stops at the first failed read.
std::vector<uint8_t> ReadUpTo(Q7Group& group, int64_t size) {
    std::vector<uint8_t> content;
    std::array<uint8_t, kChunkSize> chunk;
    while (size > 0) {
        const size_t count = static_cast<size_t>(std::min<int64_t>(size, kChunkSize));
        if (!group.Read(chunk.data(), count)) {
            break;
        }
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
        size -= static_cast<int64_t>(count);
    }
    return content;
}

// LoadEntry and positioning plus Read must deliver the same bytes for the same name.
std::optional<std::vector<uint8_t>> LoadAndCompare(Q7Group& group, const std::string& name) {
    std::vector<uint8_t> loaded;
    if (!group.LoadEntry(name, loaded, 1)) {
        return std::nullopt;
    }
    if (loaded.empty() || loaded.back() != 0) {
        Abort("LoadEntry of '" + name + "' lacks its terminating zero");
    }
    loaded.pop_back();
    const Q7GroupEntry* entry = group.AccessEntry(name);
    if (entry == nullptr) {
        Abort("'" + name + "' loads but cannot be positioned at");
    }
    if (static_cast<int64_t>(loaded.size()) != entry->Size) {
        Abort("LoadEntry of '" + name + "' gives " + std::to_string(loaded.size()) +
              " bytes for an entry of " + std::to_string(entry->Size));
    }
    if (ReadUpTo(group, entry->Size) != loaded) {
        Abort("LoadEntry and Read disagree on the content of '" + name + "'");
    }
    return loaded;
}

// Walks all matches with AccessNextEntry, reading each completely.
void ReadInSearchOrder(Q7Group& group) {
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.AccessNextEntry(kAll)) {
        ReadUpTo(group, entry->Size);
    }
}

// Positions at the entries from last to first, so that every step goes back in the stream.
void ReadBackwards(Q7Group& group, const std::vector<EntrySnapshot>& listed) {
    std::array<uint8_t, 16> start;
    for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
        const Q7GroupEntry* entry = group.AccessEntry(it->Name);
        if (entry != nullptr) {
            group.Read(start.data(), static_cast<size_t>(std::clamp<int64_t>(entry->Size, 0, 16)));
        }
    }
}

void WalkChildren(Q7Group& group, const std::vector<EntrySnapshot>& listed) {
    for (const EntrySnapshot& entry : listed) {
        if (!entry.Packed) {
            continue;
        }
        Q7Group child;
        if (child.OpenAsChild(&group, entry.Name)) {
            WalkGroup(child);
        }
        child.Close();
    }
}

// The texts come from fixed fields that need not be terminated: never longer than the field.
void CheckHeaderTexts(const Q7Group& group) {
    constexpr size_t kFieldSize = sizeof(GroupHeader::Maker);
    if (group.GetMaker().size() > kFieldSize || group.GetPassword().size() > kFieldSize) {
        Abort("maker or password longer than its field");
    }
}

bool SameListing(const std::vector<EntrySnapshot>& a, const std::vector<EntrySnapshot>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Name == y.Name && x.Packed == y.Packed && x.Size == y.Size;
    });
}

// A group file rewritten by Close lists the same entries with the same contents.
void CheckRewritten(const std::string& path, const std::vector<EntrySnapshot>& before) {
    Q7Group group;
    if (!group.Open(path)) {
        Abort("a rewritten group does not open: " + group.GetError());
    }
    if (!SameListing(ListEntries(group), before)) {
        Abort("a rewritten group lists other entries than before");
    }
    for (const EntrySnapshot& entry : before) {
        std::vector<uint8_t> content;
        if (entry.Content && (!group.LoadEntry(entry.Name, content) || content != entry.Content)) {
            Abort("the content of '" + entry.Name + "' changed in the rewrite");
        }
    }
    group.Close();
}

} // namespace

std::vector<EntrySnapshot> WalkGroup(Q7Group& group) {
    CheckHeaderTexts(group);
    std::vector<EntrySnapshot> listed = ListEntries(group);
    group.AccumulatedSize(kAll);
    for (EntrySnapshot& entry : listed) {
        entry.Content = LoadAndCompare(group, entry.Name);
    }
    ReadInSearchOrder(group);
    ReadBackwards(group, listed);
    WalkChildren(group, listed);
    group.Rewind();
    group.Advance(1);
    group.CheckStreamEnd();
    return listed;
}

bool WalkGroupAt(const std::string& path) {
    Q7Group group;
    const bool opened = group.Open(path);
    std::vector<EntrySnapshot> seen;
    if (opened) {
        seen = WalkGroup(group);
    }
    const bool rewrites = opened && !group.HasMother() && group.IsChanged();
    if (group.Close() && rewrites) {
        CheckRewritten(path, seen);
    }
    if (Q7Group::IsGroupFile(path) != opened) {
        Abort("IsGroupFile disagrees with Open for " + path);
    }
    return opened;
}

} // namespace brixo::fuzz
