// The properties command of the player list and of the round evaluation: the player properties
// sheet on one player, and its values taken back into the player and its file on OK.
#pragma once

class QWidget;

namespace brixo {

struct PlayerServices;

// Opens the sheet on roster entry `rosterIndex` with `parent` as its parent window. Refused
// (with a message) when players cannot be changed on this medium. On OK the roster takes the
// values, renames and saves the player, telling the user when the file could not be renamed or
// written; on Cancel nothing is written and the crew is as it was.
void RunPlayerProperties(PlayerServices& services, int rosterIndex, QWidget* parent);

} // namespace brixo
