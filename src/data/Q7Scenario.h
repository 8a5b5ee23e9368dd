// The scenario record of a round: title, rules, player equipment, landscape, animals, weather
// and disasters, stored in the round group as "Scenario.txt" or as the binary "Q7Scenario.q7b".
#pragma once

#include "TextCompiler.h"
#include "ValueTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brixo {

class Q7Group;

inline constexpr std::string_view kScenarioTextEntry = "Scenario.txt";
inline constexpr std::string_view kScenarioBinaryEntry = "Q7Scenario.q7b";

// One player's starting equipment (1880 bytes).
struct ScenarioPlayer {
    ScenarioValue Brixos;
    ScenarioValue Wealth;
    std::array<int32_t, 2> Position{}; // start position x, y; -1 lets the engine choose
    IdList Buildings;
    IdList Vehicles;
    IdList Material;
    IdList Knowledge;
    IdList HomeBaseMaterial;
    IdList HomeBaseProduction;
    IdList Unnamed; // a seventh list without a text key, kept byte for byte
    std::array<uint8_t, 160> Reserved{};
};

struct Q7Scenario {
    static constexpr int32_t kVer1 = 1;
    static constexpr int32_t kVer2 = 6;
    static constexpr int kPlayers = 4;

    int32_t Ver1 = 0;
    int32_t Ver2 = 0;
    std::array<char, 513> Title{};
    std::array<char, 31> MissionPassword{}; // empty: the round is open
    std::array<char, 31> ReservedText{};
    std::array<uint8_t, 1> Reserved583{};
    int32_t RoundOptions = 0;
    int32_t Reserved588 = 0;
    int32_t Icon = 0;
    int32_t Replay = 0;
    int32_t Access = 0;
    int32_t MaxPlayer = 0;
    int32_t VersionType = 0;
    std::array<int32_t, 3> Version{};
    std::array<uint8_t, 172> Reserved624{};
    int32_t Mode = 0;
    int32_t Elimination = 0;
    int32_t EnableRemoveFlag = 0;
    int32_t EnableSurrender = 0;
    int32_t SharedCooperativePoints = 0; // cooperative points go to all players; no text key
    std::array<uint8_t, 196> Reserved816{};
    int32_t ValueGain = 0;
    IdList CreateObjects;
    IdList ClearObjects;
    MaterialAmountList ClearMaterials;
    int32_t CooperativeGoal = 0;
    std::array<uint8_t, 396> Reserved1852{};
    std::array<ScenarioPlayer, kPlayers> Players{};
    ScenarioValue VegetationLevel;
    IdList Vegetation;
    ScenarioValue InEarthLevel;
    IdList InEarth;
    int32_t BottomOpen = 0;
    int32_t TopOpen = 0;
    int32_t LeftOpen = 0;
    int32_t RightOpen = 0;
    int32_t AutoScanSideOpen = 0;
    std::array<char, 101> Sky{};
    std::array<uint8_t, 3> Reserved10401{};
    std::array<int32_t, 6> SkyFade{};
    ScenarioValue MapWidth;
    ScenarioValue MapHeight;
    ScenarioValue MapZoom;
    ScenarioValue Amplitude;
    ScenarioValue Phase;
    ScenarioValue Period;
    ScenarioValue Random;
    ScenarioValue LiquidLevel;
    int32_t MapPlayerExtend = 0;
    MaterialAmountList Layers;
    std::array<char, 32> Liquid{};
    std::array<uint8_t, 368> Reserved10944{};
    IdList Animal;
    IdList Nest;
    std::array<uint8_t, 400> Reserved11792{};
    ScenarioValue Climate;
    ScenarioValue StartSeason;
    ScenarioValue YearSpeed;
    ScenarioValue Rain;
    ScenarioValue Lightning;
    ScenarioValue Wind;
    std::array<char, 16> Precipitation{};
    std::array<uint8_t, 400> Reserved12304{};
    ScenarioValue Volcano;
    ScenarioValue Earthquake;
    ScenarioValue Meteorite;
    std::array<uint8_t, 400> Reserved12752{};
    int32_t StructNeedMaterial = 0;
    int32_t Reserved13156 = 0;
    int32_t StructNeedEnergy = 0;
    int32_t StructSnowIn = 0;
    std::array<uint8_t, 400> Reserved13168{};

    // Clears the whole record, then sets the version pair and every default value.
    void Default();
    // Reads "Scenario.txt" (compiled over the defaults) if the group has it, else the binary
    // record, which must have the exact size and version 1.6. False on any failure.
    bool Load(Q7Group& group);
    // Adds the text form (only values that differ from the defaults) as "Scenario.txt" and
    // deletes the binary entry. The caller closes the group, which writes it.
    bool Save(Q7Group& group) const;
    // The map width for `players` players from an already drawn `width`: with MapPlayerExtend
    // the width grows with the players, up to the maximum of MapWidth.
    int MapWidthForPlayers(int width, int players) const;
};

// The "Head" name table: the text keys of the scenario, section by section.
NameTable ScenarioNameTable();

// Whether two players get the same equipment: the blocks compared byte for byte, except the
// start position.
bool PlayerEquipmentEqual(const ScenarioPlayer& a, const ScenarioPlayer& b);

static_assert(sizeof(ScenarioPlayer) == 1880);
static_assert(offsetof(ScenarioPlayer, Brixos) == 0);
static_assert(offsetof(ScenarioPlayer, Wealth) == 16);
static_assert(offsetof(ScenarioPlayer, Position) == 32);
static_assert(offsetof(ScenarioPlayer, Buildings) == 40);
static_assert(offsetof(ScenarioPlayer, Vehicles) == 280);
static_assert(offsetof(ScenarioPlayer, Material) == 520);
static_assert(offsetof(ScenarioPlayer, Knowledge) == 760);
static_assert(offsetof(ScenarioPlayer, HomeBaseMaterial) == 1000);
static_assert(offsetof(ScenarioPlayer, HomeBaseProduction) == 1240);
static_assert(offsetof(ScenarioPlayer, Unnamed) == 1480);
static_assert(offsetof(ScenarioPlayer, Reserved) == 1720);

static_assert(sizeof(Q7Scenario) == 13568);
static_assert(offsetof(Q7Scenario, Ver1) == 0);
static_assert(offsetof(Q7Scenario, Ver2) == 4);
static_assert(offsetof(Q7Scenario, Title) == 8);
static_assert(offsetof(Q7Scenario, MissionPassword) == 521);
static_assert(offsetof(Q7Scenario, ReservedText) == 552);
static_assert(offsetof(Q7Scenario, RoundOptions) == 584);
static_assert(offsetof(Q7Scenario, Reserved588) == 588);
static_assert(offsetof(Q7Scenario, Icon) == 592);
static_assert(offsetof(Q7Scenario, Replay) == 596);
static_assert(offsetof(Q7Scenario, Access) == 600);
static_assert(offsetof(Q7Scenario, MaxPlayer) == 604);
static_assert(offsetof(Q7Scenario, VersionType) == 608);
static_assert(offsetof(Q7Scenario, Version) == 612);
static_assert(offsetof(Q7Scenario, Mode) == 796);
static_assert(offsetof(Q7Scenario, Elimination) == 800);
static_assert(offsetof(Q7Scenario, EnableRemoveFlag) == 804);
static_assert(offsetof(Q7Scenario, EnableSurrender) == 808);
static_assert(offsetof(Q7Scenario, SharedCooperativePoints) == 812);
static_assert(offsetof(Q7Scenario, ValueGain) == 1012);
static_assert(offsetof(Q7Scenario, CreateObjects) == 1016);
static_assert(offsetof(Q7Scenario, ClearObjects) == 1256);
static_assert(offsetof(Q7Scenario, ClearMaterials) == 1496);
static_assert(offsetof(Q7Scenario, CooperativeGoal) == 1848);
static_assert(offsetof(Q7Scenario, Players) == 2248);
static_assert(offsetof(Q7Scenario, Players) + 1 * sizeof(ScenarioPlayer) == 4128);
static_assert(offsetof(Q7Scenario, Players) + 2 * sizeof(ScenarioPlayer) == 6008);
static_assert(offsetof(Q7Scenario, Players) + 3 * sizeof(ScenarioPlayer) == 7888);
static_assert(offsetof(Q7Scenario, VegetationLevel) == 9768);
static_assert(offsetof(Q7Scenario, Vegetation) == 9784);
static_assert(offsetof(Q7Scenario, InEarthLevel) == 10024);
static_assert(offsetof(Q7Scenario, InEarth) == 10040);
static_assert(offsetof(Q7Scenario, BottomOpen) == 10280);
static_assert(offsetof(Q7Scenario, TopOpen) == 10284);
static_assert(offsetof(Q7Scenario, LeftOpen) == 10288);
static_assert(offsetof(Q7Scenario, RightOpen) == 10292);
static_assert(offsetof(Q7Scenario, AutoScanSideOpen) == 10296);
static_assert(offsetof(Q7Scenario, Sky) == 10300);
static_assert(offsetof(Q7Scenario, SkyFade) == 10404);
static_assert(offsetof(Q7Scenario, MapWidth) == 10428);
static_assert(offsetof(Q7Scenario, MapHeight) == 10444);
static_assert(offsetof(Q7Scenario, MapZoom) == 10460);
static_assert(offsetof(Q7Scenario, Amplitude) == 10476);
static_assert(offsetof(Q7Scenario, Phase) == 10492);
static_assert(offsetof(Q7Scenario, Period) == 10508);
static_assert(offsetof(Q7Scenario, Random) == 10524);
static_assert(offsetof(Q7Scenario, LiquidLevel) == 10540);
static_assert(offsetof(Q7Scenario, MapPlayerExtend) == 10556);
static_assert(offsetof(Q7Scenario, Layers) == 10560);
static_assert(offsetof(Q7Scenario, Liquid) == 10912);
static_assert(offsetof(Q7Scenario, Animal) == 11312);
static_assert(offsetof(Q7Scenario, Nest) == 11552);
static_assert(offsetof(Q7Scenario, Climate) == 12192);
static_assert(offsetof(Q7Scenario, StartSeason) == 12208);
static_assert(offsetof(Q7Scenario, YearSpeed) == 12224);
static_assert(offsetof(Q7Scenario, Rain) == 12240);
static_assert(offsetof(Q7Scenario, Lightning) == 12256);
static_assert(offsetof(Q7Scenario, Wind) == 12272);
static_assert(offsetof(Q7Scenario, Precipitation) == 12288);
static_assert(offsetof(Q7Scenario, Volcano) == 12704);
static_assert(offsetof(Q7Scenario, Earthquake) == 12720);
static_assert(offsetof(Q7Scenario, Meteorite) == 12736);
static_assert(offsetof(Q7Scenario, StructNeedMaterial) == 13152);
static_assert(offsetof(Q7Scenario, Reserved13156) == 13156);
static_assert(offsetof(Q7Scenario, StructNeedEnergy) == 13160);
static_assert(offsetof(Q7Scenario, StructSnowIn) == 13164);

} // namespace brixo
