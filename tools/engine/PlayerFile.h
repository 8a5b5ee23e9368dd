// A participant's player file: its player record and crew member records, read when the round
// starts and rewritten with the round's result in the same open group.
#pragma once

#include "Q7Group.h"
#include "Q7PlayerInfo.h"
#include "RankNameList.h"
#include "RoundSimulation.h"

#include <string>
#include <vector>

namespace brixo::engine {

class PlayerFile {
public:
    struct Crew {
        std::string entryName; // the entry it came from, written back under the same name
        Q7ObjectInfo info;
    };

    // Opens the group and reads the player record and every crew entry; crew entries of the
    // wrong size or version are left alone (noted in `skipped`). False, with `error`, when the
    // file is no valid player file.
    bool Open(const std::string& path, std::string& error);

    const Q7PlayerInfo& Player() const { return player_; }
    const std::vector<Crew>& CrewMembers() const { return crew_; }
    const std::vector<std::string>& Skipped() const { return skipped_; }
    // The crew members taking part (Participation 1), in group order.
    std::vector<const Crew*> Participants() const;
    Entrant AsEntrant() const;

    // Puts the result into the records: totals, the last round's block, and for each crew
    // member taking part its rounds, experience, deaths and, when the experience reaches the
    // next crew rank, that rank and its name (one rank per round at most).
    void Apply(const PlayerResult& result, const std::string& roundTitle, int32_t duration,
               const RankNameList& crewRanks);
    // Writes the player record and the participating crew records, keeping the order of the
    // entries, then closes the group; with
    // `injectFailure` nothing is written and the call fails. False, with `error`,
    // when the file could not be written; the old file is then still in place.
    bool Write(bool injectFailure, std::string& error);

private:
    std::string path_;
    Q7Group group_;
    Q7PlayerInfo player_;
    std::vector<Crew> crew_;
    std::vector<std::string> skipped_;
    std::vector<std::string> entryOrder_; // every entry name, in group order
};

} // namespace brixo::engine
