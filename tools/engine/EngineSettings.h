// What the engine reads from the frontend's settings: where to write its log, the crew rank
// names, and the player's options that the settings sheet edits.
#pragma once

#include "ConfigStore.h"
#include "RankNameList.h"

#include <string>
#include <string_view>
#include <vector>

namespace brixo::engine {

// The crew rank names used when the settings have none (Latin-1, '|'-separated).
inline constexpr std::string_view kDefaultCrewRankNames =
    "Brixo|F\xE4hnrich|Leutnant|Hauptmann|Major|Oberst|Brigadegeneral|Generalmajor|"
    "Generalleutlant|General|Feldmarschall";

inline constexpr std::string_view kSettingsFileVariable = "BRIXO_SETTINGS_FILE";

// The frontend's settings file: $BRIXO_SETTINGS_FILE if set, else $XDG_CONFIG_HOME (default
// ~/.config) + "/Tarnhill Works/Brixo 4.ini", where QSettings keeps it.
std::string SettingsFilePath();

// The settings, read once. Nothing is ever written back to the file: rank names missing there
// are filled from the defaults in memory only.
class EngineSettings {
public:
    EngineSettings();

    const std::string& FilePath() const { return path_; }
    bool FileRead() const { return read_; }
    // The folder for "Brixo4.log", ending with '/': General/LogPath (a trailing '\' is taken
    // as the separator), or the system's temporary folder when it is missing or empty.
    std::string LogFolder() const;
    const RankNameList& CrewRanks() const { return crewRanks_; }
    // The display, sound, font, keyboard and gamepad options as the engine takes them (defaults
    // where the file has none), one log line per group.
    std::vector<std::string> OptionLines() const;

private:
    std::string path_;
    bool read_ = false;
    MemoryConfigStore store_;
    RankNameList crewRanks_{store_};
};

} // namespace brixo::engine
