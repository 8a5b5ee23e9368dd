// Player and crew member records: defaults, loading and saving in a player file, ranks and
// training, new crew members with names from the names file.
#include "Q7PlayerInfo.h"

#include "Q7Def.h"
#include "Q7Group.h"
#include "RankNameList.h"
#include "RecordIo.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace brixo {
namespace {

constexpr std::string_view kDefaultPlayerName = "Neuling";
constexpr size_t kMaxCrewNameLength = 30;
// The random value is reduced into 0..999 by this range before RandomCrewName picks its start
// line.
constexpr int kNameSkipRange = 1000;

// Reads a record of type R from `read` and takes it only when its version is right.
template <typename R, typename Read> bool LoadChecked(R& record, Read read) {
    R loaded;
    // The version is Ver1 × 10 + Ver2, computed in 64 bits so garbage from a damaged entry cannot
    // overflow; for the player record, 0 and 9 give 9.
    if (!read(loaded) || int64_t{loaded.Ver1} * 10 + loaded.Ver2 != R::kVersion)
        return false;
    // The record is assigned only after both checks pass, so a failed read or a wrong version
    // leaves the caller's record as it was.
    record = loaded;
    return true;
}

template <size_t N>
void SetRankText(std::array<char, N>& field, int rank, const RankNameList& ranks) {
    // A rank the list has no name for writes an empty string into the field.
    SetFieldText(field, ranks.GetRankName(rank).value_or(std::string()));
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // find returns npos when the last line has no newline, and min turns that into the end of
        // the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = std::string_view(text).substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Every line is kept, empty ones included, so positions match the file's lines.
        // IsUsableName filters them later.
        lines.emplace_back(line.substr(0, kMaxCrewNameLength));
        start = end + 1;
    }
    return lines;
}

bool IsUsableName(std::string_view line) {
    return !line.empty() && line.front() != '#' && line.front() != ' ' && line.front() != '\t';
}

} // namespace

std::string RandomCrewName(const std::string& namesFile, const RandomSource& random) {
    const std::vector<std::string> lines =
        namesFile.empty() ? std::vector<std::string>{} : ReadLines(namesFile);
    if (lines.empty())
        return std::string(kDefaultCrewName);
    // The remainder is shifted by 1000 and reduced again, so a negative random value still gives
    // 0..999: -3 becomes -3 + 1000 = 997.
    const size_t skip = static_cast<size_t>(random() % kNameSkipRange + kNameSkipRange) %
                        static_cast<size_t>(kNameSkipRange);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[(skip + i) % lines.size()];
        if (IsUsableName(line))
            return line;
    }
    return std::string(kDefaultCrewName);
}

void Q7PlayerInfo::Default(const RankNameList& playerRanks) {
    *this = Q7PlayerInfo{};
    // Resetting first zeroes every field, reserved ones included. With Ver1 left at 0, Ver2 = 9
    // makes the pair pass LoadChecked.
    Ver2 = kVersion;
    SetFieldText(Name, kDefaultPlayerName);
    SetRank(0, playerRanks);
}

bool Q7PlayerInfo::Load(Q7Group& group) {
    return LoadChecked(*this, [&group](Q7PlayerInfo& r) {
        return ReadRecordEntry(group, kPlayerEntry, &r, sizeof r);
    });
}

bool Q7PlayerInfo::Save(Q7Group& group) const {
    return AddRecordEntry(group, kPlayerEntry, this, sizeof *this);
}

void Q7PlayerInfo::SetRank(int rank, const RankNameList& playerRanks) {
    Rank = rank;
    SetRankText(RankName, rank, playerRanks);
}

bool Q7PlayerInfo::Promote(const RankNameList& playerRanks) {
    const std::optional<int32_t> next = RankAbove(Rank);
    // With no rank above, or Points below the requirement, Rank stays as it is. One call raises at
    // most one rank.
    if (!next || Points < playerRanks.RequiredForRank(*next))
        return false;
    SetRank(*next, playerRanks);
    return true;
}

void Q7ObjectInfo::Default() {
    *this = Q7ObjectInfo{};
    Ver2 = kVersion;
}

void Q7ObjectInfo::New(ObjectId creature, const Q7DefList& definitions,
                       const std::string& namesFile, const RandomSource& random) {
    Default();
    Participation = 1;
    Rank = 0;
    SetFieldText(Name, RandomCrewName(namesFile, random));
    // The rank name is the fixed default text, not looked up in a rank list.
    SetFieldText(RankName, kDefaultCrewName);
    id = creature;
    // Without a definition for the creature, Physical keeps the zeroed values from Default before
    // training.
    if (const Q7Def* def = definitions.GetDef(creature))
        Physical = def->Core.Physical;
    // Rank 0 training switches on digging, construction and chopping and lifts Energy to at least
    // 50000.
    TrainPhysical(0);
}

bool Q7ObjectInfo::Load(Q7Group& group) {
    return LoadChecked(*this, [&group](Q7ObjectInfo& r) {
        return ReadNextRecordEntry(group, kCrewEntryPattern, &r, sizeof r);
    });
}

bool Q7ObjectInfo::Save(Q7Group& group) const {
    // The entry is named after the member, so Name must be set before saving: a member named Brixo
    // becomes Brixo.q7o.
    return AddRecordEntry(group, FieldText(Name) + std::string(kCrewEntryExtension), this,
                          sizeof *this);
}

void Q7ObjectInfo::SetRank(int rank, const RankNameList& crewRanks) {
    Rank = rank;
    TrainPhysical(rank);
    SetRankText(RankName, rank, crewRanks);
}

void Q7ObjectInfo::TrainPhysical(int rank) {
    if (rank >= 0) {
        Physical.CanDig = 1;
        Physical.CanConstruct = 1;
        Physical.CanChop = 1;
    }
    if (rank >= 4)
        Physical.CanScale = 1;
    if (rank >= 6)
        Physical.CanHangle = 1;
    // The floor per rank is 50000 for rank 0 or below, 70000 for rank 4, and 100000 for rank 10
    // and above.
    const int32_t energyFloor = (std::clamp(rank, 0, 10) + 10) * 5000;
    Physical.Energy = std::max(Physical.Energy, energyFloor);
}

} // namespace brixo
