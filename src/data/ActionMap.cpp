// Action records: defaults, the "Action" name table, loading and resolving the action map.
#include "ActionMap.h"

#include "PathUtil.h"
#include "Q7DefCore.h"
#include "Q7Group.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace brixo {
namespace {

// Every text field of Q7Action is a 31-char array; the table limits the text to 30, one less.
constexpr NameTableEntry Text(const char* name, size_t offset) {
    return {name, ValueType::String, static_cast<int32_t>(offset), 30};
}
// The count defaults to 1; "Facet" passes 6 so that all six ints of Q7Action::Facet are filled.
constexpr NameTableEntry Ints(const char* name, size_t offset, int32_t count = 1) {
    return {name, ValueType::Integers, static_cast<int32_t>(offset), count};
}

// The first entry names the section; each other entry maps a key to a byte offset in Q7Action.
// ProcedureIndex and NextActionIndex have no entries, since Resolve derives them.
constexpr auto kActionTable = std::to_array<NameTableEntry>({
    {"Action", ValueType::Section, 0, 0},
    Text("Name", offsetof(Q7Action, Name)),
    Text("Procedure", offsetof(Q7Action, Procedure)),
    Ints("Directions", offsetof(Q7Action, Directions)),
    Ints("Length", offsetof(Q7Action, Length)),
    Ints("Delay", offsetof(Q7Action, Delay)),
    Ints("Facet", offsetof(Q7Action, Facet), 6),
    Ints("FacetBase", offsetof(Q7Action, FacetBase)),
    Ints("FacetTopFace", offsetof(Q7Action, FacetTopFace)),
    Ints("FacetTargetStretch", offsetof(Q7Action, FacetTargetStretch)),
    Text("NextAction", offsetof(Q7Action, NextAction)),
    Ints("NoOtherAction", offsetof(Q7Action, NoOtherAction)),
    Text("StartCall", offsetof(Q7Action, StartCall)),
    Text("Sound", offsetof(Q7Action, Sound)),
    Ints("ObjectDisabled", offsetof(Q7Action, ObjectDisabled)),
    Ints("DigFree", offsetof(Q7Action, DigFree)),
    Ints("EnergyUsage", offsetof(Q7Action, EnergyUsage)),
    Text("InLiquidAction", offsetof(Q7Action, InLiquidAction)),
});

// Adapts Q7Action::Default to the untyped record pointer that CompileSections takes.
void SetActionDefaults(void* record) {
    static_cast<Q7Action*>(record)->Default();
}

bool CompileActions(std::string_view text, std::vector<Q7Action>& actions) {
    // Counts every '[' in the text, not only section headers, so a stray '[' adds a record. The
    // limit is checked before resize, so an oversized text allocates nothing.
    const auto count = static_cast<size_t>(std::count(text.begin(), text.end(), '['));
    if (count > ActionMap::kMaxActions)
        return false;
    actions.resize(count);
    CompileSections(ActionNameTable(), text, actions.data(), sizeof(Q7Action), count,
                    SetActionDefaults);
    return true;
}

// For example, 728 bytes give 2 records, while 700 bytes are refused because they are no multiple
// of 364.
bool ReadActions(const std::vector<uint8_t>& data, std::vector<Q7Action>& actions) {
    if (data.size() % sizeof(Q7Action) != 0 ||
        data.size() / sizeof(Q7Action) > ActionMap::kMaxActions)
        return false;
    actions.resize(data.size() / sizeof(Q7Action));
    // The copy is skipped for empty data because memcpy with a possibly null pointer is undefined
    // even for zero bytes.
    if (!data.empty())
        std::memcpy(actions.data(), data.data(), data.size());
    return true;
}

// The records of the text form if there is one, else of the binary form; none at all is no
// failure.
bool LoadRecords(Q7Group& group, std::vector<Q7Action>& actions) {
    std::string text;
    const OptionalEntry textEntry = LoadOptionalText(group, kActMapTextEntry, text);
    // A text entry that exists but fails to load fails the whole load; the binary entry is then
    // not tried.
    if (textEntry != OptionalEntry::Missing)
        return textEntry == OptionalEntry::Loaded && CompileActions(text, actions);
    std::vector<uint8_t> data;
    const OptionalEntry binaryEntry = LoadOptionalEntry(group, kActMapBinaryEntry, data);
    if (binaryEntry != OptionalEntry::Missing)
        return binaryEntry == OptionalEntry::Loaded && ReadActions(data, actions);
    return true;
}

} // namespace

void Q7Action::Default() {
    *this = Q7Action{};
    ProcedureIndex = -1;
    Directions = 1;
    Length = 1;
    Delay = 10000;
    NextActionIndex = -1;
}

NameTable ActionNameTable() {
    return kActionTable;
}

bool ActionMap::Load(Q7Group& group) {
    Actions.clear();
    if (!LoadRecords(group, Actions)) {
        // The helpers may have resized the vector before failing, so it is emptied again to keep
        // the promise of an empty map.
        Actions.clear();
        return false;
    }
    Resolve();
    return true;
}

void ActionMap::Resolve() {
    // The last action of each name, so that every following action is found in one look-up.
    std::unordered_map<std::string, int32_t> lastByName;
    // Later duplicates overwrite earlier ones: with two actions named "Walk" at indices 2 and 5, a
    // NextAction "Walk" resolves to 5.
    for (size_t i = 0; i < Actions.size(); ++i)
        lastByName[FieldText(Actions[i].Name)] = static_cast<int32_t>(i);
    for (Q7Action& action : Actions) {
        action.ProcedureIndex = ProcedureIndex(FieldText(action.Procedure));
        // The index is reset first, so an unknown name stays −1, including a value copied from a
        // binary record.
        action.NextActionIndex = -1;
        const std::string next = FieldText(action.NextAction);
        // "Hold" matches in any case, but the name lookup below is exact and case-sensitive.
        if (EqualNoCase(next, "Hold")) {
            action.NextActionIndex = kHoldAction;
        } else if (!next.empty()) {
            const auto found = lastByName.find(next);
            if (found != lastByName.end())
                action.NextActionIndex = found->second;
        }
        if (EqualNoCase(FieldText(action.StartCall), "None"))
            SetFieldText(action.StartCall, "");
    }
}

int32_t ActionMap::ProcedureIndex(std::string_view name) {
    // The comparison is exact, so "walk" gives −1 while "WALK" gives 0.
    const auto found = std::find(kProcedureNames.begin(), kProcedureNames.end(), name);
    return found == kProcedureNames.end() ? -1
                                          : static_cast<int32_t>(found - kProcedureNames.begin());
}

} // namespace brixo
