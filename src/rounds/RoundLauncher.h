// Starting a round without any window: the checks and refusals, the record file, the engine's
// command line, the working copy's renames around the engine run, and what follows by exit code.
#pragma once

#include "EngineCommand.h"
#include "EngineProcess.h"
#include "Q7Scenario.h"
#include "RoundFileChoice.h"
#include "RoundSaving.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace brixo {

class ConfigStore;
class PlayerRoster;
class RoundCatalogue;
class UserQuestions;
struct EditedRound;

// Where the launch finds the engine and puts its files; every path ends with '/'.
struct LaunchPaths {
    QString gamePath;
    QString tempPath;
    QString logPath;
    QString roundPath;
};

struct LaunchServices {
    LaunchPaths paths;
    RoundCatalogue& catalogue;
    EditedRound& edited;
    PlayerRoster& roster;
    ConfigStore& config; // the earned mission passwords
    UserQuestions& questions;
    // Writes the round being edited into its working copy (before a start from the options)
    // and tells why when it could not be written.
    std::function<EditGroupOutcome()> writeEditGroup;
};

// What is started: the round selection's round `roundIndex`, or the round being edited.
struct LaunchRequest {
    bool fromOptions = false;
    int roundIndex = -1;
    bool record = false; // the record box is checked
};

// A launch that passed every check.
struct PreparedLaunch {
    EngineCommand command;
    QString title;            // the round's title, naming its logs
    std::vector<int> players; // the roster indices of the players the engine is given
    bool replay = false;
    bool recorded = false;
};

class RoundLauncher {
public:
    explicit RoundLauncher(LaunchServices services);

    // Mission access, the record file, the command line and the participant checks. Nothing
    // when the launch is refused (the reason shown over `parent`) or the user cancelled.
    std::optional<PreparedLaunch> Prepare(const LaunchRequest& request, QWidget* parent);
    // Erases a leftover "~EditRound.q7s" and moves the working copy to that name for the run.
    // False when that fails, or when a start from the options finds no working copy.
    bool MoveWorkingCopyAside(const LaunchRequest& request);
    // After the run: the working copy gets its own name back. False when that fails.
    bool MoveWorkingCopyBack();

    // The record file proposed for a round file: round path + its title + " (Aufnahme).q7s",
    // numbered " (Aufnahme 2).q7s" and on while that name exists.
    QString ProposedRecordFile(const QString& roundFile) const;
    QString WorkingCopy() const;        // temporary path + "~EditRound.tmp"
    QString RunningWorkingCopy() const; // temporary path + "~EditRound.q7s"

private:
    bool ParticipantsFit(const Q7Scenario& scenario, QWidget* parent) const;
    std::optional<QString> AskRecordFile(const QString& roundFile, QWidget* parent) const;
    QString RoundFile(const LaunchRequest& request) const;

    LaunchServices services_;
    bool movedAside_ = false;
};

} // namespace brixo
