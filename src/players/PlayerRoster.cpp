// The roster of all players: loading and saving player files, participants, unique names.
#include "PlayerRoster.h"

#include "ConfigKeys.h"
#include "CrewEditing.h"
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
    // A crew entry that is no valid crew member record is left out; the next save drops it.
    crew.clear();
    const int crewEntries = group.EntryCount(kCrewEntryPattern);
    group.ResetSearch();
    for (int i = 0; i < crewEntries; ++i) {
        CrewEntry member;
        if (member.info.Load(group))
            crew.push_back(member);
    }
    // Entries of other names may hold crew members of one name (a file written elsewhere).
    MakeCrewNamesUnique(crew);
    group.Close();
    return true;
}

bool PlayerEntry::SavePlayerFile(const PortraitChange& change, const std::string& maker,
                                 bool* pictureUnread) const {
    std::optional<std::vector<uint8_t>> picture;
    if (change.kind == PortraitChange::Kind::FromFile) {
        picture = ReadPictureFile(change.path);
        if (!picture && pictureUnread != nullptr)
            *pictureUnread = true;
    }
    Q7Group group;
    if (!group.Open(DiskPath(path), true))
        return false;
    bool ok = info.Save(group);
    group.Delete(kCrewEntryPattern);
    for (const CrewEntry& member : crew)
        ok = member.info.Save(group) && ok;
    if (change.kind == PortraitChange::Kind::Remove)
        group.Delete(kPortraitEntry);
    else if (picture)
        ok = group.AddFromMemory(kPortraitEntry, std::move(*picture), false) && ok;
    group.SetMaker(maker);
    group.SetPassword(kPlayerFilePassword);
    // Closing writes the whole group anew and only then puts it in place of the old file.
    return group.Close() && ok;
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
    std::string name = base.substr(0, kCapacity);
    for (int counter = 2; NameTaken(name, playerFolder); ++counter) {
        const std::string suffix = " (" + std::to_string(counter) + ")";
        name = base.substr(0, kCapacity - suffix.size()) + suffix;
    }
    return name;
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
    saved = player.SavePlayerFile({}, context.maker);

    // One of the two default portraits, copied from the game's graphics into the player file.
    Q7Group graphics;
    if (graphics.Open(DiskPath(context.gamePath + u"Graphics.q7g"_s))) {
        const std::string_view portraitName =
            context.random() % 2 ? "Portrait1.bmp" : "Portrait2.bmp";
        std::vector<uint8_t> picture;
        const bool loaded = graphics.LoadEntry(portraitName, picture);
        graphics.Close();
        Q7Group file;
        if (loaded && file.Open(DiskPath(player.path))) {
            file.AddFromMemory(kPortraitEntry, std::move(picture), false);
            saved = file.Close() && saved;
            if (file.Open(DiskPath(player.path))) {
                player.portrait.LoadGroupEntry(file, kPortraitEntry);
                file.Close();
            }
        }
    }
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
    if (title != entry.Name()) {
        const std::string name = MakeUniquePlayerName(title, context.playerFolder);
        const QString newPath = PlayerFilePath(context.playerFolder, name);
        // The name and the file go together: when the file cannot be moved, the player keeps
        // its old name and file, so that no second file loads as a second player.
        // A file that appeared under the new name meanwhile is never replaced.
        if (MoveItemNoReplace(DiskPath(entry.path), DiskPath(newPath))) {
            SetFieldText(entry.info.Name, name);
            entry.path = newPath;
        } else {
            outcome.moveFailed = true;
        }
    }
    // A picture that vanished or cannot be read after it was chosen costs only the picture.
    outcome.saved = entry.SavePlayerFile(portrait, context.maker, &outcome.portraitMissing);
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
    if (FileExists(DiskPath(Entry(index).path)) && !EraseItem(DiskPath(Entry(index).path)))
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
    int slot = 0;
    for (const PlayerEntry& entry : entries_) {
        if (!entry.participating || slot >= config::playerpage::kParticipantSlots)
            continue;
        config::Write(config, config::playerpage::Participant(slot++), Latin1ToUtf8(entry.Name()));
    }
    for (; slot < config::playerpage::kParticipantSlots; ++slot)
        config::Write(config, config::playerpage::Participant(slot), "");
}

} // namespace brixo
