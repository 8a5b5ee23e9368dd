// "Starten" of the main window: the selected round, or the round being edited, runs in the
// engine with the window hidden and the music stopped; afterwards the participants are
// evaluated, or a catalogue changed by a recording is shown anew.
#pragma once

#include "RoundLauncher.h"

#include <functional>
#include <vector>

class QWidget;

namespace brixo {

class EditedRoundWriter;
class FrontendApp;
class MenuMusicPlayer;

class RoundStartCommand {
public:
    // What the main window does after a round.
    struct WindowUpdates {
        std::function<void()> refillPlayerList;      // the evaluation changed the roster
        std::function<void()> showReloadedCatalogue; // a recording changed the catalogue
    };

    RoundStartCommand(FrontendApp& app, MenuMusicPlayer& music, QWidget* window,
                      WindowUpdates updates);

    // Starts the round of `request`; a start from the round options writes the round being
    // edited with `writer` first.
    void Run(const LaunchRequest& request, EditedRoundWriter* writer);

private:
    void EvaluateFinishedRound(const std::vector<int>& players);

    FrontendApp& app_;
    MenuMusicPlayer& music_;
    QWidget* window_;
    WindowUpdates updates_;
};

} // namespace brixo
