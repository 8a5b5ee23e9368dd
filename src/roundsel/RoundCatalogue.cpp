// Reading the round folder into the catalogue, and the catalogue's operations on single rounds.
#include "RoundCatalogue.h"

#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "RecordIo.h"
#include "StringTable.h"
#include "UserQuestions.h"
#include "WaitCursor.h"

#include <algorithm>

namespace brixo {
namespace {

// Both patterns are matched against Latin-1 names. Folders use only the first one, while rounds
// use the second both in the round path and inside each folder.
constexpr std::string_view kFolderPattern = "*.q7f";
constexpr std::string_view kRoundPattern = "*.q7s";
constexpr std::string_view kTitleEntry = "Title.txt";
constexpr std::string_view kTitlePictureEntry = "Title.bmp";
// This is the fallback when the user's language has no description of its own. LoadPresentation
// first tries "Desc" plus the language code plus ".rtf".
constexpr std::string_view kAnyDescription = "Desc*.rtf";
constexpr size_t kPasswordCapacity = 100;
// User modes from this value up also load a round's own object definitions when it is selected for
// editing.
constexpr int kExpertMode = 2;
// Object definitions of a round: description and icon, removed again with the next round.
constexpr int kRoundDefinitionFlags = DefDescription | DefIcon | DefRemoveLater;

const ObjectId kGold = IdFromText("GOLD");
const ObjectId kMonster = IdFromText("MONS");
// These are the counts AddGoalObjects uses: gold in earth and a gold layer for the gold-mining
// goal, and a number of monsters for the monster hunt.
constexpr int32_t kGoldInEarth = 1;
constexpr int32_t kGoldLayer = 5;
constexpr int32_t kMonsters = 3;
constexpr std::string_view kGoldMaterial = "Gold";

// Titles and scenario text fields are held as Latin-1 bytes, so texts from the string table are
// converted before they are stored there.
std::string Latin1Str(int id) {
    return Str(id).toLatin1().toStdString();
}

// The items of `folder` whose names match `pattern`, in the folder's sorted order.
std::vector<std::string> MatchingItems(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    ListFolder(folder, names);
    // Names arrive as UTF-8. The match is made on their Latin-1 form, the same form that group
    // entries and the patterns use.
    std::erase_if(names, [pattern](const std::string& name) {
        return !WildcardMatch(Utf8ToLatin1(name), pattern);
    });
    return names;
}

// The entry names of `group` that match `pattern`, taken before any of them is opened (opening
// a child searches the group and would disturb the enumeration).
std::vector<std::string> MatchingEntries(Q7Group& group, std::string_view pattern) {
    std::vector<std::string> names;
    // Restarting the search first means each call lists every matching entry from the beginning.
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry(pattern))
        names.push_back(entry->FileName);
    return names;
}

std::string ReadText(Q7Group& group, std::string_view entryName) {
    std::string text;
    group.LoadEntryText(entryName, text);
    return text;
}

// The text of a title line after its language code and separator.
std::string TitleOfLine(std::string_view line) {
    // The first two characters are the language code and the third is skipped. So "en Gold Rush"
    // gives "Gold Rush", and a line of two or three characters gives an empty title.
    return line.size() > 3 ? std::string(line.substr(3)) : std::string();
}

// Folder titles: lines ending with CR LF; a later line of the same language replaces an
// earlier one.
TitleMap FolderTitles(std::string_view text) {
    TitleMap titles;
    // Only CR LF ends a line, so a lone line feed stays inside it; lines shorter than two
    // characters are skipped. For example, "en Alpha\r\nde Beta" gives en → "Alpha" and de →
    // "Beta".
    while (!text.empty()) {
        const size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.size() >= 2)
            titles[std::string(line.substr(0, 2))] = TitleOfLine(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 2);
    }
    return titles;
}

// Round titles: tokens between any carriage returns and line feeds.
TitleMap RoundTitles(std::string_view text) {
    TitleMap titles;
    size_t start = 0;
    while (start < text.size()) {
        // Each CR and each LF ends a token. "en A\r\nde B" yields "en A", then an empty token
        // between CR and LF that is skipped, then "de B".
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view token = text.substr(start, end - start);
        if (token.size() >= 2)
            titles[std::string(token.substr(0, 2))] = TitleOfLine(token);
        start = end + 1;
    }
    return titles;
}

std::string Trimmed(std::string_view text) {
    // Only spaces and tabs count as blanks. " abc\t" becomes "abc", and an all-blank text becomes
    // empty.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool Contains(const IdList& list, ObjectId id) {
    return std::find(list.Ids.begin(), list.Ids.end(), id) != list.Ids.end();
}

} // namespace

RoundCatalogue::RoundCatalogue(UserQuestions& questions) : questions_(questions) {}

void RoundCatalogue::Configure(std::string roundPath, std::string languageCode) {
    roundPath_ = std::move(roundPath);
    // The trailing backslash lets the loaders build paths as roundPath_ + name.
    AppendBackslash(roundPath_);
    languageCode_ = std::move(languageCode);
}

std::string RoundCatalogue::WorkingCopyPath(const std::string& tempPath) {
    return tempPath + Str(57364).toStdString();
}

const RoundFolderEntry* RoundCatalogue::Folder(int index) const {
    // Any index outside the list, such as -1, gives nullptr, so callers may pass an index without
    // checking it first.
    return index >= 0 && index < FolderCount() ? &folders_[static_cast<size_t>(index)] : nullptr;
}

const RoundEntry* RoundCatalogue::Round(int index) const {
    return index >= 0 && index < RoundCount() ? &rounds_[static_cast<size_t>(index)] : nullptr;
}

std::string RoundCatalogue::FolderTitle(int folderIndex) const {
    const RoundFolderEntry* folder = Folder(folderIndex);
    if (!folder)
        return {};
    // A non-empty title in the user's language wins; otherwise the folder's file name is used.
    const auto title = folder->Titles.find(languageCode_);
    if (title != folder->Titles.end() && !title->second.empty())
        return title->second;
    // For example, "Classic.q7f" gives "Classic", because the extension and its dot are cut off.
    std::string fileTitle = Utf8ToLatin1(GetFilename(folder->Path));
    const std::string extension = GetExtension(fileTitle);
    if (!extension.empty())
        fileTitle.resize(fileTitle.size() - extension.size() - 1);
    return fileTitle;
}

// Both lists are rebuilt from scratch, so any index held from an earlier load is invalid
// afterwards.
void RoundCatalogue::LoadRoundCatalogue(QWidget* parent) {
    const WaitCursor wait;
    folders_.clear();
    rounds_.clear();
    std::vector<std::string> invalidNames;
    // Folders are read before single rounds, so the rounds of all folders come first in rounds_
    // and single rounds follow them.
    for (const std::string& name : MatchingItems(roundPath_, kFolderPattern)) {
        folders_.push_back({});
        folders_.back().Path = roundPath_ + name;
        // LoadRoundFolder fails only when the folder cannot be opened, before it has added any
        // round. Dropping the entry therefore leaves no round pointing at it.
        if (!LoadRoundFolder(FolderCount() - 1, invalidNames)) {
            folders_.pop_back();
            invalidNames.push_back(name);
        }
    }
    for (const std::string& name : MatchingItems(roundPath_, kRoundPattern)) {
        // Temporary files of the round editor are not rounds.
        if (name.starts_with('~'))
            continue;
        RoundEntry round;
        Q7Group group;
        // A round is added only when its group opens and its scenario loads; otherwise its name is
        // reported.
        if (!group.Open(roundPath_ + name) || !LoadRoundEntry(round, group)) {
            invalidNames.push_back(name);
            continue;
        }
        group.Close();
        // Single rounds keep their full path, while rounds inside folders keep only their entry
        // name.
        round.FileName = roundPath_ + name;
        rounds_.push_back(std::move(round));
    }
    if (!invalidNames.empty())
        questions_.ShowMessage(parent, InvalidNamesMessage(invalidNames), MessageIcon::Exclamation);
}

// Each name is quoted and followed by ", ". With names a and b the tail becomes "\"a\", \"b\". "
// after the replacement below. The caller passes at least one name, since the last two characters
// are overwritten.
QString RoundCatalogue::InvalidNamesMessage(const std::vector<std::string>& invalidNames) {
    QString message = Str(57419);
    for (const std::string& name : invalidNames)
        message += u'"' + QString::fromStdString(name) + QStringLiteral("\", ");
    // The comma after the last name becomes a full stop.
    message[message.size() - 2] = u'.';
    return message;
}

bool RoundCatalogue::LoadRoundFolder(int folderIndex, std::vector<std::string>& invalidNames) {
    // This reference stays valid while rounds_ grows, because only folders_ holds it.
    RoundFolderEntry& folder = folders_[static_cast<size_t>(folderIndex)];
    Q7Group group;
    if (!group.Open(folder.Path))
        return false;
    folder.Titles = FolderTitles(ReadText(group, kTitleEntry));
    LoadPresentation(group, folder.Presentation);
    const std::string folderName = GetFilename(folder.Path);
    // A child round that fails is reported as folder name, backslash and entry name, and the
    // folder itself still loads.
    for (const std::string& entryName : MatchingEntries(group, kRoundPattern)) {
        RoundEntry round;
        Q7Group child;
        if (!child.OpenAsChild(&group, entryName) || !LoadRoundEntry(round, child)) {
            invalidNames.push_back(folderName + "\\" + Latin1ToUtf8(entryName));
            continue;
        }
        child.Close();
        round.FileName = Latin1ToUtf8(entryName);
        round.FolderIndex = folderIndex;
        // The index is taken before the push, so it equals the new round's position in rounds_.
        folder.Rounds.push_back(RoundCount());
        rounds_.push_back(std::move(round));
    }
    group.Close();
    return true;
}

bool RoundCatalogue::LoadRoundEntry(RoundEntry& round, Q7Group& group) const {
    // Only a scenario that fails to load rejects the round; the title and presentation are
    // optional.
    if (!round.Scenario.Load(group))
        return false;
    round.Maker = group.GetMaker();
    round.Titles = RoundTitles(ReadText(group, kTitleEntry));
    // The title in the user's language replaces the scenario's own title. If the result is still
    // empty, a fixed text from the string table is used.
    if (const auto title = round.Titles.find(languageCode_); title != round.Titles.end())
        SetFieldText(round.Scenario.Title, title->second);
    if (FieldText(round.Scenario.Title).empty())
        SetFieldText(round.Scenario.Title, Latin1Str(57368));
    LoadPresentation(group, round.Presentation);
    return true;
}

void RoundCatalogue::LoadPresentation(Q7Group& group, RoundPresentation& presentation) const {
    const std::string ownDescription = "Desc" + languageCode_ + ".rtf";
    // A description matching Desc*.rtf is taken only when the user's language has none.
    if (!group.LoadEntry(ownDescription, presentation.Description))
        group.LoadEntry(kAnyDescription, presentation.Description);
    presentation.TitlePicture.LoadGroupEntry(group, kTitlePictureEntry);
}

// The entry stays in the list so that every other round index and the folders' Rounds lists remain
// valid. Only its flag, title and presentation change.
void RoundCatalogue::MarkRoundDeleted(int roundIndex) {
    if (!Round(roundIndex))
        return;
    RoundEntry& round = rounds_[static_cast<size_t>(roundIndex)];
    round.Deleted = true;
    SetFieldText(round.Scenario.Title, Latin1Str(57356));
    round.Presentation = {};
}

bool RoundCatalogue::SelectRoundForEditing(int roundIndex, const EditingContext& context,
                                           EditedRound& edited) const {
    const RoundEntry* round = Round(roundIndex);
    // Deleted and unknown rounds cannot be edited.
    if (!round || round->Deleted)
        return false;
    const std::string workingCopy = WorkingCopyPath(context.TempPath);
    // Any earlier working copy is erased first, so the FileExists check below can only see a file
    // written by this copy.
    AddOwnerWrite(workingCopy);
    EraseItem(workingCopy);
    const RoundFolderEntry* folder = Folder(round->FolderIndex);
    bool copied = false;
    if (!folder) {
        copied = CopyItem(round->FileName, workingCopy);
    } else {
        Q7Group group;
        copied = group.Open(folder->Path) &&
                 group.Extract(Utf8ToLatin1(round->FileName), workingCopy) && group.Close();
    }
    // Extracting an entry that is gone succeeds without writing anything.
    if (!copied || !FileExists(workingCopy))
        return false;
    AddOwnerWrite(workingCopy);

    edited.Round = *round;
    edited.FolderPath = folder ? folder->Path : std::string();
    if (context.Definitions) {
        // Definitions marked by an earlier round are removed in every user mode. This round's own
        // definitions are loaded only from expert mode up.
        context.Definitions->RemoveMarked();
        if (context.UserMode >= kExpertMode)
            context.Definitions->LoadFile(workingCopy, kRoundDefinitionFlags, context.LanguageCode);
    }
    return true;
}

bool RoundCatalogue::IsMissionLocked(const Q7Scenario& scenario, std::string_view passwordList) {
    // An empty password never locks, and a password with an empty list always locks. Password
    // "abc" with list "x; abc " unlocks, since each ';' segment is trimmed of spaces and tabs and
    // compared exactly.
    const std::string password = FieldText(scenario.MissionPassword);
    if (password.empty())
        return false;
    if (passwordList.empty())
        return true;
    for (const std::string& segment : SplitFields(passwordList, ';', kPasswordCapacity))
        if (Trimmed(segment) == password)
            return false;
    return true;
}

void RoundCatalogue::AddGoalObjects(Q7Scenario& scenario) {
    // Only scenarios with Mode 0 get goal objects; other modes are left unchanged.
    if (scenario.Mode != 0)
        return;
    switch (scenario.CooperativeGoal) {
    case 1: // gold mining
        // An existing gold count in earth is kept, but the gold layer is set to its count every
        // time.
        if (!Contains(scenario.InEarth, kGold))
            scenario.InEarth.SetCount(kGold, kGoldInEarth);
        scenario.Layers.SetCount(kGoldMaterial, kGoldLayer);
        break;
    case 2: // monster hunt
        if (!Contains(scenario.Animal, kMonster))
            scenario.Animal.SetCount(kMonster, kMonsters);
        break;
    default:
        break;
    }
}

} // namespace brixo
