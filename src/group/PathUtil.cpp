// Path texts, name matching, encodings and file-system operations.
#include "PathUtil.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixo {
namespace {

size_t LastSeparator(std::string_view path) {
    return path.find_last_of("/\\");
}

// Position of the extension's dot in the last component, or npos.
size_t ExtensionDot(std::string_view path) {
    const size_t dot = path.find_last_of('.');
    const size_t separator = LastSeparator(path);
    if (dot == std::string_view::npos)
        return dot;
    if (separator != std::string_view::npos && dot < separator)
        return std::string_view::npos;
    return dot;
}

// Compares two name parts character by character, case ignored; a '*' on either side matches
// the rest.
bool MatchPart(std::string_view a, std::string_view b) {
    for (size_t i = 0;; ++i) {
        const char ca = i < a.size() ? UpperLatin1(a[i]) : '\0';
        const char cb = i < b.size() ? UpperLatin1(b[i]) : '\0';
        if (ca == '*' || cb == '*')
            return true;
        if (ca != cb)
            return false;
        if (ca == '\0')
            return true;
    }
}

struct NameParts {
    std::string_view base; // keeps the dot
    std::string_view extension;
};

// The name part of a text (at most 256 characters), split at its last dot for matching; the
// extension counts with at most 10 characters.
NameParts SplitForMatching(std::string_view text) {
    const size_t separator = LastSeparator(text);
    if (separator != std::string_view::npos)
        text.remove_prefix(separator + 1);
    text = text.substr(0, 256);
    const size_t dot = text.find_last_of('.');
    if (dot == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, dot + 1), text.substr(dot + 1, 10)};
}

bool LstatOk(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsDotName(const std::string& path) {
    const std::string name = GetFilename(path);
    return name == "." || name == "..";
}

} // namespace

std::string JoinPath(const std::string& folder, std::string_view name) {
    std::string path = folder;
    AppendBackslash(path);
    path += name;
    return path;
}

bool IsValidEntryName(std::string_view name) {
    const bool driveForm =
        name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return !name.empty() && name.size() <= 256 && name != "." && name != ".." && !driveForm &&
           name.find_first_of(std::string_view("/\\*\0", 4)) == std::string_view::npos;
}

bool ListFolder(const std::string& folder, std::vector<std::string>& names) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return false;
    names.clear();
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string name = item->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return true;
}

std::string FindNameNoCase(const std::string& folder, std::string_view name) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos)
        return {};
    if (FileExists(JoinPath(folder, name)))
        return std::string(name);
    std::vector<std::string> names;
    ListFolder(folder, names);
    const std::string wanted = Utf8ToLatin1(name);
    for (const std::string& item : names)
        if (EqualNoCase(Utf8ToLatin1(item), wanted))
            return item;
    return {};
}

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies the file `source` to the new file `target`, which must not exist yet.
bool CopyFileTo(const std::string& source, const std::string& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    const mode_t mode = ::fstat(in, &info) == 0 ? (info.st_mode & 07777) : 0644;
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        if (!WriteAll(out, buffer.data(), static_cast<size_t>(got))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    if (::close(out) != 0)
        ok = false;
    if (!ok) {
        ::unlink(target.c_str());
        errno = EIO;
    }
    return ok;
}

// Copies `source` (file, folder tree or symbolic link) to `target`, which must not exist yet.
// Goes on after a failed item; the result says whether everything was copied. `created` tells
// whether `target` was made, so that a caller can tell a taken name from a failed copy.
bool CopyTree(const std::string& source, const std::string& target, bool& created) {
    created = false;
    struct stat info {};
    if (!LstatOk(source, info))
        return false;
    if (S_ISLNK(info.st_mode)) {
        std::vector<char> link(PATH_MAX + 1);
        const ssize_t length = ::readlink(source.c_str(), link.data(), PATH_MAX);
        created =
            length >= 0 && ::symlink(std::string(link.data(), static_cast<size_t>(length)).c_str(),
                                     target.c_str()) == 0;
        return created;
    }
    if (!S_ISDIR(info.st_mode)) {
        const bool ok = CopyFileTo(source, target);
        created = ok || errno != EEXIST;
        return ok;
    }
    if (::mkdir(target.c_str(), (info.st_mode & 07777) | S_IRWXU) != 0)
        return false;
    created = true;
    std::vector<std::string> names;
    bool ok = ListFolder(source, names);
    bool itemCreated = false;
    for (const std::string& name : names)
        ok = CopyTree(JoinPath(source, name), JoinPath(target, name), itemCreated) && ok;
    return ok;
}

// Copies `source` next to `target` under a temporary name, then puts it in place of `target`.
// A failed copy leaves the old target as it was.
bool CopyReplacing(const std::string& source, const std::string& target) {
    const std::string temp = CreateTempSibling(target, [&](const std::string& name) {
        bool created = false;
        if (CopyTree(source, name, created))
            return true;
        if (created) {
            EraseItem(name);
            errno = EIO;
        }
        return false;
    });
    if (temp.empty())
        return false;
    if (PutInPlace(temp, target, Placing::Replace) != PlaceStep::Done) {
        EraseItem(temp);
        return false;
    }
    return true;
}

} // namespace

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::string GetFilename(std::string_view path) {
    const size_t separator = LastSeparator(path);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string GetExtension(std::string_view path) {
    const size_t dot = ExtensionDot(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

bool TruncateBackslash(std::string& path) {
    const size_t separator = LastSeparator(path);
    if (separator == std::string::npos)
        return false;
    path.resize(separator);
    return true;
}

void AppendBackslash(std::string& path) {
    if (!path.empty() && !IsSeparator(path.back()))
        path += '/';
}

void DefaultExtension(std::string& path, std::string_view extension) {
    if (ExtensionDot(path) == std::string::npos) {
        path += '.';
        path += extension;
    }
}

namespace {

// Begins the extension of every temporary name, followed by three digits. No other program
// writes extensions like it, so the clean-up never mistakes a user's file for one of ours.
constexpr std::string_view kTempMark = "~q7";
constexpr size_t kTempDigits = 3;

// `path` with its extension ("tmp" if none) replaced by the mark and `index` in three digits.
std::string MarkedName(std::string_view path, int index) {
    std::string name(path);
    DefaultExtension(name, "tmp");
    name.resize(ExtensionDot(name) + 1);
    const std::string digits = std::to_string(index);
    return name + std::string(kTempMark) +
           std::string(kTempDigits - std::min(kTempDigits, digits.size()), '0') + digits;
}

// The i-th temporary name for `path`. An item that itself carries such a name must not get its
// own name: for it the names are made from `path` + ".tmp".
std::string TempName(std::string_view path, int index) {
    std::string name = MarkedName(path, index);
    return name == path ? MarkedName(std::string(path) + ".tmp", index) : name;
}

} // namespace

std::string MakeTempFilename(std::string_view path) {
    std::string name;
    for (int index = 0; index <= 999; ++index) {
        name = TempName(path, index);
        if (!FileExists(name))
            break;
    }
    return name;
}

std::string CreateTempSibling(std::string_view path,
                              const std::function<bool(const std::string&)>& create) {
    for (int index = 0; index <= 999; ++index) {
        const std::string name = TempName(path, index);
        if (FileExists(name))
            continue;
        errno = 0;
        if (create(name))
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool IsTempSiblingName(std::string_view name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    return extension.size() == kTempMark.size() + kTempDigits && extension.starts_with(kTempMark) &&
           std::all_of(extension.begin() + kTempMark.size(), extension.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

int64_t ChangedNs(const struct stat& info) {
    return int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// A writer holds an exclusive lock on its temporary file until it closes it or its process ends.
bool IsBeingWritten(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return true; // what cannot be looked at is left alone
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

// An empty file or one that begins with the gzip signature, as every group file does.
bool IsEmptyOrGzip(const std::string& path) {
    unsigned char head[2] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    const ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    return got == 0 || (got == 2 && head[0] == 0x1F && head[1] == 0x8B);
}

} // namespace

int RemoveStaleTempSiblings(const std::string& folder, int64_t changedBeforeNs, TempSweep sweep) {
    std::vector<std::string> names;
    if (!ListFolder(folder, names))
        return 0;
    int removed = 0;
    for (const std::string& name : names) {
        if (!IsTempSiblingName(name))
            continue;
        const std::string path = JoinPath(folder, name);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || ChangedNs(info) >= changedBeforeNs)
            continue;
        const bool folderItem = S_ISDIR(info.st_mode);
        if (!folderItem && !S_ISREG(info.st_mode))
            continue;
        if (sweep == TempSweep::GroupFilesOnly && (folderItem || !IsEmptyOrGzip(path)))
            continue;
        if (!folderItem && IsBeingWritten(path))
            continue;
        if (EraseItem(path))
            ++removed;
    }
    return removed;
}

char UpperLatin1(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || u == 0xE4 || u == 0xF6 || u == 0xFC)
        return static_cast<char>(u - 0x20);
    return c;
}

std::string UpperLatin1(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperLatin1(c);
    return upper;
}

bool WildcardMatch(std::string_view a, std::string_view b) {
    const NameParts left = SplitForMatching(a);
    const NameParts right = SplitForMatching(b);
    return MatchPart(left.base, right.base) && MatchPart(left.extension, right.extension);
}

MatchForm MatchFormOf(std::string_view name) {
    const NameParts parts = SplitForMatching(name);
    const auto formOf = [](std::string_view part) {
        const size_t star = part.find('*');
        return MatchPartForm{UpperLatin1(part.substr(0, star)), star != std::string_view::npos};
    };
    return {formOf(parts.base), formOf(parts.extension)};
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return UpperLatin1(a) == UpperLatin1(b);
}

std::vector<std::string> SplitFields(std::string_view text, char delimiter, size_t maxFieldLength) {
    std::vector<std::string> fields;
    for (;;) {
        const size_t end = text.find(delimiter);
        fields.emplace_back(text.substr(0, std::min(end, maxFieldLength)));
        if (end == std::string_view::npos)
            return fields;
        text.remove_prefix(end + 1);
    }
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto u = static_cast<unsigned char>(utf8[i]);
        if (u < 0x80) {
            latin1 += utf8[i];
            continue;
        }
        // Only two-byte sequences for U+0080..U+00FF fit into Latin-1.
        if ((u == 0xC2 || u == 0xC3) && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            latin1 += static_cast<char>(((u & 0x1F) << 6) |
                                        (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            ++i;
            continue;
        }
        return std::string(utf8);
    }
    return latin1;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && LstatOk(path, info);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool GetItemInfo(const std::string& path, ItemInfo& info) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    info.folder = S_ISDIR(status.st_mode);
    info.size = info.folder ? 0 : static_cast<int64_t>(status.st_size);
    info.time = static_cast<int64_t>(status.st_mtime);
    return true;
}

int64_t FileTime(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_mtime) : 0;
}

int64_t FileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : 0;
}

bool SetFileTime(const std::string& path, int64_t seconds) {
    const timespec times[2] = {{static_cast<time_t>(seconds), 0},
                               {static_cast<time_t>(seconds), 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool AddOwnerWrite(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return (info.st_mode & S_IWUSR) || ::chmod(path.c_str(), info.st_mode | S_IWUSR) == 0;
}

bool EraseItem(const std::string& path) {
    struct stat info {};
    if (!LstatOk(path, info))
        return false;
    if (S_ISDIR(info.st_mode))
        return EraseFolder(path);
    return ::unlink(path.c_str()) == 0;
}

bool EraseFolder(const std::string& path) {
    if (IsDotName(path))
        return true;
    // A folder that is the current directory cannot be removed while we stand in it.
    std::unique_ptr<char, void (*)(void*)> current(::getcwd(nullptr, 0), std::free);
    std::unique_ptr<char, void (*)(void*)> folder(::realpath(path.c_str(), nullptr), std::free);
    if (current && folder && std::strcmp(current.get(), folder.get()) == 0 && ::chdir("..") != 0)
        return false;
    std::vector<std::string> names;
    ListFolder(path, names);
    for (const std::string& name : names)
        EraseItem(JoinPath(path, name));
    return ::rmdir(path.c_str()) == 0;
}

bool CopyItem(const std::string& source, const std::string& target) {
    struct stat info {};
    if (::stat(source.c_str(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
        return CopyFolder(source, target);
    return CopyReplacing(source, target);
}

bool CopyFolder(const std::string& source, const std::string& target) {
    if (IsDotName(source))
        return true;
    return IsFolder(source) && CopyReplacing(source, target);
}

bool RenameItem(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool MoveItemNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system (or the kernel) does not know the flag: link() refuses an existing target
    // as well. Should the old name stay, the new one goes again, so one file keeps one name.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    if (::unlink(from.c_str()) != 0) {
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

bool IsWritableFolder(const std::string& folder) {
    const std::string probe = JoinPath(folder, std::string(kWriteTestFileName));
    ::unlink(probe.c_str());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool MakePrivateFolder(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && IsSeparator(path.back()))
        path.pop_back();
    constexpr mode_t kOwnerOnly = S_IRWXU;
    if (::mkdir(path.c_str(), kOwnerOnly) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (!LstatOk(path, info) || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::chmod(path.c_str(), kOwnerOnly) == 0;
}

namespace {

// Forces the data of a file, or the entries of a folder, to disk.
bool SyncItem(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Forces a file, or a folder with everything in it, to disk. Links and other special items hold
// no data of their own; their names are flushed with their folder.
bool FlushTree(const std::string& path) {
    struct stat info {};
    if (!LstatOk(path, info))
        return false;
    if (S_ISREG(info.st_mode))
        return SyncItem(path, O_NOFOLLOW);
    if (!S_ISDIR(info.st_mode))
        return true;
    std::vector<std::string> names;
    bool ok = ListFolder(path, names);
    for (const std::string& name : names)
        ok = FlushTree(JoinPath(path, name)) && ok;
    return ok && SyncItem(path, O_DIRECTORY | O_NOFOLLOW);
}

// Moves `fresh` to `target`. rename() swaps an old file for the new one in one step; a folder
// cannot be renamed over a file or a non-empty folder, nor a file over a folder, so such an old
// item is moved aside first and named in `aside`, to be removed once the new one is in place.
bool MoveReplacing(const std::string& fresh, const std::string& target, std::string& aside) {
    struct stat targetInfo {
    }, freshInfo{};
    if (!LstatOk(fresh, freshInfo))
        return false;
    if (!LstatOk(target, targetInfo) ||
        (!S_ISDIR(targetInfo.st_mode) && !S_ISDIR(freshInfo.st_mode)))
        return ::rename(fresh.c_str(), target.c_str()) == 0;
    for (int index = 0; index <= 999 && aside.empty(); ++index) {
        std::string name = target + ".old" + std::to_string(index);
        if (!FileExists(name))
            aside = std::move(name);
    }
    if (!aside.empty() && ::rename(target.c_str(), aside.c_str()) == 0) {
        if (::rename(fresh.c_str(), target.c_str()) == 0)
            return true;
        ::rename(aside.c_str(), target.c_str());
    }
    aside.clear();
    return false;
}

} // namespace

PlaceStep PutInPlace(const std::string& temp, const std::string& target, Placing placing) {
    if (!FlushTree(temp))
        return PlaceStep::Flush;
    std::string aside;
    if (placing == Placing::NoReplace) {
        if (!MoveItemNoReplace(temp, target))
            return errno == EEXIST ? PlaceStep::Taken : PlaceStep::Move;
    } else if (!MoveReplacing(temp, target, aside)) {
        return PlaceStep::Move;
    }
    // The new name lasts through a power loss only once its folder is flushed; an old item that
    // was moved aside goes after that.
    SyncParentFolder(target);
    if (!aside.empty())
        EraseItem(aside);
    return PlaceStep::Done;
}

bool SyncParentFolder(const std::string& path) {
    std::string folder = path;
    if (!TruncateBackslash(folder))
        folder = ".";
    else if (folder.empty())
        folder = "/";
    return SyncItem(folder, O_DIRECTORY);
}

} // namespace brixo
