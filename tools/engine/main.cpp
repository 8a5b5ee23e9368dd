// Brixo.q7x: the stand-in for the game engine that the frontend starts for every round.
#include "Engine.h"
#include "VersionInfo.h"

#include <string>
#include <vector>

BRIXO_FILE_VERSION_MARKER("4, 1, 0, 14");

int main(int argc, char** argv) {
    return brixo::engine::RunEngine(std::vector<std::string>(argv + 1, argv + argc));
}
