// Reading the file a command works on, from disk or from inside a group, and writing results.
#include "RecordInput.h"

#include "PathUtil.h"
#include "Q7Group.h"
#include "StdFile.h"

#include <algorithm>
#include <cstring>

namespace brixo::q7record {
namespace {

// The buffer is sized by FileSize before opening; the result is true only when opening, reading
// and closing all succeed.
bool ReadDiskFile(const std::string& path, std::vector<uint8_t>& bytes) {
    StdFile file;
    bytes.resize(static_cast<size_t>(FileSize(path)));
    return file.OpenRead(path, false) && file.Read(bytes.data(), bytes.size()) && file.Close();
}

} // namespace

bool ReadInput(const std::string& path, InputFile& input, std::string& error) {
    // Resetting first keeps `fromDisk` and the bytes of an earlier call out of this one.
    input = {};
    if (IsFolder(path)) {
        error = path + ": Is a folder; name a file or an entry inside it";
        return false;
    }
    // A disk file of that name wins over any group entry; its name stays as given, not converted
    // to Latin-1.
    if (FileExists(path)) {
        input.name = GetFilename(path);
        input.fromDisk = true;
        if (!ReadDiskFile(path, input.bytes)) {
            error = path + ": Cannot read the file";
            return false;
        }
        return true;
    }
    std::string groupPath = path;
    // The part before the last separator names the group: "Round.q7s/Q7Scenario.q7b" opens
    // Round.q7s and loads Q7Scenario.q7b; a path with no group part is not found.
    if (!TruncateBackslash(groupPath) || groupPath.empty()) {
        error = path + ": File not found";
        return false;
    }
    // Entry names are looked up in Latin-1, so the name from the command line is converted from
    // UTF-8.
    input.name = Utf8ToLatin1(GetFilename(path));
    Q7Group group;
    if (!group.Open(groupPath) || !group.LoadEntry(input.name, input.bytes)) {
        error = path + ": " + group.GetError();
        return false;
    }
    return true;
}

std::string InputText(const InputFile& input) {
    const auto end = std::find(input.bytes.begin(), input.bytes.end(), uint8_t{0});
    const std::string text(input.bytes.begin(), end);
    return input.fromDisk ? Utf8ToLatin1(text) : text;
}

bool IsTextInput(const InputFile& input) {
    // The comparison is case-blind: "Earth.Q7M" and "scenario.txt" both count as text.
    const std::string extension = UpperLatin1(GetExtension(input.name));
    return extension == "TXT" || extension == "Q7M";
}

bool CheckRecordSize(const InputFile& input, std::string_view title, size_t size, bool multiple,
                     std::string& error) {
    const size_t actual = input.bytes.size();
    // With `multiple`, 728 bytes of 364-byte records pass and 700 do not; an empty input also
    // passes, as zero records.
    if (multiple ? actual % size == 0 : actual == size)
        return true;
    error = Latin1ToUtf8(input.name) + ": " + std::to_string(actual) + " bytes; " +
            std::string(title) + (multiple ? " has a multiple of " : " has ") +
            std::to_string(size);
    return false;
}

int32_t Int32At(const InputFile& input, size_t offset) {
    int32_t value = 0;
    // memcpy reads the value in native byte order with no alignment needed at `offset`.
    std::memcpy(&value, input.bytes.data() + offset, sizeof value);
    return value;
}

bool CheckRecordVersion(const InputFile& input, std::string_view title,
                        bool (*accepted)(int64_t ver1, int64_t ver2), std::string_view acceptedText,
                        std::string& error) {
    // The version pair is the first two int32 values, bytes 0–3 and 4–7.
    const int32_t ver1 = Int32At(input, 0), ver2 = Int32At(input, 4);
    if (accepted(ver1, ver2))
        return true;
    error = Latin1ToUtf8(input.name) + ": Version " + std::to_string(ver1) + "." +
            std::to_string(ver2) + " is not that of " + std::string(title) + " (" +
            std::string(acceptedText) + ")";
    return false;
}

bool WriteOutput(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    StdFile file;
    if (!file.Create(path, false) || !file.Write(bytes.data(), bytes.size()) || !file.Close()) {
        error = path + ": Cannot write the file";
        return false;
    }
    return true;
}

} // namespace brixo::q7record
