// The core record of an object definition ("DefCore.txt" or the binary "Q7DefCore.q7b") and the
// physical values that crew members copy from it.
#pragma once

#include "ObjectId.h"
#include "RecordIo.h"
#include "TextCompiler.h"
#include "ValueTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

class Q7Group;

inline constexpr std::string_view kDefCoreTextEntry = "DefCore.txt";
inline constexpr std::string_view kDefCoreBinaryEntry = "Q7DefCore.q7b";

// The bits of a definition's Category by which the object lists of a round choose what they
// offer: a list offers a definition whose Category shares a bit with the list's mask.
namespace category {
inline constexpr uint32_t kBuildings = 0x80;
inline constexpr uint32_t kVehicles = 0x100;
inline constexpr uint32_t kMaterial = 0x200;
inline constexpr uint32_t kKnowledge = 0x400; // what a player can make; also the created objects
inline constexpr uint32_t kHomeBase = 0x800;  // what a player can buy and have delivered
inline constexpr uint32_t kAnimals = 0x1000;
inline constexpr uint32_t kNests = 0x2000;
inline constexpr uint32_t kInEarth = 0x4000;
inline constexpr uint32_t kVegetation = 0x8000;
// What a round's goal can reduce (0xF600).
inline constexpr uint32_t kClearable =
    kMaterial | kKnowledge | kAnimals | kNests | kInEarth | kVegetation;
} // namespace category

// The physical values of a creature (172 bytes), in the same order in the definition core and in
// the crew member record.
struct Q7Physical {
    int32_t Energy = 0;
    int32_t Breath = 0;
    int32_t Walk = 0;
    int32_t Jump = 0;
    int32_t Scale = 0;
    int32_t Hangle = 0;
    int32_t Dig = 0;
    int32_t Swim = 0;
    int32_t Throw = 0;
    int32_t Push = 0;
    int32_t Fight = 0;
    int32_t Magic = 0;
    int32_t CanScale = 0;
    int32_t CanHangle = 0;
    int32_t CanDig = 0;
    int32_t CanConstruct = 0;
    int32_t CanChop = 0;
    int32_t CanSwimDig = 0;
    int32_t CorrosionResist = 0;
    int32_t BreatheWater = 0;
    int32_t Float = 0;
    std::array<int32_t, 22> Reserved{};

    bool operator==(const Q7Physical&) const = default;
};
static_assert(sizeof(Q7Physical) == 172);

struct Q7DefCore {
    static constexpr int32_t kVer1 = 1;
    static constexpr int32_t kVer2 = 6;

    int32_t Ver1 = 0;
    int32_t Ver2 = 0;
    ObjectId id = 0;
    std::array<char, 31> Name{};
    std::array<uint8_t, 33> Reserved43{};
    Q7Physical Physical;
    std::array<int32_t, 2> Offset{};
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t FireTop = 0;
    int32_t Vertices = 0;
    std::array<int32_t, 30> VertexX{};
    std::array<int32_t, 30> VertexY{};
    std::array<int32_t, 30> VertexCNAT{};
    std::array<int32_t, 30> VertexFriction{};
    std::array<uint8_t, 8> Reserved752{};
    int32_t Reserved760 = 0; // no text key; −1 by default
    std::array<uint8_t, 240> Reserved764{};
    std::array<int32_t, 4> Entrance{};
    std::array<int32_t, 4> Collection{};
    std::array<int32_t, 4> Picture{}; // x, y, width, height in "Graphics.bmp"
    std::array<int32_t, 6> SolidMask{};
    std::array<int32_t, 6> TopFace{};
    IdList Components;
    ObjectId BurnTo = 0;
    ObjectId ConstructTo = 0;
    int32_t StretchGrowth = 0;
    int32_t Basement = 0;
    int32_t Base = 0;
    int32_t CrewMember = 0;
    int32_t Mass = 0;
    int32_t Value = 0;
    int32_t Exclusive = 0;
    int32_t Category = 0;
    int32_t Growth = 0;
    int32_t Rebuy = 0;
    int32_t ContactIncinerate = 0;
    int32_t BlastIncinerate = 0;
    int32_t Construction = 0;
    int32_t Grab = 0;
    int32_t Collectible = 0;
    int32_t Rotate = 0;
    int32_t Chop = 0;
    int32_t Float = 0;
    int32_t ColorByOwner = 0;
    int32_t HorizontalFix = 0;
    int32_t BorderBound = 0;
    int32_t LiftTop = 0;
    int32_t CollectionLimit = 0;
    int32_t GrabPutGet = 0;
    int32_t ContainBlast = 0;
    int32_t UprightAttach = 0;
    int32_t ContactCalls = 0;
    int32_t MaxUserSelect = 0;
    // 30 bytes: ColorByMaterial follows at 1490, so a timer call holds at most 29 characters.
    std::array<char, 30> TimerCall{};
    std::array<char, 16> ColorByMaterial{};
    std::array<uint8_t, 2> Reserved1506{};
    int32_t Line = 0;
    int32_t LineConnect = 0;
    int32_t NoBurnDecay = 0;
    int32_t IncompleteActivity = 0;
    int32_t Placement = 0;
    int32_t Prey = 0;
    int32_t Edible = 0;
    std::array<int32_t, 3> Version{};
    int32_t Reserved1548 = 0;
    int32_t AttractLightning = 0;
    std::array<uint8_t, 352> Reserved1556{};

    // Clears the record, then sets version 1/6, Name "Undefined" and Reserved760 −1.
    void Default();
    // Compiles "DefCore.txt" over the defaults if the group has it; otherwise reads the binary
    // record, which must be exactly 1908 bytes with Ver1 1 or Ver2 6. False on any failure.
    bool Load(Q7Group& group);
};

// The name table "DefCore": sections DefCore and Physical.
NameTable DefCoreNameTable();

static_assert(offsetof(Q7Physical, Energy) == 0);
static_assert(offsetof(Q7Physical, Breath) == 4);
static_assert(offsetof(Q7Physical, Walk) == 8);
static_assert(offsetof(Q7Physical, Jump) == 12);
static_assert(offsetof(Q7Physical, Scale) == 16);
static_assert(offsetof(Q7Physical, Hangle) == 20);
static_assert(offsetof(Q7Physical, Dig) == 24);
static_assert(offsetof(Q7Physical, Swim) == 28);
static_assert(offsetof(Q7Physical, Throw) == 32);
static_assert(offsetof(Q7Physical, Push) == 36);
static_assert(offsetof(Q7Physical, Fight) == 40);
static_assert(offsetof(Q7Physical, Magic) == 44);
static_assert(offsetof(Q7Physical, CanScale) == 48);
static_assert(offsetof(Q7Physical, CanHangle) == 52);
static_assert(offsetof(Q7Physical, CanDig) == 56);
static_assert(offsetof(Q7Physical, CanConstruct) == 60);
static_assert(offsetof(Q7Physical, CanChop) == 64);
static_assert(offsetof(Q7Physical, CanSwimDig) == 68);
static_assert(offsetof(Q7Physical, CorrosionResist) == 72);
static_assert(offsetof(Q7Physical, BreatheWater) == 76);
static_assert(offsetof(Q7Physical, Float) == 80);
static_assert(offsetof(Q7Physical, Reserved) == 84);

static_assert(sizeof(Q7DefCore) == 1908);
static_assert(offsetof(Q7DefCore, Ver1) == 0);
static_assert(offsetof(Q7DefCore, Ver2) == 4);
static_assert(offsetof(Q7DefCore, id) == 8);
static_assert(offsetof(Q7DefCore, Name) == 12);
static_assert(offsetof(Q7DefCore, Physical) == 76);
static_assert(offsetof(Q7DefCore, Offset) == 248);
static_assert(offsetof(Q7DefCore, Width) == 256);
static_assert(offsetof(Q7DefCore, Height) == 260);
static_assert(offsetof(Q7DefCore, FireTop) == 264);
static_assert(offsetof(Q7DefCore, Vertices) == 268);
static_assert(offsetof(Q7DefCore, VertexX) == 272);
static_assert(offsetof(Q7DefCore, VertexY) == 392);
static_assert(offsetof(Q7DefCore, VertexCNAT) == 512);
static_assert(offsetof(Q7DefCore, VertexFriction) == 632);
static_assert(offsetof(Q7DefCore, Reserved760) == 760);
static_assert(offsetof(Q7DefCore, Entrance) == 1004);
static_assert(offsetof(Q7DefCore, Collection) == 1020);
static_assert(offsetof(Q7DefCore, Picture) == 1036);
static_assert(offsetof(Q7DefCore, SolidMask) == 1052);
static_assert(offsetof(Q7DefCore, TopFace) == 1076);
static_assert(offsetof(Q7DefCore, Components) == 1100);
static_assert(offsetof(Q7DefCore, BurnTo) == 1340);
static_assert(offsetof(Q7DefCore, ConstructTo) == 1344);
static_assert(offsetof(Q7DefCore, StretchGrowth) == 1348);
static_assert(offsetof(Q7DefCore, Basement) == 1352);
static_assert(offsetof(Q7DefCore, Base) == 1356);
static_assert(offsetof(Q7DefCore, CrewMember) == 1360);
static_assert(offsetof(Q7DefCore, Mass) == 1364);
static_assert(offsetof(Q7DefCore, Value) == 1368);
static_assert(offsetof(Q7DefCore, Exclusive) == 1372);
static_assert(offsetof(Q7DefCore, Category) == 1376);
static_assert(offsetof(Q7DefCore, Growth) == 1380);
static_assert(offsetof(Q7DefCore, Rebuy) == 1384);
static_assert(offsetof(Q7DefCore, ContactIncinerate) == 1388);
static_assert(offsetof(Q7DefCore, BlastIncinerate) == 1392);
static_assert(offsetof(Q7DefCore, Construction) == 1396);
static_assert(offsetof(Q7DefCore, Grab) == 1400);
static_assert(offsetof(Q7DefCore, Collectible) == 1404);
static_assert(offsetof(Q7DefCore, Rotate) == 1408);
static_assert(offsetof(Q7DefCore, Chop) == 1412);
static_assert(offsetof(Q7DefCore, Float) == 1416);
static_assert(offsetof(Q7DefCore, ColorByOwner) == 1420);
static_assert(offsetof(Q7DefCore, HorizontalFix) == 1424);
static_assert(offsetof(Q7DefCore, BorderBound) == 1428);
static_assert(offsetof(Q7DefCore, LiftTop) == 1432);
static_assert(offsetof(Q7DefCore, CollectionLimit) == 1436);
static_assert(offsetof(Q7DefCore, GrabPutGet) == 1440);
static_assert(offsetof(Q7DefCore, ContainBlast) == 1444);
static_assert(offsetof(Q7DefCore, UprightAttach) == 1448);
static_assert(offsetof(Q7DefCore, ContactCalls) == 1452);
static_assert(offsetof(Q7DefCore, MaxUserSelect) == 1456);
static_assert(offsetof(Q7DefCore, TimerCall) == 1460);
static_assert(offsetof(Q7DefCore, ColorByMaterial) == 1490);
static_assert(offsetof(Q7DefCore, Line) == 1508);
static_assert(offsetof(Q7DefCore, LineConnect) == 1512);
static_assert(offsetof(Q7DefCore, NoBurnDecay) == 1516);
static_assert(offsetof(Q7DefCore, IncompleteActivity) == 1520);
static_assert(offsetof(Q7DefCore, Placement) == 1524);
static_assert(offsetof(Q7DefCore, Prey) == 1528);
static_assert(offsetof(Q7DefCore, Edible) == 1532);
static_assert(offsetof(Q7DefCore, Version) == 1536);
static_assert(offsetof(Q7DefCore, AttractLightning) == 1552);

} // namespace brixo
