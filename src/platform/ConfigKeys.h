// Every value of the settings store as a typed key with its section, name and default.
#pragma once

#include "ConfigStore.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace brixo::config {

// The settings file belongs to this company and program (the registry key's two parts).
inline constexpr const char* kOrganisationName = "Tarnhill Works";
inline constexpr const char* kApplicationName = "Brixo 4";

struct IntKey {
    const char* section;
    const char* name;
    int32_t defaultValue;
};

struct TextKey {
    const char* section;
    const char* name;
    const char* defaultValue;
};

// A key whose name is made at run time from a pattern ("Kbd%iKey%i", a message number).
struct PatternIntKey {
    const char* section;
    std::string name;
    int32_t defaultValue;
};

struct PatternTextKey {
    const char* section;
    std::string name;
    const char* defaultValue;
};

inline constexpr const char* kGeneralSection = "General";
inline constexpr const char* kShowDlgsSection = "ShowDlgs";
inline constexpr const char* kGraphicsSection = "Graphics";
inline constexpr const char* kSoundSection = "Sound";
inline constexpr const char* kControlsSection = "Controls";
inline constexpr const char* kPlayerPageSection = "PlayerPage";
inline constexpr const char* kPlayerCrewPageSection = "PlayerCrewPage";
inline constexpr const char* kRoundPageSection = "RoundPage";
inline constexpr const char* kUnitSelectDlgSection = "UnitSelectDlg";

namespace general {
inline constexpr TextKey kPlayerPath{kGeneralSection, "PlayerPath", ""};
inline constexpr TextKey kRoundPath{kGeneralSection, "RoundPath", ""};
inline constexpr IntKey kNarrowColumns{kGeneralSection, "NarrowColumns", 0};
inline constexpr IntKey kFirstRun{kGeneralSection, "FirstRun", 1};
inline constexpr IntKey kUserMode{kGeneralSection, "UserMode", 0};
// The user modes: the higher the mode, the more controls the pages show (0 is the beginner).
inline constexpr int kAdvancedMode = 1;
inline constexpr int kProfessionalMode = 2;
inline constexpr IntKey kSerialFEVersion{kGeneralSection, "SerialFEVersion", 0};
// Written at every start; the engine reads them.
inline constexpr TextKey kTempPath{kGeneralSection, "TempPath", ""};
inline constexpr TextKey kLogPath{kGeneralSection, "LogPath", ""};
inline constexpr TextKey kLanguage{kGeneralSection, "Language", "DE"};
inline constexpr TextKey kFEFontName{kGeneralSection, "FEFontName", "MS Sans Serif"};
inline constexpr IntKey kFEFontSize{kGeneralSection, "FEFontSize", 8};
inline constexpr TextKey kRXFontName{kGeneralSection, "RXFontName", "MS Sans Serif"};
inline constexpr IntKey kRXFontSize{kGeneralSection, "RXFontSize", 10};
// Earned mission passwords separated by ';'; the frontend never writes them.
inline constexpr TextKey kMissionPasswords{kGeneralSection, "MissionPasswords", ""};
} // namespace general

namespace showdlgs {
inline constexpr IntKey kIntroDlg{kShowDlgsSection, "IntroDlg", 1};
inline constexpr IntKey kSplashDlg{kShowDlgsSection, "SplashDlg", 1};

// The confirmations and hints that the user can switch off, by message number.
inline constexpr std::array<int, 11> kSwitchableMessages{57403, 57404, 57405, 57406, 57407, 57409,
                                                         57420, 57421, 57437, 57439, 57523};

// Whether the confirmation or hint `messageId` is shown: 1 shown, 0 switched off.
inline PatternIntKey ShowMessage(int messageId) {
    return {kShowDlgsSection, std::to_string(messageId), 1};
}
} // namespace showdlgs

namespace graphics {
inline constexpr IntKey kResolution{kGraphicsSection, "Resolution", 1};
inline constexpr IntKey kSmoke{kGraphicsSection, "Smoke", 1};
inline constexpr IntKey kLargeSkydefs{kGraphicsSection, "LargeSkydefs", 1};
inline constexpr IntKey kMergeSplitscreens{kGraphicsSection, "MergeSplitscreens", 0};
inline constexpr IntKey kTrackProjectiles{kGraphicsSection, "TrackProjectiles", 1};
inline constexpr IntKey kColorAnimation{kGraphicsSection, "ColorAnimation", 1};
inline constexpr IntKey kShowBaseCommandOptions{kGraphicsSection, "ShowBaseCommandOptions", 1};
inline constexpr IntKey kAnnounceDeath{kGraphicsSection, "AnnounceDeath", 1};
inline constexpr IntKey kAnnounceStuck{kGraphicsSection, "AnnounceStuck", 1};
} // namespace graphics

namespace sound {
inline constexpr IntKey kFEMusic{kSoundSection, "FEMusic", 1};
inline constexpr IntKey kFESamples{kSoundSection, "FESamples", 1};
inline constexpr IntKey kRXSound{kSoundSection, "RXSound", 1};
inline constexpr IntKey kRXSoundLoops{kSoundSection, "RXSoundLoops", 1};
inline constexpr IntKey kRXMusic{kSoundSection, "RXMusic", 1};
inline constexpr IntKey kRXSpeech{kSoundSection, "RXSpeech", 1};
inline constexpr IntKey kRXSubtitles{kSoundSection, "RXSubtitles", 0};
} // namespace sound

namespace controls {
inline constexpr int kKeyboardSets = 4;
inline constexpr int kKeysPerSet = 10;
inline constexpr int kPadKeys = 6;

// Virtual-key codes of the four keyboard sets: keys 1 to 9 are a three-by-three block read row
// by row from the top left, key 10 is one extra key.
inline constexpr std::array<std::array<int32_t, kKeysPerSet>, kKeyboardSets> kDefaultKeyboard{{
    {81, 87, 69, 65, 83, 68, 89, 88, 67, 226},      // Q W E / A S D / Y X C, the key left of Y
    {103, 104, 105, 100, 101, 102, 97, 98, 99, 96}, // numeric 7 8 9 / 4 5 6 / 1 2 3, numeric 0
    {73, 79, 80, 75, 76, 192, 188, 190, 189, 77},   // I O P / K L, the key right of L / , . -, M
    {49, 50, 51, 52, 53, 54, 55, 56, 57, 48},       // digits 1 to 9, digit 0
}};

// The commands whose gamepad button is stored (the others are the direction pad), and their
// default button numbers.
inline constexpr std::array<int, kPadKeys> kPadCommands{1, 2, 3, 4, 6, 10};
inline constexpr std::array<int32_t, kPadKeys> kDefaultPadButtons{1, 2, 3, 7, 8, 10};

// Key `key` (1 to 10) of keyboard set `set` (1 to 4); reads 0 when missing.
inline PatternIntKey KeyboardKey(int set, int key) {
    return {kControlsSection, "Kbd" + std::to_string(set) + "Key" + std::to_string(key), 0};
}

// The button of command `command` (1, 2, 3, 4, 6 or 10) on gamepad `pad` (1), with its default.
inline PatternIntKey PadKey(int pad, int command) {
    int32_t button = 0;
    for (size_t i = 0; i < kPadCommands.size(); ++i)
        if (kPadCommands[i] == command)
            button = kDefaultPadButtons[i];
    return {kControlsSection, "Pad" + std::to_string(pad) + "Key" + std::to_string(command),
            button};
}
} // namespace controls

namespace playerpage {
inline constexpr int kParticipantSlots = 4;
inline constexpr IntKey kSortColumn{kPlayerPageSection, "SortColumn", 0};

// The name of the player in participant slot `slot` (0 to 3) when the frontend last ended.
inline PatternTextKey Participant(int slot) {
    return {kPlayerPageSection, "Participant" + std::to_string(slot), slot == 0 ? "Zavize" : ""};
}
} // namespace playerpage

namespace playercrewpage {
inline constexpr IntKey kSortColumn{kPlayerCrewPageSection, "SortColumn", 0};
} // namespace playercrewpage

namespace roundpage {
inline constexpr IntKey kShowExtRoundInfo{kRoundPageSection, "ShowExtRoundInfo", 0};
} // namespace roundpage

namespace unitselectdlg {
inline constexpr IntKey kSortColumn{kUnitSelectDlgSection, "SortColumn", 0};
inline constexpr IntKey kViewMode{kUnitSelectDlgSection, "ViewMode", 0};
} // namespace unitselectdlg

template <typename Key>
concept IntKeyType = std::same_as<Key, IntKey> || std::same_as<Key, PatternIntKey>;
template <typename Key>
concept TextKeyType = std::same_as<Key, TextKey> || std::same_as<Key, PatternTextKey>;

// Reading gives the key's default when the value is missing; writing reports whether it was
// stored.
template <IntKeyType Key> int32_t ReadInt(const ConfigStore& store, const Key& key) {
    return store.ReadInt(key.section, key.name, key.defaultValue);
}
template <TextKeyType Key> std::string ReadText(const ConfigStore& store, const Key& key) {
    return store.ReadText(key.section, key.name, key.defaultValue);
}
template <IntKeyType Key> bool Write(ConfigStore& store, const Key& key, int32_t value) {
    return store.WriteInt(key.section, key.name, value);
}
template <TextKeyType Key> bool Write(ConfigStore& store, const Key& key, std::string_view value) {
    return store.WriteText(key.section, key.name, value);
}

// Writes the forty keys of the default keyboard assignment; false when any was not stored.
inline bool WriteDefaultKeyboard(ConfigStore& store) {
    bool stored = true;
    for (int set = 1; set <= controls::kKeyboardSets; ++set)
        for (int key = 1; key <= controls::kKeysPerSet; ++key)
            stored &= Write(store, controls::KeyboardKey(set, key),
                            controls::kDefaultKeyboard[static_cast<size_t>(set - 1)]
                                                      [static_cast<size_t>(key - 1)]);
    return stored;
}

} // namespace brixo::config
