// Starting a round without any window.
#include "RoundLauncher.h"

#include "ConfigKeys.h"
#include "PathUtil.h"
#include "PlayerRoster.h"
#include "RecordIo.h"
#include "RoundCatalogue.h"
#include "StringTable.h"
#include "UnusedFileName.h"
#include "UserQuestions.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The refusals for too few participants by the round's mode: one player, melee, melee teamwork.
constexpr int kTooFewMessages[] = {57430, 57431, 57432};

// Converted through toStdString, so the file helpers receive the path as UTF-8.
std::string Native(const QString& path) {
    return path.toStdString();
}

// completeBaseName drops only the last extension, so "x/a.b.q7s" yields "a.b".
QString FileTitle(const QString& file) {
    return QFileInfo(file).completeBaseName();
}

} // namespace

RoundLauncher::RoundLauncher(LaunchServices services) : services_(std::move(services)) {}

QString RoundLauncher::WorkingCopy() const {
    return services_.paths.tempPath + Str(57364);
}

QString RoundLauncher::RunningWorkingCopy() const {
    return services_.paths.tempPath + Str(57365);
}

QString RoundLauncher::ProposedRecordFile(const QString& roundFile) const {
    // UnusedFileName gets the prefix and the suffix separately so that it can insert a number
    // between them.
    return UnusedFileName(services_.paths.roundPath + FileTitle(roundFile) + u" (Aufnahme"_s,
                          u").q7s"_s);
}

QString RoundLauncher::RoundFile(const LaunchRequest& request) const {
    // From the options, the engine gets the running name, because MoveWorkingCopyAside has renamed
    // the working copy there.
    if (request.fromOptions)
        return RunningWorkingCopy();
    // Dereferenced unchecked: Prepare has already looked up the same index and stopped on null.
    const RoundEntry& round = *services_.catalogue.Round(request.roundIndex);
    const QString name = QString::fromStdString(round.fileName);
    // A negative folder index means the stored file name is used as it stands.
    if (round.folderIndex < 0)
        return name;
    return QString::fromStdString(services_.catalogue.Folder(round.folderIndex)->path) + u'/' +
           name;
}

std::optional<QString> RoundLauncher::AskRecordFile(const QString& roundFile,
                                                    QWidget* parent) const {
    const std::optional<QString> chosen =
        AskRoundFile(services_.questions, parent, ProposedRecordFile(roundFile));
    if (!chosen)
        return std::nullopt;
    // AskRoundFile returns the name as typed, so the extension is added here to get the file
    // actually written.
    return WithRoundExtension(*chosen);
}

bool RoundLauncher::ParticipantsFit(const Q7Scenario& scenario, QWidget* parent) const {
    const int participants = services_.roster.ParticipantCount();
    // Mode n needs n + 1 participants: mode 0 needs one, mode 2 needs three. Replays skip this
    // minimum. A mode outside the message table is still refused, only silently.
    if (!scenario.Replay && participants < scenario.Mode + 1) {
        if (scenario.Mode >= 0 && scenario.Mode < static_cast<int>(std::size(kTooFewMessages)))
            services_.questions.ShowMessage(parent, Str(kTooFewMessages[scenario.Mode]),
                                            MessageIcon::Stop);
        return false;
    }
    // The maximum applies to replays too.
    if (participants > scenario.MaxPlayer) {
        services_.questions.ShowMessage(
            parent, FormatText(Str(57422), {QString::number(scenario.MaxPlayer)}),
            MessageIcon::Stop);
        return false;
    }
    return true;
}

std::optional<PreparedLaunch> RoundLauncher::Prepare(const LaunchRequest& request,
                                                     QWidget* parent) {
    // The edited round is never null; only a catalogue lookup can fail.
    const RoundEntry* round = request.fromOptions ? &services_.edited.round
                                                  : services_.catalogue.Round(request.roundIndex);
    if (round == nullptr)
        return std::nullopt;
    const Q7Scenario& scenario = round->scenario;
    // The mission lock is checked before the record dialog, so a locked round never asks for a
    // file.
    if (RoundCatalogue::IsMissionLocked(
            scenario, ReadText(services_.config, config::general::kMissionPasswords))) {
        services_.questions.ShowMessage(parent, Str(57429), MessageIcon::Stop);
        return std::nullopt;
    }
    PreparedLaunch launch;
    launch.replay = scenario.Replay != 0;
    launch.title = QString::fromLatin1(FieldText(scenario.Title));
    QString recordFile;
    if (request.record) {
        // The record is named after the round's own file, also when it runs from the options.
        std::optional<QString> chosen =
            AskRecordFile(QString::fromStdString(round->fileName), parent);
        if (!chosen)
            return std::nullopt;
        recordFile = *chosen;
        launch.recorded = true;
    }
    // The working copy is written only after the record choice, so cancelling there leaves it
    // untouched. It is written before the participant check, so a later refusal still leaves it
    // written.
    if (request.fromOptions && services_.writeEditGroup) {
        const EditGroupOutcome written = services_.writeEditGroup();
        if (!written.Written()) {
            services_.questions.ShowMessage(
                parent, FormatText(Str("X.RoundNotStarted"), {written.failure}), MessageIcon::Stop);
            return std::nullopt;
        }
    }
    // Player files are appended in this same order, so launch.players lines up with the engine's
    // player arguments.
    launch.players = ParticipantsBySide(services_.roster);
    QStringList playerFiles;
    for (int index : launch.players)
        playerFiles.append(services_.roster.Entry(index).path);
    launch.command = RoundCommand(services_.paths.gamePath, RoundFile(request), playerFiles,
                                  launch.replay, recordFile);
    if (!ParticipantsFit(scenario, parent))
        return std::nullopt;
    return launch;
}

bool RoundLauncher::MoveWorkingCopyAside(const LaunchRequest& request) {
    const std::string running = Native(RunningWorkingCopy());
    const std::string working = Native(WorkingCopy());
    // Reset first, so that after any failure MoveWorkingCopyBack has nothing to undo.
    movedAside_ = false;
    // A leftover running copy that cannot be erased stops the move before the working copy is
    // touched.
    if (FileExists(running) && !EraseItem(running))
        return false;
    // Started from the round selection, there need not be a working copy to move.
    if (!FileExists(working))
        return !request.fromOptions;
    movedAside_ = RenameItem(working, running);
    return movedAside_;
}

bool RoundLauncher::MoveWorkingCopyBack() {
    if (!movedAside_)
        return true;
    // Stays true when the rename back fails, so a later call tries again.
    movedAside_ = !RenameItem(Native(RunningWorkingCopy()), Native(WorkingCopy()));
    return !movedAside_;
}

} // namespace brixo
