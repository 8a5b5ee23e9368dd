// The main of a tool that writes its output into one folder: its help, usage errors and failures.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace brixo::tools {

using FolderWriter = bool (*)(const std::string& folder, std::string& error);

// Runs `write` on the folder named by the only argument. "--help" or "-h" prints `usage` on
// stdout (exit 0); any other call than one folder prints it on stderr (exit 2); a failure prints
// "<name>: <error>" on stderr (exit 1).
inline int RunFolderTool(int argc, char** argv, const char* name, const char* usage,
                         FolderWriter write) {
    constexpr int kExitFailure = 1;
    constexpr int kExitUsage = 2;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fputs(usage, stderr);
        return kExitUsage;
    }
    std::string error;
    if (!write(argv[1], error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return kExitFailure;
    }
    return 0;
}

} // namespace brixo::tools
