// Groups and folders of the demo game, written from memory with the one fixed date.
#include "DemoGroups.h"

#include "DemoCanvas.h"
#include "PathUtil.h"
#include "Q7Group.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace brixo {
namespace {

// Sorting pointers avoids copying Bytes and Children, but they stay valid only while `entries`
// lives. The order is byte-wise on the UTF-8 names, and stable_sort keeps duplicate names in their
// given order.
std::vector<const DemoEntry*> SortedByName(const std::vector<DemoEntry>& entries) {
    std::vector<const DemoEntry*> sorted;
    for (const DemoEntry& entry : entries)
        sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DemoEntry* a, const DemoEntry* b) { return a->Name < b->Name; });
    return sorted;
}

// File entries are added as they are. Group and Folder entries are both built recursively into a
// child group stream first. The first failure stops the loop and leaves the group partly filled.
bool AddEntries(Q7Group& group, const std::vector<DemoEntry>& entries, std::string& error) {
    for (const DemoEntry* entry : SortedByName(entries)) {
        std::vector<uint8_t> bytes;
        const bool child = entry->Type != DemoEntry::Kind::File;
        if (!child)
            bytes = entry->Bytes;
        else if (!BuildGroupStream(entry->Children, entry->Maker, bytes, error)) {
            // Nested failures build a path: a failing "x" inside "maps" reports "maps/x: reason".
            error = entry->Name + "/" + error;
            return false;
        }
        // Names are stored as Latin-1 and every entry gets kDemoTime; `child` marks the bytes as a
        // nested group.
        if (!group.AddFromMemory(Utf8ToLatin1(entry->Name), std::move(bytes), child, kDemoTime)) {
            error = entry->Name + ": " + group.GetError();
            return false;
        }
    }
    return true;
}

bool SetMakerOf(Q7Group& group, std::string_view maker, std::string& error) {
    // An empty maker skips SetMaker and leaves the group's own default in place.
    if (maker.empty() || group.SetMaker(maker))
        return true;
    error = "maker: " + group.GetError();
    return false;
}

// An existing folder is accepted. mkdir creates one level only, so the parent must already exist,
// and a plain file of the same name makes it fail.
bool MakeFolder(const std::string& path, std::string& error) {
    if (IsFolder(path))
        return true;
    if (::mkdir(path.c_str(), 0755) == 0)
        return true;
    error = path + ": cannot create the folder (" + std::strerror(errno) + ")";
    return false;
}

} // namespace

// Type keeps its File default.
DemoEntry FileEntry(std::string name, std::vector<uint8_t> bytes) {
    DemoEntry entry;
    entry.Name = std::move(name);
    entry.Bytes = std::move(bytes);
    return entry;
}

DemoEntry TextEntry(std::string name, std::string_view utf8Text) {
    return FileEntry(std::move(name), Latin1Bytes(utf8Text));
}

DemoEntry GroupEntry(std::string name, std::vector<DemoEntry> children, std::string maker) {
    DemoEntry entry;
    entry.Name = std::move(name);
    entry.Type = DemoEntry::Kind::Group;
    entry.Children = std::move(children);
    entry.Maker = std::move(maker);
    return entry;
}

// Built as a group entry and then retyped. Its Maker still applies when the entry sits inside a
// group, but WriteFolder ignores it.
DemoEntry FolderEntry(std::string name, std::vector<DemoEntry> children, std::string maker) {
    DemoEntry entry = GroupEntry(std::move(name), std::move(children), std::move(maker));
    entry.Type = DemoEntry::Kind::Folder;
    return entry;
}

std::vector<uint8_t> Latin1Bytes(std::string_view utf8Text) {
    const std::string latin1 = Utf8ToLatin1(utf8Text);
    return {latin1.begin(), latin1.end()};
}

// The maker is set before any entry is added; OpenInMemory and CloseToMemory bracket the work, and
// only the close fills `stream`.
bool BuildGroupStream(const std::vector<DemoEntry>& entries, std::string_view maker,
                      std::vector<uint8_t>& stream, std::string& error) {
    Q7Group group;
    group.OpenInMemory();
    if (!SetMakerOf(group, maker, error) || !AddEntries(group, entries, error))
        return false;
    if (!group.CloseToMemory(stream)) {
        error = group.GetError();
        return false;
    }
    return true;
}

// Every error is prefixed with the file path. The time is set only after Close, because closing
// writes the file and would change its time again.
bool WriteGroupFile(const std::string& path, const std::vector<DemoEntry>& entries,
                    std::string_view maker, std::string& error, std::string_view password) {
    Q7Group group;
    if (!group.Create(path) || !group.SetPassword(password)) {
        error = path + ": " + group.GetError();
        return false;
    }
    if (!SetMakerOf(group, maker, error) || !AddEntries(group, entries, error)) {
        error = path + ": " + error;
        return false;
    }
    if (!group.Close()) {
        error = path + ": " + group.GetError();
        return false;
    }
    if (!SetFileTime(path, kDemoTime)) {
        error = path + ": cannot set the file time";
        return false;
    }
    return true;
}

bool WriteDemoFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file.good()) {
            error = path + ": cannot write the file";
            return false;
        }
    }
    if (!SetFileTime(path, kDemoTime)) {
        error = path + ": cannot set the file time";
        return false;
    }
    return true;
}

// Items are written in name order and the first failure stops the walk, leaving the items written
// so far in place.
bool WriteFolder(const std::string& path, const std::vector<DemoEntry>& entries,
                 std::string& error) {
    if (!MakeFolder(path, error))
        return false;
    for (const DemoEntry* entry : SortedByName(entries)) {
        const std::string target = JoinPath(path, entry->Name);
        bool written = false;
        switch (entry->Type) {
        case DemoEntry::Kind::File:
            written = WriteDemoFile(target, entry->Bytes, error);
            break;
        case DemoEntry::Kind::Group:
            written = WriteGroupFile(target, entry->Children, entry->Maker, error);
            break;
        case DemoEntry::Kind::Folder:
            written = WriteFolder(target, entry->Children, error);
            break;
        }
        if (!written)
            return false;
    }
    // The folder's own time last: writing its items changed it.
    if (!SetFileTime(path, kDemoTime)) {
        error = path + ": cannot set the folder time";
        return false;
    }
    return true;
}

} // namespace brixo
