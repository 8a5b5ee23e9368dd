// Brixo.q7x: the stand-in for the game engine that the frontend starts for every round.
#include "Engine.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return brixo::engine::RunEngine(std::vector<std::string>(argv + 1, argv + argc));
}
