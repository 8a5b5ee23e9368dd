// The demo game's Brixo 3 player data: "Brixo3/Brixo.dat" and "Brixo3/Faces.dat" in the layout
// of docs/legacy-format.md, for trying the import of Brixo 3 players.
#pragma once

#include <string>
#include <string_view>

namespace brixo {

// The folder of the game directory that holds the two files.
inline constexpr std::string_view kLegacyDemoFolder = "Brixo3";

// Writes a version 5 data file of three players with crews (one of them, Zavize, meets the demo
// player of that name) and a faces file of sixteen faces.
bool WriteLegacyPlayers(const std::string& gameDir, std::string& error);

} // namespace brixo
