// The crew list operations of the crew page.
#include "CrewEditing.h"

#include "NameWithCounter.h"
#include "PathUtil.h"
#include "PlayerNames.h"
#include "Q7Def.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "StringTable.h"

#include <algorithm>

namespace brixo {
namespace {

// Text ids, each looked up with Str.
constexpr int kUntitled = 57367;
constexpr int kTypeText = 57515;
constexpr int kPromotionText = 57516;
constexpr int kNoPromotionText = 57517;
constexpr int kUnknownType = 57518;
// One less than the element count of the record's Name field; titles are cut to this length and
// counters must fit within it.
constexpr size_t kNameCapacity = std::tuple_size_v<decltype(Q7ObjectInfo::Name)> - 1;

// Names are compared as entry names, extension included, because each crew member is saved as an
// entry named this way.
std::string EntryName(const std::string& name) {
    return name + std::string(kCrewEntryExtension);
}

// The names a crew member may not take: the other crew members' entries and the kept ones.
struct TakenNames {
    const std::vector<CrewEntry>& crew;
    const std::vector<std::string>& keptEntries;

    // Whether a crew member other than `self`, or a kept entry, bears `name`.
    bool Contain(const CrewEntry& self, const std::string& name) const {
        const std::string entry = EntryName(name);
        const auto same = [&entry](const std::string& other) { return EqualNoCase(other, entry); };
        return std::any_of(crew.begin(), crew.end(),
                           [&](const CrewEntry& member) {
                               // The member is excluded by address, not by name, so its own
                               // current name never counts as taken.
                               return &member != &self &&
                                      same(EntryName(FieldText(member.info.Name)));
                           }) ||
               std::any_of(keptEntries.begin(), keptEntries.end(), same);
    }
};

// `name`, or, when it is taken, `name` with " 2", " 3" ... appended.
std::string UnusedCrewName(const TakenNames& taken, const CrewEntry& self,
                           const std::string& name) {
    // Takes the first candidate that the predicate does not report as taken, kept within
    // kNameCapacity.
    return UnusedName(name, CounterStyle::Spaced, kNameCapacity,
                      [&](const std::string& candidate) { return taken.Contain(self, candidate); });
}

// The name as renaming makes it from typed text: a file title that fits the record.
std::string CrewTitle(const std::string& typed) {
    // The title is cut after it is made, so a long typed name cannot overflow the record.
    return MakeFileTitle(typed, ToLatin1(Str(kUntitled))).substr(0, kNameCapacity);
}

} // namespace

void ToggleCrewParticipation(std::vector<CrewEntry>& crew, const std::vector<int>& indices) {
    // Indices out of range are skipped; an index listed twice flips back, so {2, 2} leaves member
    // 2 unchanged.
    for (int index : indices) {
        if (index >= 0 && index < static_cast<int>(crew.size())) {
            int32_t& flag = crew[static_cast<size_t>(index)].info.Participation;
            // Any nonzero value counts as taking part and becomes 0.
            flag = flag == 0 ? 1 : 0;
        }
    }
}

void DismissCrewMembers(std::vector<CrewEntry>& crew, const std::vector<int>& indices) {
    // Stale marks are cleared first; otherwise members marked earlier would be removed too.
    for (CrewEntry& member : crew)
        member.selected = 0;
    for (int index : indices)
        if (index >= 0 && index < static_cast<int>(crew.size()))
            crew[static_cast<size_t>(index)].selected = 1;
    // Duplicate indices only mark a member twice, so it is removed once.
    std::erase_if(crew, [](const CrewEntry& member) { return member.selected != 0; });
}

bool RenameCrewMember(std::vector<CrewEntry>& crew, int index, const std::string& typed) {
    if (index < 0 || index >= static_cast<int>(crew.size()))
        return false;
    // Used only by address in Contain; it stays valid because the vector is not resized here.
    const CrewEntry& self = crew[static_cast<size_t>(index)];
    Q7ObjectInfo& info = crew[static_cast<size_t>(index)].info;
    const std::string title = CrewTitle(typed);
    if (title == FieldText(info.Name))
        return false;
    // Renaming checks only the other crew members; no kept entries take part.
    const std::vector<std::string> noKeptEntries;
    SetFieldText(info.Name, UnusedCrewName({crew, noKeptEntries}, self, title));
    return true;
}

void MakeCrewNamesFit(std::vector<CrewEntry>& crew, const std::vector<std::string>& keptEntries) {
    // Members are fixed in order against the current names of the others. With two members named
    // "Bob", the first sees the second's "Bob" and becomes "Bob 2", and the second then keeps
    // "Bob".
    const TakenNames taken{crew, keptEntries};
    for (CrewEntry& member : crew)
        SetFieldText(member.info.Name,
                     UnusedCrewName(taken, member, CrewTitle(FieldText(member.info.Name))));
}

QString CrewTypeText(const Q7ObjectInfo& member, const Q7DefList& definitions) {
    // Null when the definition is not loaded, which gives the unknown-type text.
    const Q7Def* definition = definitions.GetDef(member.id);
    const QString type =
        definition ? QString::fromLatin1(FieldText(definition->Core.Name)) : Str(kUnknownType);
    return FormatText(Str(kTypeText), {type, QString::number(member.Experience)});
}

QString NextPromotionText(const Q7ObjectInfo& member, const RankNameList& crewRanks) {
    // Empty when there is no rank above, and then no promotion text is given.
    const std::optional<int32_t> above = RankAbove(member.Rank);
    const std::optional<std::string> name = above ? crewRanks.GetRankName(*above) : std::nullopt;
    if (!name)
        return Str(kNoPromotionText);
    // The experience shown is what the rank above requires.
    return FormatText(Str(kPromotionText), {QString::fromLatin1(*name),
                                            QString::number(crewRanks.RequiredForRank(*above))});
}

} // namespace brixo
