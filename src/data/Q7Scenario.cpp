// The scenario record: defaults, the "Head" name table, loading and saving in a round group.
#include "Q7Scenario.h"

#include "GroupFormat.h"
#include "Q7Group.h"
#include "RecordIo.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace brixo {
namespace {

// A section entry carries only its name; the Section type with offset and count 0 opens a new
// group of keys.
constexpr NameTableEntry Section(const char* name) {
    return {name, ValueType::Section, 0, 0};
}

// Concatenates parts of a name table at compile time.
template <size_t... N> constexpr auto Join(const std::array<NameTableEntry, N>&... parts) {
    // The result's size is the sum of the part sizes. The fold then copies each part at the
    // running offset next, in argument order.
    std::array<NameTableEntry, (N + ...)> all{};
    size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + next), next += N), ...);
    return all;
}

// Each entry ties a text key to a type and a byte offset into Q7Scenario. The last number matches
// the element count of int32 fields (Icon 1, Version 3) and is one less than a string field's
// array (Title 513 gives 512). List types use 0.
constexpr auto kHeadAndGame = std::to_array<NameTableEntry>({
    Section("Head"),
    {"Icon", ValueType::Integers, offsetof(Q7Scenario, Icon), 1},
    {"Title", ValueType::String, offsetof(Q7Scenario, Title), 512},
    {"VersionType", ValueType::Integers, offsetof(Q7Scenario, VersionType), 1},
    {"Version", ValueType::Integers, offsetof(Q7Scenario, Version), 3},
    {"RoundOptions", ValueType::Integers, offsetof(Q7Scenario, RoundOptions), 1},
    {"Replay", ValueType::Integers, offsetof(Q7Scenario, Replay), 1},
    {"Access", ValueType::Integers, offsetof(Q7Scenario, Access), 1},
    {"MaxPlayer", ValueType::Integers, offsetof(Q7Scenario, MaxPlayer), 1},
    Section("Game"),
    {"Mode", ValueType::Integers, offsetof(Q7Scenario, Mode), 1},
    {"Elimination", ValueType::Integers, offsetof(Q7Scenario, Elimination), 1},
    {"CooperativeGoal", ValueType::Integers, offsetof(Q7Scenario, CooperativeGoal), 1},
    {"CreateObjects", ValueType::IdList, offsetof(Q7Scenario, CreateObjects), 0},
    {"ClearObjects", ValueType::IdList, offsetof(Q7Scenario, ClearObjects), 0},
    {"ClearMaterials", ValueType::MaterialAmountList, offsetof(Q7Scenario, ClearMaterials), 0},
    {"ValueGain", ValueType::Integers, offsetof(Q7Scenario, ValueGain), 1},
    {"EnableRemoveFlag", ValueType::Integers, offsetof(Q7Scenario, EnableRemoveFlag), 1},
    {"EnableSurrender", ValueType::Integers, offsetof(Q7Scenario, EnableSurrender), 1},
    {"StructNeedMaterial", ValueType::Integers, offsetof(Q7Scenario, StructNeedMaterial), 1},
    {"StructNeedEnergy", ValueType::Integers, offsetof(Q7Scenario, StructNeedEnergy), 1},
    {"StructSnowIn", ValueType::Integers, offsetof(Q7Scenario, StructSnowIn), 1},
});

// The section of player `index` (0..3): the same keys at the offsets of that player's block.
constexpr auto PlayerSection(int index) {
    // index must be 0..3, since it picks both the section name here and the player block below.
    constexpr const char* kNames[Q7Scenario::kPlayers] = {"Player1", "Player2", "Player3",
                                                          "Player4"};
    const auto block = [index](size_t field) {
        // This is the absolute offset of a player field: the start of Players + index × 1880 + the
        // field offset. For example, player 2's Wealth is 2248 + 3760 + 16 = 6024.
        return static_cast<int32_t>(offsetof(Q7Scenario, Players) + index * sizeof(ScenarioPlayer) +
                                    field);
    };
    // The block's Unnamed list and its Reserved bytes get no key.
    return std::to_array<NameTableEntry>({
        Section(kNames[index]),
        {"Brixos", ValueType::Integers, block(offsetof(ScenarioPlayer, Brixos)), 2},
        {"Wealth", ValueType::Integers, block(offsetof(ScenarioPlayer, Wealth)), 2},
        {"Position", ValueType::Integers, block(offsetof(ScenarioPlayer, Position)), 2},
        {"Buildings", ValueType::IdList, block(offsetof(ScenarioPlayer, Buildings)), 0},
        {"Vehicles", ValueType::IdList, block(offsetof(ScenarioPlayer, Vehicles)), 0},
        {"Material", ValueType::IdList, block(offsetof(ScenarioPlayer, Material)), 0},
        {"Knowledge", ValueType::IdList, block(offsetof(ScenarioPlayer, Knowledge)), 0},
        {"HomeBaseMaterial", ValueType::IdList, block(offsetof(ScenarioPlayer, HomeBaseMaterial)),
         0},
        {"HomeBaseProduction", ValueType::IdList,
         block(offsetof(ScenarioPlayer, HomeBaseProduction)), 0},
    });
}

// The key order here differs from the field order in the struct (Vegetation comes before
// VegetationLevel); only the offset links a key to its field.
constexpr auto kEnvironment = std::to_array<NameTableEntry>({
    Section("Landscape"),
    {"Vegetation", ValueType::IdList, offsetof(Q7Scenario, Vegetation), 0},
    {"VegetationLevel", ValueType::Integers, offsetof(Q7Scenario, VegetationLevel), 2},
    {"InEarth", ValueType::IdList, offsetof(Q7Scenario, InEarth), 0},
    {"InEarthLevel", ValueType::Integers, offsetof(Q7Scenario, InEarthLevel), 2},
    {"Sky", ValueType::String, offsetof(Q7Scenario, Sky), 100},
    {"SkyFade", ValueType::Integers, offsetof(Q7Scenario, SkyFade), 6},
    {"BottomOpen", ValueType::Integers, offsetof(Q7Scenario, BottomOpen), 1},
    {"TopOpen", ValueType::Integers, offsetof(Q7Scenario, TopOpen), 1},
    {"LeftOpen", ValueType::Integers, offsetof(Q7Scenario, LeftOpen), 1},
    {"RightOpen", ValueType::Integers, offsetof(Q7Scenario, RightOpen), 1},
    {"AutoScanSideOpen", ValueType::Integers, offsetof(Q7Scenario, AutoScanSideOpen), 1},
    {"MapWidth", ValueType::Integers, offsetof(Q7Scenario, MapWidth), 2},
    {"MapHeight", ValueType::Integers, offsetof(Q7Scenario, MapHeight), 2},
    {"MapZoom", ValueType::Integers, offsetof(Q7Scenario, MapZoom), 2},
    {"Amplitude", ValueType::Integers, offsetof(Q7Scenario, Amplitude), 2},
    {"Phase", ValueType::Integers, offsetof(Q7Scenario, Phase), 2},
    {"Period", ValueType::Integers, offsetof(Q7Scenario, Period), 2},
    {"Random", ValueType::Integers, offsetof(Q7Scenario, Random), 2},
    {"Liquid", ValueType::String, offsetof(Q7Scenario, Liquid), 31},
    {"LiquidLevel", ValueType::Integers, offsetof(Q7Scenario, LiquidLevel), 2},
    {"MapPlayerExtend", ValueType::Integers, offsetof(Q7Scenario, MapPlayerExtend), 1},
    {"Layers", ValueType::MaterialAmountList, offsetof(Q7Scenario, Layers), 0},
    Section("Animals"),
    {"Animal", ValueType::IdList, offsetof(Q7Scenario, Animal), 0},
    {"Nest", ValueType::IdList, offsetof(Q7Scenario, Nest), 0},
    Section("Weather"),
    {"Climate", ValueType::Integers, offsetof(Q7Scenario, Climate), 2},
    {"StartSeason", ValueType::Integers, offsetof(Q7Scenario, StartSeason), 2},
    {"YearSpeed", ValueType::Integers, offsetof(Q7Scenario, YearSpeed), 2},
    {"Rain", ValueType::Integers, offsetof(Q7Scenario, Rain), 2},
    {"Wind", ValueType::Integers, offsetof(Q7Scenario, Wind), 2},
    {"Lightning", ValueType::Integers, offsetof(Q7Scenario, Lightning), 2},
    {"Precipitation", ValueType::String, offsetof(Q7Scenario, Precipitation), 15},
    Section("Disasters"),
    {"Meteorite", ValueType::Integers, offsetof(Q7Scenario, Meteorite), 2},
    {"Volcano", ValueType::Integers, offsetof(Q7Scenario, Volcano), 2},
    {"Earthquake", ValueType::Integers, offsetof(Q7Scenario, Earthquake), 2},
});

// The table has 22 entries from Head and Game, 9 per player and 38 for the environment, 96 in all.
// MissionPassword, SharedCooperativePoints and Reserved13156 have no key in it.
constexpr auto kScenarioTable = Join(kHeadAndGame, PlayerSection(0), PlayerSection(1),
                                     PlayerSection(2), PlayerSection(3), kEnvironment);

} // namespace

NameTable ScenarioNameTable() {
    // The table is built at compile time, so every call returns the same entries.
    return kScenarioTable;
}

void Q7Scenario::Default() {
    *this = Q7Scenario{};
    // Resetting first zeroes all reserved bytes, lists and strings, so only the values set below
    // differ from zero.
    Ver1 = kVer1;
    Ver2 = kVer2;
    // Head
    Icon = 18;
    SetFieldText(Title, "Default Title");
    RoundOptions = 1;
    MaxPlayer = 4;
    // Game
    Elimination = 1;
    EnableSurrender = 1;
    // This field has no key in the name table.
    SharedCooperativePoints = 1;
    StructNeedEnergy = 1;
    Reserved13156 = 1;
    // All four players get identical values, so PlayerEquipmentEqual holds for any two of them
    // after Default.
    for (ScenarioPlayer& player : Players) {
        player.Brixos = {1, 0, 1, 10};
        player.Wealth = {0, 0, 0, 250};
        player.Position = {-1, -1};
    }
    // Landscape
    VegetationLevel = {50, 30, 0, 100};
    InEarthLevel = {50, 0, 0, 100};
    TopOpen = 1;
    AutoScanSideOpen = 1;
    MapWidth = {100, 0, 64, 250};
    MapHeight = {50, 0, 40, 250};
    MapZoom = {10, 0, 5, 15};
    Amplitude = {0, 0, 0, 100};
    Phase = {50, 0, 0, 100};
    Period = {15, 0, 0, 100};
    Random = {0, 0, 0, 100};
    SetFieldText(Liquid, "Water");
    LiquidLevel = {0, 0, 0, 100};
    // Weather
    Climate = {50, 10, 0, 100};
    StartSeason = {50, 50, 0, 100};
    YearSpeed = {50, 0, 0, 100};
    Rain = {0, 0, 0, 100};
    Wind = {0, 70, -100, 100};
    Lightning = {0, 0, 0, 100};
    SetFieldText(Precipitation, "Water");
    // Disasters
    Meteorite = {0, 0, 0, 100};
    Volcano = {0, 0, 0, 100};
    Earthquake = {0, 0, 0, 100};
}

bool Q7Scenario::Load(Q7Group& group) {
    // The lambda accepts a binary record only when Ver1 × 10 + Ver2 equals 16 (1 and 6). It is
    // computed in 64 bits so stray values cannot overflow.
    return LoadTextOrBinary(group, kScenarioTextEntry, kScenarioBinaryEntry, ScenarioNameTable(),
                            *this, [](const Q7Scenario& binary) {
                                return int64_t{binary.Ver1} * 10 + binary.Ver2 ==
                                       kVer1 * 10 + kVer2;
                            });
}

bool Q7Scenario::Save(Q7Group& group) const {
    // The baseline is built here rather than taken from the caller, so it always equals what
    // Default sets.
    Q7Scenario defaults;
    defaults.Default();
    const std::string text = RecordToText(ScenarioNameTable(), *this, defaults);
    // An empty text counts as failure, and nothing is added to the group.
    if (text.empty())
        return false;
    if (!group.AddFromMemory(kScenarioTextEntry, std::vector<uint8_t>(text.begin(), text.end()),
                             false))
        return false;
    // Save returns the result of Delete, and the text entry is already added by then.
    return group.Delete(kScenarioBinaryEntry);
}

int Q7Scenario::MapWidthForPlayers(int width, int players) const {
    // Without MapPlayerExtend the drawn width is returned as it is, whatever the player count.
    if (!MapPlayerExtend)
        return width;
    // The product is formed in 64 bits before the limit. With MapWidth.Max at 200, width 80 and 3
    // players give min(240, 200) = 200.
    return static_cast<int>(std::min<int64_t>(int64_t{players} * width, MapWidth.Max));
}

bool PlayerEquipmentEqual(const ScenarioPlayer& a, const ScenarioPlayer& b) {
    const auto* left = reinterpret_cast<const uint8_t*>(&a);
    const auto* right = reinterpret_cast<const uint8_t*>(&b);
    // The start position occupies bytes 32 to 39, so the two memcmp calls cover bytes 0 to 31 and
    // 40 to 1879, Unnamed and Reserved included.
    constexpr size_t kPositionStart = offsetof(ScenarioPlayer, Position);
    constexpr size_t kPositionEnd = kPositionStart + sizeof(ScenarioPlayer::Position);
    // Because the comparison is byte for byte, any differing byte, reserved bytes included, makes
    // the players unequal.
    return std::memcmp(left, right, kPositionStart) == 0 &&
           std::memcmp(left + kPositionEnd, right + kPositionEnd,
                       sizeof(ScenarioPlayer) - kPositionEnd) == 0;
}

} // namespace brixo
