// Packing folder trees into group files, unpacking groups into folders, verifying whole groups.
#include "GroupTree.h"

#include "PathUtil.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace brixo {
namespace fs = std::filesystem;

namespace {

// What the tree walks need of an entry. Copied, because every search or extraction moves the
// group's search cursor and a folder group reuses the entry it hands out.
struct EntryInfo {
    std::string name; // Latin-1
    bool packed = false;
    int64_t time = 0;
    std::string diskPath; // folder groups only
};

std::vector<EntryInfo> ListEntries(Q7Group& group) {
    std::vector<EntryInfo> entries;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
        entries.push_back({entry->FileName, entry->Packed, entry->Time, entry->DiskPath});
    group.ResetSearch();
    return entries;
}

// The path of an item inside the top group, for error texts (UTF-8).
std::string ItemPath(const std::string& prefix, const std::string& utf8Name) {
    return prefix.empty() ? utf8Name : prefix + "/" + utf8Name;
}

bool Fail(std::string& error, const std::string& where, std::string_view text) {
    error = where + ": " + std::string(text);
    return false;
}

// A group's error text, or a general one when the failed call left none.
std::string ErrorOf(const Q7Group& group) {
    const std::string& text = group.GetError();
    return text.empty() || text == "No Error" ? std::string("Read error") : text;
}

// Builds a group file from a folder tree. Child groups are built in memory and added to their
// mother as packed entries.
class FolderPacker {
public:
    explicit FolderPacker(const std::string& groupPath) : groupPath_(groupPath) {}

    bool Pack(const std::string& folder, std::string& error) {
        if (!IsFolder(folder))
            return Fail(error, folder, "Not a folder");
        // The new group starts empty, so an old file at the target is never merged; Close
        // replaces it only with the complete new group.
        Q7Group group;
        if (!group.Create(groupPath_))
            return Fail(error, groupPath_, group.GetError());
        targetIdentity_ = IdentityOf(groupPath_);
        if (!PackItems(folder, group, "", error))
            return false;
        if (!group.Close())
            return Fail(error, groupPath_, group.GetError());
        return true;
    }

private:
    // An old group file at the target may lie inside the folder being packed; it is known by
    // its device and inode, taken once.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    static std::optional<Identity> IdentityOf(const std::string& path) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0)
            return std::nullopt;
        return Identity{status.st_dev, status.st_ino};
    }
    bool IsOwnOutput(const fs::path& item) const {
        return targetIdentity_ && IdentityOf(item.string()) == targetIdentity_;
    }

    // Adds the items of `folder` to `group`, sorted by name; `entryPath` names the folder inside
    // the top group for error texts.
    bool PackItems(const std::string& folder, Q7Group& group, const std::string& entryPath,
                   std::string& error) {
        std::vector<fs::directory_entry> items;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            items.push_back(*it);
        if (ec)
            return Fail(error, folder, "Cannot list folder");
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return a.path().filename() < b.path().filename();
        });
        for (const fs::directory_entry& item : items) {
            if (!IsOwnOutput(item.path()) && !AddItem(group, item, entryPath, error))
                return false;
        }
        return true;
    }

    bool AddItem(Q7Group& group, const fs::directory_entry& item, const std::string& entryPath,
                 std::string& error) {
        const std::string diskName = item.path().filename().string();
        const std::string name = Utf8ToLatin1(diskName);
        const std::string itemPath = ItemPath(entryPath, diskName);
        std::error_code ec;
        // A linked folder is left out: following it could pack a tree into itself.
        if (item.is_symlink(ec) && item.is_directory(ec))
            return true;
        if (Latin1ToUtf8(name) != diskName || !IsValidEntryName(name))
            return Fail(error, itemPath, "Name cannot be an entry name (Latin-1, no '\\' or '*')");
        if (group.FindEntry(name) != nullptr)
            return Fail(error, itemPath, "Another item has the same name but for case");
        if (item.is_directory(ec)) {
            Q7Group child;
            child.OpenInMemory();
            std::vector<uint8_t> stream;
            if (!PackItems(item.path().string(), child, itemPath, error))
                return false;
            if (!child.CloseToMemory(stream))
                return Fail(error, itemPath, child.GetError());
            return group.AddFromMemory(name, std::move(stream), true,
                                       FileTime(item.path().string())) ||
                   Fail(error, itemPath, group.GetError());
        }
        if (!item.is_regular_file(ec))
            return Fail(error, itemPath, "Not a regular file");
        return group.Add(item.path().string(), name) || Fail(error, itemPath, group.GetError());
    }

    std::string groupPath_;
    std::optional<Identity> targetIdentity_;
};

bool UnpackInto(Q7Group& group, const std::string& folder, const std::string& entryPath,
                std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !IsFolder(folder))
        return Fail(error, folder, "Cannot create folder");
    for (const EntryInfo& entry : ListEntries(group)) {
        const std::string path = ItemPath(entryPath, Latin1ToUtf8(entry.name));
        if (!IsValidEntryName(entry.name))
            return Fail(error, path, "Invalid entry name");
        if (!entry.packed) {
            if (!group.Extract(entry.name, folder))
                return Fail(error, path, ErrorOf(group));
            continue;
        }
        Q7Group child;
        if (!child.OpenAsChild(&group, entry.name))
            return Fail(error, path, child.GetError());
        const std::string childFolder = JoinPath(folder, Latin1ToUtf8(entry.name));
        if (!UnpackInto(child, childFolder, path, error))
            return false;
        child.Close();
        SetFileTime(childFolder, entry.time);
    }
    return true;
}

// The absolute form of a path without links, "." or "..", and without a trailing separator.
fs::path Canonical(const std::string& path, std::error_code& ec) {
    fs::path canonical = fs::weakly_canonical(path, ec);
    return canonical.has_filename() ? canonical : canonical.parent_path();
}

// Unpacking a folder group copies its items; a target inside that folder would copy into itself.
bool IsInsideFolderGroup(const Q7Group& group, const std::string& folder) {
    if (group.Status() != GroupFolder)
        return false;
    std::error_code sourceError, targetError;
    const fs::path source = Canonical(group.FileName(), sourceError);
    const fs::path target = Canonical(folder, targetError);
    if (sourceError || targetError)
        return false;
    const auto sourceEnd =
        std::mismatch(source.begin(), source.end(), target.begin(), target.end()).first;
    return sourceEnd == source.end();
}

// In a folder group, nested folders and group files are child groups too.
bool IsChildGroup(const Q7Group& group, const EntryInfo& entry) {
    return entry.packed || (group.Status() == GroupFolder && Q7Group::IsGroupFile(entry.diskPath));
}

bool ReadWholeEntry(Q7Group& group, const std::string& name, std::vector<uint8_t>& buffer) {
    const Q7GroupEntry* entry = group.AccessEntry(name);
    if (entry == nullptr)
        return false;
    for (int64_t left = entry->Size; left > 0;) {
        const size_t chunk = static_cast<size_t>(std::min<int64_t>(left, buffer.size()));
        if (!group.Read(buffer.data(), chunk))
            return false;
        left -= static_cast<int64_t>(chunk);
    }
    return true;
}

bool VerifyEntries(Q7Group& group, const std::string& entryPath, std::vector<uint8_t>& buffer,
                   std::string& error) {
    for (const EntryInfo& entry : ListEntries(group)) {
        const std::string path = ItemPath(entryPath, Latin1ToUtf8(entry.name));
        if (!IsChildGroup(group, entry)) {
            if (!ReadWholeEntry(group, entry.name, buffer))
                return Fail(error, path, ErrorOf(group));
            continue;
        }
        Q7Group child;
        if (!child.OpenAsChild(&group, entry.name))
            return Fail(error, path, child.GetError());
        if (!VerifyEntries(child, path, buffer, error))
            return false;
        child.Close();
    }
    return true;
}

} // namespace

bool PackFolder(const std::string& folder, const std::string& groupPath, std::string& error) {
    FolderPacker packer(groupPath);
    return packer.Pack(folder, error);
}

bool UnpackGroup(Q7Group& group, const std::string& folder, std::string& error) {
    if (IsInsideFolderGroup(group, folder))
        return Fail(error, folder, "Lies inside the folder being unpacked");
    return UnpackInto(group, folder, "", error);
}

bool VerifyGroup(Q7Group& group, std::string& error) {
    std::vector<uint8_t> buffer(64 * 1024);
    if (!VerifyEntries(group, "", buffer, error))
        return false;
    if (group.Status() == GroupPacked && !group.CheckStreamEnd())
        return Fail(error, group.FileName(), group.GetError());
    return true;
}

} // namespace brixo
