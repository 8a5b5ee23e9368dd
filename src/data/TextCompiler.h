// The text form of records: [Section] headers and Key=Value lines, turned into fixed records
// and back by a name table per record type.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brixo {

enum class ValueType : int32_t {
    End = 0,
    String = 1,             // Count characters + NUL
    Ids = 2,                // Count ObjectIds
    Integers = 3,           // Count int32
    MaterialAmountList = 4, // 352 bytes
    IdList = 5,             // 240 bytes
    Section = 10,
};

// One row of a name table: a section (Type Section) or a key of the section before it, with the
// byte position of its value in the record.
struct NameTableEntry {
    const char* Name;
    ValueType Type;
    int32_t Offset;
    int32_t Count; // String: characters; Ids, Integers: number of values
};

using NameTable = std::span<const NameTableEntry>;

// The bytes a value of `entry` takes in the record.
size_t ValueSize(const NameTableEntry& entry);
// Whether every value of the table lies inside a record of `recordSize` bytes.
bool TableFits(NameTable table, size_t recordSize);

// The text form of the value of `entry` at `value` (as a record's text shows it after "Key="),
// when it differs from the one at `defaults`; false when the two are equal.
bool DifferingValueText(const NameTableEntry& entry, const uint8_t* value, const uint8_t* defaults,
                        std::string& text);

// Fills `record` (already set to its defaults) from `text`. Unknown sections and keys and
// malformed lines are skipped; lines may end with CR LF or LF alone.
void CompileText(NameTable table, std::string_view text, void* record);
// The text of `record`: only the values that differ from `defaults`, section by section, CR LF
// line ends, a single blank at the end.
std::string RecordToText(NameTable table, const void* record, const void* defaults);
// For lists of records (the action map): piece i of the text, cut before every '[', is compiled
// into record i after `setDefaults` has prepared it. A piece takes at most 1000 characters after
// its '['.
void CompileSections(NameTable table, std::string_view text, void* records, size_t recordSize,
                     size_t count, void (*setDefaults)(void* record));

template <typename Record> void CompileText(NameTable table, std::string_view text, Record& r) {
    CompileText(table, text, static_cast<void*>(&r));
}
template <typename Record>
std::string RecordToText(NameTable table, const Record& record, const Record& defaults) {
    return RecordToText(table, static_cast<const void*>(&record),
                        static_cast<const void*>(&defaults));
}

} // namespace brixo
