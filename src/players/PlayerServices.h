// What the player pages and dialogs need from the application, handed to them when they are
// made (the pages never reach for the application object themselves).
#pragma once

#include "PageServices.h"
#include "PlayerRoster.h"

namespace brixo {

struct PlayerServices : PageServices {
    PlayerRoster& roster;
    // Folders, maker, rank names, definitions and random source for creating and saving.
    PlayerFileContext files;
    bool readOnlyMedium = false; // players cannot be created or changed
};

} // namespace brixo
