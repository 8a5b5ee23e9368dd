// The abstract play of a round.
#include "RoundSimulation.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace brixo::engine {
namespace {

// Counts every slot holding a nonzero id. Empty slots are skipped wherever they fall, so a gap
// between filled slots does not end the count.
int CountIds(const IdList& list) {
    int count = 0;
    for (int i = 0; i < IdList::kSlots; ++i)
        count += list.IdAt(i) != 0 ? 1 : 0;
    return count;
}

// A slot counts as a material when its name is non-empty; the amount plays no part.
int CountMaterials(const MaterialAmountList& list) {
    int count = 0;
    for (int i = 0; i < MaterialAmountList::kSlots; ++i)
        count += list.NameAt(i).empty() ? 0 : 1;
    return count;
}

// A random number from 0 to limit − 1.
int32_t Below(const RandomSource& random, int32_t limit) {
    // A limit of zero or less returns 0 without calling `random`, so no number is drawn in that
    // case.
    return limit <= 0 ? 0 : random() % limit;
}

// Crew ranks are clamped to 0..20 and the player rank to 0..30. For example, ranks 2, 5 and 25
// give a crew of 3 and a rank sum of 2+5+20 = 27; with player rank 10 that is 20 + 30 + 135 + 30 =
// 215, plus a tenth of the drawn wealth and 0..39.
int32_t Strength(const Entrant& entrant, const ScenarioPlayer& equipment,
                 const RandomSource& random) {
    // With no crew ranks, the crew size is drawn from the equipment's Brixos instead, and is at
    // least 1.
    const int32_t crew = entrant.crewRanks.empty() ? std::max(1, equipment.Brixos.Draw(random()))
                                                   : static_cast<int32_t>(entrant.crewRanks.size());
    const int32_t crewRanks =
        std::accumulate(entrant.crewRanks.begin(), entrant.crewRanks.end(), 0,
                        [](int32_t sum, int32_t rank) { return sum + std::clamp(rank, 0, 20); });
    return 20 + 10 * std::min(crew, 20) + 5 * crewRanks +
           3 * std::clamp(entrant.playerRank, 0, 30) + equipment.Wealth.Draw(random()) / 10 +
           Below(random, 40);
}

// The winners: everybody or nobody in a cooperative round, the strongest player in a melee, the
// strongest side in melee teamwork.
std::vector<bool> DrawWinners(int32_t mode, const std::vector<Entrant>& entrants,
                              const std::vector<int32_t>& strength, const RandomSource& random) {
    // An empty entrant list returns before `strength` is read. Otherwise `strength` must hold one
    // value per entrant, in the same order.
    const size_t n = entrants.size();
    if (n == 0)
        return {};
    if (mode == kModeMelee) {
        // `max_element` returns the first of equal maxima, so a tie goes to the earlier entrant.
        const auto best = std::max_element(strength.begin(), strength.end()) - strength.begin();
        std::vector<bool> won(n, false);
        won[static_cast<size_t>(best)] = true;
        return won;
    }
    if (mode == kModeTeamwork) {
        // Strengths are summed per side number. The map is ordered by side and the comparison is
        // strict, so a tie goes to the lowest side number.
        std::map<int32_t, int32_t> sides;
        for (size_t i = 0; i < n; ++i)
            sides[entrants[i].side] += strength[i];
        const auto best =
            std::max_element(sides.begin(), sides.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        std::vector<bool> won(n);
        for (size_t i = 0; i < n; ++i)
            won[i] = entrants[i].side == best->first;
        return won;
    }
    // Cooperative and unknown modes succeed or fail for everyone together, with chance 45 +
    // min(40, average/4) percent. An average of 120 gives 75 percent; any average of 160 or more
    // caps it at 85.
    const int32_t average = std::accumulate(strength.begin(), strength.end(), 0) /
                            std::max<int32_t>(1, static_cast<int32_t>(n));
    const bool success = Below(random, 100) < 45 + std::min(40, average / 4);
    return std::vector<bool>(n, success);
}

// Each of the four dangers is clamped to 0..100 and the sum is divided by 4, truncating; 100, 0,
// 0, 50 gives 37.
int32_t DangerPercent(const Q7Scenario& s) {
    const int32_t sum = std::clamp(s.Volcano.Std, 0, 100) + std::clamp(s.Earthquake.Std, 0, 100) +
                        std::clamp(s.Meteorite.Std, 0, 100) + std::clamp(s.Lightning.Std, 0, 100);
    return sum / 4;
}

} // namespace

// Elimination counts as a goal in every mode except cooperative, including unknown modes.
int CountGoals(const Q7Scenario& s) {
    return CountIds(s.CreateObjects) + CountIds(s.ClearObjects) + CountMaterials(s.ClearMaterials) +
           (s.ValueGain > 0 ? 1 : 0) + (s.Mode != kModeCooperative && s.Elimination ? 1 : 0);
}

RoundResult SimulateRound(const Q7Scenario& scenario, const std::vector<Entrant>& entrants,
                          const RandomSource& random) {
    RoundResult result;
    result.goals = CountGoals(scenario);
    // At least 1, so an empty entrant list still sizes the map.
    const int players = std::max<int>(1, static_cast<int>(entrants.size()));
    // The width is drawn first and then passed, with the player count, to the scenario's own
    // adjustment.
    const int32_t width = scenario.MapWidthForPlayers(scenario.MapWidth.Draw(random()), players);
    const int32_t height = scenario.MapHeight.Draw(random());
    // Bigger maps and more goals take longer.
    result.duration = 180 + std::clamp(width, 1, 1000) * std::clamp(height, 1, 1000) / 8 +
                      300 * std::min(result.goals, 20) + Below(random, 600);

    std::vector<int32_t> strength;
    // Entrants beyond `kPlayers` reuse the equipment slots cyclically through `i % kPlayers`.
    for (size_t i = 0; i < entrants.size(); ++i)
        strength.push_back(
            Strength(entrants[i], scenario.Players[i % Q7Scenario::kPlayers], random));
    const std::vector<bool> won = DrawWinners(scenario.Mode, entrants, strength, random);
    // At least 1, so the level division below never divides by zero.
    const int32_t strongest =
        strength.empty() ? 1 : std::max(1, *std::max_element(strength.begin(), strength.end()));

    const bool melee = scenario.Mode == kModeMelee || scenario.Mode == kModeTeamwork;
    // A danger of 37 contributes 7, so a melee round gives 10 + 7 + 15 = 32 percent. The chance is
    // capped at 60.
    const int32_t deathChance =
        std::clamp(10 + DangerPercent(scenario) / 5 + (melee ? 15 : 0), 0, 60);
    // A scenario with no value goal still uses 100, so `level` always adds to `value`.
    const int32_t valueGoal = std::clamp(scenario.ValueGain, 100, 100000);
    for (size_t i = 0; i < entrants.size(); ++i) {
        PlayerResult player;
        player.won = won[i];
        // Losers are clamped to 99, so only winners reach 100. A strength of 100 against a
        // strongest of 200 gives 50, minus 0..19.
        player.level =
            player.won ? 100
                       : std::clamp(10 + 80 * strength[i] / strongest - Below(random, 20), 0, 99);
        const ScenarioPlayer& equipment = scenario.Players[i % Q7Scenario::kPlayers];
        // A negative wealth draw counts as 0.
        player.value = std::max(0, equipment.Wealth.Draw(random())) +
                       valueGoal * player.level / 100 + Below(random, 50);
        // A quick win earns more.
        player.bonus = player.won ? 20 + std::max(0, (3600 - result.duration) / 120) : 0;
        // For example, value 500, level 100 and bonus 40 give 50 + 50 + 40 = 140 points.
        player.points = player.value / 10 + player.level / 2 + player.bonus;
        // One result per crew rank, in order. An entrant without crew ranks gets no crew results,
        // even though `Strength` drew a crew size for it.
        for (size_t member = 0; member < entrants[i].crewRanks.size(); ++member) {
            CrewResult crew;
            crew.died = Below(random, 100) < deathChance;
            // Duration 2000 and level 50 give 50 + 200 + 250 + 0..199 = 500..699; a death halves
            // that to 250..349.
            crew.experience = 50 + result.duration / 10 + 5 * player.level + Below(random, 200);
            if (crew.died)
                crew.experience /= 2;
            player.crew.push_back(crew);
        }
        result.players.push_back(std::move(player));
    }
    return result;
}

} // namespace brixo::engine
