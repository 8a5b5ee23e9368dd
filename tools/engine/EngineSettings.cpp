// Reading the frontend's settings.
#include "EngineSettings.h"

#include "IniSettings.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace brixo::engine {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string SettingsFilePath() {
    if (std::string path = Environment(kSettingsFileVariable.data()); !path.empty())
        return path;
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || !config.starts_with('/'))
        config = Environment("HOME") + "/.config";
    return config + "/Tarnhill Works/Brixo 4.ini";
}

EngineSettings::EngineSettings() : path_(SettingsFilePath()) {
    read_ = ReadIniFile(path_, store_);
    crewRanks_.Init(kCrewRanksSection, kDefaultCrewRankNames, kCrewRankFactor);
}

std::string EngineSettings::LogFolder() const {
    std::string folder = store_.ReadText("General", "LogPath", "");
    if (folder.ends_with('\\'))
        folder.back() = '/';
    if (folder.empty()) {
        std::error_code error;
        folder = std::filesystem::temp_directory_path(error).string();
        if (error || folder.empty())
            folder = "/tmp";
    }
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace brixo::engine
