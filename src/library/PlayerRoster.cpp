// The roster of all players: loading and saving player files, participants, unique names.
#include "PlayerRoster.h"

#include "ConfigKeys.h"
#include "CrewEditing.h"
#include "FileTrash.h"
#include "NameWithCounter.h"
#include "PathUtil.h"
#include "PlayerNames.h"
#include "Q7Group.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "StringTable.h"

#include <QFile>
#include <optional>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr std::string_view kTempDummyName = "_TempDummyName";
constexpr int kNewCrewRank = 1;
constexpr int kInvalidPlayersMessage = 57418;

constexpr int kUntitled = 57367;

std::string DiskPath(const QString& path) {
    return path.toStdString();
}

std::string FileTitle(const std::string& name) {
    return MakeFileTitle(name, ToLatin1(Str(kUntitled)));
}

// The whole picture file. It is read before the player file is opened, so that a picture that
// cannot be read costs only the picture and not the save.
std::optional<std::vector<uint8_t>> ReadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace

std::string PlayerEntry::Name() const {
    return FieldText(info.Name);
}

bool PlayerEntry::LoadPlayerFile() {
    Q7Group group;
    if (!group.Open(DiskPath(path)))
        return false;
    if (!info.Load(group)) {
        group.Close();
        return false;
    }
    if (!portrait.LoadGroupEntry(group, kPortraitEntry))
        portrait.Clear();
    std::vector<std::string> entries;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry(kCrewEntryPattern))
        entries.push_back(entry->FileName);
    // Each load takes the next crew entry, read or not, so the names go along in step. An entry
    // that is no crew member record of this version is left in the file as it is.
    crew.clear();
    crewEntries.clear();
    std::vector<std::string> kept;
    group.ResetSearch();
    for (const std::string& entry : entries) {
        CrewEntry member;
        if (member.info.Load(group)) {
            crew.push_back(member);
            crewEntries.push_back(entry);
        } else {
            kept.push_back(entry);
        }
    }
    // A file written elsewhere may hold names that cannot be entries, or one name twice.
    MakeCrewNamesFit(crew, kept);
    group.Close();
    return true;
}

bool PlayerEntry::StoreInto(Q7Group& group, const PortraitChange& change, const std::string& maker,
                            bool* pictureUnread) {
    std::optional<std::vector<uint8_t>> picture;
    if (change.kind == PortraitChange::Kind::FromFile) {
        picture = ReadPictureFile(change.path);
        if (!picture && pictureUnread != nullptr)
            *pictureUnread = true;
    } else if (change.kind == PortraitChange::Kind::FromBytes) {
        picture = change.bytes;
    }
    if (!group.Open(DiskPath(path), true) || !info.Save(group))
        return false;
    for (const std::string& entry : crewEntries)
        group.DeleteEntry(entry);
    // The crew entries that stay (not read, or added since) keep their names.
    std::vector<std::string> kept;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry(kCrewEntryPattern))
        kept.push_back(entry->FileName);
    MakeCrewNamesFit(crew, kept);
    for (const CrewEntry& member : crew)
        if (!member.info.Save(group))
            return false;
    if (change.kind == PortraitChange::Kind::Remove)
        group.DeleteEntry(kPortraitEntry);
    else if (picture && !group.AddFromMemory(kPortraitEntry, std::move(*picture), false))
        return false;
    return group.SetMaker(maker) && group.SetPassword(kPlayerFilePassword);
}

void PlayerEntry::RememberCrewEntries() {
    crewEntries.clear();
    for (const CrewEntry& member : crew)
        crewEntries.push_back(FieldText(member.info.Name) + std::string(kCrewEntryExtension));
}

bool PlayerEntry::SavePlayerFile(const PortraitChange& change, const std::string& maker,
                                 bool* pictureUnread) {
    Q7Group group;
    // Closing writes the whole group anew and only then puts it in place of the old file; a
    // group that could not take every entry is dropped unwritten.
    if (!StoreInto(group, change, maker, pictureUnread) || !group.Close())
        return false;
    RememberCrewEntries();
    return true;
}

bool PlayerEntry::SaveRenamed(const QString& newPath, const PortraitChange& change,
                              const std::string& maker, bool* pictureUnread) {
    Q7Group group;
    if (!FileExists(DiskPath(path)) || !StoreInto(group, change, maker, pictureUnread) ||
        !group.CloseAsNewFile(DiskPath(newPath)))
        return false;
    // One player, one file: when the old one cannot go, the new one goes again.
    if (!EraseItem(DiskPath(path))) {
        EraseItem(DiskPath(newPath));
        return false;
    }
    SyncParentFolder(DiskPath(path));
    path = newPath;
    RememberCrewEntries();
    return true;
}

QString FormatPlayTime(int seconds) {
    seconds = std::max(seconds, 0);
    return u"%1:%2:%3"_s.arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString InvalidPlayersMessage(const QStringList& fileNames) {
    QString text = Str(kInvalidPlayersMessage);
    for (const QString& name : fileNames)
        text += u'"' + name + u"\", "_s;
    // The last comma becomes a full stop; the blank after it stays.
    if (!fileNames.isEmpty())
        text[text.size() - 2] = u'.';
    return text;
}

QStringList PlayerRoster::LoadAllPlayers(const QString& playerFolder) {
    entries_.clear();
    QStringList invalid;
    std::vector<std::string> names;
    ListFolder(DiskPath(playerFolder), names);
    for (const std::string& name : names) {
        if (!WildcardMatch(name, "*.q7p"))
            continue;
        // A group path takes a backslash as a separator as well: a file named "..\X.q7p" would
        // be read and saved outside the player folder.
        if (name.find('\\') != std::string::npos ||
            !LoadPlayer(playerFolder + QString::fromStdString(name), -1))
            invalid.append(QString::fromStdString(name));
    }
    return invalid;
}

bool PlayerRoster::LoadPlayer(const QString& path, int index) {
    if (index >= 0) {
        if (!IsValidIndex(index))
            return false;
        return Entry(index).LoadPlayerFile();
    }
    PlayerEntry entry;
    entry.path = path;
    if (!entry.LoadPlayerFile())
        return false;
    entries_.push_back(std::move(entry));
    return true;
}

int PlayerRoster::Append(PlayerEntry entry) {
    entries_.push_back(std::move(entry));
    return Count() - 1;
}

void PlayerRoster::Remove(int index) {
    if (IsValidIndex(index))
        entries_.erase(entries_.begin() + index);
}

QString PlayerRoster::PlayerFilePath(const QString& playerFolder, const std::string& name) {
    return playerFolder + QString::fromLatin1(name) + QString::fromLatin1(kPlayerFileExtension);
}

bool PlayerRoster::NameTaken(const std::string& name, const QString& playerFolder) const {
    for (const PlayerEntry& entry : entries_)
        if (entry.Name() == name)
            return true;
    return !playerFolder.isEmpty() && FileExists(DiskPath(PlayerFilePath(playerFolder, name)));
}

std::string PlayerRoster::MakeUniquePlayerName(const std::string& base,
                                               const QString& playerFolder) const {
    // The name must fit the record's field whole, suffix included: a name cut there afterwards
    // could equal another player's.
    constexpr size_t kCapacity = std::tuple_size_v<decltype(Q7PlayerInfo::Name)> - 1;
    return UnusedName(base, CounterStyle::Bracketed, kCapacity,
                      [&](const std::string& name) { return NameTaken(name, playerFolder); });
}

int PlayerRoster::CreatePlayer(const PlayerFileContext& context, const std::string& nameText,
                               const std::string& commentText, bool& saved) {
    PlayerEntry entry;
    entry.info.Default(context.playerRanks);
    // The new entry must not collide with its own name while a unique one is made.
    SetFieldText(entry.info.Name, kTempDummyName);
    const int index = Append(std::move(entry));
    PlayerEntry& player = Entry(index);
    SetFieldText(player.info.Name, MakeUniquePlayerName(FileTitle(nameText), context.playerFolder));
    SetFieldText(player.info.Comment, commentText);
    player.info.Rank = 0;
    player.path = PlayerFilePath(context.playerFolder, player.Name());

    CrewEntry member;
    member.info.New(IdFromText(kCrewCreature), context.definitions,
                    DiskPath(context.gamePath + u"Names.txt"_s), context.random);
    member.info.SetRank(kNewCrewRank, context.crewRanks);
    member.info.Experience = context.crewRanks.RequiredForRank(kNewCrewRank);
    player.crew.push_back(member);
    // One of the two default portraits from the game's graphics goes into the file with the
    // first save: the new file appears complete, portrait and all, or not at all.
    PortraitChange portrait;
    Q7Group graphics;
    if (graphics.Open(DiskPath(context.gamePath + u"Graphics.q7g"_s))) {
        const std::string_view portraitName =
            context.random() % 2 ? "Portrait1.bmp" : "Portrait2.bmp";
        std::vector<uint8_t> picture;
        if (graphics.LoadEntry(portraitName, picture))
            portrait = PortraitChange::FromBytes(std::move(picture));
        graphics.Close();
    }
    saved = player.SavePlayerFile(portrait, context.maker);
    // The list shows the portrait just saved, from the bytes at hand.
    if (saved && !portrait.bytes.empty())
        player.portrait.LoadMemory(
            QByteArrayView(portrait.bytes.data(), static_cast<qsizetype>(portrait.bytes.size())));
    return index;
}

PropertiesOutcome PlayerRoster::ApplyProperties(int index, const PlayerProperties& properties,
                                                const PortraitChange& portrait,
                                                const PlayerFileContext& context) {
    PropertiesOutcome outcome;
    PlayerEntry& entry = Entry(index);
    entry.info.Rank = properties.rank;
    entry.info.Color = properties.color;
    entry.info.Control = properties.control;
    entry.info.Side = properties.side;
    const std::string title = FileTitle(properties.name);
    if (title == entry.Name()) {
        outcome.saved = entry.SavePlayerFile(portrait, context.maker, &outcome.portraitMissing);
    } else {
        // The name and the file go together: the file under the new name appears complete, in
        // place of the old one, or not at all, and then the player keeps its old name.
        const std::string oldName = entry.Name();
        const std::string name = MakeUniquePlayerName(title, context.playerFolder);
        const QString newPath = PlayerFilePath(context.playerFolder, name);
        SetFieldText(entry.info.Name, name);
        outcome.saved =
            entry.SaveRenamed(newPath, portrait, context.maker, &outcome.portraitMissing);
        if (!outcome.saved) {
            SetFieldText(entry.info.Name, oldName);
            // A file that came under the new name meanwhile, or an old file that is gone,
            // stops only the renaming: the player is saved under its old name.
            outcome.moveFailed = FileExists(DiskPath(newPath)) || !FileExists(DiskPath(entry.path));
            if (outcome.moveFailed)
                outcome.saved =
                    entry.SavePlayerFile(portrait, context.maker, &outcome.portraitMissing);
        }
    }
    const PortraitChange change = outcome.portraitMissing ? PortraitChange{} : portrait;
    if (change.kind == PortraitChange::Kind::Remove)
        entry.portrait.Clear();
    else if (change.kind == PortraitChange::Kind::FromFile && !entry.portrait.LoadFile(change.path))
        entry.portrait.Clear();
    return outcome;
}

bool PlayerRoster::DeletePlayer(int index) {
    if (!IsValidIndex(index))
        return false;
    // A stray delete loses nothing for good where the desktop has a trash.
    const std::string file = DiskPath(Entry(index).path);
    if (FileExists(file) && !MoveToTrashOrErase(file))
        return false;
    Remove(index);
    return true;
}

int PlayerRoster::ParticipantCount() const {
    int count = 0;
    for (const PlayerEntry& entry : entries_)
        count += entry.participating != 0;
    return count;
}

bool PlayerRoster::ToggleParticipation(int index) {
    if (!IsValidIndex(index))
        return false;
    PlayerEntry& entry = Entry(index);
    if (entry.participating) {
        entry.participating = 0;
        return true;
    }
    if (ParticipantCount() >= kMaxParticipants)
        return false;
    entry.participating = 1;
    return true;
}

void PlayerRoster::RestoreParticipants(ConfigStore& config) {
    for (int slot = 0; slot < config::playerpage::kParticipantSlots; ++slot) {
        const std::string name =
            Utf8ToLatin1(config::ReadText(config, config::playerpage::Participant(slot)));
        if (name.empty())
            continue;
        // Several files may carry one name; still no more than four take part.
        for (PlayerEntry& entry : entries_)
            if (entry.Name() == name && !entry.participating &&
                ParticipantCount() < kMaxParticipants)
                entry.participating = 1;
    }
}

void PlayerRoster::SaveParticipants(ConfigStore& config) const {
    // The four names are one change: the settings file holds the old participants or the new
    // ones, never a mix.
    std::vector<std::string> participants;
    for (const PlayerEntry& entry : entries_)
        if (entry.participating)
            participants.push_back(Latin1ToUtf8(entry.Name()));
    participants.resize(config::playerpage::kParticipantSlots); // the first four, the rest empty
    ConfigStore::TextValues values;
    for (int slot = 0; slot < config::playerpage::kParticipantSlots; ++slot)
        values.emplace_back(config::playerpage::Participant(slot).name,
                            participants[static_cast<size_t>(slot)]);
    config.WriteTexts(config::kPlayerPageSection, values);
}

} // namespace brixo
