// The catalogue reads the whole big round library of the demo game builder: every folder and
// round, with titles, descriptions and pictures, and no invalid entry.
#include "DemoRounds.h"
#include "QtTestApplication.h"
#include "RecordIo.h"
#include "RoundCatalogue.h"
#include "ScriptedUserQuestions.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace brixo::test {
namespace {

// The library is written under a temporary directory, then the catalogue is pointed at it with
// "US" and loaded.
TEST(BigLibraryTest, EveryRoundAndFolderIsRead) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteBigRoundLibrary(dir.root(), error)) << error;
    ScriptedUserQuestions questions;
    RoundCatalogue catalogue(questions);
    catalogue.Configure(dir.root(), "US");
    catalogue.LoadRoundCatalogue();
    // No recorded questions means that loading never had to ask the user anything.
    EXPECT_EQ(questions.AskedQuestions().size(), 0);
    ASSERT_EQ(catalogue.FolderCount(), 20);
    ASSERT_EQ(catalogue.RoundCount(), 1200);
    for (const RoundFolderEntry& folder : catalogue.Folders()) {
        EXPECT_EQ(folder.rounds.size(), 50u) << folder.path;
        EXPECT_FALSE(folder.presentation.description.empty()) << folder.path;
        EXPECT_FALSE(folder.presentation.titlePicture.isNull()) << folder.path;
    }
    for (const RoundEntry& round : catalogue.Rounds()) {
        EXPECT_FALSE(round.presentation.titlePicture.isNull()) << round.fileName;
        // The description is copied element by element into a std::string so that find can search
        // it for the phrase every generated round carries.
        const std::string description(round.presentation.description.begin(),
                                      round.presentation.description.end());
        EXPECT_NE(description.find("of the big library"), std::string::npos) << round.fileName;
        EXPECT_EQ(round.titles.size(), 2u) << round.fileName;
    }
    // This ties the order of Rounds() to the generated numbering, since the last entry must be
    // round 1200.
    EXPECT_EQ(FieldText(catalogue.Rounds().back().scenario.Title), "Golden Gorge 1200");
}

} // namespace
} // namespace brixo::test
