// Deleting to the desktop's trash: a file or folder lands in the trash of XDG_DATA_HOME with its
// content (made when the data folder has none yet), and is erased only where no trash can be
// had.
#include "FileTrash.h"

#include "DiskFixtures.h"
#include "PathUtil.h"
#include "ScratchTrash.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace brixo {
namespace {

using test::ScratchTrash;
using test::TempDir;
using test::TreeItem;

TEST(FileTrash, FilesAndFoldersLandInTheTrashWhole) {
    TempDir dir;
    const ScratchTrash trash(dir);
    const std::vector<TreeItem> folder = {
        {"a.txt", "a", 1000}, {"sub/", "", 2000}, {"sub/b.txt", "b", 3000}};
    test::WriteTree(dir.path("Runde.q7s"), folder);
    test::writeFile(dir.path("Anna.q7p"), "player");
    for (const char* item : {"Anna.q7p", "Runde.q7s"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(MoveToTrashOrErase(dir.path(item)));
        EXPECT_FALSE(FileExists(dir.path(item)));
        EXPECT_TRUE(FileExists(trash.DataHome() + "/Trash/info/" + item + ".trashinfo"));
    }
    EXPECT_EQ(test::readFile(trash.TrashedItem("Anna.q7p")), test::toBytes("player"));
    EXPECT_EQ(test::ReadTree(trash.TrashedItem("Runde.q7s")), folder);
}

TEST(FileTrash, WithoutATrashTheItemIsErased) {
    TempDir dir;
    const ScratchTrash trash(dir);
    // A plain file where the trash's folders would have to be made.
    test::writeFile(trash.DataHome(), "no folder");
    test::writeFile(dir.path("Anna.q7p"), "player");
    EXPECT_TRUE(MoveToTrashOrErase(dir.path("Anna.q7p")));
    EXPECT_FALSE(FileExists(dir.path("Anna.q7p")));
    // Nothing went anywhere else instead (such as a "files" folder of the current directory).
    EXPECT_FALSE(FileExists("files/Anna.q7p"));
    EXPECT_FALSE(MoveToTrashOrErase(dir.path("Anna.q7p")));
}

} // namespace
} // namespace brixo
