// After a finished round: results of the participants and their promotions.
#include "RoundEvaluation.h"

#include "PlayerServices.h"
#include "PromotionDialogs.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "StringTable.h"
#include "UserQuestions.h"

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

void EvaluateRound(PlayerServices& services, RankNameList& playerRanks, QWidget* parent,
                   const EvaluationHooks& hooks) {
    PlayerRoster& roster = services.roster;
    std::array<int, EvaluationDialog::kSlots> shownPlayers;
    shownPlayers.fill(-1);
    size_t used = 0;
    for (int index = 0; index < roster.Count(); ++index) {
        if (!roster.Entry(index).participating || used == shownPlayers.size())
            continue;
        // A file that cannot be reloaded leaves the player as it was before the round.
        roster.LoadPlayer({}, index);
        shownPlayers[used++] = index;
    }

    EvaluationDialog dialog(roster, shownPlayers, services.look, hooks.openProperties, parent);
    dialog.exec();

    for (int index = 0; index < roster.Count(); ++index)
        if (roster.Entry(index).participating)
            Promote(services, playerRanks, roster.Entry(index), parent);
    if (hooks.refillPlayerList)
        hooks.refillPlayerList();
}

} // namespace brixo
