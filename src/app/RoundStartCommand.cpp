// A round start from the main window and what follows its end.
#include "RoundStartCommand.h"

#include "EditedRoundWriter.h"
#include "FrontendApp.h"
#include "MenuMusicPlayer.h"
#include "PlayerPropertiesCommand.h"
#include "RoundEvaluation.h"
#include "RoundStart.h"

namespace brixo {

// The command keeps references to `app` and `music`, so both must outlive it.
RoundStartCommand::RoundStartCommand(FrontendApp& app, MenuMusicPlayer& music, QWidget* window,
                                     WindowUpdates updates)
    : app_(app), music_(music), window_(window), updates_(std::move(updates)) {}

void RoundStartCommand::Run(const LaunchRequest& request, EditedRoundWriter* writer) {
    // The writer hook writes the round being edited only when a writer was given; with a null
    // `writer` it returns a default EditGroupOutcome without writing anything.
    const LaunchServices services{
        app_.EnginePaths(),
        app_.Catalogue(),
        app_.RoundBeingEdited(),
        app_.Roster(),
        app_.Config(),
        app_.Questions(),
        [writer] { return writer ? writer->WriteWorkingCopy() : EditGroupOutcome{}; }};
    // These lambdas capture `this`, so they may only run while this command still exists; music is
    // stopped before the round and started again after it.
    const RoundStartHooks hooks{
        window_, [this] { music_.Stop(); }, [this] { music_.Start(); },
        [this](const std::vector<int>& players) { EvaluateFinishedRound(players); },
        updates_.showReloadedCatalogue};
    StartRound(services, request, hooks);
}

void RoundStartCommand::EvaluateFinishedRound(const std::vector<int>& players) {
    PlayerServices services = app_.PlayerPages();
    // Each call of the properties hook takes its own PlayerServices from `app_`, apart from the
    // `services` handed to EvaluateRound.
    const EvaluationHooks hooks{[this](int index, QWidget* parent) {
                                    PlayerServices properties = app_.PlayerPages();
                                    RunPlayerProperties(properties, index, parent);
                                },
                                updates_.refillPlayerList};
    // `refillPlayerList` is passed on unchanged, so the main window's list is refilled by whatever
    // EvaluateRound decides after the roster changes.
    EvaluateRound(services, app_.PlayerRanks(), players, window_, hooks);
}

} // namespace brixo
