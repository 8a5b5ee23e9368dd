// Reading the round folder into the catalogue, and the catalogue's operations on single rounds.
#include "RoundCatalogue.h"

#include "ConfigKeys.h"
#include "Dib.h"
#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "RecordIo.h"
#include "StringTable.h"
#include "UserQuestions.h"
#include "WaitCursor.h"

#include <algorithm>
#include <functional>

namespace brixo {
namespace {

constexpr std::string_view kFolderPattern = "*.q7f";
constexpr std::string_view kRoundPattern = "*.q7s";
constexpr std::string_view kTitleEntry = "Title.txt";
constexpr std::string_view kTitlePictureEntry = "Title.bmp";
constexpr std::string_view kAnyDescription = "Desc*.rtf";
constexpr size_t kPasswordCapacity = 100;
// Object definitions of a round: description and icon, removed again with the next round.
constexpr int kRoundDefinitionFlags = DefDescription | DefIcon | DefRemoveLater;

const ObjectId kGold = IdFromText("GOLD");
const ObjectId kMonster = IdFromText("MONS");
constexpr int32_t kGoldInEarth = 1;
constexpr int32_t kGoldLayer = 5;
constexpr int32_t kMonsters = 3;
constexpr std::string_view kGoldMaterial = "Gold";

// The items of `folder` whose names match `pattern`, in the folder's sorted order.
std::vector<std::string> MatchingItems(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    ListFolder(folder, names);
    std::erase_if(names, [pattern](const std::string& name) {
        return !WildcardMatch(Utf8ToLatin1(name), pattern);
    });
    return names;
}

// Reads entries of one group in the order their contents lie in it. A group inside a packed
// folder reads through the folder's compressed stream, where every step back means
// decompressing the folder from its start again; in content order, a whole folder is read in
// one pass.
class OrderedReads {
public:
    using Read = std::function<void(const std::string& entryName)>;

    // Takes the entry table first: opening or reading entries disturbs a running search.
    explicit OrderedReads(Q7Group& group) {
        group.ResetSearch();
        while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
            entries_.push_back({entry->FileName, entry->Offset});
    }

    bool Has(std::string_view pattern) const { return Find(pattern) != nullptr; }
    // Reads the first entry that `pattern` matches, if there is one.
    void Add(std::string_view pattern, Read read) {
        if (const Entry* entry = Find(pattern))
            steps_.push_back({entry, std::move(read)});
    }
    // Reads every entry that `pattern` matches.
    void AddEach(std::string_view pattern, const Read& read) {
        for (const Entry& entry : entries_)
            if (WildcardMatch(entry.name, pattern))
                steps_.push_back({&entry, read});
    }
    void Run() {
        std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) {
            return a.entry->offset < b.entry->offset;
        });
        for (const Step& step : steps_)
            step.read(step.entry->name);
    }

private:
    struct Entry {
        std::string name;
        int64_t offset = 0; // the same for all entries of a folder on disk
    };
    struct Step {
        const Entry* entry;
        Read read;
    };
    const Entry* Find(std::string_view pattern) const {
        for (const Entry& entry : entries_)
            if (WildcardMatch(entry.name, pattern))
                return &entry;
        return nullptr;
    }

    std::vector<Entry> entries_;
    std::vector<Step> steps_;
};

// Adds the reads of the description (the one of `language`, else the first) and the title
// picture.
void AddPresentationReads(OrderedReads& reads, Q7Group& group, RoundPresentation& presentation,
                          const std::string& language) {
    const std::string ownDescription = "Desc" + language + ".rtf";
    reads.Add(reads.Has(ownDescription) ? std::string_view(ownDescription) : kAnyDescription,
              [&group, &presentation](const std::string& name) {
                  group.LoadEntryHead(name, presentation.description,
                                      RoundPresentation::kMaxDescriptionBytes);
              });
    reads.Add(kTitlePictureEntry, [&group, &presentation](const std::string& name) {
        Dib picture;
        // A picture of its own: the reader's image may point into its buffer.
        if (picture.LoadGroupEntry(group, name))
            presentation.titlePicture = picture.ToImage().copy();
    });
}

std::string ReadText(Q7Group& group, std::string_view entryName) {
    std::string text;
    group.LoadEntryText(entryName, text);
    return text;
}

// The text of a title line after its language code and separator.
std::string TitleOfLine(std::string_view line) {
    return line.size() > 3 ? std::string(line.substr(3)) : std::string();
}

// Folder titles: lines ending with CR LF; a later line of the same language replaces an
// earlier one.
TitleMap FolderTitles(std::string_view text) {
    TitleMap titles;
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
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view token = text.substr(start, end - start);
        if (token.size() >= 2)
            titles[std::string(token.substr(0, 2))] = TitleOfLine(token);
        start = end + 1;
    }
    return titles;
}

std::string Trimmed(std::string_view text) {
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
    AppendBackslash(roundPath_);
    languageCode_ = std::move(languageCode);
}

std::string RoundCatalogue::WorkingCopyPath(const std::string& tempPath) {
    return tempPath + Str(57364).toStdString();
}

const RoundFolderEntry* RoundCatalogue::Folder(int index) const {
    return index >= 0 && index < FolderCount() ? &folders_[static_cast<size_t>(index)] : nullptr;
}

const RoundEntry* RoundCatalogue::Round(int index) const {
    return index >= 0 && index < RoundCount() ? &rounds_[static_cast<size_t>(index)] : nullptr;
}

std::string RoundCatalogue::FolderTitle(int folderIndex) const {
    const RoundFolderEntry* folder = Folder(folderIndex);
    if (!folder)
        return {};
    const auto title = folder->titles.find(languageCode_);
    if (title != folder->titles.end() && !title->second.empty())
        return title->second;
    std::string fileTitle = Utf8ToLatin1(GetFilename(folder->path));
    const std::string extension = GetExtension(fileTitle);
    if (!extension.empty())
        fileTitle.resize(fileTitle.size() - extension.size() - 1);
    return fileTitle;
}

void RoundCatalogue::LoadRoundCatalogue(QWidget* parent) {
    const WaitCursor wait;
    ++loadCount_;
    folders_.clear();
    rounds_.clear();
    std::vector<std::string> invalidNames;
    for (const std::string& name : MatchingItems(roundPath_, kFolderPattern)) {
        folders_.push_back({});
        folders_.back().path = roundPath_ + name;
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
        if (!group.Open(roundPath_ + name) || !LoadRoundEntry(round, group)) {
            invalidNames.push_back(name);
            continue;
        }
        group.Close();
        round.fileName = roundPath_ + name;
        rounds_.push_back(std::move(round));
    }
    if (!invalidNames.empty())
        questions_.ShowMessage(parent, InvalidNamesMessage(invalidNames), MessageIcon::Exclamation);
}

QString RoundCatalogue::InvalidNamesMessage(const std::vector<std::string>& invalidNames) {
    QString message = Str(57419);
    for (const std::string& name : invalidNames)
        message += u'"' + QString::fromStdString(name) + QStringLiteral("\", ");
    // The comma after the last name becomes a full stop.
    message[message.size() - 2] = u'.';
    return message;
}

bool RoundCatalogue::LoadRoundFolder(int folderIndex, std::vector<std::string>& invalidNames) {
    Q7Group group;
    if (!group.Open(folders_[static_cast<size_t>(folderIndex)].path))
        return false;
    const std::string folderName = GetFilename(folders_[static_cast<size_t>(folderIndex)].path);
    OrderedReads reads(group);
    std::string titleText;
    reads.Add(kTitleEntry, [&](const std::string& name) { titleText = ReadText(group, name); });
    AddPresentationReads(reads, group, folders_[static_cast<size_t>(folderIndex)].presentation,
                         languageCode_);
    reads.AddEach(kRoundPattern, [&](const std::string& entryName) {
        RoundEntry round;
        Q7Group child;
        if (!child.OpenAsChild(&group, entryName) || !LoadRoundEntry(round, child)) {
            invalidNames.push_back(folderName + "\\" + Latin1ToUtf8(entryName));
            return;
        }
        child.Close();
        round.fileName = Latin1ToUtf8(entryName);
        round.folderIndex = folderIndex;
        folders_[static_cast<size_t>(folderIndex)].rounds.push_back(RoundCount());
        rounds_.push_back(std::move(round));
    });
    reads.Run();
    folders_[static_cast<size_t>(folderIndex)].titles = FolderTitles(titleText);
    group.Close();
    return true;
}

bool RoundCatalogue::LoadRoundEntry(RoundEntry& round, Q7Group& group) const {
    OrderedReads reads(group);
    // The text form is preferred; the record loads from whichever the group has.
    bool scenarioLoaded = false;
    reads.Add(reads.Has(kScenarioTextEntry) ? kScenarioTextEntry : kScenarioBinaryEntry,
              [&](const std::string&) { scenarioLoaded = round.scenario.Load(group); });
    std::string titleText;
    reads.Add(kTitleEntry, [&](const std::string& name) { titleText = ReadText(group, name); });
    AddPresentationReads(reads, group, round.presentation, languageCode_);
    reads.Run();
    if (!scenarioLoaded) {
        round.presentation = {};
        return false;
    }
    round.maker = group.GetMaker();
    round.titles = RoundTitles(titleText);
    if (const auto title = round.titles.find(languageCode_); title != round.titles.end())
        SetFieldText(round.scenario.Title, title->second);
    if (FieldText(round.scenario.Title).empty())
        SetFieldText(round.scenario.Title, ToLatin1(Str(57368)));
    return true;
}

void RoundCatalogue::MarkRoundDeleted(int roundIndex) {
    if (!Round(roundIndex))
        return;
    RoundEntry& round = rounds_[static_cast<size_t>(roundIndex)];
    round.deleted = true;
    SetFieldText(round.scenario.Title, ToLatin1(Str(57356)));
    round.presentation = {};
}

bool RoundCatalogue::SelectRoundForEditing(int roundIndex, const EditingContext& context,
                                           EditedRound& edited) const {
    const RoundEntry* round = Round(roundIndex);
    if (!round || round->deleted)
        return false;
    const std::string workingCopy = WorkingCopyPath(context.tempPath);
    AddOwnerWrite(workingCopy);
    // The copy replaces the old working copy whole; until it is in place the old one stays, so a
    // copy that fails leaves the round being edited and its working copy together.
    const RoundFolderEntry* folder = Folder(round->folderIndex);
    bool copied = false;
    if (!folder) {
        copied = CopyItem(round->fileName, workingCopy);
    } else {
        Q7Group group;
        copied = group.Open(folder->path) &&
                 group.ExtractNamed(Utf8ToLatin1(round->fileName), workingCopy) && group.Close();
    }
    if (!copied || !FileExists(workingCopy))
        return false;
    AddOwnerWrite(workingCopy);

    edited.round = *round;
    edited.folderPath = folder ? folder->path : std::string();
    if (context.definitions) {
        context.definitions->RemoveMarked();
        if (context.userMode >= config::general::kProfessionalMode)
            context.definitions->LoadFile(workingCopy, kRoundDefinitionFlags, context.languageCode);
    }
    return true;
}

bool RoundCatalogue::IsMissionLocked(const Q7Scenario& scenario, std::string_view passwordList) {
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
    if (scenario.Mode != 0)
        return;
    switch (scenario.CooperativeGoal) {
    case 1: // gold mining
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
