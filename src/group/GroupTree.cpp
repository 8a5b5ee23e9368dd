// Packing folder trees into group files, unpacking groups into folders, verifying whole groups.
#include "GroupTree.h"

#include "PathUtil.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

// Builds group files from folder trees. Child groups are built as files of their own in a
// scratch folder next to the target and added to their mother from there; the scratch folder
// and everything in it is removed when the packer ends.
class FolderPacker {
public:
    explicit FolderPacker(const std::string& groupPath) : groupPath_(groupPath) {}
    ~FolderPacker() {
        if (!scratch_.empty())
            EraseFolder(scratch_);
    }
    FolderPacker(const FolderPacker&) = delete;
    FolderPacker& operator=(const FolderPacker&) = delete;

    bool Pack(const std::string& folder, std::string& error) {
        if (!IsFolder(folder))
            return Fail(error, folder, "Not a folder");
        if (IsFolder(groupPath_))
            return Fail(error, groupPath_, "Is a folder, not a group file");
        if (!CreateScratch())
            return Fail(error, groupPath_, "Cannot create a temporary folder next to it");
        // The new group starts empty in the scratch folder, so an old file at the target is
        // never merged, and it takes the old file's place only once it is complete.
        const std::string built = NextScratchName();
        if (!PackInto(folder, built, "", error))
            return false;
        if (!ReplaceItem(built, groupPath_))
            return Fail(error, groupPath_, "Cannot replace the group file");
        return true;
    }

private:
    bool CreateScratch() {
        fs::path parent = fs::path(groupPath_).parent_path();
        if (parent.empty())
            parent = ".";
        std::string pattern =
            (parent / ("." + fs::path(groupPath_).filename().string() + ".pack-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return false;
        scratch_ = pattern;
        return true;
    }

    std::string NextScratchName() {
        return JoinPath(scratch_, std::to_string(scratchCount_++) + ".q7g");
    }

    // The target file and the scratch folder may lie inside the folder being packed.
    bool IsOwnOutput(const fs::path& item) const {
        std::error_code ec;
        return fs::equivalent(item, scratch_, ec) || fs::equivalent(item, groupPath_, ec);
    }

    // Writes the group file `groupFile` from the items of `folder`; `entryPath` names the
    // folder inside the top group for error texts.
    bool PackInto(const std::string& folder, const std::string& groupFile,
                  const std::string& entryPath, std::string& error) {
        std::vector<fs::directory_entry> items;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            items.push_back(*it);
        if (ec)
            return Fail(error, folder, "Cannot list folder");
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return a.path().filename() < b.path().filename();
        });

        Q7Group group;
        const std::string groupName = entryPath.empty() ? groupPath_ : entryPath;
        if (!group.Open(groupFile, true))
            return Fail(error, groupName, group.GetError());
        for (const fs::directory_entry& item : items) {
            if (!IsOwnOutput(item.path()) && !AddItem(group, item, entryPath, error))
                return false;
        }
        if (!group.Close())
            return Fail(error, groupName, group.GetError());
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
            const std::string child = NextScratchName();
            if (!PackInto(item.path().string(), child, itemPath, error))
                return false;
            SetFileTime(child, FileTime(item.path().string()));
            return group.Add(child, name) || Fail(error, itemPath, group.GetError());
        }
        if (!item.is_regular_file(ec))
            return Fail(error, itemPath, "Not a regular file");
        return group.Add(item.path().string(), name) || Fail(error, itemPath, group.GetError());
    }

    std::string groupPath_;
    std::string scratch_;
    int scratchCount_ = 0;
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

bool ReadWholeEntry(Q7Group& group, const std::string& name) {
    const Q7GroupEntry* entry = group.AccessEntry(name);
    if (entry == nullptr)
        return false;
    std::vector<uint8_t> buffer(64 * 1024);
    for (int64_t left = entry->Size; left > 0;) {
        const size_t chunk = static_cast<size_t>(std::min<int64_t>(left, buffer.size()));
        if (!group.Read(buffer.data(), chunk))
            return false;
        left -= static_cast<int64_t>(chunk);
    }
    return true;
}

bool VerifyEntries(Q7Group& group, const std::string& entryPath, std::string& error) {
    for (const EntryInfo& entry : ListEntries(group)) {
        const std::string path = ItemPath(entryPath, Latin1ToUtf8(entry.name));
        if (!IsChildGroup(group, entry)) {
            if (!ReadWholeEntry(group, entry.name))
                return Fail(error, path, ErrorOf(group));
            continue;
        }
        Q7Group child;
        if (!child.OpenAsChild(&group, entry.name))
            return Fail(error, path, child.GetError());
        if (!VerifyEntries(child, path, error))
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
    if (!VerifyEntries(group, "", error))
        return false;
    if (group.Status() == GroupPacked && !group.CheckStreamEnd())
        return Fail(error, group.FileName(), group.GetError());
    return true;
}

} // namespace brixo
