// What the player pages and dialogs need from the application, handed to them when they are
// made (the pages never reach for the application object themselves).
#pragma once

#include "PlayerRoster.h"

#include <QString>
#include <functional>

namespace brixo {

class ConfigStore;
class Skin;
class UserQuestions;

struct PlayerServices {
    PlayerRoster& roster;
    ConfigStore& config;
    UserQuestions& questions;
    const Skin& look;
    // Folders, maker, rank names, definitions and random source for creating and saving.
    PlayerFileContext files;
    bool readOnlyMedium = false; // players cannot be created or changed
    bool narrowColumns = false;  // list columns fit their contents only, not their titles
    // The help pop-up text of control `id` (empty when the help file has none).
    std::function<QString(int id)> contextHelp;
};

} // namespace brixo
