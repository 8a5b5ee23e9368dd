// A group: a game archive file, a folder on disk read alike, or a group inside another group.
// Operations return success and leave an error text that GetError returns.
#pragma once

#include "EntryNameIndex.h"
#include "GroupFormat.h"
#include "PathUtil.h"
#include "StdFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

enum GroupStatus { GroupClosed = 0, GroupPacked = 1, GroupFolder = 2 };
enum EntryStatus { EntryStored = 0, EntryFromDisk = 1, EntryFromMemory = 2, EntryDeleted = 3 };

struct Q7GroupEntry {
    std::string FileName; // Latin-1, no path
    bool Packed = false;  // the content is itself a group stream
    int64_t Size = 0;
    int64_t Offset = 0; // from the start of the contents area
    int64_t Time = 0;   // seconds since 1970
    std::string DiskPath;
    EntryStatus Status = EntryStored;
    std::vector<uint8_t> Memory; // content of an EntryFromMemory entry
};

class Q7Group {
public:
    // Groups inside groups are opened through at most this many levels.
    static constexpr int kMaxNesting = 32;

    Q7Group();
    // Releases the group without writing: changes are written by Close only.
    ~Q7Group();
    Q7Group(const Q7Group&) = delete;
    Q7Group& operator=(const Q7Group&) = delete;

    // Opens a group file, a folder, or a path that runs through group files to a group inside
    // them ("Objects.q7g/Brixo.q7d"). With `create`, a missing file in an existing folder is
    // started as a new group: nothing is written before Close, which then puts the complete file
    // in place unless a file of that name came meanwhile ("Close: Target exists").
    bool Open(std::string_view path, bool create = false);
    // Opens an entry of an open group as a group; "a/b" opens two levels in one call.
    bool OpenAsChild(Q7Group* mother, std::string_view entryName);
    // The same, and the child owns the mother: closing the child closes the mother too.
    bool OpenAsChild(std::unique_ptr<Q7Group> mother, std::string_view entryName);
    // Starts a new, empty group for the file `path`. Nothing is written until Close, which then
    // puts the complete new group in place of an existing file there.
    bool Create(std::string_view path);
    // Starts a new, empty group that has no file: entries are added and CloseToMemory gives its
    // stream. Close just releases it.
    void OpenInMemory();
    // Writes a changed group file, then releases everything.
    bool Close();
    // Writes the complete group (changed or not) as the new file `path` and releases it. The
    // group is moved there only while no item bears that name, so nothing is ever replaced
    // ("Close: Target exists"); the group's own file, if it has one, stays as it is. On a failure
    // nothing appears at `path`.
    bool CloseAsNewFile(std::string_view path);
    // Writes the complete stream of the group (header, table, contents, uncompressed, as it is
    // stored inside a mother group) into `stream`, then releases the group.
    bool CloseToMemory(std::vector<uint8_t>& stream);

    void ResetSearch();
    // The next entry of the search whose name matches `pattern`, or none. In folder mode the
    // entry stays valid until the next call.
    const Q7GroupEntry* FindNextEntry(std::string_view pattern);
    // The first entry that matches (group mode only).
    const Q7GroupEntry* FindEntry(std::string_view pattern);
    // Finds the first match from a reset search and positions the reader at its first byte.
    const Q7GroupEntry* AccessEntry(std::string_view pattern);
    // The same, continuing the current search.
    const Q7GroupEntry* AccessNextEntry(std::string_view pattern);

    bool Read(void* buffer, size_t size);
    bool Advance(int64_t count);
    bool Rewind();
    // Reads a whole entry into `data`, followed by `extraZeros` zero bytes.
    bool LoadEntry(std::string_view name, std::vector<uint8_t>& data, size_t extraZeros = 0);
    // Reads the first `maxBytes` bytes of an entry (all of a shorter one); nothing behind them
    // is read or inflated.
    bool LoadEntryHead(std::string_view name, std::vector<uint8_t>& data, size_t maxBytes);
    // Reads a whole text entry.
    bool LoadEntryText(std::string_view name, std::string& text);

    int EntryCount(std::string_view pattern = "*.*");
    int64_t AccumulatedSize(std::string_view pattern = "*.*");

    bool SetMaker(std::string_view text);
    bool SetPassword(std::string_view text);
    std::string GetMaker() const;
    std::string GetPassword() const;

    // Whether `path` opens as a group (true for a folder as well).
    static bool IsGroupFile(const std::string& path);

    // Adds a disk file under `entryName` (default: the file's name).
    bool Add(const std::string& diskPath, std::string_view entryName = {});
    // Adds a memory block as an entry; the group keeps the block until it is written. The entry
    // time is `time` (seconds since 1970), by default now.
    bool AddFromMemory(std::string_view entryName, std::vector<uint8_t> data, bool packed,
                       std::optional<int64_t> time = std::nullopt);
    // Deletes the entries matching any of the ';'-separated patterns.
    bool Delete(std::string_view patterns);
    // Deletes the one entry of exactly this name (case ignored as in EqualNoCase): no patterns,
    // so a name that holds ';' or '*' deletes only itself.
    bool DeleteEntry(std::string_view name);
    // Writes the matching entries to disk: into `target` when it is a folder, as `target`
    // otherwise, into the current directory without target.
    bool Extract(std::string_view pattern, const std::string& target = {});
    // Writes the one entry whose name is exactly `entryName` (letter case counts, no wildcards)
    // as Extract does; fails when there is none.
    bool ExtractNamed(std::string_view entryName, const std::string& target);
    // Re-orders the entries by the '|'-separated patterns; unmatched entries go last.
    bool Sort(std::string_view order);

    // Reads the rest of the underlying stream and checks that it ends cleanly: a truncated or
    // corrupt gzip stream shows only there.
    bool CheckStreamEnd();

    const std::string& GetError() const { return errorText_; }
    // The system's error number (errno) at the last failure: after a failed write it tells a
    // full disk (ENOSPC, EDQUOT, EFBIG) from other causes.
    int SystemError() const { return systemError_; }
    GroupStatus Status() const { return status_; }
    const std::string& FileName() const { return fileName_; }
    bool HasMother() const { return mother_ != nullptr; }
    bool IsChanged() const;

private:
    bool Fail(std::string_view text);
    void StartNew(const std::string& path);
    bool SetHeaderText(std::array<char, kHeaderTextCapacity>& field, std::string_view text);
    void Release();
    bool OpenRealGroupFile(const std::string& path);
    static bool MayBeGroupFile(const std::string& path);
    static bool OpensAsGroup(const std::string& path);
    bool OpenChildOf(Q7Group* mother, std::unique_ptr<Q7Group> ownedMother,
                     std::string_view entryName);
    std::string SubFolderPath(std::string_view name) const;
    bool ReadHeaderAndTable(std::string_view readError, std::string_view headerError,
                            std::string_view entryError);
    void AppendEntry(Q7GroupEntry entry);
    void RebuildIndex();
    void MarkDeleted(size_t index);
    void DropDeletedEntries();
    // Calls `action` with the index of every live entry that matches, in list order.
    void ForEachMatch(std::string_view pattern, const std::function<void(size_t)>& action);
    bool PositionAt(const Q7GroupEntry& entry);
    // A place in the contents: the file (folder mode only) and the offset in it.
    struct Cursor {
        std::string file;
        int64_t offset = 0;
    };
    bool FitsInEntry(int64_t count) const;
    bool ReadStream(void* buffer, size_t size);
    bool ReadHere(void* buffer, size_t size);
    bool SkipHere(int64_t count);
    bool MoveTo(const Cursor& place);
    bool RewindStream();
    void RestartAfterFailure();
    const Q7GroupEntry* NextFolderEntry(std::string_view pattern);
    using ByteWriter = std::function<bool(const void*, size_t)>;
    static ByteWriter WriterFor(StdFile& file);
    bool CopyBlocks(int64_t size, const std::function<bool(void*, size_t)>& read,
                    const ByteWriter& write, std::string_view readError);
    bool CopyEntryContent(const Q7GroupEntry& entry, const ByteWriter& write);
    bool ExtractMatches(std::string_view pattern, const std::string& target, bool exactName);
    bool ExtractEntry(const Q7GroupEntry& entry, const std::string& destination);
    // Puts the finished temporary file `temp` in place of `target` (PutInPlace). On a failure
    // the file is removed and the group fails with the write error when its data could not be
    // forced to disk, "Close: Target exists" when the name was taken, else `moveError`.
    bool PlaceTempFile(const std::string& temp, const std::string& target, Placing placing,
                       std::string_view moveError);
    bool BuildTable(std::vector<uint8_t>& table);
    bool WriteHeaderAndTable(const std::vector<uint8_t>& table, const ByteWriter& write);
    bool WriteContents(const ByteWriter& write);
    static bool WriteFileReplacing(const std::string& target, const std::vector<uint8_t>& data,
                                   bool packed);
    bool WriteGroupFile();
    // Writes the complete group into a new temporary file beside `target` and names it in
    // `temp`. On a failure nothing of it is left.
    bool WriteTempBeside(const std::string& target, std::string& temp);
    bool DeleteOne(std::string_view pattern);

    GroupStatus status_ = GroupClosed;
    std::string fileName_;
    Q7Group* mother_ = nullptr;
    std::unique_ptr<Q7Group> ownedMother_;
    int depth_ = 0; // 0 for a group opened from disk, mother's depth + 1 for a child
    StdFile file_;
    GroupHeader header_;
    std::vector<Q7GroupEntry> entries_;
    EntryNameIndex nameIndex_;    // the live entries
    size_t deletedEntries_ = 0;   // entries marked deleted that are still in the list
    bool entriesDropped_ = false; // deleted entries were taken out of the list
    int64_t position_ = 0;        // where the stream stands in the contents
    Cursor cursor_;               // where the caller reads next
    int64_t headerAndTableSize_ = 0;
    int64_t streamLimit_ = -1;   // for a child inside a packed mother: the size of its entry
    int64_t offsetInMother_ = 0; // a child's entry: its offset in a packed mother
    std::string pathInMother_;   // a child's entry: its file in a folder mother
    std::string openPath_;       // folder mode: the file that the stream reads
    bool modified_ = false;      // maker or password changed, or entries re-ordered
    bool created_ = false;       // created by Open and not yet written
    bool placeNew_ = false;      // Close puts the file in place only where none is
    size_t searchIndex_ = 0;
    std::vector<std::string> folderListing_; // folder mode: names of the current search
    bool folderListingLoaded_ = false;
    Q7GroupEntry folderEntry_; // folder mode: the entry handed to the caller
    std::string errorText_ = "No Error";
    int systemError_ = 0;
};

} // namespace brixo
