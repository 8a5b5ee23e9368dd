// The record of a played round: a round file that the round catalogue lists and that plays the
// round again as a replay.
#pragma once

#include "Q7Group.h"
#include "Q7Scenario.h"

#include <string>

namespace brixo::engine {

// Writes `target` as a new group file holding every entry of `round` (child groups and the
// sub-folders of a round folder as child groups) with the scenario rewritten as "Scenario.txt"
// with Replay 1. An existing file is replaced only once the new one is complete. False, with
// `error`, on any failure.
bool RecordRound(Q7Group& round, const Q7Scenario& scenario, const std::string& target,
                 std::string& error);

} // namespace brixo::engine
