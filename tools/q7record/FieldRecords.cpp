// Player and crew member records, which have no text form, printed field by field.
#include "FieldRecords.h"

#include "GroupFormat.h"
#include "PathUtil.h"
#include "Q7PlayerInfo.h"

#include <cstddef>
#include <vector>

namespace brixo::q7record {
namespace {

// Decides how the bytes at a field's offset are turned into text.
enum class FieldType { Int, Text, Id };

// `offset` is counted in bytes from the start of the record.
struct Field {
    std::string_view name;
    FieldType type;
    size_t offset;
    size_t size; // bytes of a text field, NUL included
};

// Every integer field is four bytes wide.
constexpr Field Int(std::string_view name, size_t offset) {
    return {name, FieldType::Int, offset, sizeof(int32_t)};
}

// Fields of the embedded `Q7Physical` add their own offset to this one to locate them in the crew
// record.
constexpr size_t kPhysical = offsetof(Q7ObjectInfo, Physical);

// `title` names the record in size and version errors, `size` is the exact byte count expected,
// and `versionText` is shown when the version is refused.
struct FieldRecordKind {
    std::string_view type;
    std::string_view title;
    size_t size;
    bool (*versionAccepted)(int64_t ver1, int64_t ver2);
    std::string_view versionText;
    std::vector<Field> fields;
};

// Fields print in the order listed; bytes not listed are left out. The version test folds the two
// numbers as `Ver1*10 + Ver2`, so Ver1 1 and Ver2 2 give 12 before the comparison with `kVersion`.
const FieldRecordKind kFieldKinds[] = {
    {"player",
     "a player record",
     sizeof(Q7PlayerInfo),
     [](int64_t ver1, int64_t ver2) { return ver1 * 10 + ver2 == Q7PlayerInfo::kVersion; },
     "0.9",
     {
         Int("Ver1", offsetof(Q7PlayerInfo, Ver1)),
         Int("Ver2", offsetof(Q7PlayerInfo, Ver2)),
         {"Name", FieldType::Text, offsetof(Q7PlayerInfo, Name), sizeof(Q7PlayerInfo::Name)},
         {"Comment", FieldType::Text, offsetof(Q7PlayerInfo, Comment),
          sizeof(Q7PlayerInfo::Comment)},
         Int("Rank", offsetof(Q7PlayerInfo, Rank)),
         {"RankName", FieldType::Text, offsetof(Q7PlayerInfo, RankName),
          sizeof(Q7PlayerInfo::RankName)},
         Int("Points", offsetof(Q7PlayerInfo, Points)),
         Int("RoundsPlayed", offsetof(Q7PlayerInfo, RoundsPlayed)),
         Int("RoundsWon", offsetof(Q7PlayerInfo, RoundsWon)),
         Int("RoundsLost", offsetof(Q7PlayerInfo, RoundsLost)),
         Int("TotalPlayTime", offsetof(Q7PlayerInfo, TotalPlayTime)),
         {"LastRoundTitle", FieldType::Text, offsetof(Q7PlayerInfo, LastRoundTitle),
          sizeof(Q7PlayerInfo::LastRoundTitle)},
         Int("LastRoundDuration", offsetof(Q7PlayerInfo, LastRoundDuration)),
         Int("LastRoundValue", offsetof(Q7PlayerInfo, LastRoundValue)),
         Int("LastRoundPoints", offsetof(Q7PlayerInfo, LastRoundPoints)),
         Int("LastRoundBonus", offsetof(Q7PlayerInfo, LastRoundBonus)),
         Int("LastRoundLevel", offsetof(Q7PlayerInfo, LastRoundLevel)),
         Int("Color", offsetof(Q7PlayerInfo, Color)),
         Int("Control", offsetof(Q7PlayerInfo, Control)),
         Int("Side", offsetof(Q7PlayerInfo, Side)),
     }},
    {"crew",
     "a crew member record",
     sizeof(Q7ObjectInfo),
     [](int64_t ver1, int64_t ver2) { return ver1 * 10 + ver2 == Q7ObjectInfo::kVersion; },
     "0.7",
     {
         Int("Ver1", offsetof(Q7ObjectInfo, Ver1)),
         Int("Ver2", offsetof(Q7ObjectInfo, Ver2)),
         {"id", FieldType::Id, offsetof(Q7ObjectInfo, id), sizeof(ObjectId)},
         {"Name", FieldType::Text, offsetof(Q7ObjectInfo, Name), sizeof(Q7ObjectInfo::Name)},
         Int("Participation", offsetof(Q7ObjectInfo, Participation)),
         Int("Rank", offsetof(Q7ObjectInfo, Rank)),
         {"RankName", FieldType::Text, offsetof(Q7ObjectInfo, RankName),
          sizeof(Q7ObjectInfo::RankName)},
         Int("Experience", offsetof(Q7ObjectInfo, Experience)),
         Int("Rounds", offsetof(Q7ObjectInfo, Rounds)),
         Int("Deaths", offsetof(Q7ObjectInfo, Deaths)),
         Int("Energy", kPhysical + offsetof(Q7Physical, Energy)),
         Int("Breath", kPhysical + offsetof(Q7Physical, Breath)),
         Int("Walk", kPhysical + offsetof(Q7Physical, Walk)),
         Int("Jump", kPhysical + offsetof(Q7Physical, Jump)),
         Int("Scale", kPhysical + offsetof(Q7Physical, Scale)),
         Int("Hangle", kPhysical + offsetof(Q7Physical, Hangle)),
         Int("Dig", kPhysical + offsetof(Q7Physical, Dig)),
         Int("Swim", kPhysical + offsetof(Q7Physical, Swim)),
         Int("Throw", kPhysical + offsetof(Q7Physical, Throw)),
         Int("Push", kPhysical + offsetof(Q7Physical, Push)),
         Int("Fight", kPhysical + offsetof(Q7Physical, Fight)),
         Int("Magic", kPhysical + offsetof(Q7Physical, Magic)),
         Int("CanScale", kPhysical + offsetof(Q7Physical, CanScale)),
         Int("CanHangle", kPhysical + offsetof(Q7Physical, CanHangle)),
         Int("CanDig", kPhysical + offsetof(Q7Physical, CanDig)),
         Int("CanConstruct", kPhysical + offsetof(Q7Physical, CanConstruct)),
         Int("CanChop", kPhysical + offsetof(Q7Physical, CanChop)),
         Int("CanSwimDig", kPhysical + offsetof(Q7Physical, CanSwimDig)),
         Int("CorrosionResist", kPhysical + offsetof(Q7Physical, CorrosionResist)),
         Int("BreatheWater", kPhysical + offsetof(Q7Physical, BreatheWater)),
         Int("Float", kPhysical + offsetof(Q7Physical, Float)),
     }},
};

// Exact, case-sensitive match on the type name; an unknown type gives null.
const FieldRecordKind* FindFieldKind(std::string_view type) {
    for (const FieldRecordKind& kind : kFieldKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// Text fields pass `size - 1` as the longest text, leaving the NUL byte out. The final return is
// reached only for a value outside the enum.
std::string FieldValue(const Field& field, const InputFile& record) {
    switch (field.type) {
    case FieldType::Int:
        return std::to_string(Int32At(record, field.offset));
    case FieldType::Id:
        return IdToText(Int32At(record, field.offset));
    case FieldType::Text:
        return ReadTextField(reinterpret_cast<const char*>(record.bytes.data() + field.offset),
                             field.size - 1);
    }
    return {};
}

} // namespace

bool IsFieldRecordType(std::string_view type) {
    return FindFieldKind(type) != nullptr;
}

// `type` must be one that `IsFieldRecordType` accepts, because `kind` is used without a null
// check.
bool PrintFieldRecord(std::string_view type, const InputFile& input, std::ostream& out,
                      std::string& error) {
    const FieldRecordKind* kind = FindFieldKind(type);
    // The size check comes first so that every field offset lies inside the record's bytes before
    // any field is read.
    if (!CheckRecordSize(input, kind->title, kind->size, false, error) ||
        !CheckRecordVersion(input, kind->title, kind->versionAccepted, kind->versionText, error))
        return false;
    // Every value goes through `Latin1ToUtf8`, numbers included; their ASCII digits pass
    // unchanged.
    for (const Field& field : kind->fields)
        out << field.name << '=' << Latin1ToUtf8(FieldValue(field, input)) << '\n';
    return true;
}

} // namespace brixo::q7record
