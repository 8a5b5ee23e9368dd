// Reading the frontend's settings.
#include "EngineSettings.h"

#include "ConfigKeys.h"
#include "IniSettings.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace brixo::engine {
namespace {

// An unset variable and one set to the empty string both give "", so callers treat them alike and
// fall through to their next choice.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

template <typename Key> std::string Named(const ConfigStore& store, const Key& key) {
    return std::string(key.name) + "=" + std::to_string(config::ReadInt(store, key));
}

// Builds "Title: name=value name=value ..." from the integer each key reads in the store, e.g.
// "Sound: a=1 b=0" for two keys.
template <typename Key>
std::string Line(const std::string& title, const ConfigStore& store,
                 std::initializer_list<Key> keys) {
    std::string line = title + ":";
    for (const Key& key : keys)
        line += " " + Named(store, key);
    return line;
}

} // namespace

// The override variable wins outright; XDG_CONFIG_HOME counts only when it is an absolute path
// (starts with '/'), so a relative value is ignored in favour of HOME plus "/.config"; with HOME
// unset as well this becomes "/.config".
std::string SettingsFilePath() {
    if (std::string path = Environment(kSettingsFileVariable.data()); !path.empty())
        return path;
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || !config.starts_with('/'))
        config = Environment("HOME") + "/.config";
    return config + "/Tarnhill Works/Brixo 4.ini";
}

EngineSettings::EngineSettings() : path_(SettingsFilePath()) {
    // read_ only records whether the file could be read; on failure the store stays empty and
    // every later read gives its default.
    read_ = ReadIniFile(path_, store_);
    // crewRanks_ was bound to store_ when it was built, which works because store_ is declared
    // before it; Init runs only after the file has been read into the store.
    crewRanks_.Init(kCrewRanksSection, kDefaultCrewRankNames, kCrewRankFactor);
}

std::string EngineSettings::LogFolder() const {
    std::string folder = store_.ReadText("General", "LogPath", "");
    // Only one trailing backslash is turned into '/': "C:\logs\" becomes "C:\logs/", while
    // backslashes inside the path stay as they are.
    if (folder.ends_with('\\'))
        folder.back() = '/';
    if (folder.empty()) {
        std::error_code error;
        folder = std::filesystem::temp_directory_path(error).string();
        // If the temporary folder cannot be found, or comes back empty, "/tmp" is used, so the
        // result is never empty.
        if (error || folder.empty())
            folder = "/tmp";
    }
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::vector<std::string> EngineSettings::OptionLines() const {
    using namespace config;
    std::vector<std::string> lines{
        Line("Graphics", store_,
             {graphics::kResolution, graphics::kSmoke, graphics::kLargeSkydefs,
              graphics::kMergeSplitscreens, graphics::kTrackProjectiles, graphics::kColorAnimation,
              graphics::kShowBaseCommandOptions, graphics::kAnnounceDeath,
              graphics::kAnnounceStuck}),
        Line("Sound", store_,
             {sound::kRXSound, sound::kRXSoundLoops, sound::kRXMusic, sound::kRXSpeech,
              sound::kRXSubtitles}),
        "Font: " + ReadText(store_, general::kRXFontName) + " " +
            std::to_string(ReadInt(store_, general::kRXFontSize))};
    // Keyboard lines list only the values, in key order, without key names; the gamepad line
    // covers pad 1 only.
    for (int set = 1; set <= controls::kKeyboardSets; ++set) {
        std::string line = "Keyboard block " + std::to_string(set) + ":";
        for (int key = 1; key <= controls::kKeysPerSet; ++key)
            line += " " + std::to_string(ReadInt(store_, controls::KeyboardKey(set, key)));
        lines.push_back(line);
    }
    std::string pad = "Gamepad 1:";
    for (int command : controls::kPadCommands)
        pad += " " + Named(store_, controls::PadKey(1, command));
    lines.push_back(pad);
    return lines;
}

} // namespace brixo::engine
