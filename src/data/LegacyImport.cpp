// The import of Brixo 3 players: the data file is read whole and checked first, then each player
// is converted and written as a complete new player file.
#include "LegacyImport.h"

#include "LegacyDataFile.h"
#include "LegacyFaces.h"
#include "LegacyText.h"
#include "NameWithCounter.h"
#include "ObjectId.h"
#include "PathUtil.h"
#include "PlayerNames.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "Q7PlayerInfo.h"
#include "RankNameList.h"
#include "RecordIo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace brixo {
namespace {

constexpr std::string_view kFacesFile = "Faces.dat";
constexpr size_t kMaxNameLength = 30;
constexpr size_t kMaxLegacyRankNameLength = 20;
constexpr int32_t kColourCount = 4;
constexpr int32_t kSideCount = 4;
// Control methods: keyboard blocks 1 to 4 and the gamepad.
constexpr int32_t kControlCount = 5;

// The items of a folder by their names in upper case (a–z, ä ö ü), so that a file is found
// whatever the case of its name, as the game's own name matching finds entries.
class FolderIndex {
public:
    explicit FolderIndex(std::string folder) : folder_(std::move(folder)) {
        std::vector<std::string> names;
        ListFolder(folder_, names);
        for (const std::string& name : names)
            Remember(name);
    }
    // The path of the item named `latin1Name` in any case, if there is one.
    std::optional<std::string> Find(std::string_view latin1Name) const {
        const auto found = items_.find(UpperLatin1(latin1Name));
        if (found == items_.end())
            return std::nullopt;
        return JoinPath(folder_, found->second);
    }
    // The path of the item named `latin1Name`, as it is on disk or as a new one gets it.
    std::string PathFor(std::string_view latin1Name) const {
        return Find(latin1Name).value_or(JoinPath(folder_, Latin1ToUtf8(latin1Name)));
    }
    void Remember(const std::string& diskName) {
        items_.emplace(UpperLatin1(Utf8ToLatin1(diskName)), diskName);
    }

private:
    std::string folder_;
    std::map<std::string, std::string> items_; // upper-case Latin-1 name → name on disk
};

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

std::string WithName(std::string_view question, std::string_view name) {
    std::string text(question);
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

// A legacy name as Brixo 4 names players and crew members: umlauts, capitals, at most 30
// characters, fit to be a file title or entry name.
std::string ConvertName(std::string_view dosName, std::string_view unnamed) {
    const std::string name = CapitaliseWords(DosToLatin1(dosName)).substr(0, kMaxNameLength);
    return MakeFileTitle(name, unnamed);
}

Q7PlayerInfo PlayerRecord(const LegacyPlayer& legacy, const LegacyData& data,
                          const LegacyImportTarget& target, const RankNameList& playerRanks) {
    Q7PlayerInfo player;
    player.Default(playerRanks);
    SetFieldText(player.Name, ConvertName(legacy.Name, target.unnamedPlayer));
    SetFieldText(player.Comment, DosToLatin1(legacy.Comment));
    const int32_t rank = std::max(legacy.Rank, 0);
    player.SetRank(rank, playerRanks);
    if (static_cast<size_t>(rank) < data.RankNames.size() && !data.RankNames[rank].empty())
        SetFieldText(player.RankName,
                     DosToLatin1(data.RankNames[rank]).substr(0, kMaxLegacyRankNameLength));
    player.Points = legacy.Points;
    player.RoundsPlayed = legacy.RoundsPlayed;
    player.RoundsWon = legacy.RoundsWon;
    player.RoundsLost = static_cast<int32_t>(std::clamp(
        int64_t{legacy.RoundsPlayed} - legacy.RoundsWon, int64_t{0}, int64_t{INT32_MAX}));
    player.TotalPlayTime = legacy.PlayTime;
    player.Color = (legacy.Colour % kColourCount + kColourCount) % kColourCount;
    player.Control = legacy.Control >= 0 && legacy.Control < kControlCount ? legacy.Control : 0;
    player.Side = legacy.Side >= 0 && legacy.Side < kSideCount ? legacy.Side : 0;
    return player;
}

// Crew names of one player that differ in more than case: each is also an entry name, and a
// group keeps only one entry of a name.
class CrewNames {
public:
    std::string Unique(const std::string& name) {
        int& number = nextNumber_.try_emplace(UpperLatin1(name), 2).first->second;
        const std::string candidate = UnusedName(
            name, CounterStyle::Bracketed, kMaxNameLength,
            [this](const std::string& other) { return taken_.contains(UpperLatin1(other)); },
            number);
        taken_.insert(UpperLatin1(candidate));
        return candidate;
    }

private:
    std::set<std::string> taken_;
    std::map<std::string, int> nextNumber_;
};

std::vector<Q7ObjectInfo> CrewRecords(const LegacyPlayer& legacy, const LegacyImportRules& rules) {
    // The names come from the legacy file, so no names file is read.
    const RandomSource unused = SeededRandom(0);
    CrewNames names;
    std::vector<Q7ObjectInfo> crew;
    crew.reserve(legacy.Crew.size());
    for (const LegacyCrewMember& member : legacy.Crew) {
        Q7ObjectInfo& record = crew.emplace_back();
        record.New(IdFromText(kCrewCreature), rules.definitions, {}, unused);
        SetFieldText(record.Name, names.Unique(ConvertName(member.Name, kDefaultCrewName)));
        // The crew rank name of the rank and the training that goes with it.
        record.SetRank(std::max(member.Rank, 0), rules.crewRanks);
        record.Experience = member.Experience;
        record.Rounds = member.Rounds;
    }
    return crew;
}

// Writes the complete player file as a new group that appears only once it is written whole.
// With `replace` it takes the place of the existing file (the user said Yes to that); without,
// it never replaces a file, not even one that came meanwhile. On any failure the old file stays
// as it was.
bool WritePlayerFile(const std::string& path, bool replace, const Q7PlayerInfo& player,
                     const std::vector<Q7ObjectInfo>& crew, std::vector<uint8_t> portrait) {
    Q7Group group;
    if (!group.Create(path) || !player.Save(group))
        return false;
    for (const Q7ObjectInfo& member : crew)
        if (!member.Save(group))
            return false;
    if (!portrait.empty() && !group.AddFromMemory(kPortraitEntry, std::move(portrait), false))
        return false;
    return group.SetMaker(FieldText(player.Name)) && group.SetPassword(kPlayerFilePassword) &&
           (replace ? group.Close() : group.CloseAsNewFile(path));
}

} // namespace

LegacyImportResult ImportLegacyPlayers(const std::string& datFile, const LegacyImportTarget& target,
                                       LegacyImportQuestions& questions,
                                       const LegacyImportRules& rules) {
    LegacyImportResult result;
    const std::optional<LegacyData> data = ReadLegacyDataFile(datFile);
    if (!data)
        return result;
    result.fileRead = true;

    const FolderIndex dataFolder(FolderOf(datFile));
    const std::optional<std::string> facesFile = dataFolder.Find(kFacesFile);
    const LegacyFaces faces = facesFile ? LegacyFaces::Read(*facesFile) : LegacyFaces();

    FolderIndex playerFolder(target.playerFolder);
    for (const LegacyPlayer& legacy : data->Players) {
        const Q7PlayerInfo player = PlayerRecord(legacy, *data, target, rules.playerRanks);
        const std::string name = FieldText(player.Name);
        const std::string fileName = name + std::string(kPlayerFileExtension);
        const bool exists = playerFolder.Find(fileName).has_value();
        if (exists && !questions.AskYesNo(WithName(target.overwriteQuestion, name)))
            continue;
        const std::string path = playerFolder.PathFor(fileName);
        if (WritePlayerFile(path, exists, player, CrewRecords(legacy, rules),
                            faces.PortraitBmp(legacy.Face))) {
            result.imported.push_back(name);
            playerFolder.Remember(std::filesystem::path(path).filename().string());
        } else {
            result.failed.push_back(name);
        }
    }
    return result;
}

} // namespace brixo
