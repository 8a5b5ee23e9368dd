// The menu command "Brixo 3 Spieler importieren...": asks for a Brixo 3 data file, imports its
// players into the player folder, tells the user when something failed and loads the players
// again.
#pragma once

#include <functional>

class QWidget;

namespace brixo {

class FrontendApp;

// Runs the command with `parent` as the parent of its dialogs. When player files were written,
// the players are loaded again: `showRoster` shows the new roster before a message about invalid
// player files waits.
void ImportLegacyPlayers(FrontendApp& app, QWidget* parent,
                         const std::function<void()>& showRoster);

} // namespace brixo
