// Opening, reading, changing and rewriting groups.
#include "Q7Group.h"

#include "PathUtil.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace brixo {
namespace {

// errorText_ is set to this at the start of every Open, OpenAsChild and StartNew; it stays there
// until a later call fails.
constexpr std::string_view kNoError = "No Error";
// Fail keeps only the first 100 characters of any error text, so GetError never returns more than
// this.
constexpr size_t kMaxErrorLength = 100;
// The Maker text that FolderHeader puts into the header of every folder group, so GetMaker on a
// folder group returns it.
constexpr std::string_view kFolderMaker = "Open directory";
// Used where writing a target fails: when closing the output file, when PutInPlace cannot force
// the data to disk, and in CopyBlocks, which spells out the same text.
constexpr std::string_view kCannotWriteTarget = "AE2S: Cannot write to target file";
// Entries are read and copied in blocks of this size, so that memory grows only with the data
// that actually arrives, whatever sizes a damaged table claims.
constexpr size_t kCopyBlock = 256 * 1024;
// Replaced entries are taken out of the list in batches of at least this many.
constexpr size_t kKeptDeletedEntries = 1024;

// Turns every backslash into '/' and strips trailing slashes, but never the last character. For
// example "a\b\" becomes "a/b", while "/" and "\" both end as "/".
std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

// The folder that holds `path` ("." for a bare name).
std::string FolderPart(const std::string& path) {
    // TruncateBackslash cuts at the last separator. "dir/g.grp" gives "dir", "/g.grp" leaves an
    // empty text that stands for the root "/", and a bare "g.grp" gives "." because it has no
    // separator.
    std::string folder = path;
    if (!TruncateBackslash(folder))
        return ".";
    return folder.empty() ? std::string("/") : folder;
}

GroupHeader FolderHeader() {
    // A fresh header whose only change is the Maker field; folder groups have no header on disk,
    // so this one is only ever read back through GetMaker.
    GroupHeader header = NewGroupHeader();
    WriteTextField(header.Maker.data(), header.Maker.size(), kFolderMaker);
    return header;
}

} // namespace

Q7Group::Q7Group() = default;

// Release drops everything without writing, so a group that is destroyed without Close loses its
// changes. An owned mother chain is dropped the same way.
Q7Group::~Q7Group() {
    Release();
}

bool Q7Group::Fail(std::string_view text) {
    // The text is cut here and errno is taken as it stands. When no system call failed just
    // before, systemError_ holds whatever errno an earlier call left.
    errorText_ = std::string(text.substr(0, kMaxErrorLength));
    systemError_ = errno;
    // Always false, so callers can write "return Fail(...)" or end a condition with "||
    // Fail(...)".
    return false;
}

// Resets every member to the closed state without writing anything. errorText_ and systemError_
// are left alone, so a Fail before Release still reports its text afterwards, as OpenRealGroupFile
// and OpenChildOf rely on.
void Q7Group::Release() {
    file_.Close();
    status_ = GroupClosed;
    fileName_.clear();
    mother_ = nullptr;
    // Destroying the owned mother releases it too, and in turn any mother that it owns, so the
    // whole chain goes unwritten.
    ownedMother_.reset();
    depth_ = 0;
    header_ = GroupHeader{};
    entries_.clear();
    position_ = 0;
    headerAndTableSize_ = 0;
    // -1 means no limit. Only a child inside a packed mother gets a limit, which is the size of
    // its entry.
    streamLimit_ = -1;
    offsetInMother_ = 0;
    pathInMother_.clear();
    openPath_.clear();
    cursor_ = {};
    modified_ = false;
    created_ = false;
    placeNew_ = false;
    searchIndex_ = 0;
    folderListing_.clear();
    folderListingLoaded_ = false;
    nameIndex_.Clear();
    deletedEntries_ = 0;
    entriesDropped_ = false;
}

// ---------------------------------------------------------------------------------------------
// Opening

bool Q7Group::Open(std::string_view path, bool create) {
    // Any group opened before is dropped unwritten; callers must Close first to keep its changes.
    Release();
    errorText_ = kNoError;
    if (path.empty())
        return Fail("Open: Null Parameter");
    const std::string diskPath = WithForwardSlashes(path);

    if (!FileExists(diskPath)) {
        // A new group file appears only complete, at Close, and never over a file that came
        // meanwhile: an empty file in its place would be an invalid group for every reader.
        if (create && IsFolder(FolderPart(diskPath))) {
            StartNew(diskPath);
            placeNew_ = true;
            return true;
        }
        // The path may run into group files: the longest part that exists is the mother.
        std::string motherPath = diskPath;
        bool found = false;
        while (!found && TruncateBackslash(motherPath))
            found = FileExists(motherPath);
        if (!found)
            return Fail("Open: File not found");
        auto mother = std::make_unique<Q7Group>();
        if (!mother->Open(motherPath))
            return Fail("Open: Cannot open mother");
        // The remainder after the mother path and its '/' (here "sub/e.dat") is converted to
        // Latin-1, because entry names are Latin-1 while the disk path is UTF-8.
        const std::string rest = Utf8ToLatin1(diskPath.substr(motherPath.size() + 1));
        // The raw pointer is taken before the call because the order in which arguments are
        // initialised is unspecified. Calling get() within the same call could run after the
        // unique_ptr parameter has taken the mother over.
        Q7Group* motherGroup = mother.get();
        return OpenChildOf(motherGroup, std::move(mother), rest);
    }

    // Any existing item that is not a folder is tried as a packed group file; its header and table
    // decide.
    if (!IsFolder(diskPath))
        return OpenRealGroupFile(diskPath);

    const std::string name = GetFilename(diskPath);
    // A folder group named "." or ".." is refused, even though the folder exists.
    if (name == "." || name == "..")
        return Fail("Open: Invalid folder name");
    status_ = GroupFolder;
    fileName_ = diskPath;
    header_ = FolderHeader();
    return true;
}

bool Q7Group::OpenRealGroupFile(const std::string& path) {
    if (!file_.OpenRead(path, true))
        return Fail("OpenRealGrpFile: Cannot open standard file");
    status_ = GroupPacked;
    fileName_ = path;
    if (!ReadHeaderAndTable("OpenRealGrpFile: Error reading header",
                            "OpenRealGrpFile: Invalid header",
                            "OpenRealGrpFile: Error reading entries")) {
        // Drops the partly read table and closes the file. The error text set by
        // ReadHeaderAndTable survives, because Release leaves it alone.
        Release();
        return false;
    }
    return true;
}

// The caller keeps ownership of the mother, which must stay open for as long as this child reads
// through it.
bool Q7Group::OpenAsChild(Q7Group* mother, std::string_view entryName) {
    Release();
    errorText_ = kNoError;
    return OpenChildOf(mother, nullptr, entryName);
}

// The child takes the mother over; closing the child closes the mother and writes it if it
// changed.
bool Q7Group::OpenAsChild(std::unique_ptr<Q7Group> mother, std::string_view entryName) {
    Release();
    errorText_ = kNoError;
    Q7Group* motherGroup = mother.get();
    return OpenChildOf(motherGroup, std::move(mother), entryName);
}

bool Q7Group::OpenChildOf(Q7Group* mother, std::unique_ptr<Q7Group> ownedMother,
                          std::string_view entryName) {
    if (!mother)
        return Fail("OpenAsChild: No mother specified");
    // Wildcards are refused because AccessEntry would otherwise silently pick the first of several
    // matching entries.
    if (entryName.find('*') != std::string_view::npos)
        return Fail("OpenAsChild: No wildcards allowed");
    // The nesting limit is checked once per level, as each recursive level adds one to depth_.
    if (mother->depth_ >= kMaxNesting)
        return Fail("OpenAsChild: Groups nested too deeply");

    // For "a.grp/b.grp/c" an intermediate group opens "a.grp" inside the mother. The rest,
    // "b.grp/c", is then opened inside that group by recursion, which splits again until a single
    // name is left.
    const size_t separator = entryName.find_first_of("/\\");
    if (separator != std::string_view::npos) {
        // One level at a time: the intermediate group takes over the mother, this group the
        // intermediate one, so that closing this group closes the whole chain it owns.
        auto intermediate = std::make_unique<Q7Group>();
        if (!intermediate->OpenChildOf(mother, std::move(ownedMother),
                                       entryName.substr(0, separator)))
            return Fail("OpenAsChild: Cannot open mother");
        Q7Group* intermediateGroup = intermediate.get();
        return OpenChildOf(intermediateGroup, std::move(intermediate),
                           entryName.substr(separator + 1));
    }

    mother_ = mother;
    ownedMother_ = std::move(ownedMother);
    // Set before anything is read, because ReadHeaderAndTable reads through mother_.
    depth_ = mother->depth_ + 1;

    // In a folder mother a subfolder becomes a folder group. Otherwise the name must be a group
    // file in that folder, which the packed path below reads through the mother's MoveTo.
    if (mother->status_ == GroupFolder) {
        const std::string folder = mother->SubFolderPath(entryName);
        if (!folder.empty()) {
            status_ = GroupFolder;
            fileName_ = folder;
            header_ = FolderHeader();
            return true;
        }
    }

    status_ = GroupPacked;
    // For a child, fileName_ holds only the entry name. That is harmless, because Close never
    // writes a group that has a mother.
    fileName_ = entryName;
    // AccessEntry also moves the mother's cursor to the entry. For a packed mother, PositionAt
    // refuses entries added since the mother was opened, so those cannot be opened as children
    // yet.
    const Q7GroupEntry* entry = mother->AccessEntry(entryName);
    if (!entry) {
        Release();
        return Fail("OpenAsChild: Entry not in mother group");
    }
    // offsetInMother_ is where the child's stream starts in the mother's contents (packed mother);
    // pathInMother_ names the disk file that holds it (folder mother).
    offsetInMother_ = entry->Offset;
    pathInMother_ = entry->DiskPath;
    // Inside a packed mother the child cannot read past its own entry.
    streamLimit_ = mother->status_ == GroupPacked ? entry->Size : -1;
    // The header and table are read through the mother at offsetInMother_, within the limit set
    // just above.
    if (!ReadHeaderAndTable("OpenAsChild: Entry reading error", "OpenAsChild: Invalid Header",
                            "OpenAsChild: Entry reading error")) {
        Release();
        return false;
    }
    return true;
}

// The folder inside this folder group that `name` names: the folder of that exact name, else
// the first item of the listing whose name matches as an entry name would, if it is a folder.
// Empty when there is none.
std::string Q7Group::SubFolderPath(std::string_view name) const {
    // The exact name, converted to UTF-8, is tried first. Otherwise only the first listed item
    // that matches counts: if it is a file, the result is empty even when a later item would be a
    // matching folder.
    const std::string exact = JoinPath(fileName_, Latin1ToUtf8(name));
    if (IsFolder(exact))
        return exact;
    std::vector<std::string> listing;
    ListFolder(fileName_, listing);
    for (const std::string& diskName : listing) {
        // A name without '*' makes WildcardMatch a case-insensitive comparison of name part and
        // extension.
        if (WildcardMatch(name, Utf8ToLatin1(diskName))) {
            const std::string path = JoinPath(fileName_, diskName);
            return IsFolder(path) ? path : std::string();
        }
    }
    return {};
}

bool Q7Group::ReadHeaderAndTable(std::string_view readError, std::string_view headerError,
                                 std::string_view entryError) {
    // Everything is reset before reading. While the table is read, position_ stays 0 and
    // headerAndTableSize_ grows per record, so for a child the read place in the mother
    // (offsetInMother_ + headerAndTableSize_ + position_) moves along the header and table.
    entries_.clear();
    nameIndex_.Clear();
    deletedEntries_ = 0;
    position_ = 0;
    headerAndTableSize_ = 0;
    uint8_t raw[kGroupHeaderSize];
    if (!ReadStream(raw, sizeof raw))
        return Fail(readError);
    headerAndTableSize_ = kGroupHeaderSize;
    // The same step that WriteHeaderAndTable applies to the header bytes before writing them.
    ScrambleHeader(raw, sizeof raw);
    header_ = DecodeHeader(raw);
    if (!IsValidHeader(header_))
        return Fail(headerError);

    const int32_t count = header_.Entries;
    if (count < 0)
        return Fail(entryError);
    // Entries is rebuilt by counting: AppendEntry adds one per record and MarkDeleted takes one
    // off for each entry replaced by a later one of the same name. The result is the number of
    // live entries.
    header_.Entries = 0;
    int64_t contentsEnd = 0;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t bytes[kGroupEntrySize];
        GroupEntryRecord record;
        // A negative size is refused. Each record's own Offset field is not used: AppendEntry
        // gives each entry the running sum of the sizes before it, so contents are taken to follow
        // each other in table order.
        if (!ReadStream(bytes, sizeof bytes) || !DecodeEntry(bytes, record) || record.Size < 0)
            return Fail(entryError);
        headerAndTableSize_ += kGroupEntrySize;
        contentsEnd += record.Size;
        // BuildTable writes offsets as 32-bit values, so the total size of the contents must stay
        // within INT32_MAX. Three entries of 1 GiB each would already exceed it.
        if (contentsEnd > INT32_MAX)
            return Fail(entryError);
        Q7GroupEntry entry;
        entry.FileName = std::move(record.FileName);
        entry.Packed = record.Packed != 0;
        entry.Size = record.Size;
        entry.Time = record.Time;
        AppendEntry(std::move(entry));
    }
    // A child's header, table and contents must all lie inside its entry in the packed mother. For
    // example, an entry of 1000 bytes cannot hold 200 bytes of header and table plus 900 bytes of
    // contents.
    if (streamLimit_ >= 0 && headerAndTableSize_ + contentsEnd > streamLimit_)
        return Fail(entryError);
    searchIndex_ = 0;
    return true;
}

void Q7Group::AppendEntry(Q7GroupEntry entry) {
    // An entry of the same name is replaced by the new one.
    ForEachMatch(entry.FileName, [this](size_t index) { MarkDeleted(index); });
    // The new entry's Offset follows the last slot, deleted or not. After a drop the last slot is
    // always live, because the entry just pushed is never dropped.
    entry.Offset = entries_.empty() ? 0 : entries_.back().Offset + entries_.back().Size;
    entries_.push_back(std::move(entry));
    nameIndex_.Insert(entries_.size() - 1, entries_.back().FileName);
    ++header_.Entries;
    // A table may repeat one name again and again: the replaced entries go once they are the
    // majority, so the list costs no more than its live entries, whatever the table holds.
    if (deletedEntries_ > kKeptDeletedEntries && deletedEntries_ > entries_.size() / 2)
        DropDeletedEntries();
}

void Q7Group::DropDeletedEntries() {
    // Compacts the list in place and keeps the order. keptBeforeSearch makes searchIndex_ point at
    // the same live entry afterwards, so a search that is running continues where it was.
    size_t kept = 0;
    size_t keptBeforeSearch = 0;
    for (size_t index = 0; index < entries_.size(); ++index) {
        if (entries_[index].Status == EntryDeleted)
            continue;
        if (index < searchIndex_)
            ++keptBeforeSearch;
        if (kept != index)
            entries_[kept] = std::move(entries_[index]);
        ++kept;
    }
    entries_.resize(kept);
    searchIndex_ = keptBeforeSearch;
    deletedEntries_ = 0;
    // The dropped entries no longer show up as EntryDeleted, so this flag keeps IsChanged true and
    // the file is rewritten without them.
    entriesDropped_ = true;
    // Indices have shifted, so the name index is rebuilt from the live entries.
    RebuildIndex();
}

void Q7Group::RebuildIndex() {
    nameIndex_.Clear();
    for (size_t index = 0; index < entries_.size(); ++index)
        if (entries_[index].Status != EntryDeleted)
            nameIndex_.Insert(index, entries_[index].FileName);
}

void Q7Group::MarkDeleted(size_t index) {
    Q7GroupEntry& entry = entries_[index];
    nameIndex_.Erase(index);
    entry.Status = EntryDeleted;
    // Memory data is freed at once, but Size and Offset stay, because offsets of later entries
    // were derived from them.
    entry.Memory = {};
    ++deletedEntries_;
    --header_.Entries;
}

void Q7Group::ForEachMatch(std::string_view pattern, const std::function<void(size_t)>& action) {
    for (const size_t index : nameIndex_.Matches(pattern))
        action(index);
}

bool Q7Group::IsGroupFile(const std::string& path) {
    // The cheap check of the first byte comes first; only items that pass it are opened in full.
    // Folders always open, as folder groups.
    return (IsFolder(path) || MayBeGroupFile(path)) && OpensAsGroup(path);
}

bool Q7Group::OpensAsGroup(const std::string& path) {
    // The probe is released by its destructor. Nothing changed, so nothing is written.
    Q7Group probe;
    return probe.Open(path);
}

// A group file starts with the gzip signature or, stored uncompressed, with the scrambled first
// byte of its header; other files need not be opened as a group at all. True for anything that
// cannot be read as a plain file, so that opening it decides.
bool Q7Group::MayBeGroupFile(const std::string& path) {
    StdFile file;
    uint8_t first = 0;
    if (!file.OpenRead(path, false))
        return true;
    // 0x1F is the first byte of a gzip stream. A file that opens but is empty fails the read and
    // counts as no group.
    return file.Read(&first, 1) && (first == 0x1F || first == kScrambledGroupStart);
}

// ---------------------------------------------------------------------------------------------
// Searching

void Q7Group::ResetSearch() {
    // Also drops the cached folder listing, so a folder search sees items added or removed since
    // the last one.
    searchIndex_ = 0;
    folderListing_.clear();
    folderListingLoaded_ = false;
}

const Q7GroupEntry* Q7Group::FindNextEntry(std::string_view pattern) {
    if (status_ == GroupFolder)
        return NextFolderEntry(pattern);
    if (pattern.find('*') == std::string_view::npos) {
        // A name matches few entries (one at most: live entries never match each other).
        for (const size_t index : nameIndex_.Matches(pattern)) {
            if (index >= searchIndex_) {
                searchIndex_ = index + 1;
                return &entries_[index];
            }
        }
        searchIndex_ = entries_.size();
        return nullptr;
    }
    // Wildcard patterns scan the list from searchIndex_ and skip deleted slots. Here too,
    // searchIndex_ ends one past the entry returned, which ExtractMatches relies on.
    while (searchIndex_ < entries_.size()) {
        const Q7GroupEntry& entry = entries_[searchIndex_++];
        if (entry.Status != EntryDeleted && WildcardMatch(pattern, entry.FileName))
            return &entry;
    }
    return nullptr;
}

const Q7GroupEntry* Q7Group::NextFolderEntry(std::string_view pattern) {
    // The folder is listed once per search. Later calls walk the cached, byte-sorted listing.
    if (!folderListingLoaded_) {
        ListFolder(fileName_, folderListing_);
        folderListingLoaded_ = true;
    }
    while (searchIndex_ < folderListing_.size()) {
        const std::string& diskName = folderListing_[searchIndex_++];
        std::string name = Utf8ToLatin1(diskName);
        if (!WildcardMatch(pattern, name))
            continue;
        // One object is reused for every result, so the pointer returned is only good until the
        // next search step.
        folderEntry_ = Q7GroupEntry{};
        folderEntry_.FileName = std::move(name);
        folderEntry_.DiskPath = JoinPath(fileName_, diskName);
        // Folders report size 0; a file that has vanished reports 0 too, since FileSize returns 0
        // when the item is missing.
        folderEntry_.Size = IsFolder(folderEntry_.DiskPath) ? 0 : FileSize(folderEntry_.DiskPath);
        folderEntry_.Time = FileTime(folderEntry_.DiskPath);
        folderEntry_.Status = EntryFromDisk;
        return &folderEntry_;
    }
    return nullptr;
}

const Q7GroupEntry* Q7Group::FindEntry(std::string_view pattern) {
    // Only packed groups; folder groups return null.
    if (status_ != GroupPacked)
        return nullptr;
    size_t first = std::string::npos;
    // Takes the lowest index among the matches, which is the first in table order. It does not
    // touch the search state or the reader.
    ForEachMatch(pattern, [&first](size_t index) { first = std::min(first, index); });
    return first == std::string::npos ? nullptr : &entries_[first];
}

const Q7GroupEntry* Q7Group::AccessEntry(std::string_view pattern) {
    // Any search in progress is lost.
    ResetSearch();
    return AccessNextEntry(pattern);
}

const Q7GroupEntry* Q7Group::AccessNextEntry(std::string_view pattern) {
    const Q7GroupEntry* entry = FindNextEntry(pattern);
    // Null also when the entry exists but cannot be read yet, such as an entry added since the
    // group was opened.
    if (!entry || !PositionAt(*entry))
        return nullptr;
    return entry;
}

int Q7Group::EntryCount(std::string_view pattern) {
    // An empty pattern counts every entry. The count runs through the search state, so any search
    // in progress is lost.
    if (pattern.empty())
        pattern = "*.*";
    int count = 0;
    ResetSearch();
    while (FindNextEntry(pattern))
        ++count;
    return count;
}

int64_t Q7Group::AccumulatedSize(std::string_view pattern) {
    if (pattern.empty())
        pattern = "*.*";
    int64_t size = 0;
    ResetSearch();
    while (const Q7GroupEntry* entry = FindNextEntry(pattern))
        size += entry->Size;
    return size;
}

// ---------------------------------------------------------------------------------------------
// Reading
//
// A group's stream is read through its mother, or from its own file. One stream serves several
// readers: the group's caller and every child group opened through it. Each reader keeps its own
// place (the caller's is `cursor_`, a child's is its own stream position inside the mother), and
// the stream is moved to a reader's place only when that reader reads. So reads of a mother and
// its children may interleave and each still gets its own bytes. Moving forward skips; moving
// back rewinds the stream first. A child moves nothing until it reads.

bool Q7Group::FitsInEntry(int64_t count) const {
    // For example, with a limit of 1000, a header and table of 200 and position_ 700, a read of
    // 150 would end at 1050 and is refused.
    return streamLimit_ < 0 || headerAndTableSize_ + position_ + count <= streamLimit_;
}

bool Q7Group::ReadStream(void* buffer, size_t size) {
    if (!FitsInEntry(static_cast<int64_t>(size)))
        return false;
    // A group without a mother reads its own file in sequence; its place is kept in step by
    // MoveTo, SkipHere and RewindStream.
    if (!mother_)
        return file_.Read(buffer, size);
    // The absolute place of the next byte within the mother's data. The mother's ReadHere then
    // advances the mother's position_, not its cursor_, so the mother's own reader later moves
    // back to its cursor.
    const Cursor place{pathInMother_, offsetInMother_ + headerAndTableSize_ + position_};
    return mother_->MoveTo(place) && mother_->ReadHere(buffer, size);
}

bool Q7Group::ReadHere(void* buffer, size_t size) {
    // A folder group reads the disk item that MoveTo opened in file_. position_ advances only on
    // success, so after a failure it still names the last good place.
    const bool ok = status_ == GroupFolder ? file_.Read(buffer, size) : ReadStream(buffer, size);
    if (ok)
        position_ += static_cast<int64_t>(size);
    return ok;
}

bool Q7Group::SkipHere(int64_t count) {
    if (count < 0)
        return false;
    // The limit is checked before anything moves. For a child, skipping only counts position_: the
    // mother is moved on the next actual read.
    if (status_ == GroupPacked && !FitsInEntry(count))
        return false;
    if (status_ == GroupFolder || !mother_) {
        if (!file_.Advance(static_cast<uint64_t>(count)))
            return false;
    }
    position_ += count;
    return true;
}

bool Q7Group::MoveTo(const Cursor& place) {
    if (status_ == GroupFolder) {
        // A folder group reopens when asked for another file or for an earlier place in the same
        // one. IsGroupFile decides whether the file is opened as a group stream, so a group file
        // inside a folder is read as its stream.
        if (openPath_ != place.file || position_ > place.offset) {
            file_.Close();
            openPath_.clear();
            position_ = 0;
            if (place.file.empty() || IsFolder(place.file) ||
                !file_.OpenRead(place.file, IsGroupFile(place.file)))
                return false;
            openPath_ = place.file;
        }
    } else if (position_ > place.offset && !RewindStream()) {
        return false;
    }
    return SkipHere(place.offset - position_);
}

bool Q7Group::RewindStream() {
    position_ = 0;
    // A child's place is derived from position_ on each read, so resetting it is enough.
    if (mother_)
        return true;
    // Skips the header and table, so position 0 is the first byte of the contents.
    return file_.Rewind() && file_.Advance(static_cast<uint64_t>(headerAndTableSize_));
}

bool Q7Group::PositionAt(const Q7GroupEntry& entry) {
    if (status_ == GroupFolder) {
        // Starts at byte 0 of the entry's own disk item. MoveTo fails when that item is a folder.
        cursor_ = {entry.DiskPath, 0};
        return MoveTo(cursor_);
    }
    // Entries added since the group was opened are not in the file yet.
    if (status_ != GroupPacked || entry.Status != EntryStored)
        return false;
    // The stream is moved right away, so an unreachable offset fails here and not at the first
    // Read.
    cursor_ = {{}, entry.Offset};
    if (!MoveTo(cursor_)) {
        RestartAfterFailure();
        return Fail("Read:");
    }
    return true;
}

void Q7Group::RestartAfterFailure() {
    // After any failure the cursor goes back to the start of the contents and the stream is
    // rewound, so the next access starts from a known state.
    cursor_ = {};
    if (status_ == GroupPacked)
        RewindStream();
}

bool Q7Group::Read(void* buffer, size_t size) {
    if (status_ == GroupClosed)
        return false;
    // Moves the stream to this reader's cursor first, because a child may have moved it meanwhile.
    if (!MoveTo(cursor_) || !ReadHere(buffer, size)) {
        RestartAfterFailure();
        return Fail(status_ == GroupFolder ? "Read: Error reading from folder contents" : "Read:");
    }
    // The cursor advances only after a good read.
    cursor_.offset += static_cast<int64_t>(size);
    return true;
}

bool Q7Group::Advance(int64_t count) {
    if (status_ == GroupFolder)
        return Fail("Function not implemented for Folders");
    if (status_ != GroupPacked)
        return false;
    // The target is reached now, so a skip past the entry's limit fails here. A negative count is
    // refused; Rewind is the way back.
    const Cursor target{{}, cursor_.offset + count};
    if (count < 0 || !MoveTo(target)) {
        RestartAfterFailure();
        return Fail("Read:");
    }
    cursor_ = target;
    return true;
}

bool Q7Group::Rewind() {
    if (status_ == GroupFolder)
        return Fail("Function not implemented for Folders");
    if (status_ != GroupPacked)
        return false;
    cursor_ = {};
    return RewindStream();
}

bool Q7Group::LoadEntry(std::string_view name, std::vector<uint8_t>& data, size_t extraZeros) {
    if (!LoadEntryHead(name, data, std::numeric_limits<size_t>::max()))
        return false;
    // The zeros are appended after the data. For example, a 10-byte entry loaded with extraZeros 1
    // gives 11 bytes, the last one 0.
    data.resize(data.size() + extraZeros, 0);
    return true;
}

bool Q7Group::LoadEntryHead(std::string_view name, std::vector<uint8_t>& data, size_t maxBytes) {
    data.clear();
    ResetSearch();
    const Q7GroupEntry* entry = FindNextEntry(name);
    if (!entry)
        return Fail("LoadEntry: Not found");
    if (!PositionAt(*entry))
        return Fail("LoadEntry: Reading error");
    // Entry sizes are never negative, so the cast keeps the value. At most maxBytes are read.
    const size_t size = std::min(static_cast<size_t>(entry->Size), maxBytes);
    while (data.size() < size) {
        const size_t done = data.size();
        // The vector grows one block at a time as data arrives. A table that claims a huge size
        // costs memory only for bytes actually read.
        const size_t block = std::min(size - done, kCopyBlock);
        data.resize(done + block);
        if (!Read(data.data() + done, block)) {
            // On failure the partial data is freed, not just cleared.
            data = {};
            return Fail("LoadEntry: Reading error");
        }
    }
    return true;
}

bool Q7Group::LoadEntryText(std::string_view name, std::string& text) {
    std::vector<uint8_t> data;
    if (!LoadEntry(name, data))
        return false;
    text.assign(data.begin(), data.end());
    return true;
}

bool Q7Group::CheckStreamEnd() {
    // A folder group and a child only report whether they are open; only a top-level packed group
    // reads its own file to the end.
    if (status_ != GroupPacked || mother_)
        return status_ != GroupClosed;
    if (!file_.ReadToEnd()) {
        RestartAfterFailure();
        return Fail("Read:");
    }
    // Back to the first byte of the contents. cursor_ is kept, so the next Read skips forward to
    // it again.
    return RewindStream();
}

// ---------------------------------------------------------------------------------------------
// Header texts

bool Q7Group::SetMaker(std::string_view text) {
    return SetHeaderText(header_.Maker, text);
}

bool Q7Group::SetPassword(std::string_view text) {
    return SetHeaderText(header_.Password, text);
}

bool Q7Group::SetHeaderText(std::array<char, kHeaderTextCapacity>& field, std::string_view text) {
    if (status_ == GroupClosed)
        return false;
    // Both header texts are cut to kMaxMakerLength. The group counts as changed only when the text
    // differs, so setting the same text does not make Close rewrite the file.
    const std::string cut(text.substr(0, kMaxMakerLength));
    if (cut != ReadTextField(field.data(), kMaxMakerLength)) {
        WriteTextField(field.data(), field.size(), cut);
        modified_ = true;
    }
    return true;
}

std::string Q7Group::GetMaker() const {
    return ReadTextField(header_.Maker.data(), kMaxMakerLength);
}

std::string Q7Group::GetPassword() const {
    return ReadTextField(header_.Password.data(), kMaxMakerLength);
}

// ---------------------------------------------------------------------------------------------
// Changing

bool Q7Group::IsChanged() const {
    // Changed means any of these: a new group; a header or order change; entries compacted away;
    // or any entry that was added or deleted since opening.
    return created_ || modified_ || entriesDropped_ ||
           std::any_of(entries_.begin(), entries_.end(),
                       [](const Q7GroupEntry& entry) { return entry.Status != EntryStored; });
}

bool Q7Group::Add(const std::string& diskPath, std::string_view entryName) {
    if (status_ == GroupClosed)
        return false;
    // Without an entry name, the disk file's name is used, converted from UTF-8 to Latin-1.
    const std::string name =
        entryName.empty() ? Utf8ToLatin1(GetFilename(diskPath)) : std::string(entryName);
    if (!IsValidEntryName(name))
        return Fail("Add: Invalid entry name");
    ItemInfo item;
    if (!GetItemInfo(diskPath, item))
        return Fail("Add: File not found");
    // A folder group copies the item right away. A packed group only records it here; its data is
    // read when the group is written.
    if (status_ == GroupFolder) {
        if (!CopyItem(diskPath, JoinPath(fileName_, Latin1ToUtf8(name))))
            return Fail("Add to folder: Cannot copy item");
        return true;
    }

    Q7GroupEntry entry;
    entry.FileName = name;
    entry.DiskPath = diskPath;
    entry.Status = EntryFromDisk;
    entry.Time = item.time;
    // A folder counts as a group, and fails when the group is written.
    entry.Packed = item.folder || (MayBeGroupFile(diskPath) && OpensAsGroup(diskPath));
    if (entry.Packed && !item.folder) {
        // A group file is stored as its decompressed stream.
        StdFile stream;
        uint64_t length = 0;
        // The whole group stream is read now, only to learn its size. That size is later read back
        // exactly in CopyEntryContent.
        if (!stream.OpenRead(diskPath, true) || !stream.ReadToEnd(&length))
            return Fail("Add: Cannot read file");
        entry.Size = static_cast<int64_t>(length);
    } else if (!entry.Packed) {
        entry.Size = item.size;
    }
    // A single entry above INT32_MAX would not fit the 32-bit fields of the table.
    if (entry.Size > INT32_MAX)
        return Fail("Add: File too large");
    AppendEntry(std::move(entry));
    return true;
}

bool Q7Group::AddFromMemory(std::string_view entryName, std::vector<uint8_t> data, bool packed,
                            std::optional<int64_t> time) {
    if (status_ == GroupClosed)
        return false;
    if (!IsValidEntryName(entryName))
        return Fail("Add: Invalid entry name");
    if (data.size() > INT32_MAX)
        return Fail("Add: File too large");
    // A folder group writes the file at once, through a temporary file beside the target.
    if (status_ == GroupFolder) {
        const std::string target = JoinPath(fileName_, Latin1ToUtf8(entryName));
        if (!WriteFileReplacing(target, data, packed))
            return Fail("Add to folder: Cannot write file");
        return true;
    }
    Q7GroupEntry entry;
    entry.FileName = entryName;
    entry.Packed = packed;
    entry.Size = static_cast<int64_t>(data.size());
    // Without a given time the entry gets the current time in seconds.
    entry.Time = time.value_or(static_cast<int64_t>(std::time(nullptr)));
    entry.Status = EntryFromMemory;
    entry.Memory = std::move(data);
    AppendEntry(std::move(entry));
    return true;
}

bool Q7Group::WriteFileReplacing(const std::string& target, const std::vector<uint8_t>& data,
                                 bool packed) {
    StdFile out;
    // The create call must refuse an existing name with EEXIST, as CreateTempSibling requires, so
    // a file that is already there is never written over.
    const std::string temp = CreateTempSibling(
        target, [&](const std::string& name) { return out.Create(name, packed, true); });
    if (temp.empty())
        return false;
    const bool written = out.Write(data.data(), data.size());
    // Close is evaluated first, so the file is closed even after a failed write. On any failure
    // the temporary file is unlinked and the target is left as it was.
    if (!out.Close() || !written || PutInPlace(temp, target, Placing::Replace) != PlaceStep::Done) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool Q7Group::Delete(std::string_view patterns) {
    if (status_ == GroupClosed)
        return false;
    bool ok = true;
    // Patterns are separated by ';', for example "a.dat;*.tmp", and each is cut to
    // kMaxEntryNameLength. DeleteOne is called before "&& ok", so every pattern is tried even
    // after one has failed.
    for (const std::string& pattern : SplitFields(patterns, ';', kMaxEntryNameLength))
        ok = DeleteOne(pattern) && ok;
    return ok;
}

bool Q7Group::DeleteEntry(std::string_view name) {
    if (status_ == GroupClosed)
        return false;
    if (status_ == GroupFolder) {
        // An exact name with case ignored; a '*' in it has no special meaning. A folder item that
        // does not exist counts as deleted.
        const std::string item = FindNameNoCase(fileName_, Latin1ToUtf8(name));
        return item.empty() || EraseItem(JoinPath(fileName_, item)) ||
               Fail("Delete: Cannot erase item");
    }
    // Packed groups scan every slot, not the name index, and mark each live entry whose name is
    // equal with case ignored.
    for (size_t index = 0; index < entries_.size(); ++index)
        if (entries_[index].Status != EntryDeleted && EqualNoCase(entries_[index].FileName, name))
            MarkDeleted(index);
    return true;
}

bool Q7Group::DeleteOne(std::string_view pattern) {
    if (status_ == GroupPacked) {
        ForEachMatch(pattern, [this](size_t index) { MarkDeleted(index); });
        return true;
    }
    // The paths are collected before any erasing, because each search step overwrites the shared
    // folder entry. Every path is tried even after a failure.
    std::vector<std::string> paths;
    ResetSearch();
    while (const Q7GroupEntry* entry = FindNextEntry(pattern))
        paths.push_back(entry->DiskPath);
    bool ok = true;
    for (const std::string& path : paths)
        ok = EraseItem(path) && ok;
    return ok || Fail("Delete: Cannot erase item");
}

bool Q7Group::Sort(std::string_view order) {
    if (order.empty() || status_ == GroupClosed)
        return false;
    if (status_ == GroupFolder)
        return true; // a folder has no order of its own to change
    // Patterns are separated by '|'. An entry scores by its first matching pattern, earlier
    // patterns scoring higher. With "*.txt|*.dat", txt entries score 2, dat entries 1 and all
    // others 0, so they come last.
    const std::vector<std::string> patterns = SplitFields(order, '|', kMaxEntryNameLength);
    const auto score = [&](const Q7GroupEntry& entry) {
        for (size_t i = 0; i < patterns.size(); ++i)
            if (WildcardMatch(patterns[i], entry.FileName))
                return patterns.size() - i;
        return size_t{0};
    };
    std::vector<size_t> scores(entries_.size());
    std::vector<size_t> positions(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        scores[i] = score(entries_[i]);
        positions[i] = i;
    }
    // The stable sort keeps table order among entries of equal score. Offsets are not changed:
    // they still point into the file being read, and BuildTable computes the new ones at write
    // time.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](size_t a, size_t b) { return scores[a] > scores[b]; });
    // Unchanged order leaves modified_ false, so the file is not rewritten just for a Sort.
    if (std::is_sorted(positions.begin(), positions.end()))
        return true;
    std::vector<Q7GroupEntry> sorted;
    sorted.reserve(entries_.size());
    for (const size_t index : positions)
        sorted.push_back(std::move(entries_[index]));
    entries_ = std::move(sorted);
    RebuildIndex();
    modified_ = true;
    return true;
}

bool Q7Group::Extract(std::string_view pattern, const std::string& target) {
    return ExtractMatches(pattern, target, false);
}

bool Q7Group::ExtractNamed(std::string_view entryName, const std::string& target) {
    return ExtractMatches(entryName, target, true);
}

bool Q7Group::ExtractMatches(std::string_view pattern, const std::string& target, bool exactName) {
    if (status_ == GroupClosed)
        return false;
    // The matches are taken first: extracting moves the reader, and a folder group hands out
    // one entry object that the next search step overwrites.
    struct Match {
        std::string name;
        std::string diskPath; // folder mode
        size_t index = 0;     // group mode
    };
    std::vector<Match> matches;
    ResetSearch();
    while (const Q7GroupEntry* entry = FindNextEntry(pattern)) {
        // The pattern ignores letter case: a name asked for exactly is compared byte for byte.
        if (exactName && entry->FileName != pattern)
            continue;
        // Both search paths leave searchIndex_ one past the entry they returned. Folder matches
        // use diskPath instead of an index.
        const size_t index = status_ == GroupPacked ? searchIndex_ - 1 : 0;
        matches.push_back({entry->FileName, entry->DiskPath, index});
    }
    if (exactName && matches.empty())
        return Fail("Extract: Not found");
    const bool intoFolder = !target.empty() && IsFolder(target);
    for (const Match& match : matches) {
        std::string destination = target;
        // An empty target extracts to the entry's own name in the current folder. An existing
        // folder gets the entry's name joined to it. Any other target is used as the path for the
        // copy.
        if (target.empty() || intoFolder) {
            // The entry name becomes a file name: it must not lead out of the target.
            if (!IsValidEntryName(match.name))
                return Fail("Extract: Invalid entry name");
            destination =
                intoFolder ? JoinPath(target, Latin1ToUtf8(match.name)) : Latin1ToUtf8(match.name);
        }
        if (status_ == GroupFolder) {
            if (!CopyItem(match.diskPath, destination))
                return Fail("Extract: Cannot copy item");
        } else if (!ExtractEntry(entries_[match.index], destination)) {
            return false;
        }
    }
    return true;
}

bool Q7Group::ExtractEntry(const Q7GroupEntry& entry, const std::string& destination) {
    StdFile out;
    // The temporary file is created with the entry's Packed flag, the same flag StdFile::Create
    // gets wherever a group file is written.
    const std::string temp = CreateTempSibling(
        destination, [&](const std::string& name) { return out.Create(name, entry.Packed, true); });
    if (temp.empty())
        return Fail("Extract: Cannot create target file");
    if (!CopyEntryContent(entry, WriterFor(out))) {
        // Closed before the unlink, so the file is not left open; CopyEntryContent has already set
        // the error text.
        out.Close();
        ::unlink(temp.c_str());
        return false;
    }
    if (!out.Close()) {
        ::unlink(temp.c_str());
        return Fail(kCannotWriteTarget);
    }
    if (!PlaceTempFile(temp, destination, Placing::Replace,
                       "Extract: Cannot rename temporary file"))
        return false;
    // The time is set after the move, because the file is only at the destination now. A failure
    // to set it is ignored.
    SetFileTime(destination, entry.Time);
    return true;
}

bool Q7Group::PlaceTempFile(const std::string& temp, const std::string& target, Placing placing,
                            std::string_view moveError) {
    // PutInPlace leaves the temporary file for the caller, so it is unlinked here on every
    // failure.
    const PlaceStep step = PutInPlace(temp, target, placing);
    if (step == PlaceStep::Done)
        return true;
    ::unlink(temp.c_str());
    if (step == PlaceStep::Flush)
        return Fail(kCannotWriteTarget);
    return Fail(step == PlaceStep::Taken ? "Close: Target exists" : moveError);
}

Q7Group::ByteWriter Q7Group::WriterFor(StdFile& file) {
    // Captures the file by reference; the file must outlive the writer.
    return [&file](const void* data, size_t size) { return file.Write(data, size); };
}

bool Q7Group::CopyBlocks(int64_t size, const std::function<bool(void*, size_t)>& read,
                         const ByteWriter& write, std::string_view readError) {
    // The buffer holds at most one block. For 600 KiB the reads are 256, 256 and 88 KiB; a size of
    // 0 reads and writes nothing.
    std::vector<uint8_t> block(static_cast<size_t>(std::min<int64_t>(size, kCopyBlock)));
    for (int64_t left = size; left > 0;) {
        const size_t count = static_cast<size_t>(std::min<int64_t>(left, kCopyBlock));
        if (!read(block.data(), count))
            return Fail(readError);
        if (!write(block.data(), count))
            return Fail("AE2S: Cannot write to target file");
        left -= static_cast<int64_t>(count);
    }
    return true;
}

bool Q7Group::CopyEntryContent(const Q7GroupEntry& entry, const ByteWriter& write) {
    switch (entry.Status) {
    case EntryStored:
        // Moves this group's reader to the entry. The reads below go through Read, so they stay
        // inside the entry's limit when this group is a child.
        if (!PositionAt(entry))
            return Fail("AE2S: Cannot set file pointer");
        return CopyBlocks(
            entry.Size, [this](void* data, size_t size) { return Read(data, size); }, write,
            "AE2S: Cannot read entry from group file");
    case EntryFromDisk: {
        if (IsFolder(entry.DiskPath))
            return Fail("AE2S: Cannot add directory to group file");
        // A group file added from disk is stored as its decompressed stream.
        StdFile source;
        // A group file from disk is opened with its Packed flag and read for exactly the size
        // measured by Add.
        if (!source.OpenRead(entry.DiskPath, entry.Packed))
            return Fail("AE2S: Cannot open on-disk file");
        return CopyBlocks(
            entry.Size, [&source](void* data, size_t size) { return source.Read(data, size); },
            write, "AE2S: Cannot read on-disk file");
    }
    case EntryFromMemory:
        // Guards against an entry whose data has been freed, as MarkDeleted does.
        if (entry.Memory.size() != static_cast<size_t>(entry.Size))
            return Fail("AE2S: no buffer");
        if (!write(entry.Memory.data(), entry.Memory.size()))
            return Fail("AE2S: writing error");
        return true;
    case EntryDeleted:
        // Deleted entries write nothing. BuildTable skips them too, so table offsets and contents
        // stay in step.
        return true;
    }
    return Fail("AE2S: Unknown file status");
}

// ---------------------------------------------------------------------------------------------
// Closing and rewriting

bool Q7Group::Create(std::string_view path) {
    if (path.empty()) {
        Release();
        return Fail("Open: Null Parameter");
    }
    const std::string diskPath = WithForwardSlashes(path);
    // An existing file is not refused: Close replaces it, because placeNew_ stays false on this
    // path.
    if (IsFolder(diskPath)) {
        Release();
        return Fail("Create: Is a folder");
    }
    StartNew(diskPath);
    return true;
}

void Q7Group::OpenInMemory() {
    // With an empty file name Close writes nothing; only CloseToMemory gives the new group's
    // bytes.
    StartNew({});
}

void Q7Group::StartNew(const std::string& path) {
    Release();
    errorText_ = kNoError;
    status_ = GroupPacked;
    fileName_ = path;
    header_ = NewGroupHeader();
    // created_ makes IsChanged true, so Close writes the new group even when it has no entries.
    created_ = true;
}

bool Q7Group::Close() {
    if (status_ == GroupClosed)
        return false;
    if (mother_) {
        // Changes made to a child group itself are not written anywhere; the mother is closed
        // (and written if it changed) when the child owns it.
        bool ok = true;
        // The owned mother is closed first, and any mother it owns in turn, so the whole chain is
        // written bottom-up. Its error text is kept before Release.
        if (ownedMother_ && !ownedMother_->Close()) {
            errorText_ = ownedMother_->GetError();
            ok = false;
        }
        Release();
        return ok;
    }
    // Folder groups write on every change already, an in-memory group has no file, and an
    // unchanged group needs no rewrite.
    if (status_ == GroupFolder || fileName_.empty() || !IsChanged()) {
        Release();
        return true;
    }
    return WriteGroupFile();
}

bool Q7Group::CloseToMemory(std::vector<uint8_t>& stream) {
    if (status_ != GroupPacked || mother_)
        return false;
    std::vector<uint8_t> table;
    // The table is built before anything is appended; a group too large fails with the stream
    // untouched.
    if (!BuildTable(table))
        return false;
    stream.clear();
    const ByteWriter append = [&stream](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        stream.insert(stream.end(), bytes, bytes + size);
        return true;
    };
    if (!WriteHeaderAndTable(table, append) || !WriteContents(append)) {
        // On failure the partial stream is freed and the group stays open.
        stream = {};
        return false;
    }
    Release();
    return true;
}

bool Q7Group::BuildTable(std::vector<uint8_t>& table) {
    // The two version values are set on every write, whatever the file held before.
    header_.Ver1 = 1;
    header_.Ver2 = 2;
    int32_t live = 0;
    int64_t offset = 0;
    for (const Q7GroupEntry& entry : entries_) {
        if (entry.Status == EntryDeleted)
            continue;
        GroupEntryRecord record;
        record.FileName = entry.FileName;
        record.Packed = entry.Packed ? 1 : 0;
        record.Size = static_cast<int32_t>(entry.Size);
        // Offsets are running sums over live entries only, in list order, as WriteContents writes
        // them. With sizes 10, a deleted 5 and 7, the live entries get offsets 0 and 10.
        record.Offset = static_cast<int32_t>(offset);
        record.Time = static_cast<int32_t>(entry.Time);
        const auto bytes = EncodeEntry(record);
        table.insert(table.end(), bytes.begin(), bytes.end());
        offset += entry.Size;
        ++live;
        // Checked after each entry; each entry's own size was already held to INT32_MAX by Add or
        // by reading.
        if (offset > INT32_MAX)
            return Fail("Close: Group too large");
    }
    // The header gets the live count computed here, not the one kept by AppendEntry.
    header_.Entries = live;
    return true;
}

bool Q7Group::WriteHeaderAndTable(const std::vector<uint8_t>& table, const ByteWriter& write) {
    auto header = EncodeHeader(header_);
    ScrambleHeader(header.data(), header.size());
    return write(header.data(), header.size()) && write(table.data(), table.size());
}

bool Q7Group::WriteContents(const ByteWriter& write) {
    for (const Q7GroupEntry& entry : entries_)
        if (!CopyEntryContent(entry, write))
            return false;
    return true;
}

bool Q7Group::WriteTempBeside(const std::string& target, std::string& temp) {
    std::vector<uint8_t> table;
    // The table is built first, so a group that is too large fails before any file is created.
    if (!BuildTable(table))
        return false;

    // The new group goes to a temporary file beside its place; only a complete file is ever
    // moved there, once its data is on disk (PlaceTempFile).
    StdFile out;
    const auto create = [&](const std::string& name) { return out.Create(name, true, true); };
    temp = CreateTempSibling(target, create);
    if (temp.empty())
        temp = CreateTempSibling(target + ".tmp", create);
    if (temp.empty()) {
        Release();
        return Fail("Close: ...");
    }
    if (!WriteHeaderAndTable(table, WriterFor(out))) {
        out.Close();
        ::unlink(temp.c_str());
        // A failed header or table write releases the group. A failed contents write below does
        // not: the group stays open with the error from CopyEntryContent.
        Release();
        return Fail("Close: ...");
    }
    if (!WriteContents(WriterFor(out))) {
        out.Close();
        ::unlink(temp.c_str());
        return false;
    }
    if (!out.Close()) {
        ::unlink(temp.c_str());
        return Fail(kCannotWriteTarget);
    }
    return true;
}

bool Q7Group::WriteGroupFile() {
    if (placeNew_)
        return CloseAsNewFile(fileName_);
    // Gives the owner write permission on the existing file; the result is not checked.
    AddOwnerWrite(fileName_);
    std::string temp;
    if (!WriteTempBeside(fileName_, temp))
        return false;
    struct stat old {};
    if (::stat(fileName_.c_str(), &old) == 0)
        ::chmod(temp.c_str(), (old.st_mode & 07777) | S_IWUSR);

    // Copied first because Release clears fileName_. Release also closes the old file that was
    // read from, before the new one takes its name.
    const std::string path = fileName_;
    Release();
    return PlaceTempFile(temp, path, Placing::Replace, "Close: Cannot rename group file");
}

bool Q7Group::CloseAsNewFile(std::string_view path) {
    if (status_ != GroupPacked || mother_)
        return Fail("Close: Not a group file");
    const std::string target = WithForwardSlashes(path);
    std::string temp;
    if (!WriteTempBeside(target, temp))
        return false;
    Release();
    // NoReplace: when a file of that name appeared meanwhile, PlaceTempFile removes the temporary
    // file and fails with "Close: Target exists".
    return PlaceTempFile(temp, target, Placing::NoReplace, "Close: Cannot rename group file");
}

} // namespace brixo
