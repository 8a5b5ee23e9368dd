// One run of the engine stand-in: reads the settings, starts the log, parses the command line,
// loads the round and its participants, plays the round and leaves its results behind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brixo::engine {

// Exit codes the frontend tells apart.
inline constexpr int kExitFailed = 0;
inline constexpr int kExitFinished = 2;

// Environment variables that tests set to steer a run.
inline constexpr std::string_view kSeedVariable = "BRIXO_ENGINE_SEED";
inline constexpr std::string_view kExitVariable = "BRIXO_ENGINE_EXIT";
inline constexpr std::string_view kDelayVariable = "BRIXO_ENGINE_DELAY_MS";
inline constexpr std::string_view kFailWriteVariable = "BRIXO_ENGINE_FAIL_WRITE";

// Runs the engine on the arguments (without the program name) and returns the exit code.
int RunEngine(const std::vector<std::string>& args);

} // namespace brixo::engine
