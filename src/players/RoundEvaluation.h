// After a finished round: the participants reloaded from the files the engine rewrote, their
// results shown, and players whose points reached the next rank promoted.
#pragma once

#include "EvaluationDialog.h"

#include <functional>
#include <vector>

class QWidget;

namespace brixo {

class RankNameList;
struct PlayerServices;

struct EvaluationHooks {
    // The properties command of the slot buttons.
    EvaluationDialog::PropertiesCommand openProperties;
    // Shows the roster's changes in the player list.
    std::function<void()> refillPlayerList;
};

// Runs the whole evaluation modally for the players the engine was given (roster indices). New
// rank names are stored in `playerRanks`.
void EvaluateRound(PlayerServices& services, RankNameList& playerRanks,
                   const std::vector<int>& players, QWidget* parent, const EvaluationHooks& hooks);

} // namespace brixo
