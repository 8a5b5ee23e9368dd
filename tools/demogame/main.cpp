// demogame: writes the complete demo game into a game directory, the same bytes on every run.
#include "DemoHelp.h"
#include "DemoLegacy.h"
#include "DemoMusic.h"
#include "DemoObjects.h"
#include "DemoRounds.h"
#include "FolderToolMain.h"
#include "PathUtil.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Passed to RunFolderTool by both calls in main. Its text promises identical bytes on every run,
// so no writer in kSteps may draw on the clock or on unseeded chance.
constexpr const char* kUsage =
    "Usage: demogame [--big] GAMEDIR\n"
    "\n"
    "Writes the demo game of Brixo 4 into GAMEDIR (created if missing): Material.q7g,\n"
    "Objects.q7g, Graphics.q7g, Names.txt, Music.q7g, the players, the rounds and\n"
    "the help files, and Brixo3/Brixo.dat with Brixo3/Faces.dat (Brixo 3 players to\n"
    "import). Existing files of the same names are replaced. Every run writes\n"
    "the same bytes: all files and entries carry the date 2026-01-01 00:00 UTC and\n"
    "random choices use fixed seeds.\n"
    "\n"
    "--big  also writes a big round library into GAMEDIR/BigLibrary for measuring\n"
    "       the round catalogue: 20 round folders of 50 rounds (every fourth one\n"
    "       unpacked) and 200 loose rounds, each with titles, descriptions and a\n"
    "       title picture. RoundPath=BigLibrary in the settings shows it.\n"
    "\n"
    "Exit codes: 0 success, 1 failure (the reason on stderr), 2 usage error.\n";

using Writer = bool (*)(const std::string& gameDir, std::string& error);

// What is the noun spliced into the failure message "writing the <What> failed: ...". Write
// receives the game directory and fills its error text when it returns false.
struct Step {
    const char* What;
    Writer Write;
};

// In this order: the rounds and players use the definitions, materials and names written
// before them.
constexpr Step kSteps[] = {
    {"materials", brixo::WriteMaterials},
    {"object library", brixo::WriteObjectLibrary},
    {"graphics", brixo::WriteGraphics},
    {"crew names", brixo::WriteNamesFile},
    {"music", brixo::WriteMusic},
    {"players", brixo::WritePlayers},
    {"rounds", brixo::WriteRounds},
    {"help", brixo::WriteHelp},
    {"Brixo 3 players", brixo::WriteLegacyPlayers},
};

// Creates the game folder, then runs kSteps in order and stops at the first step that fails. Files
// written by earlier steps stay in place, and later steps do not run.
bool WriteDemoGame(const std::string& gameDir, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(gameDir, code);
    // The is_directory check also rejects a path that exists but is no folder. In that case code
    // may be clear, so the message then has no reason appended.
    if (code || !std::filesystem::is_directory(gameDir)) {
        error = "cannot create the folder " + gameDir + (code ? ": " + code.message() : "");
        return false;
    }
    for (const Step& step : kSteps) {
        std::string stepError;
        if (!step.Write(gameDir, stepError)) {
            // For example, a failing WritePlayers gives "writing the players failed: " followed by
            // its own reason.
            error = std::string("writing the ") + step.What + " failed: " + stepError;
            return false;
        }
    }
    return true;
}

constexpr const char* kBigLibraryFolder = "BigLibrary";

// Builds the big library only after the whole demo game has been written, so a demo failure leaves
// no BigLibrary folder behind.
bool WriteDemoGameAndBigLibrary(const std::string& gameDir, std::string& error) {
    if (!WriteDemoGame(gameDir, error))
        return false;
    const std::string folder = brixo::JoinPath(gameDir, kBigLibraryFolder);
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create the folder " + folder + ": " + code.message();
        return false;
    }
    std::string stepError;
    if (!brixo::WriteBigRoundLibrary(folder, stepError)) {
        error = "writing the big round library failed: " + stepError;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Only the exact shape "demogame --big GAMEDIR" selects the big run. It rebuilds argv without
    // the switch, with the customary null at the end, so RunFolderTool sees an ordinary one-folder
    // command line.
    if (argc == 3 && std::string_view(argv[1]) == "--big") {
        char* folderOnly[] = {argv[0], argv[2], nullptr};
        return brixo::tools::RunFolderTool(2, folderOnly, "demogame", kUsage,
                                           WriteDemoGameAndBigLibrary);
    }
    return brixo::tools::RunFolderTool(argc, argv, "demogame", kUsage, WriteDemoGame);
}
