// After a finished round: results of the participants and their promotions.
#include "RoundEvaluation.h"

#include "PlayerServices.h"
#include "PromotionDialogs.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <algorithm>

namespace brixo {
namespace {

constexpr int kPromotionText = 57458;

// Promotes the participant by at most one rank, asks for a missing rank name and the comment,
// and saves the player file.
void Promote(PlayerServices& services, RankNameList& playerRanks, PlayerEntry& player,
             QWidget* parent) {
    if (!player.info.Promote(playerRanks))
        return;
    if (!playerRanks.GetRankName(player.info.Rank)) {
        const std::string name = AskRankName(services.look, parent);
        playerRanks.SetRankName(player.info.Rank, name);
        SetFieldText(player.info.RankName, name);
    }
    const QString text =
        FormatText(Str(kPromotionText), {QString::fromLatin1(player.Name()),
                                         QString::fromLatin1(FieldText(player.info.RankName))});
    SetFieldText(player.info.Comment, AskPromotionComment(text, services.look, parent));
    if (!player.SavePlayerFile({}, services.files.maker))
        services.questions.ShowMessage(parent, FormatText(Str("X.PlayerNotSaved"), {player.path}),
                                       MessageIcon::Exclamation);
}

} // namespace

void EvaluateRound(PlayerServices& services, RankNameList& playerRanks,
                   const std::vector<int>& players, QWidget* parent, const EvaluationHooks& hooks) {
    PlayerRoster& roster = services.roster;
    // Only the players the engine was given have files that the round rewrote; they are shown
    // in roster order.
    std::vector<int> evaluated;
    for (int index = 0; index < roster.Count(); ++index)
        if (std::ranges::find(players, index) != players.end() &&
            evaluated.size() < EvaluationDialog::kSlots)
            evaluated.push_back(index);
    std::array<int, EvaluationDialog::kSlots> shownPlayers;
    shownPlayers.fill(-1);
    for (size_t slot = 0; slot < evaluated.size(); ++slot) {
        // A file that cannot be reloaded leaves the player as it was before the round.
        roster.LoadPlayer({}, evaluated[slot]);
        shownPlayers[slot] = evaluated[slot];
    }

    EvaluationDialog dialog(roster, shownPlayers, services.look, hooks.openProperties, parent);
    dialog.exec();

    for (int index : evaluated)
        Promote(services, playerRanks, roster.Entry(index), parent);
    if (hooks.refillPlayerList)
        hooks.refillPlayerList();
}

} // namespace brixo
