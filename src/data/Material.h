// Materials for the landscape preview: the texture map (texture index to "Material-Texture"
// name) and the material records compiled from the "*.q7m" texts of the material group.
#pragma once

#include "ObjectId.h"
#include "TextCompiler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

class Q7Group;

// Texture indices and their names, such as "Earth-Smooth". Names are matched ignoring case.
class TextureMap {
public:
    static constexpr int kMaxIndex = 127;
    static constexpr size_t kMaxNameLength = 30;
    static constexpr size_t kMaxLineLength = 100;

    struct Entry {
        int Index = 0;
        std::string Name;
    };

    // Replaces the entries by the "index=name" lines of the text entry `entryName`; lines
    // beginning with '#' and lines without exactly one '=' are skipped. Returns the number of
    // entries; 0 when the entry cannot be read.
    int Load(Q7Group& group, std::string_view entryName);
    // The index of the newest entry named `name`. A missing name is, with `add`, given the
    // smallest free index from 1 up; 0 when it is missing and not added or no index is free.
    int GetIndex(std::string_view name, bool add);
    // The name of the newest entry with that index; empty if there is none.
    std::string GetName(int index) const;

    // Newest first: a later line of the text, or an added name, comes before older entries.
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// One material (652 bytes). The five indices after the text fields point into the material
// list; -1 until the list resolves them or when the name is empty or unknown.
struct Q7Material {
    static constexpr int32_t kVer1 = 0;
    static constexpr int32_t kVer2 = 5;

    int32_t Ver1 = 0;
    int32_t Ver2 = 0;
    std::array<char, 16> Name{};
    std::array<int32_t, 9> Color{}; // three red, green, blue triples; the first is the main one
    int32_t Shape = 0;
    int32_t Density = 0;
    int32_t Friction = 0;
    int32_t DigFree = 0;
    int32_t BlastFree = 0;
    ObjectId Dig2Object = 0;
    int32_t Dig2ObjectRatio = 0;
    int32_t Dig2ObjectRequest = 0;
    ObjectId Blast2Object = 0;
    int32_t Blast2ObjectRatio = 0;
    int32_t Blast2PXSRatio = 0;
    int32_t Instable = 0;
    int32_t MaxAirSpeed = 0;
    int32_t MaxSlide = 0;
    int32_t WindDrift = 0;
    int32_t Inflammable = 0;
    int32_t Incindiary = 0;
    int32_t Extinguisher = 0;
    int32_t Corrosive = 0;
    int32_t Corrode = 0;
    int32_t Soil = 0;
    std::array<char, 16> BlastShiftTo{};
    std::array<char, 16> InMatConvert{};
    std::array<char, 16> InMatConvertTo{};
    int32_t BelowTempConvert = 0;
    std::array<char, 16> BelowTempConvertTo{};
    int32_t AboveTempConvert = 0;
    std::array<char, 16> AboveTempConvertTo{};
    int32_t ColorAnimation = 0;
    int32_t TempConvStrength = 0;
    int32_t BlastShiftToIndex = -1;
    int32_t InMatConvertIndex = -1;
    int32_t InMatConvertToIndex = -1;
    int32_t BelowTempConvertToIndex = -1;
    int32_t AboveTempConvertToIndex = -1;
    std::array<uint8_t, 392> Reserved{};

    // Clears the record, sets the leading pair 0, 5 and the indices to -1.
    void Default();
    // The material's name, read without relying on a terminating NUL.
    std::string GetName() const;
};

// The "Material" name table: the keys of section [Material].
NameTable MaterialNameTable();

// The materials of the material group.
class MaterialList {
public:
    // Replaces the list by the "*.q7m" texts of the group, in search order, and resolves the
    // indices between them. Any failure leaves the list empty. Returns the count.
    int Load(Q7Group& group);
    // The index of the material named `name` (case ignored), -1 if there is none.
    int GetIndex(std::string_view name) const;

    int Count() const { return static_cast<int>(materials_.size()); }
    const Q7Material& operator[](int index) const { return materials_[index]; }
    const std::vector<Q7Material>& Materials() const { return materials_; }

private:
    void ResolveIndices();

    std::vector<Q7Material> materials_;
};

static_assert(sizeof(Q7Material) == 652);
static_assert(offsetof(Q7Material, Ver1) == 0);
static_assert(offsetof(Q7Material, Ver2) == 4);
static_assert(offsetof(Q7Material, Name) == 8);
static_assert(offsetof(Q7Material, Color) == 24);
static_assert(offsetof(Q7Material, Shape) == 60);
static_assert(offsetof(Q7Material, Density) == 64);
static_assert(offsetof(Q7Material, Friction) == 68);
static_assert(offsetof(Q7Material, DigFree) == 72);
static_assert(offsetof(Q7Material, BlastFree) == 76);
static_assert(offsetof(Q7Material, Dig2Object) == 80);
static_assert(offsetof(Q7Material, Dig2ObjectRatio) == 84);
static_assert(offsetof(Q7Material, Dig2ObjectRequest) == 88);
static_assert(offsetof(Q7Material, Blast2Object) == 92);
static_assert(offsetof(Q7Material, Blast2ObjectRatio) == 96);
static_assert(offsetof(Q7Material, Blast2PXSRatio) == 100);
static_assert(offsetof(Q7Material, Instable) == 104);
static_assert(offsetof(Q7Material, MaxAirSpeed) == 108);
static_assert(offsetof(Q7Material, MaxSlide) == 112);
static_assert(offsetof(Q7Material, WindDrift) == 116);
static_assert(offsetof(Q7Material, Inflammable) == 120);
static_assert(offsetof(Q7Material, Incindiary) == 124);
static_assert(offsetof(Q7Material, Extinguisher) == 128);
static_assert(offsetof(Q7Material, Corrosive) == 132);
static_assert(offsetof(Q7Material, Corrode) == 136);
static_assert(offsetof(Q7Material, Soil) == 140);
static_assert(offsetof(Q7Material, BlastShiftTo) == 144);
static_assert(offsetof(Q7Material, InMatConvert) == 160);
static_assert(offsetof(Q7Material, InMatConvertTo) == 176);
static_assert(offsetof(Q7Material, BelowTempConvert) == 192);
static_assert(offsetof(Q7Material, BelowTempConvertTo) == 196);
static_assert(offsetof(Q7Material, AboveTempConvert) == 212);
static_assert(offsetof(Q7Material, AboveTempConvertTo) == 216);
static_assert(offsetof(Q7Material, ColorAnimation) == 232);
static_assert(offsetof(Q7Material, TempConvStrength) == 236);
static_assert(offsetof(Q7Material, BlastShiftToIndex) == 240);
static_assert(offsetof(Q7Material, InMatConvertIndex) == 244);
static_assert(offsetof(Q7Material, InMatConvertToIndex) == 248);
static_assert(offsetof(Q7Material, BelowTempConvertToIndex) == 252);
static_assert(offsetof(Q7Material, AboveTempConvertToIndex) == 256);
static_assert(offsetof(Q7Material, Reserved) == 260);

} // namespace brixo
