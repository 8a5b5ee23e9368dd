// The growable lists of rank names of players and crew members, kept in the settings store, and
// the points or experience each rank requires.
#pragma once

#include "ConfigStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brixo {

// Settings sections and factors of the two lists.
inline constexpr std::string_view kPlayerRanksSection = "PlayerRanks";
inline constexpr int32_t kPlayerRankFactor = 200;
inline constexpr std::string_view kCrewRanksSection = "BrixoRanks";
inline constexpr int32_t kCrewRankFactor = 1000;

// The rank above `rank`; none above the highest rank a record can hold (a rank read from a file
// may lie at the limit of the 32-bit range).
std::optional<int32_t> RankAbove(int32_t rank);

// Rank r is named by the text value "Rank%03d" (r + 1) of the list's section; a rank has a name
// when that value exists. Names are Latin-1 at this interface and UTF-8 in the store.
class RankNameList {
public:
    static constexpr size_t kMaxNameLength = 30;

    explicit RankNameList(ConfigStore& store) : store_(store) {}

    // Remembers section and factor, then counts the named ranks from rank 0 up, filling each
    // missing name from the '|'-separated `defaultNames` (Latin-1) while it has one. Stops at
    // the first rank that has neither, or whose default cannot be stored. Returns the count.
    int Init(std::string_view section, std::string_view defaultNames, int32_t factor);
    // The name of `rank` (at most 30 characters); none for a negative or unnamed rank.
    std::optional<std::string> GetRankName(int rank) const;
    // Stores `name` for a rank that has no name yet. An empty name, one of more than 30
    // characters and a negative rank are refused; an existing name is never replaced.
    bool SetRankName(int rank, std::string_view name);
    // rank^1.5 × factor, truncated toward zero; 0 for a negative rank, kept within
    // the 32-bit range.
    int32_t RequiredForRank(int rank) const;

private:
    static std::string ValueName(int rank);

    ConfigStore& store_;
    std::string section_;
    int32_t factor_ = 0;
};

} // namespace brixo
