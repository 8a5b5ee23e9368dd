// Runs a built command-line tool as its own process and collects its exit code and output.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace brixo::test {

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

// Starts the program `tool` in `workDir` with `args` without waiting for it; its output goes to
// the two files. Returns its process id.
pid_t StartTool(const std::string& tool, const std::string& workDir,
                const std::vector<std::string>& args, const std::string& outPath = "/dev/null",
                const std::string& errPath = "/dev/null");
// Starts the program `tool` in `workDir` with `args` and waits for it.
ToolRun RunTool(const std::string& tool, const std::string& workDir,
                const std::vector<std::string>& args);

} // namespace brixo::test
