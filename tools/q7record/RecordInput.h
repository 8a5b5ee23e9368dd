// Reading the file a command works on, from disk or from inside a group, and writing results.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brixo::q7record {

struct InputFile {
    std::string name; // the file or entry name, without the path
    std::vector<uint8_t> bytes;
    bool fromDisk = false; // a disk file rather than a group entry
};

// Reads `path`: a disk file, or an entry of the group that the part before the last separator
// names ("Round.q7s/Q7Scenario.q7b", also through several groups). False with `error` set when
// neither can be read.
bool ReadInput(const std::string& path, InputFile& input, std::string& error);

// The text of an input in the records' Latin-1: a group entry as it stands, a disk file
// converted from UTF-8 when it is valid UTF-8. The text ends at its first NUL byte, as the
// game's readers take it.
std::string InputText(const InputFile& input);

// Whether the input holds the text form of a record rather than the binary record.
bool IsTextInput(const InputFile& input);

// Checks the size of a binary record: exactly `size` bytes, or with `multiple` any multiple of
// them. False with `error` set ("Name: 700 bytes; an action map has a multiple of 364").
bool CheckRecordSize(const InputFile& input, std::string_view title, size_t size, bool multiple,
                     std::string& error);
// The int32 at `offset` of the input, which must hold it.
int32_t Int32At(const InputFile& input, size_t offset);
// Checks the version pair at the start of a binary record with `accepted`. False with `error`
// set, naming the accepted versions by `acceptedText`.
bool CheckRecordVersion(const InputFile& input, std::string_view title,
                        bool (*accepted)(int64_t ver1, int64_t ver2), std::string_view acceptedText,
                        std::string& error);

// Creates or replaces the file `path` with `bytes`. False with `error` set on failure.
bool WriteOutput(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

} // namespace brixo::q7record
