// Plays a round in the abstract: from the scenario's mode, goals, map and dangers and from the
// participants' crews it draws a duration, who wins, and each player's and crew member's result.
#pragma once

#include "Q7Scenario.h"
#include "RandomSource.h"

#include <cstdint>
#include <vector>

namespace brixo::engine {

// What the simulation needs to know of a participant.
struct Entrant {
    int32_t side = 0; // players of one side form a team in melee teamwork
    int32_t playerRank = 0;
    std::vector<int32_t> crewRanks; // one per crew member taking part
};

struct CrewResult {
    int32_t experience = 0; // gained in this round, at least 1
    bool died = false;
};

struct PlayerResult {
    bool won = false;
    int32_t value = 0;
    int32_t points = 0;
    int32_t bonus = 0;
    int32_t level = 0; // percent of the goals reached
    std::vector<CrewResult> crew;
};

struct RoundResult {
    int32_t duration = 0; // seconds
    int goals = 0;
    std::vector<PlayerResult> players; // in the order of the entrants
};

// Game modes of the scenario.
inline constexpr int32_t kModeCooperative = 0;
inline constexpr int32_t kModeMelee = 1;
inline constexpr int32_t kModeTeamwork = 2;

// The number of goals the scenario sets: objects to create or clear, materials to clear, a value
// to gain, and in a melee the elimination of the others.
int CountGoals(const Q7Scenario& scenario);

// Cooperative rounds (and unknown modes) are won or lost by all together; in a melee the
// strongest player wins; in melee teamwork the strongest side. Strength grows with the crew,
// the ranks and the starting wealth, plus chance.
RoundResult SimulateRound(const Q7Scenario& scenario, const std::vector<Entrant>& entrants,
                          const RandomSource& random);

} // namespace brixo::engine
