// The roster of all players: player files loaded from the player folder, the participants of the
// next round, new players, deleting, renaming and saving.
#pragma once

#include "Dib.h"
#include "Q7PlayerInfo.h"
#include "RandomSource.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

class ConfigStore;
class Q7DefList;
class Q7Group;
class RankNameList;

// One crew member of a player, with the mark the crew page sets while dismissing.
struct CrewEntry {
    Q7ObjectInfo info;
    int selected = 0;
};

// What a change of the portrait does when the player is saved: nothing, remove the portrait,
// copy the bitmap file at `path` into the player file, or store the bitmap `bytes` there.
struct PortraitChange {
    enum class Kind { Keep, Remove, FromFile, FromBytes };
    Kind kind = Kind::Keep;
    QString path;
    std::vector<uint8_t> bytes;

    static PortraitChange Remove() { return {Kind::Remove, {}, {}}; }
    static PortraitChange FromFile(const QString& file) { return {Kind::FromFile, file, {}}; }
    static PortraitChange FromBytes(std::vector<uint8_t> bitmap) {
        return {Kind::FromBytes, {}, std::move(bitmap)};
    }
};

// One player: the record, the file it lives in, its portrait and its crew.
struct PlayerEntry {
    Q7PlayerInfo info;
    QString path; // full path of the player file
    Dib portrait; // not valid when the player has none
    std::vector<CrewEntry> crew;
    // The entries of the player file that `crew` was read from or last written to. A save
    // writes the crew in their place and keeps every other entry of the file as it is (a crew
    // member of a record version this program cannot read).
    std::vector<std::string> crewEntries;
    int participating = 0; // 1: takes part in the next round (not stored in the file)

    // Reads the record, the portrait and the crew from `path`. Crew names are made fit to be
    // saved (see MakeCrewNamesFit). False (and the entry unchanged but for what was read) when
    // the file is no group or holds no valid player record.
    bool LoadPlayerFile();
    // Writes record, crew and the portrait change into the player file, with `maker` as the
    // group's maker; a new file appears only complete. A picture file that cannot be read is
    // left out, the portrait in the file stays as it was, and `pictureUnread` (when given) is
    // set. False when any part could not be written; the old file then stays as it was.
    bool SavePlayerFile(const PortraitChange& change, const std::string& maker,
                        bool* pictureUnread = nullptr);
    // The same, written as the new file `newPath`, which then takes the place of the old file:
    // the renamed file appears complete or not at all, and never over another file. False when
    // it could not be done; the old file is then as it was and `path` unchanged.
    bool SaveRenamed(const QString& newPath, const PortraitChange& change, const std::string& maker,
                     bool* pictureUnread = nullptr);

    std::string Name() const;

private:
    // Opens the player file (a new group when there is none) and stores record, crew and
    // portrait change in it. False when any of it cannot be stored: the group must then not be
    // written.
    bool StoreInto(Q7Group& group, const PortraitChange& change, const std::string& maker,
                   bool* pictureUnread);
    void RememberCrewEntries();
};

// Play time in seconds as "HH:MM:SS", at least two digits for the hours.
QString FormatPlayTime(int seconds);
// The one message that names the player files that could not be loaded.
QString InvalidPlayersMessage(const QStringList& fileNames);

// What creating and saving players needs from the application: the folders, the maker written
// into every player file, the rank names, the object definitions and the random source.
struct PlayerFileContext {
    QString playerFolder; // ends with '/'
    QString gamePath;     // ends with '/'; holds "Graphics.q7g" and "Names.txt"
    std::string maker;
    const RankNameList& playerRanks;
    const RankNameList& crewRanks;
    const Q7DefList& definitions;
    const RandomSource& random;
};

// The values of the player page that OK takes back into the entry.
struct PlayerProperties {
    std::string name; // as typed (Latin-1); made a file title and unique before it is used
    int rank = 0;
    int color = 0;
    int control = 0;
    int side = 0;
};

// How applying the player page went.
struct PropertiesOutcome {
    bool moveFailed = false;      // a new name could not be given to the file: the old name stays
    bool portraitMissing = false; // the chosen picture is gone or unreadable: the old one stays
    bool saved = true;
};

class PlayerRoster {
public:
    static constexpr int kMaxParticipants = 4;

    int Count() const { return static_cast<int>(entries_.size()); }
    PlayerEntry& Entry(int index) { return entries_.at(static_cast<size_t>(index)); }
    const PlayerEntry& Entry(int index) const { return entries_.at(static_cast<size_t>(index)); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }

    // Empties the roster and loads every "*.q7p" of `playerFolder` (a path ending with '/').
    // Returns the file names (without folder) that are no valid player files.
    QStringList LoadAllPlayers(const QString& playerFolder);
    // With index -1 appends an entry for the file at `path` and loads it (removing the entry
    // again when that fails); else reloads entry `index` from its own path.
    bool LoadPlayer(const QString& path, int index);
    // Appends an entry and returns its index.
    int Append(PlayerEntry entry);
    void Remove(int index);

    // `base` (Latin-1) with " (2)", " (3)" ... appended until neither a roster entry nor a file
    // in `playerFolder` bears the name (a foreign or invalid file must never be overwritten).
    std::string MakeUniquePlayerName(const std::string& base,
                                     const QString& playerFolder = {}) const;
    // The path of the player file for a (file title) name.
    static QString PlayerFilePath(const QString& playerFolder, const std::string& name);

    // A new player "Neuer Spieler" (made unique) with one crew member of rank 1 and a default
    // portrait, saved at once. Returns its index; `saved` tells whether the file was written.
    int CreatePlayer(const PlayerFileContext& context, const std::string& nameText,
                     const std::string& commentText, bool& saved);
    // Takes the page's values into entry `index`; a changed name renames the file. Then saves.
    PropertiesOutcome ApplyProperties(int index, const PlayerProperties& properties,
                                      const PortraitChange& portrait,
                                      const PlayerFileContext& context);
    // Moves the player's file to the desktop's trash (erases it where there is none) and
    // removes the entry. False (and the entry kept) when the file could not be removed.
    bool DeletePlayer(int index);

    int ParticipantCount() const;
    // Stops the player taking part, or starts it when fewer than four take part. False when
    // nothing changed.
    bool ToggleParticipation(int index);
    // Marks the players named in the settings ("PlayerPage"/"Participant0..3") as taking part.
    void RestoreParticipants(ConfigStore& config);
    // Writes the names of the participants in roster order, empty texts for the rest.
    void SaveParticipants(ConfigStore& config) const;

private:
    bool NameTaken(const std::string& name, const QString& playerFolder) const;

    std::vector<PlayerEntry> entries_;
};

} // namespace brixo
