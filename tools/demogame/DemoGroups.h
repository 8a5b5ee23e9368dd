// Writing the demo game's groups and folders from entries held in memory, all at kDemoTime.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

struct DemoEntry {
    enum class Kind {
        File,   // plain bytes
        Group,  // a child group: inside a group a child entry, in a folder a group file
        Folder, // a child group: inside a group a child entry, in a folder a sub-folder
    };
    std::string Name; // UTF-8; stored as Latin-1 in groups
    Kind Type = Kind::File;
    std::vector<uint8_t> Bytes;      // File
    std::vector<DemoEntry> Children; // Group, Folder
    std::string Maker; // the child's maker inside a group and of a Group file; a folder has none
};

// A file entry with `bytes`.
DemoEntry FileEntry(std::string name, std::vector<uint8_t> bytes);
// A file entry with `utf8Text` converted to Latin-1 (texts of the game are Latin-1).
DemoEntry TextEntry(std::string name, std::string_view utf8Text);
// A child group entry; written into a folder as a group file.
DemoEntry GroupEntry(std::string name, std::vector<DemoEntry> children, std::string maker = {});
// A child group entry; written into a folder as a sub-folder.
DemoEntry FolderEntry(std::string name, std::vector<DemoEntry> children, std::string maker = {});

// UTF-8 text as Latin-1 bytes; "\n" is written as given (use "\r\n" where the game wants CR LF).
std::vector<uint8_t> Latin1Bytes(std::string_view utf8Text);

// The stream of a group holding `entries` sorted by name (child groups recursively), with
// `maker`, every entry time kDemoTime.
bool BuildGroupStream(const std::vector<DemoEntry>& entries, std::string_view maker,
                      std::vector<uint8_t>& stream, std::string& error);
// Writes the group file `path` (replacing an existing file) from `entries`, as above, with
// `password` in the header.
bool WriteGroupFile(const std::string& path, const std::vector<DemoEntry>& entries,
                    std::string_view maker, std::string& error, std::string_view password = {});
// Writes `entries` into the folder `path` (created if missing): files as files, Group entries
// as group files, Folder entries as sub-folders, recursively; every item gets kDemoTime.
bool WriteFolder(const std::string& path, const std::vector<DemoEntry>& entries,
                 std::string& error);
// Writes one plain file with kDemoTime.
bool WriteDemoFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

} // namespace brixo
