// What the settings sheet gets from the program, and what it hands back after OK.
#pragma once

#include "LanguageBundle.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace brixo {

class ConfigStore;
class Skin;
class UserQuestions;

// The states that the sound page remembers for the whole run: "Dauerhafte Soundeffekte" while
// the sound effects are off, "Untertitel" while speech is off. Empty until first needed.
struct RememberedSoundStates {
    std::optional<bool> soundLoops;
    std::optional<bool> subtitles;
};

// The program's current values that the pages show besides the settings file, and the services
// they use.
struct SheetContext {
    ConfigStore& config;
    UserQuestions& questions;
    const Skin& look;
    RememberedSoundStates& soundStates;
    // The selectable languages, the built-in one first.
    std::vector<Language> languages{};
    int userMode = 0;
    bool menuMusic = true;
    bool menuSamples = true;
    // The context help text of control `id`; may be empty (no help).
    std::function<QString(int)> contextHelp{};
};

// The values that act at once, as the sheet leaves them: unchanged unless the sheet was closed
// with OK and the page that holds them was opened.
struct SheetOutcome {
    int userMode = 0;
    bool menuMusic = true;
    bool menuSamples = true;
};

} // namespace brixo
