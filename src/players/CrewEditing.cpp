// The crew list operations of the crew page.
#include "CrewEditing.h"

#include "PathUtil.h"
#include "PlayerNames.h"
#include "Q7Def.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "StringTable.h"

#include <algorithm>

namespace brixo {
namespace {

// EntryName: Both sides of every name comparison get kCrewEntryExtension appended, so two names
// match exactly when they would give the same entry name.
constexpr int kUntitled = 57367;
constexpr int kTypeText = 57515;
constexpr int kPromotionText = 57516;
constexpr int kNoPromotionText = 57517;
constexpr int kUnknownType = 57518;
// One less than the element count of Q7ObjectInfo::Name; no name that UnusedName or
// RenameCrewMember produces is longer than this.
constexpr size_t kNameCapacity = std::tuple_size_v<decltype(Q7ObjectInfo::Name)> - 1;

std::string EntryName(const std::string& name) {
    return name + std::string(kCrewEntryExtension);
}

// Whether a crew member other than `self` bears `name`.
bool NameTaken(const std::vector<CrewEntry>& crew, const CrewEntry& self, const std::string& name) {
    const std::string entry = EntryName(name);
    return std::any_of(crew.begin(), crew.end(), [&](const CrewEntry& member) {
        // Members are told apart by address, so a second element with an equal name still counts
        // as taken. EqualNoCase makes "Ann" and "ANN" collide.
        return &member != &self && EqualNoCase(EntryName(FieldText(member.info.Name)), entry);
    });
}

// `name`, or, when another crew member bears it, `name` with " 2", " 3" ... appended.
std::string UnusedName(const std::vector<CrewEntry>& crew, const CrewEntry& self,
                       const std::string& name) {
    // The first candidate is the plain name, cut to the capacity.
    std::string unused = name.substr(0, kNameCapacity);
    for (int counter = 2; NameTaken(crew, self, unused); ++counter) {
        // The suffix always fits: the name is shortened to make room for it.
        const std::string suffix = " " + std::to_string(counter);
        // The cut leaves exactly enough room for the suffix. With capacity N, counter 2 gives " 2"
        // after the first N-2 characters, and counter 10 gives " 10" after the first N-3, so the
        // result never exceeds N.
        unused = name.substr(0, kNameCapacity - suffix.size()) + suffix;
    }
    return unused;
}

} // namespace

// ToggleCrewParticipation: Out-of-range indices are skipped. Any nonzero flag becomes 0. An index
// listed twice is toggled twice and ends unchanged.
void ToggleCrewParticipation(std::vector<CrewEntry>& crew, const std::vector<int>& indices) {
    for (int index : indices) {
        if (index >= 0 && index < static_cast<int>(crew.size())) {
            int32_t& flag = crew[static_cast<size_t>(index)].info.Participation;
            flag = flag == 0 ? 1 : 0;
        }
    }
}

// DismissCrewMembers: Marks first and removes afterwards, so every index refers to the list as it
// was before any removal. Removing one at a time would shift later indices. Stale marks are
// cleared first so that only the given members go. Duplicate and out-of-range indices are
// harmless.
void DismissCrewMembers(std::vector<CrewEntry>& crew, const std::vector<int>& indices) {
    for (CrewEntry& member : crew)
        member.selected = 0;
    for (int index : indices)
        if (index >= 0 && index < static_cast<int>(crew.size()))
            crew[static_cast<size_t>(index)].selected = 1;
    std::erase_if(crew, [](const CrewEntry& member) { return member.selected != 0; });
}

bool RenameCrewMember(std::vector<CrewEntry>& crew, int index, const std::string& typed) {
    if (index < 0 || index >= static_cast<int>(crew.size()))
        return false;
    // `self` is only compared by address: UnusedName skips this element, so a member keeps its own
    // name without a suffix.
    const CrewEntry& self = crew[static_cast<size_t>(index)];
    Q7ObjectInfo& info = crew[static_cast<size_t>(index)].info;
    const std::string title =
        MakeFileTitle(typed, ToLatin1(Str(kUntitled))).substr(0, kNameCapacity);
    // The comparison is case-sensitive, so changing only the case is a rename. Returns false for
    // this and for an invalid index.
    if (title == FieldText(info.Name))
        return false;
    SetFieldText(info.Name, UnusedName(crew, self, title));
    return true;
}

// MakeCrewNamesUnique: Walks the list in order. For two members named "Bob", the first sees the
// second's name and becomes "Bob 2"; the second then finds "Bob" free and keeps it.
void MakeCrewNamesUnique(std::vector<CrewEntry>& crew) {
    for (CrewEntry& member : crew) {
        const std::string name = FieldText(member.info.Name);
        if (NameTaken(crew, member, name))
            SetFieldText(member.info.Name, UnusedName(crew, member, name));
    }
}

QString CrewTypeText(const Q7ObjectInfo& member, const Q7DefList& definitions) {
    // A member whose id has no definition gets the unknown-type text.
    const Q7Def* definition = definitions.GetDef(member.id);
    const QString type =
        definition ? QString::fromLatin1(FieldText(definition->Core.Name)) : Str(kUnknownType);
    // The type text gets the type name and the experience.
    return FormatText(Str(kTypeText), {type, QString::number(member.Experience)});
}

QString NextPromotionText(const Q7ObjectInfo& member, const RankNameList& crewRanks) {
    const std::optional<int32_t> above = RankAbove(member.Rank);
    // The no-promotion text is used both when RankAbove gives no rank and when crewRanks has no
    // name for that rank.
    const std::optional<std::string> name = above ? crewRanks.GetRankName(*above) : std::nullopt;
    if (!name)
        return Str(kNoPromotionText);
    return FormatText(Str(kPromotionText), {QString::fromLatin1(*name),
                                            QString::number(crewRanks.RequiredForRank(*above))});
}

} // namespace brixo
