// Runs the engine: starts its program with the arguments of a command line and waits without a
// time limit until it has ended.
#pragma once

namespace brixo {

struct EngineCommand;

// How an engine run ended.
struct EngineResult {
    bool started = false; // false: the program is missing or cannot be run
    int exitCode = -1;    // meaningful when started; a crash counts as -1
    int signal = 0;       // the signal that ended the engine (a crash, a kill), else 0
};

// What the frontend does after the engine, by its exit code.
enum class AfterEngine { ShowLog, Evaluate, Nothing };

// Exit code 0 and an end by a signal show the log, 2 runs the evaluation unless the round was a
// replay, everything else (and an engine that could not be started) does nothing further.
AfterEngine ReactionTo(const EngineResult& result, bool replay);

// Starts `command` in the current directory without a shell and waits for its end. The
// process inherits the frontend's environment.
EngineResult RunEngine(const EngineCommand& command);

} // namespace brixo
