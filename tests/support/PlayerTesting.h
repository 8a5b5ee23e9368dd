// What the player tests share: player files written through the real records, a game folder with
// default portraits, and the rank name lists over a settings store in memory.
#pragma once

#include "ConfigStore.h"
#include "GuiTesting.h"
#include "PlayerRoster.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "RandomSource.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "ScratchTrash.h"
#include "TempDir.h"

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace brixo::test {

// Fourteen player rank names (as many as the game's defaults) and four crew rank names.
inline constexpr std::string_view kTestPlayerRanks =
    "Neuling|Anfaenger|Lehrling|Geselle|Buerger|Kaempfer|Krieger|Ritter|Held|Meister|"
    "Grossmeister|Hauptmann|Feldherr|Legende";
inline constexpr std::string_view kTestCrewRanks = "Brixo|Gefreiter|Obergefreiter|Korporal";

// A small player: the record with name, points and statistics, and crew members of the given
// names.
struct TestPlayer {
    std::string name;
    int points = 0;
    std::vector<std::string> crew{};
    int rank = 0;
    std::string comment{};
    int roundsPlayed = 0;
    int roundsWon = 0;
    int roundsLost = 0;
    int playTime = 0; // seconds
};

// Writes a player file at `path` through the real records.
inline bool WriteTestPlayer(const std::string& path, const TestPlayer& player,
                            const RankNameList& playerRanks) {
    PlayerEntry entry;
    entry.info.Default(playerRanks);
    SetFieldText(entry.info.Name, player.name);
    entry.info.Points = player.points;
    entry.info.SetRank(player.rank, playerRanks);
    SetFieldText(entry.info.Comment, player.comment);
    entry.info.RoundsPlayed = player.roundsPlayed;
    entry.info.RoundsWon = player.roundsWon;
    entry.info.RoundsLost = player.roundsLost;
    entry.info.TotalPlayTime = player.playTime;
    for (const std::string& name : player.crew) {
        CrewEntry member;
        member.info.Default();
        member.info.id = IdFromText("BRXO");
        SetFieldText(member.info.Name, name);
        entry.crew.push_back(member);
    }
    entry.path = QString::fromStdString(path);
    return entry.SavePlayerFile({}, "Test");
}

// A settings store in memory with both rank name lists set up, a random source and empty
// definitions: what creating players needs, with the game folder, player folder and trash of a
// temporary directory.
class PlayerWorld {
public:
    PlayerWorld() : playerRanks(store), crewRanks(store) {
        playerRanks.Init(kPlayerRanksSection, kTestPlayerRanks, kPlayerRankFactor);
        crewRanks.Init(kCrewRanksSection, kTestCrewRanks, kCrewRankFactor);
        std::filesystem::create_directory(dir.path("players"));
    }

    QString GameFolder() const { return QString::fromStdString(dir.root()); }
    QString PlayerFolder() const { return QString::fromStdString(dir.path("players/")); }
    std::string PlayerPath(std::string_view file) const {
        return dir.path("players/") + std::string(file);
    }
    PlayerFileContext Context() const {
        return {PlayerFolder(), GameFolder(), "Tester", playerRanks,
                crewRanks,      definitions,  random};
    }
    // "Graphics.q7g" with the two default portraits (4 x 4 and 8 x 8 pixels, 24 bits).
    void WriteGraphics() const {
        Q7Group graphics;
        graphics.Create(dir.path("Graphics.q7g"));
        graphics.AddFromMemory("Portrait1.bmp", SmallBitmap(4), false);
        graphics.AddFromMemory("Portrait2.bmp", SmallBitmap(8), false);
        graphics.Close();
    }
    // A 24-bit BMP file of `size` x `size` pixels.
    static std::vector<uint8_t> SmallBitmap(int size) {
        const int row = (size * 3 + 3) / 4 * 4;
        const int pixels = row * size;
        std::vector<uint8_t> bmp(54 + static_cast<size_t>(pixels), 0x80);
        auto put = [&bmp](size_t at, uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                bmp[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        };
        bmp[0] = 'B';
        bmp[1] = 'M';
        put(2, static_cast<uint32_t>(bmp.size()), 4);
        put(6, 0, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, static_cast<uint32_t>(size), 4);
        put(22, static_cast<uint32_t>(size), 4);
        put(26, 1, 2);
        put(28, 24, 2);
        put(30, 0, 4);
        put(34, static_cast<uint32_t>(pixels), 4);
        for (size_t at = 38; at < 54; ++at)
            bmp[at] = 0;
        return bmp;
    }

    TempDir dir;
    ScratchTrash trash{dir}; // deleted players go here, never to the user's own trash
    MemoryConfigStore store;
    RankNameList playerRanks;
    RankNameList crewRanks;
    Q7DefList definitions;
    RandomSource random = SeededRandom(7);
};

} // namespace brixo::test
