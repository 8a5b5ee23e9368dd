// The texture map, the material record with its name table, and the material list.
#include "Material.h"

#include "GroupFormat.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "RecordIo.h"

#include <algorithm>
#include <cstdlib>

namespace brixo {
namespace {

constexpr std::string_view kMaterialPattern = "*.q7m";

// Each entry gives a key of the material text, its value type, the field's offset in Q7Material
// and how many values it takes; the Section entry opens the block. The string lengths of 15 are
// one less than the 16-character name fields that ResolveIndices reads.
constexpr auto kMaterialTable = std::to_array<NameTableEntry>({
    {"Material", ValueType::Section, 0, 0},
    {"Name", ValueType::String, offsetof(Q7Material, Name), 15},
    {"Color", ValueType::Integers, offsetof(Q7Material, Color), 9},
    {"ColorAnimation", ValueType::Integers, offsetof(Q7Material, ColorAnimation), 1},
    {"Shape", ValueType::Integers, offsetof(Q7Material, Shape), 1},
    {"Density", ValueType::Integers, offsetof(Q7Material, Density), 1},
    {"Friction", ValueType::Integers, offsetof(Q7Material, Friction), 1},
    {"DigFree", ValueType::Integers, offsetof(Q7Material, DigFree), 1},
    {"BlastFree", ValueType::Integers, offsetof(Q7Material, BlastFree), 1},
    {"Blast2Object", ValueType::Ids, offsetof(Q7Material, Blast2Object), 1},
    {"Dig2Object", ValueType::Ids, offsetof(Q7Material, Dig2Object), 1},
    {"Dig2ObjectRatio", ValueType::Integers, offsetof(Q7Material, Dig2ObjectRatio), 1},
    {"Dig2ObjectRequest", ValueType::Integers, offsetof(Q7Material, Dig2ObjectRequest), 1},
    {"Blast2ObjectRatio", ValueType::Integers, offsetof(Q7Material, Blast2ObjectRatio), 1},
    {"Blast2PXSRatio", ValueType::Integers, offsetof(Q7Material, Blast2PXSRatio), 1},
    {"Instable", ValueType::Integers, offsetof(Q7Material, Instable), 1},
    {"MaxAirSpeed", ValueType::Integers, offsetof(Q7Material, MaxAirSpeed), 1},
    {"MaxSlide", ValueType::Integers, offsetof(Q7Material, MaxSlide), 1},
    {"WindDrift", ValueType::Integers, offsetof(Q7Material, WindDrift), 1},
    {"Inflammable", ValueType::Integers, offsetof(Q7Material, Inflammable), 1},
    {"Incindiary", ValueType::Integers, offsetof(Q7Material, Incindiary), 1},
    {"Corrode", ValueType::Integers, offsetof(Q7Material, Corrode), 1},
    {"Corrosive", ValueType::Integers, offsetof(Q7Material, Corrosive), 1},
    {"Extinguisher", ValueType::Integers, offsetof(Q7Material, Extinguisher), 1},
    {"Soil", ValueType::Integers, offsetof(Q7Material, Soil), 1},
    {"TempConvStrength", ValueType::Integers, offsetof(Q7Material, TempConvStrength), 1},
    {"BlastShiftTo", ValueType::String, offsetof(Q7Material, BlastShiftTo), 15},
    {"InMatConvert", ValueType::String, offsetof(Q7Material, InMatConvert), 15},
    {"InMatConvertTo", ValueType::String, offsetof(Q7Material, InMatConvertTo), 15},
    {"AboveTempConvert", ValueType::Integers, offsetof(Q7Material, AboveTempConvert), 1},
    {"AboveTempConvertTo", ValueType::String, offsetof(Q7Material, AboveTempConvertTo), 15},
    {"BelowTempConvert", ValueType::Integers, offsetof(Q7Material, BelowTempConvert), 1},
    {"BelowTempConvertTo", ValueType::String, offsetof(Q7Material, BelowTempConvertTo), 15},
});

template <size_t N> std::string TextOf(const std::array<char, N>& field) {
    return ReadTextField(field.data(), field.size());
}

// The leading decimal number of `text` as atoi reads it (blanks, sign, digits), clamped to
// 0..max.
int LeadingNumber(const std::string& text, int max) {
    // strtol with base 10 skips leading blanks and takes a sign, so " 12abc" gives 12, "-3" gives
    // 0 after the clamp, and text without digits gives 0.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, 0, max));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Texture map

int TextureMap::Load(Q7Group& group, std::string_view entryName) {
    // Cleared first, so a group without the entry leaves an empty map and the result 0.
    entries_.clear();
    std::string text;
    if (!LoadText(group, entryName, text))
        return 0;
    for (size_t start = 0; start < text.size();) {
        // For a last line without '\n', find gives npos and min turns it into text.size(); start
        // then passes the end and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        // The line is cut to kMaxLineLength before any check, so an '=' or '\r' beyond that limit
        // is not seen.
        std::string line = text.substr(start, std::min(end - start, kMaxLineLength));
        start = end + 1;
        // The '=' count is taken before the '\r' is cut, so "3=Earth\r" passes with its carriage
        // return.
        if (line.empty() || line.front() == '#' || std::count(line.begin(), line.end(), '=') != 1)
            continue;
        line = line.substr(0, line.find('\r'));
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue; // the '=' stood behind the carriage return
        // For "12=Earth-1" the entry gets index 12 and name "Earth-1"; the index is clamped to
        // 0..kMaxIndex, which keeps GetIndex's used array in bounds. Duplicate lines are all kept.
        entries_.push_back(Entry{LeadingNumber(line.substr(0, equals), kMaxIndex),
                                 line.substr(equals + 1, kMaxNameLength)});
    }
    // Collected in text order and turned once: newest first without moving every entry per line.
    std::reverse(entries_.begin(), entries_.end());
    // The count includes duplicate indices and names; after the reversal a later line wins in
    // GetIndex and GetName, which take the first match.
    return static_cast<int>(entries_.size());
}

int TextureMap::GetIndex(std::string_view name, bool add) {
    // Cut to the stored name length, so a longer name matches the entry it was truncated to when
    // loaded or added.
    name = name.substr(0, kMaxNameLength);
    for (const Entry& entry : entries_)
        if (EqualNoCase(entry.Name, name))
            return entry.Index;
    if (!add)
        return 0;
    std::array<bool, kMaxIndex + 1> used{};
    for (const Entry& entry : entries_)
        used[entry.Index] = true;
    // Index 0 is never handed out; with indices 1, 2 and 4 in use the new name gets 3.
    for (int index = 1; index <= kMaxIndex; ++index) {
        if (!used[index]) {
            entries_.insert(entries_.begin(), Entry{index, std::string(name)});
            return index;
        }
    }
    return 0;
}

std::string TextureMap::GetName(int index) const {
    for (const Entry& entry : entries_)
        if (entry.Index == index)
            return entry.Name;
    return {};
}

// ---------------------------------------------------------------------------------------------
// Material record

NameTable MaterialNameTable() {
    return kMaterialTable;
}

void Q7Material::Default() {
    *this = Q7Material{};
    // Every field is reset to its initial value before Ver1 and Ver2 are set; Load relies on this
    // for keys a material text leaves out.
    Ver1 = kVer1;
    Ver2 = kVer2;
}

std::string Q7Material::GetName() const {
    return TextOf(Name);
}

// ---------------------------------------------------------------------------------------------
// Material list

int MaterialList::Load(Q7Group& group) {
    // If any material text cannot be loaded, the method returns 0 before the move, leaving the
    // list empty.
    materials_.clear();
    std::vector<std::string> names;
    group.ResetSearch();
    // The names are all collected before any text is loaded.
    while (const Q7GroupEntry* entry = group.FindNextEntry(kMaterialPattern))
        names.push_back(entry->FileName);
    std::vector<Q7Material> loaded(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        std::string text;
        if (!LoadText(group, names[i], text))
            return 0;
        loaded[i].Default();
        CompileText(MaterialNameTable(), text, loaded[i]);
    }
    materials_ = std::move(loaded);
    // Must follow the move: GetIndex searches materials_, so references resolve only among the
    // materials just loaded.
    ResolveIndices();
    return Count();
}

int MaterialList::GetIndex(std::string_view name) const {
    // Case-insensitive, and the first match wins; -1 when no material has the name.
    for (size_t i = 0; i < materials_.size(); ++i)
        if (EqualNoCase(materials_[i].GetName(), name))
            return static_cast<int>(i);
    return -1;
}

void MaterialList::ResolveIndices() {
    const auto indexOf = [this](const std::array<char, 16>& field) {
        const std::string name = TextOf(field);
        // An empty name gives -1 without a search; an unknown one also gives -1 from GetIndex.
        return name.empty() ? -1 : GetIndex(name);
    };
    for (Q7Material& material : materials_) {
        material.BlastShiftToIndex = indexOf(material.BlastShiftTo);
        material.InMatConvertIndex = indexOf(material.InMatConvert);
        material.InMatConvertToIndex = indexOf(material.InMatConvertTo);
        material.BelowTempConvertToIndex = indexOf(material.BelowTempConvertTo);
        material.AboveTempConvertToIndex = indexOf(material.AboveTempConvertTo);
    }
}

} // namespace brixo
