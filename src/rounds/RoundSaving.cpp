// Writing the working copy of the round being edited and saving it as a new round.
#include "RoundSaving.h"

#include "PathUtil.h"
#include "Q7Group.h"
#include "RecordIo.h"
#include "RoundCatalogue.h"
#include "RoundFileChoice.h"
#include "StringTable.h"
#include "UnusedFileName.h"
#include "UserQuestions.h"
#include "WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The maker of groups that are folders on disk.
constexpr std::string_view kFolderMaker = "Open directory";
constexpr std::string_view kTitleEntry = "Title.txt";
constexpr std::string_view kEntryOrder =
    "Q7Scenario.q7b|Scenario.txt|Title.txt|Q7Script*.c|Script*.c|Desc*.rtf|Title.bmp|"
    "Landscape.bmp";
constexpr std::array<int32_t, 3> kFrontendVersion{4, 1, 0};

QString Slashed(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool SameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// Rounds are listed when they lie in the round folder or in a ".q7f" folder directly inside it.
bool IsListedPlace(const QString& folder, const QString& roundPath) {
    if (SameFolder(folder, roundPath))
        return true;
    const QFileInfo place(QDir::cleanPath(folder));
    return place.suffix().compare(u"q7f"_s, Qt::CaseInsensitive) == 0 &&
           SameFolder(place.path(), roundPath);
}

// "Title.txt" whose lines of `language` name `title`; the other languages' lines as they were.
// Lines are separated by carriage returns or line feeds, each a language code, one separator
// character and the title.
std::string WithLocalTitle(std::string_view text, std::string_view language,
                           std::string_view title) {
    std::string result;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.size() >= 2 && line.substr(0, 2) == language) {
            result += line.substr(0, 2);
            result += line.size() > 2 ? line[2] : ':';
            result += title;
        } else {
            result += line;
        }
        if (end == text.size())
            return result;
        result += text[end];
        start = end + 1;
    }
}

// A kept "Title.txt" names the round in the catalogue's language; it follows the record's
// title, so that a round saved under a new title is listed under it. False when it could not
// be rewritten.
bool UpdateTitleText(Q7Group& group, const EditGroupContext& context, const Q7Scenario& scenario) {
    std::string text;
    if (!group.LoadEntryText(kTitleEntry, text))
        return true;
    const std::string updated =
        WithLocalTitle(text, context.languageCode, FieldText(scenario.Title));
    return updated == text ||
           group.AddFromMemory(kTitleEntry, std::vector<uint8_t>(updated.begin(), updated.end()),
                               false);
}

// The save dialog until the user accepts a place; nothing when cancelled.
std::optional<QString> AskPlace(const SaveServices& services, QWidget* parent) {
    QString folder = services.roundPath;
    if (!services.edited.folderPath.empty() && IsFolder(services.edited.folderPath))
        folder = Slashed(QString::fromStdString(services.edited.folderPath));
    const QString title = QString::fromLatin1(FieldText(services.edited.round.scenario.Title));
    for (;;) {
        // A name that is not taken yet: accepting the proposal never replaces a round, and
        // an unpacked round's own folder is never proposed as the place of the new one.
        const std::optional<QString> chosen =
            AskRoundFile(services.questions, parent, UnusedFileName(folder + title, u".q7s"_s));
        if (!chosen)
            return std::nullopt;
        folder = Slashed(QFileInfo(*chosen).absolutePath());
        if (IsListedPlace(folder, services.roundPath) ||
            services.questions.ShowMessage(parent, Str(57433), MessageIcon::Information,
                                           MessageButtons::OkCancel) == Answer::Ok)
            return chosen;
    }
}

// Why the working copy `group` could not be written: a missing copy, an entry of the round that
// cannot be read back, a full temporary folder, or any other failure with the group's reason.
QString WorkingCopyFailure(const Q7Group& group, const std::string& workingCopy) {
    const std::string& error = group.GetError();
    const QString reason = QString::fromStdString(error);
    const QString copy = QDir::toNativeSeparators(QString::fromStdString(workingCopy));
    if (!FileExists(workingCopy))
        return FormatText(Str("X.CauseCopyMissing"), {copy});
    const bool unreadable = error.starts_with("AE2S: Cannot read") ||
                            error.starts_with("AE2S: Cannot set file pointer") ||
                            error.starts_with("Read:");
    if (unreadable)
        return FormatText(Str("X.CauseEntryUnreadable"), {reason});
    const int code = group.SystemError();
    if (code == ENOSPC || code == EDQUOT || code == EFBIG)
        return FormatText(Str("X.CauseTempFull"),
                          {QDir::toNativeSeparators(QFileInfo(copy).absolutePath())});
    return FormatText(Str("X.CauseCopyUnwritable"), {copy, reason});
}

} // namespace

EditGroupOutcome WriteEditGroup(const EditGroupContext& context, EditedRound& edited) {
    if (context.storeOptionPages)
        context.storeOptionPages();
    Q7Scenario& scenario = edited.round.scenario;
    RoundCatalogue::AddGoalObjects(scenario);
    scenario.VersionType = 2;
    scenario.Version = kFrontendVersion;
    const std::string workingCopy = RoundCatalogue::WorkingCopyPath(context.tempPath.toStdString());
    Q7Group group;
    if (!group.Open(workingCopy))
        return {WorkingCopyFailure(group, workingCopy)};
    // Every step runs even when one fails; the result tells whether all of them succeeded.
    bool written = scenario.Save(group);
    if (edited.round.maker != context.userName && edited.round.maker != kFolderMaker) {
        for (int pattern : {57512, 57511, 57509})
            written = group.Delete(ToLatin1(Str(pattern))) && written;
    }
    written = UpdateTitleText(group, context, scenario) && written;
    group.SetMaker(context.userName);
    group.SetPassword("");
    group.Sort(kEntryOrder);
    if (!group.Close() || !written)
        return {WorkingCopyFailure(group, workingCopy)};
    return {};
}

std::optional<QString> SaveRound(const SaveServices& services, QWidget* parent) {
    if (services.readOnlyMedium) {
        services.questions.ShowMessage(parent, Str(57502), MessageIcon::Stop);
        return std::nullopt;
    }
    const std::optional<QString> chosen = AskPlace(services, parent);
    if (!chosen)
        return std::nullopt;
    const QString title = QFileInfo(*chosen).completeBaseName();
    const QString target = WithRoundExtension(*chosen);
    EditedRound& edited = services.edited;
    const std::string formerTitle = FieldText(edited.round.scenario.Title);
    SetFieldText(edited.round.scenario.Title, ToLatin1(title));

    QString failure;
    {
        const WaitCursor wait;
        // The copy replaces an existing round only once it is complete beside it.
        const EditGroupOutcome written = WriteEditGroup(services.editGroup, edited);
        if (!written.Written())
            failure = FormatText(Str("X.RoundNotSavedBecause"), {written.failure});
        else if (!CopyItem(
                     RoundCatalogue::WorkingCopyPath(services.editGroup.tempPath.toStdString()),
                     target.toStdString()))
            failure = FormatText(Str("X.RoundNotSaved"), {target});
        services.catalogue.LoadRoundCatalogue(parent);
    }
    if (!failure.isEmpty()) {
        // The round was not saved under the new title: it keeps the one it had.
        SetFieldText(edited.round.scenario.Title, formerTitle);
        services.questions.ShowMessage(parent, failure, MessageIcon::Exclamation);
        return std::nullopt;
    }
    // Further edits and saves go on from the saved round.
    edited.round.fileName = target.toStdString();
    edited.round.folderIndex = -1;
    edited.folderPath.clear();
    return title;
}

} // namespace brixo
