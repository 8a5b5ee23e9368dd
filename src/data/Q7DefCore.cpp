// The definition core: defaults, the "DefCore" name table, loading from a definition group.
#include "Q7DefCore.h"

#include "Q7Group.h"
#include "RecordIo.h"

#include <algorithm>

namespace brixo {
namespace {

constexpr NameTableEntry Section(const char* name) {
    return {name, ValueType::Section, 0, 0};
}
constexpr NameTableEntry Ints(const char* name, size_t offset, int32_t count = 1) {
    return {name, ValueType::Integers, static_cast<int32_t>(offset), count};
}
constexpr NameTableEntry Id(const char* name, size_t offset) {
    return {name, ValueType::Ids, static_cast<int32_t>(offset), 1};
}
// The count leaves room for the terminating NUL: Name's 31 bytes take 30 characters and
// TimerCall's 30 bytes take 29.
constexpr NameTableEntry Text(const char* name, size_t offset, size_t fieldSize) {
    return {name, ValueType::String, static_cast<int32_t>(offset),
            static_cast<int32_t>(fieldSize - 1)};
}
// The offset is relative to Q7Physical and is moved by Physical's place in the core. Example: Walk
// at 8 lands at 76 + 8 = 84.
constexpr NameTableEntry Physical(const char* name, size_t offset) {
    return Ints(name, offsetof(Q7DefCore, Physical) + offset);
}

// DEFCORE_INTS(Offset, 2) gives Ints("Offset", offsetof(Q7DefCore, Offset), 2). __VA_OPT__ adds
// the comma only when a count is given, and otherwise the count defaults to 1.
#define DEFCORE_INTS(key, ...) Ints(#key, offsetof(Q7DefCore, key) __VA_OPT__(, ) __VA_ARGS__)
#define PHYSICAL(key) Physical(#key, offsetof(Q7Physical, key))

// Keys are listed with their offsets and counts; the static_asserts in Q7DefCore.h keep these
// offsets tied to the binary layout.
constexpr auto kDefCoreTable = std::to_array<NameTableEntry>({
    Section("DefCore"),
    Id("id", offsetof(Q7DefCore, id)),
    DEFCORE_INTS(Version, 3),
    Text("Name", offsetof(Q7DefCore, Name), sizeof(Q7DefCore::Name)),
    DEFCORE_INTS(Category),
    DEFCORE_INTS(MaxUserSelect),
    Text("TimerCall", offsetof(Q7DefCore, TimerCall), sizeof(Q7DefCore::TimerCall)),
    DEFCORE_INTS(ContactCalls),
    DEFCORE_INTS(Width),
    DEFCORE_INTS(Height),
    DEFCORE_INTS(Offset, 2),
    DEFCORE_INTS(Value),
    DEFCORE_INTS(Mass),
    {"Components", ValueType::IdList, offsetof(Q7DefCore, Components), 0},
    DEFCORE_INTS(SolidMask, 6),
    DEFCORE_INTS(TopFace, 6),
    DEFCORE_INTS(Picture, 4),
    DEFCORE_INTS(Vertices),
    DEFCORE_INTS(VertexX, 30),
    DEFCORE_INTS(VertexY, 30),
    DEFCORE_INTS(VertexCNAT, 30),
    DEFCORE_INTS(VertexFriction, 30),
    DEFCORE_INTS(Entrance, 4),
    DEFCORE_INTS(Collection, 4),
    DEFCORE_INTS(CollectionLimit),
    DEFCORE_INTS(FireTop),
    DEFCORE_INTS(Placement),
    DEFCORE_INTS(Exclusive),
    DEFCORE_INTS(ContactIncinerate),
    DEFCORE_INTS(BlastIncinerate),
    Id("BurnTo", offsetof(Q7DefCore, BurnTo)),
    DEFCORE_INTS(Base),
    DEFCORE_INTS(Line),
    DEFCORE_INTS(LineConnect),
    DEFCORE_INTS(Prey),
    DEFCORE_INTS(Edible),
    DEFCORE_INTS(CrewMember),
    DEFCORE_INTS(Growth),
    DEFCORE_INTS(Rebuy),
    DEFCORE_INTS(Construction),
    Id("ConstructTo", offsetof(Q7DefCore, ConstructTo)),
    DEFCORE_INTS(Grab),
    DEFCORE_INTS(GrabPutGet),
    DEFCORE_INTS(Collectible),
    DEFCORE_INTS(Rotate),
    DEFCORE_INTS(Chop),
    DEFCORE_INTS(Float),
    DEFCORE_INTS(ContainBlast),
    DEFCORE_INTS(ColorByOwner),
    Text("ColorByMaterial", offsetof(Q7DefCore, ColorByMaterial),
         sizeof(Q7DefCore::ColorByMaterial)),
    DEFCORE_INTS(HorizontalFix),
    DEFCORE_INTS(BorderBound),
    DEFCORE_INTS(LiftTop),
    DEFCORE_INTS(UprightAttach),
    DEFCORE_INTS(StretchGrowth),
    DEFCORE_INTS(Basement),
    DEFCORE_INTS(NoBurnDecay),
    DEFCORE_INTS(IncompleteActivity),
    DEFCORE_INTS(AttractLightning),
    Section("Physical"),
    PHYSICAL(Energy),
    PHYSICAL(Breath),
    PHYSICAL(Walk),
    PHYSICAL(Jump),
    PHYSICAL(Scale),
    PHYSICAL(Hangle),
    PHYSICAL(Dig),
    PHYSICAL(Swim),
    PHYSICAL(Throw),
    PHYSICAL(Push),
    PHYSICAL(Fight),
    PHYSICAL(Magic),
    PHYSICAL(Float),
    PHYSICAL(CanScale),
    PHYSICAL(CanHangle),
    PHYSICAL(CanDig),
    PHYSICAL(CanConstruct),
    PHYSICAL(CanChop),
    PHYSICAL(CanSwimDig),
    PHYSICAL(CorrosionResist),
    PHYSICAL(BreatheWater),
});

#undef DEFCORE_INTS
#undef PHYSICAL

} // namespace

NameTable DefCoreNameTable() {
    return kDefCoreTable;
}

void Q7DefCore::Default() {
    *this = Q7DefCore{};
    Ver1 = kVer1;
    Ver2 = kVer2;
    SetFieldText(Name, "Undefined");
    // No key of the table reaches Reserved760, so only this default gives it a value.
    Reserved760 = -1;
}

bool Q7DefCore::Load(Q7Group& group) {
    // A binary core is accepted when either half of its version is right.
    return LoadTextOrBinary(
        group, kDefCoreTextEntry, kDefCoreBinaryEntry, DefCoreNameTable(), *this,
        [](const Q7DefCore& binary) { return binary.Ver1 == kVer1 || binary.Ver2 == kVer2; });
}

} // namespace brixo
