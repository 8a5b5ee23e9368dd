// Tests of the scratch folder: it is made or refused loudly, swept, removed or kept.
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace brixo::test {
namespace {

namespace fs = std::filesystem;

TEST(TempDir, AFolderThatCannotBeMadeIsRefusedLoudly) {
    // The prefix names a folder that does not exist, so no folder can be made below it.
    EXPECT_THROW(TempDir("no-such-folder-of-q7/scratch-"), std::runtime_error);
}

TEST(TempDir, IsSweptAndRemovedUnlessKept) {
    std::string removed;
    std::string kept;
    {
        TempDir scratch("q7scratch-");
        removed = scratch.root();
        fs::create_directory(scratch.path("sub"));
        writeFile(scratch.path("sub/file"), "text");
        writeFile(scratch.path("top"), "text");
        EXPECT_EQ(listFolder(removed), (std::vector<std::string>{"sub", "top"}));
        scratch.sweep();
        EXPECT_TRUE(fs::is_directory(removed));
        EXPECT_TRUE(listFolder(removed).empty());
        TempDir keptScratch("q7scratch-");
        kept = keptScratch.root();
        keptScratch.keep();
    }
    EXPECT_FALSE(fs::exists(removed));
    EXPECT_TRUE(fs::is_directory(kept));
    fs::remove_all(kept);
}

} // namespace
} // namespace brixo::test
