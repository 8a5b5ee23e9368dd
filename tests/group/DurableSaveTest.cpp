// Tests that every save through a temporary file forces the file's data to disk under its
// temporary name, flushes the folder once the file has its place (a new one as well as one that
// replaces an old file), and that a save whose flush fails leaves the old state as it was. This
// program's own fsync() takes the place of the system's for the library it links: it records
// what is flushed and can fail.
#include "GroupBytes.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace brixo {
namespace {

using test::Bytes;
using test::GroupBytes;
using test::listFolder;
using test::readFile;
using test::TempDir;
using test::toBytes;
using test::writeFile;

namespace fs = std::filesystem;

// One call of fsync(): the file or folder it flushed and, for a folder, its items at that time.
struct Flush {
    bool folder = false;
    std::string path;
    std::vector<std::string> names;
};
std::vector<Flush> flushes;
bool failFileFlushes = false;

std::string PathOfDescriptor(int fd) {
    std::vector<char> buffer(PATH_MAX + 1);
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), PATH_MAX);
    return length < 0 ? std::string() : std::string(buffer.data(), static_cast<size_t>(length));
}

int RecordFlush(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return -1;
    Flush flush{S_ISDIR(info.st_mode), PathOfDescriptor(fd), {}};
    if (flush.folder)
        flush.names = listFolder(flush.path);
    flushes.push_back(std::move(flush));
    if (failFileFlushes && !S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    return 0;
}

} // namespace
} // namespace brixo

// Stands in for the system's fsync(). Nothing is forced to disk: the tests need no durability.
extern "C" int fsync(int fd) {
    return brixo::RecordFlush(fd);
}

namespace brixo {
namespace {

// Whether some part of `path` is a temporary name of ours.
bool UnderTempName(const std::string& path) {
    for (const fs::path& part : fs::path(path))
        if (IsTempSiblingName(part.string()))
            return true;
    return false;
}

// Every file below `path` (or `path` itself) with its bytes; empty when nothing is there.
std::map<std::string, Bytes> Snapshot(const std::string& path) {
    std::map<std::string, Bytes> files;
    if (fs::is_regular_file(path))
        files[""] = readFile(path);
    else if (fs::is_directory(path))
        for (const fs::directory_entry& item : fs::recursive_directory_iterator(path))
            files[fs::relative(item.path(), path).string()] =
                item.is_regular_file() ? readFile(item.path().string()) : Bytes{};
    return files;
}

// The scratch folder of every save: a group g.q7g, a folder group Round, a folder Source to
// copy, a file kept.txt and an empty folder out.
void MakeFixture(const TempDir& dir) {
    test::writeGroupFile(dir.path("g.q7g"), GroupBytes{}.add("a.txt", "alpha"));
    fs::create_directories(dir.path("Round"));
    writeFile(dir.path("Round/Title.txt"), "old title");
    fs::create_directories(dir.path("Source/Sub"));
    writeFile(dir.path("Source/Sub/b.txt"), "beta");
    writeFile(dir.path("kept.txt"), "old");
    fs::create_directories(dir.path("out"));
}

// One way of saving through a temporary file. `save` returns the error text, empty on success.
struct SaveCase {
    const char* label;
    const char* target;     // in the scratch folder
    const char* flushError; // the error when the file's data cannot be flushed
    std::function<std::string(const TempDir&)> save;
};

void PrintTo(const SaveCase& save, std::ostream* out) {
    *out << save.label;
}

std::string ErrorOf(bool ok, const Q7Group& group) {
    return ok ? std::string() : group.GetError();
}

const char* const kWriteError = "AE2S: Cannot write to target file";
const char* const kFolderAddError = "Add to folder: Cannot write file";

const SaveCase kSaves[] = {
    {"Close rewrites a group", "g.q7g", kWriteError,
     [](const TempDir& dir) {
         Q7Group group;
         return ErrorOf(group.Open(dir.path("g.q7g")) &&
                            group.AddFromMemory("b.txt", toBytes("beta"), false) && group.Close(),
                        group);
     }},
    {"Close writes a new group", "new.q7g", kWriteError,
     [](const TempDir& dir) {
         Q7Group group;
         return ErrorOf(group.Create(dir.path("new.q7g")) &&
                            group.AddFromMemory("b.txt", toBytes("beta"), false) && group.Close(),
                        group);
     }},
    {"CloseAsNewFile", "copy.q7g", kWriteError,
     [](const TempDir& dir) {
         Q7Group group;
         return ErrorOf(group.Open(dir.path("g.q7g")) && group.CloseAsNewFile(dir.path("copy.q7g")),
                        group);
     }},
    {"Extract into a folder", "out/a.txt", kWriteError,
     [](const TempDir& dir) {
         Q7Group group;
         return ErrorOf(group.Open(dir.path("g.q7g")) && group.Extract("a.txt", dir.path("out")),
                        group);
     }},
    {"Extract over a file", "kept.txt", kWriteError,
     [](const TempDir& dir) {
         Q7Group group;
         return ErrorOf(
             group.Open(dir.path("g.q7g")) && group.Extract("a.txt", dir.path("kept.txt")), group);
     }},
    {"Add a new file to a folder group", "Round/New.txt", kFolderAddError,
     [](const TempDir& dir) {
         Q7Group group;
         return ErrorOf(group.Open(dir.path("Round")) &&
                            group.AddFromMemory("New.txt", toBytes("new"), false),
                        group);
     }},
    {"Replace a file of a folder group", "Round/Title.txt", kFolderAddError,
     [](const TempDir& dir) {
         Q7Group group;
         return ErrorOf(group.Open(dir.path("Round")) &&
                            group.AddFromMemory("Title.txt", toBytes("new title"), false),
                        group);
     }},
    {"Copy a file", "out/copy.txt", "copy failed",
     [](const TempDir& dir) {
         return CopyItem(dir.path("kept.txt"), dir.path("out/copy.txt")) ? "" : "copy failed";
     }},
    {"Copy a folder over a folder", "Round", "copy failed",
     [](const TempDir& dir) {
         return CopyItem(dir.path("Source"), dir.path("Round")) ? "" : "copy failed";
     }},
};

class DurableSaveTest : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override {
        MakeFixture(dir);
        flushes.clear();
        failFileFlushes = false;
    }
    void TearDown() override { failFileFlushes = false; }

    std::string Target() const { return dir.path(GetParam().target); }
    std::string TargetFolder() const { return fs::weakly_canonical(Target()).parent_path(); }

    TempDir dir;
};

// The data is flushed while the file still has its temporary name; the last flush is the
// target's folder, once the target has its place and no temporary name is left.
TEST_P(DurableSaveTest, FlushesTheFileBeforeItsMoveAndTheFolderAfter) {
    const std::map<std::string, Bytes> before = Snapshot(Target());
    ASSERT_EQ(GetParam().save(dir), "");
    EXPECT_NE(Snapshot(Target()), before);

    size_t files = 0;
    for (const Flush& flush : flushes) {
        if (flush.folder)
            continue;
        ++files;
        EXPECT_TRUE(UnderTempName(flush.path)) << flush.path << " was flushed after its move";
    }
    EXPECT_GT(files, 0u) << "no file was flushed";
    ASSERT_FALSE(flushes.empty());
    const Flush& last = flushes.back();
    EXPECT_TRUE(last.folder);
    EXPECT_EQ(last.path, TargetFolder());
    const std::string name = fs::path(Target()).filename().string();
    EXPECT_NE(std::find(last.names.begin(), last.names.end(), name), last.names.end())
        << "the folder was flushed before the target had its place";
    for (const std::string& item : last.names)
        EXPECT_FALSE(IsTempSiblingName(item)) << item;
}

TEST_P(DurableSaveTest, AFailedFlushFailsTheSaveAndKeepsTheOldState) {
    const std::map<std::string, Bytes> before = Snapshot(Target());
    failFileFlushes = true;
    EXPECT_EQ(GetParam().save(dir), GetParam().flushError);
    EXPECT_EQ(Snapshot(Target()), before);
    for (const std::string& item : listFolder(TargetFolder()))
        EXPECT_FALSE(IsTempSiblingName(item)) << item << " was left behind";
}

INSTANTIATE_TEST_SUITE_P(EverySave, DurableSaveTest, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.label))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
} // namespace brixo
