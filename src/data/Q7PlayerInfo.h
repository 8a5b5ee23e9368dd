// The records of a player file: the player record "Q7Player.q7b" and one record per crew
// member ("<Name>.q7o").
#pragma once

#include "ObjectId.h"
#include "Q7DefCore.h"
#include "RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brixo {

class Q7Group;
class Q7DefList;
class RankNameList;

inline constexpr std::string_view kPlayerEntry = "Q7Player.q7b";
inline constexpr std::string_view kPortraitEntry = "Portrait.bmp";
inline constexpr std::string_view kPlayerFileExtension = ".q7p";
// The password field of every player file, set whenever a player file is written.
// The creature every new crew member is (new players, imported crews).
inline constexpr std::string_view kCrewCreature = "BRXO";
inline constexpr std::string_view kPlayerFilePassword = "3160529874";
inline constexpr std::string_view kCrewEntryPattern = "*.q7o";
inline constexpr std::string_view kCrewEntryExtension = ".q7o";
// Name of a crew member when no names file gives one, and rank name of a new crew member.
inline constexpr std::string_view kDefaultCrewName = "Brixo";

struct Q7PlayerInfo {
    static constexpr int32_t kVersion = 9; // Ver1 × 10 + Ver2

    int32_t Ver1 = 0;
    int32_t Ver2 = 0;
    std::array<char, 31> Name{};
    std::array<char, 101> Comment{};
    int32_t Rank = 0;
    std::array<char, 31> RankName{};
    std::array<uint8_t, 1> Reserved175{};
    int32_t Points = 0;
    int32_t RoundsPlayed = 0;
    int32_t RoundsWon = 0;
    int32_t RoundsLost = 0;
    int32_t TotalPlayTime = 0; // seconds
    std::array<uint8_t, 200> Reserved196{};
    // The last round's result, written by the engine.
    std::array<char, 513> LastRoundTitle{};
    std::array<uint8_t, 3> Reserved909{};
    int32_t Reserved912 = 0;
    int32_t LastRoundDuration = 0; // seconds
    int32_t Reserved920 = 0;
    int32_t LastRoundValue = 0;
    int32_t LastRoundPoints = 0;
    int32_t Reserved932 = 0;
    int32_t LastRoundBonus = 0;
    int32_t LastRoundLevel = 0; // percent
    std::array<uint8_t, 40> Reserved944{};
    int32_t Color = 0;   // picture index in the colour strip
    int32_t Control = 0; // picture index in the control strip
    int32_t Side = 0;    // 0..3

    // Clears the record: version 0/9, Name "Neuling", rank 0 with its name.
    void Default(const RankNameList& playerRanks);
    // Reads "Q7Player.q7b" (exactly 996 bytes, version 9). On failure the record is unchanged.
    bool Load(Q7Group& group);
    // Adds the record as "Q7Player.q7b", replacing an existing entry.
    bool Save(Q7Group& group) const;
    // Sets Rank and its name (empty when the rank has no name yet).
    void SetRank(int rank, const RankNameList& playerRanks);
    // Raises the rank by one when Points reach what the next rank requires.
    bool Promote(const RankNameList& playerRanks);
};

struct Q7ObjectInfo {
    static constexpr int32_t kVersion = 7; // Ver1 × 10 + Ver2

    int32_t Ver1 = 0;
    int32_t Ver2 = 0;
    ObjectId id = 0;
    std::array<char, 31> Name{};
    std::array<uint8_t, 1> Reserved43{};
    int32_t Participation = 0; // 1: takes part in rounds
    int32_t Rank = 0;
    std::array<char, 31> RankName{};
    std::array<uint8_t, 1> Reserved83{};
    int32_t Experience = 0;
    int32_t Rounds = 0;
    int32_t Deaths = 0;
    std::array<uint8_t, 200> Reserved96{};
    Q7Physical Physical;

    // Clears the record: version 0/7.
    void Default();
    // A new crew member of creature `id`: takes part, rank 0 "Brixo", a random name from
    // `namesFile` (none or unreadable: "Brixo"), the physical values of the creature's
    // definition if `definitions` has it, trained for rank 0.
    void New(ObjectId id, const Q7DefList& definitions, const std::string& namesFile,
             const RandomSource& random);
    // Reads the next "*.q7o" entry of the group's current search (exactly 468 bytes, version
    // 7). On failure the record is unchanged; the search has moved on all the same.
    bool Load(Q7Group& group);
    // Adds the record as Name + ".q7o".
    bool Save(Q7Group& group) const;
    // Sets Rank, trains for it and sets its name (empty when the rank has no name yet).
    void SetRank(int rank, const RankNameList& crewRanks);
    // Switches on the abilities of `rank` and raises Energy to its floor; never switches off.
    void TrainPhysical(int rank);
};

// A name from a names file: one name per line; empty lines and lines that begin with '#' or a
// blank are skipped. Starts r mod 1000 lines into the file (counting round), takes the first
// usable line from there, wrapping once. "Brixo" when there is none or the file cannot be read.
// Lines are cut to 30 characters; the file is Latin-1 like the records.
std::string RandomCrewName(const std::string& namesFile, const RandomSource& random);

static_assert(sizeof(Q7PlayerInfo) == 996);
static_assert(offsetof(Q7PlayerInfo, Ver1) == 0);
static_assert(offsetof(Q7PlayerInfo, Ver2) == 4);
static_assert(offsetof(Q7PlayerInfo, Name) == 8);
static_assert(offsetof(Q7PlayerInfo, Comment) == 39);
static_assert(offsetof(Q7PlayerInfo, Rank) == 140);
static_assert(offsetof(Q7PlayerInfo, RankName) == 144);
static_assert(offsetof(Q7PlayerInfo, Points) == 176);
static_assert(offsetof(Q7PlayerInfo, RoundsPlayed) == 180);
static_assert(offsetof(Q7PlayerInfo, RoundsWon) == 184);
static_assert(offsetof(Q7PlayerInfo, RoundsLost) == 188);
static_assert(offsetof(Q7PlayerInfo, TotalPlayTime) == 192);
static_assert(offsetof(Q7PlayerInfo, Reserved196) == 196);
static_assert(offsetof(Q7PlayerInfo, LastRoundTitle) == 396);
static_assert(offsetof(Q7PlayerInfo, Reserved912) == 912);
static_assert(offsetof(Q7PlayerInfo, LastRoundDuration) == 916);
static_assert(offsetof(Q7PlayerInfo, Reserved920) == 920);
static_assert(offsetof(Q7PlayerInfo, LastRoundValue) == 924);
static_assert(offsetof(Q7PlayerInfo, LastRoundPoints) == 928);
static_assert(offsetof(Q7PlayerInfo, Reserved932) == 932);
static_assert(offsetof(Q7PlayerInfo, LastRoundBonus) == 936);
static_assert(offsetof(Q7PlayerInfo, LastRoundLevel) == 940);
static_assert(offsetof(Q7PlayerInfo, Reserved944) == 944);
static_assert(offsetof(Q7PlayerInfo, Color) == 984);
static_assert(offsetof(Q7PlayerInfo, Control) == 988);
static_assert(offsetof(Q7PlayerInfo, Side) == 992);

static_assert(sizeof(Q7ObjectInfo) == 468);
static_assert(offsetof(Q7ObjectInfo, Ver1) == 0);
static_assert(offsetof(Q7ObjectInfo, Ver2) == 4);
static_assert(offsetof(Q7ObjectInfo, id) == 8);
static_assert(offsetof(Q7ObjectInfo, Name) == 12);
static_assert(offsetof(Q7ObjectInfo, Participation) == 44);
static_assert(offsetof(Q7ObjectInfo, Rank) == 48);
static_assert(offsetof(Q7ObjectInfo, RankName) == 52);
static_assert(offsetof(Q7ObjectInfo, Experience) == 84);
static_assert(offsetof(Q7ObjectInfo, Rounds) == 88);
static_assert(offsetof(Q7ObjectInfo, Deaths) == 92);
static_assert(offsetof(Q7ObjectInfo, Reserved96) == 96);
static_assert(offsetof(Q7ObjectInfo, Physical) == 296);

} // namespace brixo
