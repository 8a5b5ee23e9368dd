// Parsing the engine's command line.
#include "CommandLine.h"

#include "PathUtil.h"

#include <charconv>
#include <string_view>

namespace brixo::engine {
namespace {

// The colon belongs to the switch, so the file name follows it directly, as in "/Record:out.q7s".
constexpr std::string_view kReplaySwitch = "/replay";
constexpr std::string_view kRecordSwitch = "/record:";

// Whole-word match in any letter case: "/Replay" and "/REPLAY" match, "/replays" does not.
bool IsReplaySwitch(std::string_view arg) {
    return EqualNoCase(arg, kReplaySwitch);
}

// Prefix match, so "/record:" with nothing after it also counts as the record switch.
// ParseCommandLine then rejects its empty file name.
bool IsRecordSwitch(std::string_view arg) {
    return arg.size() >= kRecordSwitch.size() &&
           EqualNoCase(arg.substr(0, kRecordSwitch.size()), kRecordSwitch);
}

// Ends the list of player files, and stops a switch from being taken as a round or player file
// name.
bool IsSwitch(std::string_view arg) {
    return IsReplaySwitch(arg) || IsRecordSwitch(arg);
}

std::optional<CommandLine> Fail(std::string& error, std::string text) {
    error = std::move(text);
    return std::nullopt;
}

// The options in front of the command line; moves `next` past them.
bool ParseOptions(const std::vector<std::string>& args, size_t& next, CommandLine& line,
                  std::string& error) {
    // Consumes options until the first argument that is no option, leaving next at that argument.
    // "--help" does not stop the scan, so "--help --seed x" still fails on the seed.
    constexpr std::string_view kSeed = "--seed";
    for (; next < args.size(); ++next) {
        const std::string& arg = args[next];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == kSeed || arg.starts_with("--seed=")) {
            std::string value;
            if (arg == kSeed) {
                // "--seed" as the last argument has no value. Otherwise next now points at the
                // value, and the loop's ++next steps past it.
                if (++next == args.size()) {
                    error = "--seed needs a number";
                    return false;
                }
                value = args[next];
            } else {
                // Skips "--seed" and the '=': "--seed=42" gives "42". "--seed=" gives an empty
                // value, which ParseUnsigned rejects.
                value = arg.substr(kSeed.size() + 1);
            }
            line.seed = ParseUnsigned(value);
            if (!line.seed) {
                error = "--seed needs a number from 0 to 4294967295, not \"" + value + "\"";
                return false;
            }
        } else {
            return true;
        }
    }
    return true;
}

} // namespace

// from_chars takes only decimal digits, with no sign or spaces. The whole text must be consumed,
// so "12x" fails and so does "4294967296", which overflows and sets result_out_of_range.
std::optional<uint32_t> ParseUnsigned(const std::string& text) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    size_t next = 0;
    if (!ParseOptions(args, next, line, error))
        return std::nullopt;
    // Help returns before any round file is required, so "--help" on its own is a valid command
    // line.
    if (line.help)
        return line;
    const std::vector<std::string> rest(args.begin() + static_cast<ptrdiff_t>(next), args.end());
    if (rest.empty())
        return Fail(error, "no round file given");

    // The demo form exists only when "/replay" comes first. "/replay a.q7s" is a demo, "/replay"
    // alone or "/replay a b" is an error.
    if (IsReplaySwitch(rest[0])) {
        if (rest.size() != 2)
            return Fail(error, "the demo form takes exactly one round file after /replay");
        if (rest[1].empty() || IsSwitch(rest[1]))
            return Fail(error, "the demo form needs a round file after /replay");
        line.form = CommandLine::Form::Demo;
        line.roundFile = rest[1];
        line.replaySwitch = true;
        return line;
    }

    if (rest[0].empty() || IsSwitch(rest[0]))
        return Fail(error, "the command line does not begin with a round file");
    line.roundFile = rest[0];
    size_t i = 1;
    // Player files run until the first switch. In "r.q7s a.q7p b.q7p /Replay", a.q7p and b.q7p are
    // the players and "/Replay" is left for the checks below.
    for (; i < rest.size() && !IsSwitch(rest[i]); ++i) {
        if (rest[i].empty())
            return Fail(error, "player file " + std::to_string(i) + " is empty");
        line.playerFiles.push_back(rest[i]);
    }
    // Counted after collecting, so five player files fail as a whole rather than being cut to
    // four.
    if (line.playerFiles.size() > kMaxPlayers)
        return Fail(error, "more than " + std::to_string(kMaxPlayers) + " player files");
    // The switches are accepted in one order only. "/Record:x /Replay" leaves "/Replay" over,
    // which is reported as an unexpected argument.
    if (i < rest.size() && IsReplaySwitch(rest[i])) {
        line.replaySwitch = true;
        ++i;
    }
    if (i < rest.size() && IsRecordSwitch(rest[i])) {
        // Only the prefix is compared without case. The file name keeps the letters as given.
        line.recordFile = rest[i].substr(kRecordSwitch.size());
        if (line.recordFile.empty())
            return Fail(error, "/Record: needs a file name");
        ++i;
    }
    if (i < rest.size())
        return Fail(error, "unexpected argument \"" + rest[i] +
                               "\": the round file and the player files come first, then "
                               "/Replay, then /Record:FILE");
    return line;
}

} // namespace brixo::engine
