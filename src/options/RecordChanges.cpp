// The values of the round by page and caption: describing changes and resetting a page.
#include "RecordChanges.h"

#include "PageControls.h"
#include "StringTable.h"
#include "TextCompiler.h"

#include <cstring>
#include <string_view>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Where a key of the round is edited: the page (by its dialog number) and the caption's string
// ("D<dialog>.<control>" or, with a label number, "D<dialog>.s<label>").
struct FieldPlace {
    // Matched against the entry names of ScenarioNameTable; the same key may appear in several
    // sections, and the section decides which table is searched.
    std::string_view key;
    int dialogId;
    int controlId;
    // When nonzero, CaptionOf reads the section label and ignores controlId, which is then 0.
    int labelNumber = 0; // a section heading names the field instead of a control
};

// Keys of the sections Head, Game and Landscape (with the environment pages' values), and of
// every player section.
constexpr FieldPlace kRoundFields[] = {
    {"Icon", 130, 1384},
    {"RoundOptions", 130, 1355},
    {"MaxPlayer", 130, 1360},
    {"Mode", 130, 0, 1},
    {"Elimination", 130, 0, 5},
    {"CooperativeGoal", 130, 0, 6},
    {"CreateObjects", 130, 1365},
    {"ClearObjects", 130, 1366},
    {"ClearMaterials", 130, 0, 6},
    {"ValueGain", 130, 1133},
    {"EnableRemoveFlag", 130, 1148},
    {"EnableSurrender", 130, 1150},
    {"StructNeedMaterial", 130, 1142},
    {"StructNeedEnergy", 130, 1143},
    {"StructSnowIn", 130, 1145},
    {"Vegetation", 128, 1070},
    {"VegetationLevel", 128, 1071},
    {"InEarth", 128, 1062},
    {"InEarthLevel", 128, 1063},
    {"BottomOpen", 131, 1172},
    {"TopOpen", 131, 1173},
    {"MapWidth", 131, 1192},
    {"MapHeight", 131, 1169},
    {"MapZoom", 131, 1194},
    {"Amplitude", 131, 1164},
    {"Phase", 131, 1176},
    {"Period", 131, 1174},
    {"Random", 131, 1185},
    {"LiquidLevel", 131, 1190},
    {"MapPlayerExtend", 131, 1178},
    {"Animal", 128, 1059},
    {"Nest", 128, 1067},
    {"Climate", 132, 1336},
    {"StartSeason", 132, 1345},
    {"YearSpeed", 132, 1345},
    {"Rain", 132, 1342},
    {"Wind", 132, 1348},
    {"Lightning", 132, 1339},
    {"Meteorite", 127, 1050},
    {"Volcano", 127, 1056},
    {"Earthquake", 127, 1053},
};
// Used for every section whose name starts with "Player", so one entry covers that key in each
// player section; all sit on dialog 129.
constexpr FieldPlace kPlayerFields[] = {
    {"Brixos", 129, 1083},    {"Wealth", 129, 1106},           {"Position", 129, 1096},
    {"Buildings", 129, 1075}, {"Vehicles", 129, 1104},         {"Material", 129, 1088},
    {"Knowledge", 129, 1078}, {"HomeBaseMaterial", 129, 1081}, {"HomeBaseProduction", 129, 1101},
};

bool IsPlayerSection(std::string_view section) {
    return section.starts_with("Player");
}

// Returns the first entry with a matching key, or null for a key no page edits; callers then
// either name the value by its key or leave it out of a reset.
const FieldPlace* PlaceOf(std::string_view section, std::string_view key) {
    if (IsPlayerSection(section)) {
        for (const FieldPlace& place : kPlayerFields)
            if (place.key == key)
                return &place;
        return nullptr;
    }
    for (const FieldPlace& place : kRoundFields)
        if (place.key == key)
            return &place;
    return nullptr;
}

// The label number takes precedence, e.g. "Mode" reads label 1 of dialog 130; either text then
// passes through NameOfLabel.
QString CaptionOf(const FieldPlace& place) {
    const QString text = place.labelNumber != 0 ? DialogLabel(place.dialogId, place.labelNumber)
                                                : DialogText(place.dialogId, place.controlId);
    return NameOfLabel(text);
}

// Walks the keys of the round with the section each belongs to.
template <typename Visit> void ForEachKey(Visit visit) {
    // Keys listed before the first section marker are visited with an empty section, which PlaceOf
    // searches in the round table.
    std::string_view section;
    for (const NameTableEntry& entry : ScenarioNameTable()) {
        // Section markers only set the section for the keys after them and are never passed to
        // `visit`.
        if (entry.Type == ValueType::End)
            break;
        if (entry.Type == ValueType::Section)
            section = entry.Name;
        else
            visit(section, entry);
    }
}

// The name table's offsets count bytes from the start of the record, so each value is read at
// Bytes(record) + Offset.
const uint8_t* Bytes(const Q7Scenario& record) {
    return reinterpret_cast<const uint8_t*>(&record);
}

} // namespace

QStringList DescribeChanges(const Q7Scenario& before, const Q7Scenario& after,
                            const PageTitle& pageTitle) {
    QStringList lines;
    ForEachKey([&](std::string_view section, const NameTableEntry& entry) {
        std::string oldText, newText;
        // A false result means both values are equal, so the key gets no line; the call fills
        // oldText from its first record.
        if (!DifferingValueText(entry, Bytes(before) + entry.Offset, Bytes(after) + entry.Offset,
                                oldText))
            return;
        // Called again with the records swapped to get the new value's text; its result is ignored
        // because the values are already known to differ.
        DifferingValueText(entry, Bytes(after) + entry.Offset, Bytes(before) + entry.Offset,
                           newText);
        const FieldPlace* place = PlaceOf(section, entry.Name);
        QString where = place ? pageTitle(place->dialogId) + u": "_s + CaptionOf(*place)
                              : QString::fromLatin1(std::string(section) + "/" + entry.Name);
        // Player values also name the player: the last character of the section picks the caption,
        // e.g. "Player3" gives 1090 + 2 = control 1092 of dialog 129.
        if (place && IsPlayerSection(section))
            where = pageTitle(place->dialogId) + u" ("_s +
                    DialogText(129, 1090 + (section.back() - '1')) + u"): "_s + CaptionOf(*place);
        lines.append(FormatText(Str("X.ChangeLine"), {where, QString::fromLatin1(oldText),
                                                      QString::fromLatin1(newText)}));
    });
    return lines;
}

// Each key whose place is on `dialogId` is copied byte for byte from `loaded`; other pages' values
// in `record` stay as they are.
void ResetPageFields(int dialogId, const Q7Scenario& loaded, Q7Scenario& record) {
    auto* target = reinterpret_cast<uint8_t*>(&record);
    ForEachKey([&](std::string_view section, const NameTableEntry& entry) {
        const FieldPlace* place = PlaceOf(section, entry.Name);
        // Copies ValueSize(entry) bytes, the whole value, at the same offset in both records.
        if (place && place->dialogId == dialogId)
            std::memcpy(target + entry.Offset, Bytes(loaded) + entry.Offset, ValueSize(entry));
    });
}

} // namespace brixo
