// The demo game's menu music: a generated looping tune as a Standard MIDI File in Music.q7g.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brixo {

// The entry of the music group that the main window plays.
inline constexpr const char* kMenuMusicEntry = "Frontend.mid";

// The menu tune as a complete Standard MIDI File (format 1: a tempo track, then melody, bass
// and drums), the same bytes on every call.
std::vector<uint8_t> MenuTuneMidi();

// Writes "Music.q7g" holding "Frontend.mid" into the game directory.
bool WriteMusic(const std::string& gameDir, std::string& error);

} // namespace brixo
