// What the settings sheet gets from the program, and what it hands back after OK.
#pragma once

#include "LanguageBundle.h"
#include "PageServices.h"

#include <optional>
#include <vector>

namespace brixo {

// The states that the sound page remembers for the whole run: "Dauerhafte Soundeffekte" while
// the sound effects are off, "Untertitel" while speech is off. Empty until first needed.
struct RememberedSoundStates {
    std::optional<bool> soundLoops;
    std::optional<bool> subtitles;
};

// The program's current values that the pages show besides the settings file, and the services
// they use.
struct SheetServices : PageServices {
    RememberedSoundStates& soundStates;
    // The selectable languages, the built-in one first.
    std::vector<Language> languages{};
    bool menuMusic = true;
    bool menuSamples = true;
};

// The values that act at once, as the sheet leaves them: unchanged unless the sheet was closed
// with OK and the page that holds them was opened.
struct SheetOutcome {
    int userMode = 0;
    bool menuMusic = true;
    bool menuSamples = true;
};

} // namespace brixo
