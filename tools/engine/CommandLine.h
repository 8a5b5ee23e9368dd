// The engine's command line in the two forms the frontend starts it with, plus the stand-in's own
// options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brixo::engine {

inline constexpr size_t kMaxPlayers = 4;

struct CommandLine {
    enum class Form { Round, Demo };

    Form form = Form::Round;
    std::string roundFile;
    std::vector<std::string> playerFiles;
    bool replaySwitch = false; // "/Replay" in the round form; always set in the demo form
    std::string recordFile;    // empty: not recorded
    std::optional<uint32_t> seed;
    bool help = false;
};

// Parses the arguments (without the program name). Leading options: --help (or -h), --seed N
// (or --seed=N). Then either the demo form: "/replay" ROUND, or the round form: ROUND, up to four
// player files, optionally "/Replay", optionally "/Record:FILE", in this order. The switches are
// recognised in any letter case. On a command line of neither form, `error` says why.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

// Reads a whole decimal number of 32 bits without sign; none for anything else.
std::optional<uint32_t> ParseUnsigned(const std::string& text);

} // namespace brixo::engine
