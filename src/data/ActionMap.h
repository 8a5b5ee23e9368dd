// The action map of an object definition ("ActMap.txt" or the binary "ActMap.q7b"): one record
// per action, with the procedure and the following action resolved to indices after loading.
#pragma once

#include "TextCompiler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brixo {

class Q7Group;

inline constexpr std::string_view kActMapTextEntry = "ActMap.txt";
inline constexpr std::string_view kActMapBinaryEntry = "ActMap.q7b";

// NextActionIndex of an action that holds its last phase.
inline constexpr int32_t kHoldAction = -2;

// Procedures of the engine, by index.
inline constexpr std::array<std::string_view, 17> kProcedureNames = {
    "WALK",  "FLIGHT", "KNEEL", "SCALE", "HANGLE", "DIG",    "SWIM",  "THROW",  "BRIDGE",
    "BUILD", "PUSH",   "CHOP",  "LIFT",  "FLOAT",  "ATTACH", "FIGHT", "CONNECT"};

struct Q7Action {
    std::array<char, 31> Name{};
    std::array<char, 31> Procedure{};
    std::array<uint8_t, 2> Reserved62{};
    int32_t ProcedureIndex = 0; // derived after loading; −1: unknown procedure
    int32_t Directions = 0;
    int32_t Length = 0;
    int32_t Delay = 0;
    std::array<char, 31> NextAction{};
    std::array<uint8_t, 1> Reserved111{};
    int32_t NextActionIndex = 0; // derived after loading; −1: none, kHoldAction: hold
    std::array<char, 31> InLiquidAction{};
    std::array<uint8_t, 1> Reserved147{};
    int32_t FacetBase = 0;
    std::array<int32_t, 6> Facet{};
    int32_t FacetTopFace = 0;
    std::array<char, 31> StartCall{};
    std::array<uint8_t, 1> Reserved211{};
    int32_t NoOtherAction = 0;
    int32_t ObjectDisabled = 0;
    int32_t DigFree = 0;
    int32_t FacetTargetStretch = 0;
    std::array<char, 31> Sound{};
    std::array<uint8_t, 1> Reserved259{};
    int32_t EnergyUsage = 0;
    std::array<uint8_t, 100> Reserved264{};

    // Clears the record, then Directions 1, Length 1, Delay 10000 and both indices −1.
    void Default();
};

// The name table "Action".
NameTable ActionNameTable();

class ActionMap {
public:
    // An action map with more actions than this ("[" sections of "ActMap.txt", records of
    // "ActMap.q7b") is refused rather than allocated.
    static constexpr size_t kMaxActions = 10000;

    // Compiles "ActMap.txt" (one record per '[') if the group has it, else reads "ActMap.q7b",
    // whose size must be a multiple of 364 bytes; then resolves the derived fields. A group
    // with neither has no actions, which is no failure. On failure the map is left empty.
    bool Load(Q7Group& group);
    // Sets ProcedureIndex and NextActionIndex of every action and empties a StartCall "None".
    void Resolve();
    // Index of the procedure named exactly `name`, −1 if there is none.
    static int32_t ProcedureIndex(std::string_view name);

    std::vector<Q7Action> Actions;
};

static_assert(sizeof(Q7Action) == 364);
static_assert(offsetof(Q7Action, Name) == 0);
static_assert(offsetof(Q7Action, Procedure) == 31);
static_assert(offsetof(Q7Action, ProcedureIndex) == 64);
static_assert(offsetof(Q7Action, Directions) == 68);
static_assert(offsetof(Q7Action, Length) == 72);
static_assert(offsetof(Q7Action, Delay) == 76);
static_assert(offsetof(Q7Action, NextAction) == 80);
static_assert(offsetof(Q7Action, NextActionIndex) == 112);
static_assert(offsetof(Q7Action, InLiquidAction) == 116);
static_assert(offsetof(Q7Action, FacetBase) == 148);
static_assert(offsetof(Q7Action, Facet) == 152);
static_assert(offsetof(Q7Action, FacetTopFace) == 176);
static_assert(offsetof(Q7Action, StartCall) == 180);
static_assert(offsetof(Q7Action, NoOtherAction) == 212);
static_assert(offsetof(Q7Action, ObjectDisabled) == 216);
static_assert(offsetof(Q7Action, DigFree) == 220);
static_assert(offsetof(Q7Action, FacetTargetStretch) == 224);
static_assert(offsetof(Q7Action, Sound) == 228);
static_assert(offsetof(Q7Action, EnergyUsage) == 260);
static_assert(offsetof(Q7Action, Reserved264) == 264);

} // namespace brixo
