// Rank names in the settings store.
#include "RankNameList.h"

#include "PathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace brixo {

// Only the largest int32 has no rank above it, so adding 1 to any other rank cannot overflow.
std::optional<int32_t> RankAbove(int32_t rank) {
    if (rank == std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return rank + 1;
}

int RankNameList::Init(std::string_view section, std::string_view defaultNames, int32_t factor) {
    section_ = section;
    factor_ = factor;
    // An empty defaults string gives no defaults, so Init then only counts names already stored.
    const std::vector<std::string> defaults = defaultNames.empty()
                                                  ? std::vector<std::string>{}
                                                  : SplitFields(defaultNames, '|', kMaxNameLength);
    int count = 0;
    // Walks ranks 0, 1, 2 and so on, and defaults[count] belongs to rank count itself, not to the
    // n-th missing name. Example: ranks 0 and 1 are stored and there are two defaults; rank 2
    // finds no stored name and no defaults[2], so 2 is returned.
    for (;; ++count) {
        if (store_.FindText(section_, ValueName(count)))
            continue;
        const auto index = static_cast<size_t>(count);
        if (index >= defaults.size() ||
            !store_.WriteText(section_, ValueName(count), Latin1ToUtf8(defaults[index])))
            return count;
    }
}

std::optional<std::string> RankNameList::GetRankName(int rank) const {
    if (rank < 0)
        return std::nullopt;
    const std::optional<std::string> stored = store_.FindText(section_, ValueName(rank));
    if (!stored)
        return std::nullopt;
    // Converted before cutting, so the limit of 30 counts Latin-1 characters, not UTF-8 bytes.
    return Utf8ToLatin1(*stored).substr(0, kMaxNameLength);
}

bool RankNameList::SetRankName(int rank, std::string_view name) {
    // The length is checked on the Latin-1 name, so the stored UTF-8 text may be longer than 30
    // bytes.
    if (rank < 0 || name.empty() || name.size() > kMaxNameLength ||
        store_.FindText(section_, ValueName(rank)))
        return false;
    return store_.WriteText(section_, ValueName(rank), Latin1ToUtf8(name));
}

int32_t RankNameList::RequiredForRank(int rank) const {
    if (rank < 0)
        return 0;
    using Limits = std::numeric_limits<int32_t>;
    // Example: rank 4 with factor 200 gives 4^1.5 × 200 = 8 × 200 = 1600. Clamping in double
    // before the cast keeps a huge result from overflowing int32.
    const double required = std::pow(static_cast<double>(rank), 1.5) * factor_;
    return static_cast<int32_t>(std::clamp(required, static_cast<double>(Limits::min()),
                                           static_cast<double>(Limits::max())));
}

std::string RankNameList::ValueName(int rank) {
    char name[16];
    // The rank is widened before adding 1, so INT_MAX gives "Rank2147483648" without overflow, and
    // 16 bytes hold that. %03 pads to three digits: rank 0 gives "Rank001" and rank 1234 gives
    // "Rank1235".
    std::snprintf(name, sizeof name, "Rank%03lld", static_cast<long long>(rank) + 1);
    return name;
}

} // namespace brixo
