// The Start button and the welcome dialog's demo buttons: a launch with the window hidden while
// the engine runs, and afterwards the log, the evaluation or the refreshed round tree.
#pragma once

#include "RoundLauncher.h"

namespace brixo {

// What the window that starts a round does around the engine run.
struct RoundStartHooks {
    QWidget* window = nullptr; // out of sight while the engine runs, parent of every message
    std::function<void()> stopMusic;
    std::function<void()> startMusic;
    // Exit code 2 of a round that was no replay: evaluates the players the engine was given
    // (roster indices).
    std::function<void(const std::vector<int>& players)> evaluate;
    // The catalogue was reloaded after a recording: the round tree is to show it.
    std::function<void()> catalogueReloaded;
};

// Starts the round of `request`: refusals end it before anything moves; else the window is
// hidden and the music stopped while the engine runs.
void StartRound(const LaunchServices& services, const LaunchRequest& request,
                const RoundStartHooks& hooks);

// Plays `roundFile` as a replay with `dialog` hidden meanwhile; exit code 0 shows the log.
void PlayDemo(const LaunchPaths& paths, UserQuestions& questions, const QString& roundFile,
              QWidget* dialog);

// The demo rounds of the welcome dialog's buttons 1159 and 1160.
QString MeleeDemoFile(const QString& roundPath);
QString SettlementDemoFile(const QString& roundPath);

} // namespace brixo
