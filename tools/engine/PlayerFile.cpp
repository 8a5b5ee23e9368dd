// Reading and rewriting a participant's player file.
#include "PlayerFile.h"

#include "PathUtil.h"
#include "RecordIo.h"

#include <algorithm>
#include <limits>

namespace brixo::engine {
namespace {

// a + b kept within the 32-bit range, so that long careers do not wrap around.
int32_t AddClamped(int32_t a, int64_t b) {
    // The sum is formed in 64 bits before clamping: INT32_MAX - 1 plus 5 gives INT32_MAX instead
    // of wrapping to a negative value.
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{a} + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

bool PlayerFile::Open(const std::string& path, std::string& error) {
    path_ = path;
    if (!group_.Open(path)) {
        error = "cannot open the player file: " + group_.GetError();
        return false;
    }
    // A group that opens but has no loadable player record fails here; error then tells which
    // record is missing.
    if (!player_.Load(group_)) {
        error = "no valid player record " + std::string(kPlayerEntry) +
                " (it must be 996 bytes of version 0.9)";
        return false;
    }
    std::vector<std::string> names;
    group_.ResetSearch();
    // All entry names are gathered in one pass and the crew records are read only afterwards, so
    // no reading happens while the search is in progress; entryOrder_ keeps every name for Write.
    while (const Q7GroupEntry* entry = group_.FindNextEntry("*.*")) {
        entryOrder_.push_back(entry->FileName);
        if (WildcardMatch(kCrewEntryPattern, entry->FileName))
            names.push_back(entry->FileName);
    }
    for (const std::string& name : names) {
        Crew member{name, {}};
        // The version check multiplies in 64 bits: Ver1 0 and Ver2 9 give 9. Records that cannot
        // be read or have another version end up in skipped_ and are never written back.
        if (ReadRecordEntry(group_, name, &member.info, sizeof member.info) &&
            int64_t{member.info.Ver1} * 10 + member.info.Ver2 == Q7ObjectInfo::kVersion)
            crew_.push_back(std::move(member));
        else
            skipped_.push_back(name);
    }
    return true;
}

// The pointers point into crew_ and stay valid only while crew_ is not resized.
std::vector<const PlayerFile::Crew*> PlayerFile::Participants() const {
    std::vector<const Crew*> members;
    for (const Crew& member : crew_)
        if (member.info.Participation == 1)
            members.push_back(&member);
    return members;
}

Entrant PlayerFile::AsEntrant() const {
    Entrant entrant{player_.Side, player_.Rank, {}};
    for (const Crew* member : Participants())
        entrant.crewRanks.push_back(member->info.Rank);
    return entrant;
}

void PlayerFile::Apply(const PlayerResult& result, const std::string& roundTitle, int32_t duration,
                       const RankNameList& crewRanks) {
    Q7PlayerInfo& p = player_;
    p.RoundsPlayed = AddClamped(p.RoundsPlayed, 1);
    if (result.won)
        p.RoundsWon = AddClamped(p.RoundsWon, 1);
    else
        p.RoundsLost = AddClamped(p.RoundsLost, 1);
    p.Points = AddClamped(p.Points, result.points);
    p.TotalPlayTime = AddClamped(p.TotalPlayTime, duration);
    SetFieldText(p.LastRoundTitle, roundTitle);
    p.LastRoundDuration = duration;
    p.LastRoundValue = result.value;
    p.LastRoundPoints = result.points;
    p.LastRoundBonus = result.bonus;
    p.LastRoundLevel = result.level;

    // Results are matched by position with Participants' order. Participants beyond the end of
    // result.crew are left completely unchanged, not even their round count.
    size_t index = 0;
    for (Crew& member : crew_) {
        Q7ObjectInfo& info = member.info;
        if (info.Participation != 1 || index >= result.crew.size())
            continue;
        const CrewResult& outcome = result.crew[index++];
        info.Rounds = AddClamped(info.Rounds, 1);
        info.Experience = AddClamped(info.Experience, outcome.experience);
        if (outcome.died)
            info.Deaths = AddClamped(info.Deaths, 1);
        // Promotion happens only for a rank of 0 or more that has a rank above it, and at most one
        // step per call, even when the experience would cover several ranks.
        const std::optional<int32_t> next = RankAbove(info.Rank);
        if (info.Rank >= 0 && next && info.Experience >= crewRanks.RequiredForRank(*next))
            info.SetRank(*next, crewRanks);
    }
}

bool PlayerFile::Write(bool injectFailure, std::string& error) {
    // The injected failure returns before anything touches the group, so the file stays exactly as
    // it was.
    if (injectFailure) {
        error = "writing is made to fail by BRIXO_ENGINE_FAIL_WRITE";
        return false;
    }
    bool added = player_.Save(group_);
    // The && stops adding after the first failure. Crew members not taking part are not rewritten,
    // and neither are skipped records.
    for (const Crew& member : crew_)
        if (member.info.Participation == 1)
            added =
                added && AddRecordEntry(group_, member.entryName, &member.info, sizeof member.info);
    if (!added) {
        error = "cannot add the records: " + group_.GetError();
        return false;
    }
    // Replaced entries go to the end of the group; the old order comes back, so that the crew
    // keeps its order in the roster. A name holding the pattern separator just stays behind.
    std::string order;
    // The order is one '|'-separated string of all entry names, e.g. "a|b|c", which is why a name
    // containing '|' would split the pattern and is left out.
    for (const std::string& name : entryOrder_)
        if (name.find('|') == std::string::npos)
            order += (order.empty() ? "" : "|") + name;
    if (!order.empty() && !group_.Sort(order)) {
        error = "cannot keep the order of the entries: " + group_.GetError();
        return false;
    }
    if (!group_.Close()) {
        error = "cannot write the file: " + group_.GetError();
        return false;
    }
    return true;
}

} // namespace brixo::engine
