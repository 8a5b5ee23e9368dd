// Fuzzes the reader of Brixo 3 data and faces files on arbitrary bytes, and the whole import of
// such a file: whatever the bytes, nothing may be written outside the player folder and every
// file written there is a player file.
#include "Invariant.h"
#include "LegacyDataFile.h"
#include "LegacyFaces.h"
#include "LegacyImport.h"
#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "Q7PlayerInfo.h"
#include "RankNameList.h"
#include "TempDir.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace brixo::fuzz {

using test::TempDir;
using test::writeFile;
namespace {

// Says yes to every question the import asks, so each overwrite prompt lets the import go on and
// the overwrite path is reached.
class YesToAll : public LegacyImportQuestions {
public:
    bool AskYesNo(const std::string&) override { return true; }
};

// Checks only inputs that parse: the signature must be present, the version must be in range, and
// each text must fit its fixed field (32 for a player name, 128 for a comment, 24 for a crew
// name).
void CheckParsed(std::span<const uint8_t> bytes) {
    // A file with the signature may still be damaged; one without never parses.
    const std::optional<LegacyData> data = ParseLegacyData(bytes);
    if (!data)
        return;
    if (!HasLegacySignature(bytes))
        Abort("a file without the signature parsed");
    if (data->Version < 0 || data->Version > 5)
        Abort("a version outside 0..5");
    for (const LegacyPlayer& player : data->Players) {
        if (player.Name.size() > 32 || player.Comment.size() > 128)
            Abort("a player text longer than its field");
        for (const LegacyCrewMember& crew : player.Crew)
            if (crew.Name.size() > 24)
                Abort("a crew name longer than its field");
    }
}

// Probes every face from -1 up to and including kLegacyFaceCount, so both neighbours outside the
// range are asked too. For example, face -1 and face kLegacyFaceCount must give 0 bytes. Each face
// inside the range must give exactly 3078 bytes, but only when the file holds faces.
void CheckFaces(std::span<const uint8_t> bytes) {
    const LegacyFaces faces(bytes);
    for (int32_t face = -1; face <= kLegacyFaceCount; ++face) {
        const size_t size = faces.PortraitBmp(face).size();
        const bool expected = faces.HasFaces() && face >= 0 && face < kLegacyFaceCount;
        if (size != (expected ? 3078u : 0u))
            Abort("a portrait of " + std::to_string(size) + " bytes for face " +
                  std::to_string(face));
    }
}

void CheckImport(const TempDir& scratch, const uint8_t* data, size_t size) {
    // The scratch folder is static and shared by all inputs, so the previous input's folders and
    // files are cleared first.
    scratch.sweep();
    std::filesystem::create_directories(scratch.path("old"));
    std::filesystem::create_directories(scratch.path("players"));
    // The same bytes serve as both the data file and the faces file, so one input drives both the
    // players and their portraits.
    writeFile(scratch.path("old/Brixo.dat"), {data, size});
    writeFile(scratch.path("old/Faces.dat"), {data, size});

    // Ranks are kept in a memory store, so setting them up writes nothing to disk.
    MemoryConfigStore store;
    RankNameList playerRanks(store), crewRanks(store);
    playerRanks.Init(kPlayerRanksSection, "Neuling|Anf\xe4nger", kPlayerRankFactor);
    crewRanks.Init(kCrewRanksSection, "Brixo|F\xe4hnrich", kCrewRankFactor);
    const Q7DefList definitions;
    YesToAll answers;
    // The player folder path ends in a slash, the overwrite question carries %s for the player's
    // name, and the last string is the name given to players without one.
    const LegacyImportResult result =
        ImportLegacyPlayers(scratch.path("old/Brixo.dat"),
                            {scratch.path("players/"),
                             "Soll Spieler %s \xfc"
                             "berschrieben werden?",
                             "Namenlos"},
                            answers, {playerRanks, crewRanks, definitions});
    // The import must report a read file exactly when the reader parses these bytes.
    if (result.fileRead != ParseLegacyData(std::span(data, size)).has_value())
        Abort("the import and the reader disagree about the file");

    std::vector<std::string> items;
    ListFolder(scratch.path(""), items);
    // The root must hold just the two folders, and the old folder just the two input files.
    if (items != std::vector<std::string>{"old", "players"})
        Abort("the import wrote outside the player folder");
    ListFolder(scratch.path("old"), items);
    if (items != std::vector<std::string>{"Brixo.dat", "Faces.dat"})
        Abort("the import wrote beside the data file");
    ListFolder(scratch.path("players"), items);
    // There may be fewer files than imported players, but never more.
    if (items.size() > result.imported.size())
        Abort("more player files than imported players");
    for (const std::string& name : items) {
        // Names are converted to Latin-1 before they are matched against the pattern.
        if (!WildcardMatch(Utf8ToLatin1(name), "*.q7p"))
            Abort("a file that is no player file: " + name);
        Q7Group group;
        Q7PlayerInfo player;
        // Each written file must open as a group and hold a player that loads.
        if (!group.Open(scratch.path("players/" + name)) || !player.Load(group))
            Abort("an imported player file does not load: " + name);
    }
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo::fuzz;
    // Created once per process, so every input reuses the same folder.
    static const TempDir scratch("brixo-fuzz-legacy-");
    const std::span<const uint8_t> bytes(data, size);
    CheckParsed(bytes);
    CheckFaces(bytes);
    CheckImport(scratch, data, size);
    return 0;
}
