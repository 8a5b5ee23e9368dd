// The course of one engine run.
#include "Engine.h"

#include "CommandLine.h"
#include "EngineSettings.h"
#include "PathUtil.h"
#include "PlayerFile.h"
#include "RecordIo.h"
#include "RoundLog.h"
#include "RoundRecorder.h"
#include "RoundSimulation.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace brixo::engine {
namespace {

// Printed by RunEngine when the parsed command line asks for help. Its exit codes and environment
// variables describe the behaviour of EngineRun::Run and ReadHooks.
constexpr std::string_view kEngineHelp =
    R"(Usage: Brixo.q7x ROUND [PLAYER...] ["/Replay"] ["/Record:FILE"]
       Brixo.q7x /replay ROUND
       Brixo.q7x [--seed N] ...
       Brixo.q7x --help

The stand-in for the Brixo 4 game engine. It plays a round in the abstract and
leaves behind what the real engine would: the log, the participants' player
files with the round's result, and the record file.

Round form: ROUND is a round file, or a round folder group and the round's entry
in it ("Rounds.q7f/Melee.q7s", '/' or '\' between them); up to four PLAYER files
(*.q7p) follow, in the order of their sides. "/Replay" plays the round as a
replay: no player file changes. "/Record:FILE" writes FILE as a round file with
the round's content and its scenario marked as a replay.
Demo form: "/replay" and a round file; plays it as a replay.
The switches are recognised in any letter case.

Each participant's file is rewritten once: rounds played, won or lost, points,
total play time, the last round's title, duration, value, points, bonus and
level, and for each crew member taking part its rounds, experience, deaths and,
when its experience reaches the next crew rank, that rank and its name.

The log "Brixo4.log" is written into LogPath (section General) of the
frontend's settings, or into the temporary folder when that is missing. Crew
rank names come from the settings' section BrixoRanks, else the default list.

Options:
  --seed N    Seeds the round's chance (0 to 4294967295). Default: derived from
              the command line and the player files, so a run can be repeated.
  --help      Prints this text.

Environment:
  BRIXO_SETTINGS_FILE      The settings file to read instead of
                           $XDG_CONFIG_HOME/Tarnhill Works/Brixo 4.ini
                           (XDG_CONFIG_HOME defaults to ~/.config).
  BRIXO_ENGINE_SEED=N      The seed, unless --seed gives one.
  BRIXO_ENGINE_EXIT=CODE   Test hook: once the command line is logged, exits
                           with CODE without reading or writing any round or
                           player file.
  BRIXO_ENGINE_DELAY_MS=N  Test hook: waits N milliseconds before playing.
  BRIXO_ENGINE_FAIL_WRITE=1
                           Test hook: writing the player files fails (the files
                           stay as they were; logged, exit code 0).

Exit codes: 2 the round ended normally (also a replay or a demo),
            0 the round failed: the log says why (unreadable round, invalid
              player file, wrong command line, a file that cannot be written).
)";

// Returns none for an unset variable, so an empty value stays apart from a missing one.
std::optional<std::string> Environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Only used for the log. Any other mode value is reported as played cooperatively.
std::string_view ModeName(int32_t mode) {
    switch (mode) {
    case kModeCooperative:
        return "cooperative";
    case kModeMelee:
        return "melee";
    case kModeTeamwork:
        return "melee teamwork";
    default:
        return "unknown, played as cooperative";
    }
}

// FNV-1a, to derive a repeatable seed from the inputs.
class SeedHash {
public:
    // FNV-1a step: each byte is XORed into the hash, which is then multiplied by the FNV prime.
    // The multiplication wraps modulo 2^32 because hash_ is uint32_t.
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ bytes[i]) * 16777619u;
    }
    // A text and its end, so that "ab" "c" and "a" "bc" differ.
    void Add(std::string_view text) {
        Add(text.data(), text.size());
        // Adds the terminating zero byte. "ab","c" hashes a b 0 c 0, while "a","bc" hashes a 0 b c
        // 0.
        Add("", 1);
    }
    uint32_t Value() const { return hash_; }

private:
    // FNV-1a's 32-bit offset basis, the starting value before any byte.
    uint32_t hash_ = 2166136261u;
};

// The test hooks, read from the environment.
struct Hooks {
    // Set only for values from 0 to 255. Larger numbers are logged and ignored.
    std::optional<int> exitCode;
    uint32_t delayMs = 0;
    bool failWrite = false;
    std::optional<uint32_t> seed;
};

class EngineRun {
public:
    // log_ is built from settings_.LogFolder(). This works because settings_ is declared before
    // log_ and is therefore constructed first, so these two members must keep their order.
    EngineRun() : log_(settings_.LogFolder()) {}

    int Run(const std::vector<std::string>& args);

private:
    Hooks ReadHooks();
    void LogRequest(const CommandLine& line);
    int Failed(std::string_view reason);
    bool LoadRound(const std::string& path);
    bool LoadPlayers(const std::vector<std::string>& paths);
    uint32_t Seed(const std::vector<std::string>& args, const Hooks& hooks);
    void LogResult(size_t index, const PlayerResult& result);

    EngineSettings settings_;
    RoundLog log_;
    std::optional<CommandLine> line_;
    Q7Group round_;
    Q7Scenario scenario_;
    // Each PlayerFile sits behind a unique_ptr, so it keeps its address when the vector grows.
    std::vector<std::unique_ptr<PlayerFile>> players_;
};

// The number helper logs a variable that is set but not a number and treats it as unset. A missing
// or invalid delay becomes 0. Any fail-write value other than exactly "1", such as "true", leaves
// writing on.
Hooks EngineRun::ReadHooks() {
    Hooks hooks;
    const auto number = [this](std::string_view name) -> std::optional<uint32_t> {
        const std::optional<std::string> text = Environment(name);
        if (!text)
            return std::nullopt;
        const std::optional<uint32_t> value = ParseUnsigned(*text);
        if (!value)
            log_.Line(std::string(name) + "=" + Quoted(*text) + " is no number; ignored");
        return value;
    };
    if (const auto code = number(kExitVariable)) {
        if (*code <= 255)
            hooks.exitCode = static_cast<int>(*code);
        else
            log_.Line(std::string(kExitVariable) + " must lie from 0 to 255; ignored");
    }
    hooks.delayMs = number(kDelayVariable).value_or(0);
    hooks.failWrite = Environment(kFailWriteVariable).value_or("0") == "1";
    hooks.seed = number(kSeedVariable);
    return hooks;
}

void EngineRun::LogRequest(const CommandLine& line) {
    const bool demo = line.form == CommandLine::Form::Demo;
    log_.Line(std::string("Form: ") + (demo ? "demo" : "round"));
    log_.Line("Round file: " + line.roundFile);
    log_.Line("Player files: " + std::to_string(line.playerFiles.size()));
    for (size_t i = 0; i < line.playerFiles.size(); ++i)
        log_.Line("Player file " + std::to_string(i + 1) + ": " + line.playerFiles[i]);
    log_.Line(std::string("Replay: ") + (line.replaySwitch ? "yes" : "no"));
    log_.Line("Record file: " + (line.recordFile.empty() ? "none" : line.recordFile));
}

// Logs the reason and returns kExitFailed. Callers that report through a bool discard the return
// value and give false instead.
int EngineRun::Failed(std::string_view reason) {
    log_.Line("Round failed: " + std::string(reason));
    log_.Line("Exit code 0");
    return kExitFailed;
}

// The round must open as a group and its scenario must load from it. Either failure is logged
// through Failed, and the run then ends with kExitFailed in Run.
bool EngineRun::LoadRound(const std::string& path) {
    if (!round_.Open(path)) {
        Failed("cannot open the round file " + path + ": " + round_.GetError());
        return false;
    }
    if (!scenario_.Load(round_)) {
        Failed("the round " + path +
               " has no valid scenario (a Scenario.txt that compiles, or a Q7Scenario.q7b of "
               "13568 bytes and version 1.6)");
        return false;
    }
    log_.Line("Round loaded: " + Quoted(Latin1ToUtf8(FieldText(scenario_.Title))));
    log_.Line("Mode: " + std::to_string(scenario_.Mode) + " (" +
              std::string(ModeName(scenario_.Mode)) +
              "), goals: " + std::to_string(CountGoals(scenario_)) + ", at most " +
              std::to_string(scenario_.MaxPlayer) + " players");
    return true;
}

// Duplicates are compared after weakly_canonical, so "a.q7p" and "./a.q7p" count as the same file.
// A path whose canonical form cannot be computed is not compared. The first invalid file stops
// loading; files loaded before it stay in players_.
bool EngineRun::LoadPlayers(const std::vector<std::string>& paths) {
    std::vector<std::filesystem::path> seen;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string label = "player file " + std::to_string(i + 1) + " (" + paths[i] + ")";
        std::error_code error;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(paths[i], error);
        if (!error && std::find(seen.begin(), seen.end(), canonical) != seen.end()) {
            Failed(label + " is given twice");
            return false;
        }
        seen.push_back(canonical);
        auto player = std::make_unique<PlayerFile>();
        std::string reason;
        if (!player->Open(paths[i], reason)) {
            Failed(label + " is no valid player: " + reason);
            return false;
        }
        const Q7PlayerInfo& info = player->Player();
        log_.Line("Player " + std::to_string(i + 1) + ": " +
                  Quoted(Latin1ToUtf8(FieldText(info.Name))) + ", rank " +
                  std::to_string(info.Rank) + ", side " + std::to_string(info.Side) +
                  ", crew taking part: " + std::to_string(player->Participants().size()) + " of " +
                  std::to_string(player->CrewMembers().size()));
        for (const std::string& skipped : player->Skipped())
            log_.Line("  Crew entry " + Quoted(Latin1ToUtf8(skipped)) +
                      " left alone: wrong size or version");
        players_.push_back(std::move(player));
    }
    return true;
}

// Order of precedence: --seed, then the seed variable, then an FNV-1a hash of every argument and
// the raw player and crew records. Repeating a run on unchanged files gives the same seed. A
// player file rewritten by the previous round gives a new one.
uint32_t EngineRun::Seed(const std::vector<std::string>& args, const Hooks& hooks) {
    if (line_->seed) {
        log_.Line("Seed: " + std::to_string(*line_->seed) + " (--seed)");
        return *line_->seed;
    }
    if (hooks.seed) {
        log_.Line("Seed: " + std::to_string(*hooks.seed) + " (" + std::string(kSeedVariable) + ")");
        return *hooks.seed;
    }
    SeedHash hash;
    for (const std::string& arg : args)
        hash.Add(arg);
    for (const auto& player : players_) {
        hash.Add(&player->Player(), sizeof(Q7PlayerInfo));
        for (const PlayerFile::Crew& member : player->CrewMembers())
            hash.Add(&member.info, sizeof member.info);
    }
    log_.Line("Seed: " + std::to_string(hash.Value()) + " (from the inputs)");
    return hash.Value();
}

// Called after Apply, so the "now" values show the updated records. The i-th participant is paired
// with result.crew[i].
void EngineRun::LogResult(size_t index, const PlayerResult& result) {
    const PlayerFile& file = *players_[index];
    const Q7PlayerInfo& info = file.Player();
    log_.Line("Player " + std::to_string(index + 1) + " " +
              Quoted(Latin1ToUtf8(FieldText(info.Name))) + ": " + (result.won ? "won" : "lost") +
              ", value " + std::to_string(result.value) + ", bonus " +
              std::to_string(result.bonus) + ", level " + std::to_string(result.level) +
              "%, points " + std::to_string(result.points) + " (now " +
              std::to_string(info.Points) + ")");
    size_t member = 0;
    for (const PlayerFile::Crew* crew : file.Participants()) {
        const CrewResult& outcome = result.crew[member++];
        log_.Line("  Crew " + Quoted(Latin1ToUtf8(FieldText(crew->info.Name))) + ": experience +" +
                  std::to_string(outcome.experience) + " (now " +
                  std::to_string(crew->info.Experience) + "), " +
                  (outcome.died ? "died" : "survived") + ", rank " +
                  std::to_string(crew->info.Rank) + " " +
                  Quoted(Latin1ToUtf8(FieldText(crew->info.RankName))));
    }
}

// Settings, options and arguments are logged before anything can fail, so even a bad command line
// leaves them in the log. The delay and a forced exit come before the invalid-command-line check,
// so the exit hook works on any arguments and touches no round or player file.
int EngineRun::Run(const std::vector<std::string>& args) {
    log_.Line("Brixo 4 engine stand-in");
    log_.Line("Settings file: " + settings_.FilePath() +
              (settings_.FileRead() ? "" : " (not readable; defaults used)"));
    for (const std::string& line : settings_.OptionLines())
        log_.Line(line);
    log_.Line("Arguments: " + std::to_string(args.size()));
    for (size_t i = 0; i < args.size(); ++i)
        log_.Line("Argument " + std::to_string(i + 1) + ": " + Quoted(args[i]));

    const Hooks hooks = ReadHooks();
    std::string error;
    line_ = ParseCommandLine(args, error);
    if (line_)
        LogRequest(*line_);
    else
        log_.Line("Invalid command line: " + error);

    if (hooks.delayMs > 0) {
        log_.Line("Waiting " + std::to_string(hooks.delayMs) + " ms (" +
                  std::string(kDelayVariable) + ")");
        std::this_thread::sleep_for(std::chrono::milliseconds(hooks.delayMs));
    }
    if (hooks.exitCode) {
        log_.Line("Exit code " + std::to_string(*hooks.exitCode) + " forced by " +
                  std::string(kExitVariable));
        return *hooks.exitCode;
    }
    if (!line_)
        return Failed("the command line is neither the round form nor the demo form");

    // Short-circuits: the player files are opened only after the round has loaded.
    if (!LoadRound(line_->roundFile) || !LoadPlayers(line_->playerFiles))
        return kExitFailed;
    // A round counts as a replay if the switch was given or the scenario itself is marked as a
    // replay.
    const bool replay = line_->replaySwitch || scenario_.Replay != 0;
    if (!line_->replaySwitch && replay)
        log_.Line("The round's scenario is a replay: it is played as one");
    // The player limit applies only when not replaying. max keeps a negative MaxPlayer from
    // converting to a huge size_t and treats it as 0. With MaxPlayer 2 and three files, the run
    // fails.
    if (!replay && players_.size() > static_cast<size_t>(std::max(0, scenario_.MaxPlayer)))
        return Failed("the round takes at most " + std::to_string(scenario_.MaxPlayer) +
                      " players, " + std::to_string(players_.size()) + " were given");

    // Derived only after the players are loaded, because the fallback seed hashes their records.
    const RandomSource random = SeededRandom(Seed(args, hooks));
    std::vector<Entrant> entrants;
    for (const auto& player : players_)
        entrants.push_back(player->AsEntrant());
    const RoundResult result = SimulateRound(scenario_, entrants, random);
    log_.Line("Duration: " + std::to_string(result.duration) + " seconds");

    // The record is written before any player file and also for replays. A record failure ends the
    // run with every player file unchanged.
    if (!line_->recordFile.empty()) {
        if (!RecordRound(round_, scenario_, line_->recordFile, error))
            return Failed("the record file cannot be written: " + error);
        log_.Line("Record written: " + line_->recordFile);
    }
    if (replay) {
        log_.Line("Replay played; no player file changed");
    } else {
        const std::string title = FieldText(scenario_.Title);
        // Every player's result is applied in memory before any file is written. A write failure
        // of a later file leaves earlier files already rewritten.
        for (size_t i = 0; i < players_.size(); ++i) {
            players_[i]->Apply(result.players[i], title, result.duration, settings_.CrewRanks());
            LogResult(i, result.players[i]);
        }
        for (size_t i = 0; i < players_.size(); ++i) {
            if (!players_[i]->Write(hooks.failWrite, error))
                return Failed("player file " + line_->playerFiles[i] +
                              " cannot be written: " + error);
            log_.Line("Player file written: " + line_->playerFiles[i]);
        }
    }
    log_.Line("Round ended normally");
    log_.Line("Exit code 2");
    return kExitFinished;
}

} // namespace

// Parses once only to spot --help. Help is printed without constructing EngineRun, so no settings
// are read. Every other command line, invalid ones included, goes to Run, which parses again.
int RunEngine(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<CommandLine> line = ParseCommandLine(args, error);
    if (line && line->help) {
        std::cout << kEngineHelp;
        return 0;
    }
    return EngineRun().Run(args);
}

} // namespace brixo::engine
