// Reading and writing fixed binary records as group entries, their fixed text fields, and
// entries that a group may lack.
#pragma once

#include "GroupFormat.h"
#include "Q7Group.h"
#include "TextCompiler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

// The bytes of a record as it is stored.
template <typename Record> std::vector<uint8_t> RecordBytes(const Record& record) {
    const auto* begin = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(begin, begin + sizeof record);
}

// Positions `group` at `entryName`, requires the entry to be exactly `size` bytes and reads it
// into `record`. False on any failure; `record` is then unspecified.
bool ReadRecordEntry(Q7Group& group, std::string_view entryName, void* record, size_t size);
// Reads the next entry of the group's current search matching `pattern` the same way.
bool ReadNextRecordEntry(Q7Group& group, std::string_view pattern, void* record, size_t size);
// Adds the record's bytes to the group as `entryName` (replacing an entry of that name).
bool AddRecordEntry(Q7Group& group, std::string_view entryName, const void* record, size_t size);

// The text of a fixed field of N bytes: at most N − 1 characters, read without relying on a NUL.
template <size_t N> std::string FieldText(const std::array<char, N>& field) {
    return ReadTextField(field.data(), N - 1);
}
// Stores `text` cut to N − 1 characters, the rest of the field zero.
template <size_t N> void SetFieldText(std::array<char, N>& field, std::string_view text) {
    WriteTextField(field.data(), N, text);
}

// Loads the text entry `name` as the game's readers take a text: up to its first NUL byte.
bool LoadText(Q7Group& group, std::string_view name, std::string& text);

// How loading an entry that a group may lack went.
enum class OptionalEntry { Loaded, Missing, Failed };
// Loads the whole entry `name`; Failed when it exists but cannot be read.
OptionalEntry LoadOptionalEntry(Q7Group& group, std::string_view name, std::vector<uint8_t>& data);
// The same for a text entry, which ends at its first NUL byte (LoadText).
OptionalEntry LoadOptionalText(Q7Group& group, std::string_view name, std::string& text);

// Loads a record that a group holds as text (preferred) or as a binary entry. The text is
// compiled over the record's defaults; the binary entry must have the record's exact size and
// pass `accept`. On failure the record keeps what it held.
template <typename Record, typename Accept>
bool LoadTextOrBinary(Q7Group& group, std::string_view textEntry, std::string_view binaryEntry,
                      NameTable table, Record& record, Accept accept) {
    std::string text;
    switch (LoadOptionalText(group, textEntry, text)) {
    case OptionalEntry::Loaded:
        record.Default();
        CompileText(table, text, record);
        return true;
    case OptionalEntry::Failed:
        return false;
    case OptionalEntry::Missing:
        break;
    }
    Record binary;
    if (!ReadRecordEntry(group, binaryEntry, &binary, sizeof binary) || !accept(binary))
        return false;
    record = binary;
    return true;
}

} // namespace brixo
