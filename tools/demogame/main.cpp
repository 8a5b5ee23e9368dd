// demogame: writes the complete demo game into a game directory, the same bytes on every run.
#include "DemoHelp.h"
#include "DemoMusic.h"
#include "DemoObjects.h"
#include "DemoRounds.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::FILE* out) {
    std::fputs("Usage: demogame GAMEDIR\n"
               "\n"
               "Writes the demo game of Brixo 4 into GAMEDIR (created if missing): Material.q7g,\n"
               "Objects.q7g, Graphics.q7g, Names.txt, Music.q7g, the players, the rounds and\n"
               "the help file. Existing files of the same names are replaced. Every run writes\n"
               "the same bytes: all files and entries carry the date 2026-01-01 00:00 UTC and\n"
               "random choices use fixed seeds.\n"
               "\n"
               "Exit codes: 0 success, 1 failure (the reason on stderr), 2 usage error.\n",
               out);
}

using Writer = bool (*)(const std::string& gameDir, std::string& error);

struct Step {
    const char* What;
    Writer Write;
};

// In this order: the rounds and players use the definitions, materials and names written
// before them.
constexpr Step kSteps[] = {
    {"materials", brixo::WriteMaterials}, {"object library", brixo::WriteObjectLibrary},
    {"graphics", brixo::WriteGraphics},   {"crew names", brixo::WriteNamesFile},
    {"music", brixo::WriteMusic},         {"players", brixo::WritePlayers},
    {"rounds", brixo::WriteRounds},       {"help", brixo::WriteHelp},
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const std::string gameDir = argv[1];
    std::error_code code;
    std::filesystem::create_directories(gameDir, code);
    if (code || !std::filesystem::is_directory(gameDir)) {
        std::fprintf(stderr, "demogame: cannot create the folder %s%s%s\n", gameDir.c_str(),
                     code ? ": " : "", code ? code.message().c_str() : "");
        return kExitFailure;
    }
    for (const Step& step : kSteps) {
        std::string error;
        if (!step.Write(gameDir, error)) {
            std::fprintf(stderr, "demogame: writing the %s failed: %s\n", step.What, error.c_str());
            return kExitFailure;
        }
    }
    return 0;
}
