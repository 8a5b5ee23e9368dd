// The menu command "Brixo 3 Spieler importieren...": asks for a Brixo 3 data file, imports its
// players into the player folder and tells the user when something failed.
#pragma once

class QWidget;

namespace brixo {

class FrontendApp;

// Runs the command with `parent` as the parent of its dialogs. Returns whether any player file
// was written, so that the caller reloads the players.
bool RunLegacyPlayerImport(FrontendApp& app, QWidget* parent);

} // namespace brixo
