// Path texts, name matching, encodings and file-system operations shared by the group archive
// and the pages. Paths use '/'; where a path runs through a group, '\' is accepted as well.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

// Name of the scratch file that IsWritableFolder creates and removes again.
inline constexpr std::string_view kWriteTestFileName = "~WriteTest.tmp";

bool IsSeparator(char c);

// The part after the last separator (the whole text if there is none).
std::string GetFilename(std::string_view path);
// The part after the last dot that follows the last separator; empty if there is none.
std::string GetExtension(std::string_view path);
// Cuts the text at its last separator; false if there is none.
bool TruncateBackslash(std::string& path);
// Appends '/' unless the text is empty or already ends with a separator.
void AppendBackslash(std::string& path);
// Appends "." + extension if the path has no extension.
void DefaultExtension(std::string& path, std::string_view extension);
// The path with its extension ("tmp" if it has none) replaced by "~q7000", "~q7001", ...
// "~q7999": the first name that does not exist, or the "~q7999" name when all of them exist. A
// name that would be the path itself is made from the path + ".tmp" instead, so that an item
// named like a temporary file never gets its own name ("X.~q7005" gets "X.~q7005.~q7005").
std::string MakeTempFilename(std::string_view path);
// Goes through the same names and calls `create` on each that does not exist yet, until one
// call succeeds; `create` must refuse an existing name with errno EEXIST. Returns the name made,
// or an empty text when none could be made.
std::string CreateTempSibling(std::string_view path,
                              const std::function<bool(const std::string&)>& create);

// Upper-casing of the game's names: a-z and the Latin-1 letters ä ö ü, nothing else.
char UpperLatin1(char c);
std::string UpperLatin1(std::string_view text);
// Group name matching: name part and extension compared separately, a '*' on either side ends
// the comparison successfully, case ignored as in UpperLatin1.
bool WildcardMatch(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);
// One part of a name (the base with its dot, or the extension) as WildcardMatch sees it: the
// upper-cased text before its first '*', and whether a '*' follows. A part with a '*' matches
// every part that begins with its key, a part without one only its own key.
struct MatchPartForm {
    std::string key;
    bool wild = false;
};
struct MatchForm {
    MatchPartForm base;
    MatchPartForm extension;
};
MatchForm MatchFormOf(std::string_view name);
// The delimiter-separated fields of text, each cut to maxFieldLength characters.
std::vector<std::string> SplitFields(std::string_view text, char delimiter, size_t maxFieldLength);

// Entry names are Latin-1; names on disk are UTF-8. Text that is not valid UTF-8, or that holds
// characters beyond Latin-1, is taken as it stands.
std::string Latin1ToUtf8(std::string_view latin1);
std::string Utf8ToLatin1(std::string_view utf8);

// File system. Symbolic links are never followed when erasing or copying folders.
bool FileExists(const std::string& path);
// Names of a folder's items except "." and "..", sorted by their bytes; false if the folder
// cannot be listed.
bool ListFolder(const std::string& folder, std::vector<std::string>& names);
// The name of the item of `folder` that is `name` with case ignored as in EqualNoCase (names in
// UTF-8 as on disk): `name` itself when it exists as written, else the first such name in
// ListFolder order; empty when there is none or `name` holds a separator.
std::string FindNameNoCase(const std::string& folder, std::string_view name);
// `folder` + '/' + `name`.
std::string JoinPath(const std::string& folder, std::string_view name);
// A name that can be an entry of a group and a file inside a target folder: not empty, no
// separators, not "." or "..", no drive form ("C:x"), no '*', at most 256 characters.
bool IsValidEntryName(std::string_view name);
bool IsFolder(const std::string& path);
// What one look at an item tells (links followed).
struct ItemInfo {
    bool folder = false;
    int64_t size = 0; // 0 for a folder
    int64_t time = 0; // modification time, seconds since 1970
};
// False when the item does not exist.
bool GetItemInfo(const std::string& path, ItemInfo& info);
int64_t FileTime(const std::string& path); // modification time, seconds since 1970; 0 if missing
int64_t FileSize(const std::string& path); // 0 if missing
bool SetFileTime(const std::string& path, int64_t seconds);
// Gives the owner write permission, the platform's form of clearing the read-only flag.
bool AddOwnerWrite(const std::string& path);
bool EraseItem(const std::string& path);
bool EraseFolder(const std::string& path);
// Copies a file or a folder tree. The copy is made next to the target and put in its place by
// PutInPlace, so an existing target is replaced only by the complete copy, durably.
bool CopyItem(const std::string& source, const std::string& target);
bool CopyFolder(const std::string& source, const std::string& target);
bool RenameItem(const std::string& from, const std::string& to);
// Moves `from` to `to` in one step, but never over an existing item: false (and nothing changed)
// when `to` exists. Where the file system cannot move that way, a file gets a second name that
// must be new, and then loses its old one.
bool MoveItemNoReplace(const std::string& from, const std::string& to);
bool IsWritableFolder(const std::string& folder);
// Makes `folder` (its parent must exist) a folder that only this account can enter: creates it
// with owner-only rights, or takes an existing one when it is a real folder (no link) of this
// account, taking away the rights of everybody else. False when the name is held by anything
// else, such as another account's folder or a link.
bool MakePrivateFolder(const std::string& folder);

// Whether `name` is a temporary name of our own: a name part, a dot, "~q7" and three digits, as
// MakeTempFilename and CreateTempSibling make them ("Zavize.~q7000", "~EditRound.~q7017").
// Numbered names of other programs ("Notes.001", "Backup.tar.gz.001") are not.
bool IsTempSiblingName(std::string_view name);
// What a clean-up of leftover temporary items may remove: in a folder of our own everything
// of our naming; in a folder the user shares with other files only group files (gzip streams)
// and empty files of our naming.
enum class TempSweep { GroupFilesOnly, Everything };
// Removes the items of `folder` that carry a temporary name of our own, were last changed
// before `changedBeforeNs` (nanoseconds since 1970) and are not being written: the writer of a
// temporary file holds a lock on it (StdFile), which ends with its process, however it ends.
// Returns how many items were removed.
int RemoveStaleTempSiblings(const std::string& folder, int64_t changedBeforeNs, TempSweep sweep);

// How PutInPlace treats an existing item of the target's name.
enum class Placing {
    Replace,   // the old item is replaced by the new one
    NoReplace, // the old item stays and the move fails
};
// The step at which PutInPlace stopped.
enum class PlaceStep {
    Done,
    Flush, // the new item's data could not be forced to disk
    Move,  // it could not be moved to the target
    Taken, // with Placing::NoReplace: an item of the target's name exists
};
// Puts the complete temporary item `temp` (file or folder tree) in place of `target`, durably:
// forces its data to disk, moves it there and then flushes the folder, so that after a power
// loss the folder holds the old item or the complete new one, and a new item keeps its name.
// On failure the old target is still there and `temp` is left for the caller.
PlaceStep PutInPlace(const std::string& temp, const std::string& target, Placing placing);
// Flushes the directory that holds `path`, so that a rename in it survives a power loss.
bool SyncParentFolder(const std::string& path);

} // namespace brixo
