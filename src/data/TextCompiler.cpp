// Compiling the text form of records into records and writing records as text.
#include "TextCompiler.h"

#include "GroupFormat.h"
#include "ObjectId.h"
#include "ValueTypes.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace brixo {
namespace {

// Limits of the text form: a line is cut to 512 characters, section names and keys to 100, list
// tokens to 30, and a section piece to 1000 after its '['.
constexpr size_t kMaxLine = 512;
constexpr size_t kMaxSection = 100;
constexpr size_t kMaxKey = 100;
constexpr size_t kMaxToken = 30;
constexpr size_t kMaxSectionPiece = 1000;

// Lines starting with any other character, such as ';' or a blank, are not key lines; '[' lines
// are handled before this check.
bool StartsKeyLine(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '~' || c == '+' || c == '-';
}

// Reads a number like the C format "%i": decimal, 0x hexadecimal or 0 octal, with sign and
// leading blanks. False when the token does not start with a number.
bool ParseInteger(std::string_view token, int32_t& value) {
    const std::string text(token);
    errno = 0;
    char* end = nullptr;
    // Base 0 accepts prefixes, and trailing text is ignored: "0x10" gives 16, "010" gives 8 and
    // "12abc" gives 12.
    const long long parsed = std::strtoll(text.c_str(), &end, 0);
    if (end == text.c_str())
        return false;
    // Out-of-range numbers keep their low 32 bits instead of failing, so "0xFFFFFFFF" stores -1.
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(parsed)));
    return true;
}

// memcpy reads and writes values at any byte offset of the record, whatever its alignment.
template <typename T> T LoadValue(const uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T> void StoreValue(uint8_t* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
}

// `field` points at the value's offset in the record. The lists write at most Count values, and
// slots without a token keep what they held.
void StoreValueText(const NameTableEntry& entry, std::string_view value, uint8_t* field) {
    switch (entry.Type) {
    case ValueType::String:
        // The whole field is rewritten, so that the record's bytes do not depend on what the
        // field held before.
        WriteTextField(reinterpret_cast<char*>(field), static_cast<size_t>(entry.Count) + 1, value);
        break;
    case ValueType::Ids: {
        // Only 4-character tokens other than NONE become ids; every other token stores 0. For
        // example, "ABCD,NONE" gives an id and then 0.
        const auto tokens = ValueTokens(value, ',', kMaxToken);
        for (size_t i = 0; i < tokens.size() && i < static_cast<size_t>(entry.Count); ++i) {
            const ObjectId id =
                tokens[i].size() == 4 && tokens[i] != "NONE" ? IdFromText(tokens[i]) : 0;
            StoreValue(field + i * sizeof(ObjectId), id);
        }
        break;
    }
    case ValueType::Integers: {
        const auto tokens = ValueTokens(value, ',', kMaxToken);
        for (size_t i = 0; i < tokens.size() && i < static_cast<size_t>(entry.Count); ++i) {
            int32_t number = 0;
            // A token that is not a number leaves its slot unchanged: "5,x,7" stores 5 and 7 and
            // keeps the second value.
            if (ParseInteger(tokens[i], number))
                StoreValue(field + i * sizeof(int32_t), number);
        }
        break;
    }
    case ValueType::IdList:
        StoreValue(field, IdListFromText(value));
        break;
    case ValueType::MaterialAmountList:
        StoreValue(field, MaterialAmountListFromText(value));
        break;
    case ValueType::Section:
    case ValueType::End:
        break;
    }
}

// Rows before the first Section row belong to the empty section, which matches lines before any
// header. The first matching row wins.
const NameTableEntry* FindEntry(NameTable table, std::string_view section, std::string_view key) {
    std::string_view current;
    for (const NameTableEntry& entry : table) {
        if (entry.Type == ValueType::Section)
            current = entry.Name;
        else if (entry.Type != ValueType::End && current == section && key == entry.Name)
            return &entry;
    }
    return nullptr;
}

// Values 1, -2 and 3 give "1,-2,3", with no blanks.
std::string JoinIntegers(const uint8_t* values, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(LoadValue<int32_t>(values + i * sizeof(int32_t)));
    }
    return text;
}

} // namespace

// On false, `text` is not meaningful: Ids, Integers and the lists leave it as it was, while String
// has already overwritten it. Callers go by the return value.
bool DifferingValueText(const NameTableEntry& entry, const uint8_t* value, const uint8_t* defaults,
                        std::string& text) {
    const auto count = static_cast<size_t>(entry.Count);
    switch (entry.Type) {
    case ValueType::String: {
        const size_t capacity = count + 1;
        text = ReadTextField(reinterpret_cast<const char*>(value), capacity);
        // Strings compare only up to their NUL, so bytes after the terminator do not count as a
        // difference.
        return text != ReadTextField(reinterpret_cast<const char*>(defaults), capacity);
    }
    case ValueType::Ids: {
        // Ids compare bytewise; once any id differs, all Count ids are written, equal ones
        // included.
        if (std::memcmp(value, defaults, count * sizeof(ObjectId)) == 0)
            return false;
        text.clear();
        for (size_t i = 0; i < count; ++i)
            text += (i > 0 ? "," : "") + IdToText(LoadValue<ObjectId>(value + i * 4));
        return true;
    }
    case ValueType::Integers: {
        // Trailing values equal to their defaults are left out.
        size_t last = count;
        // Example: values 5,0,0 against defaults 0,0,0 drop last to 1 and give "5"; values 0,0,9
        // give "0,0,9", because only trailing equal values are dropped.
        while (last > 0 && std::memcmp(value + (last - 1) * 4, defaults + (last - 1) * 4, 4) == 0)
            --last;
        if (last == 0)
            return false;
        text = JoinIntegers(value, last);
        return true;
    }
    case ValueType::IdList:
        // The lists compare their whole fixed size byte by byte.
        if (std::memcmp(value, defaults, sizeof(IdList)) == 0)
            return false;
        text = IdListToText(LoadValue<IdList>(value));
        return true;
    case ValueType::MaterialAmountList:
        if (std::memcmp(value, defaults, sizeof(MaterialAmountList)) == 0)
            return false;
        text = MaterialAmountListToText(LoadValue<MaterialAmountList>(value));
        return true;
    case ValueType::Section:
    case ValueType::End:
        break;
    }
    return false;
}

// Example: a String with Count 30 takes 31 bytes, and Integers with Count 4 take 16 bytes.
size_t ValueSize(const NameTableEntry& entry) {
    switch (entry.Type) {
    case ValueType::String:
        return static_cast<size_t>(entry.Count) + 1;
    case ValueType::Ids:
        return static_cast<size_t>(entry.Count) * sizeof(ObjectId);
    case ValueType::Integers:
        return static_cast<size_t>(entry.Count) * sizeof(int32_t);
    case ValueType::MaterialAmountList:
        return sizeof(MaterialAmountList);
    case ValueType::IdList:
        return sizeof(IdList);
    case ValueType::Section:
    case ValueType::End:
        break;
    }
    return 0;
}

// Run before compiling, so that no Offset can send a write outside the record. A negative Offset
// or Count fails. Section and End rows are checked too, with size 0.
bool TableFits(NameTable table, size_t recordSize) {
    return std::all_of(table.begin(), table.end(), [recordSize](const NameTableEntry& entry) {
        return entry.Offset >= 0 && entry.Count >= 0 &&
               static_cast<size_t>(entry.Offset) + ValueSize(entry) <= recordSize;
    });
}

// The current section persists from line to line until the next header, and it starts empty.
void CompileText(NameTable table, std::string_view text, void* record) {
    auto* bytes = static_cast<uint8_t*>(record);
    std::string section;
    while (!text.empty()) {
        const size_t lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        // Text from the first CR on is dropped, so CR LF and LF lines both work; a line of only CR
        // becomes empty and is skipped.
        line = line.substr(0, std::min(line.find('\r'), kMaxLine));
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // Without ']', find gives npos, and npos - 1 takes the rest of the line, so "[Main"
            // names the section "Main".
            const std::string_view name = line.substr(1, line.find(']') - 1);
            section = name.substr(0, kMaxSection);
            continue;
        }
        const size_t equals = line.find('=');
        // The value is everything after the first '=', so a value may itself hold '='.
        if (!StartsKeyLine(line.front()) || equals == std::string_view::npos)
            continue;
        // No blanks are trimmed, so the line "Key = 1" looks up the key "Key ".
        const std::string_view key = line.substr(0, std::min(equals, kMaxKey));
        if (const NameTableEntry* entry = FindEntry(table, section, key))
            StoreValueText(*entry, line.substr(equals + 1), bytes + entry->Offset);
    }
}

// A header is written only before the first differing value of its section, so a section with
// nothing to show is left out. Differing values before any Section row appear under [Undefined].
std::string RecordToText(NameTable table, const void* record, const void* defaults) {
    const auto* bytes = static_cast<const uint8_t*>(record);
    const auto* defaultBytes = static_cast<const uint8_t*>(defaults);
    std::string out;
    std::string pendingHeader = "[Undefined]\r\n";
    bool headerWritten = false;
    std::string value;
    for (const NameTableEntry& entry : table) {
        if (entry.Type == ValueType::End)
            break;
        if (entry.Type == ValueType::Section) {
            // A blank line goes before the header only when text was already written; the first
            // header that is written has none.
            pendingHeader = (out.empty() ? "" : "\r\n") + std::string("[") + entry.Name + "]\r\n";
            headerWritten = false;
            continue;
        }
        if (!DifferingValueText(entry, bytes + entry.Offset, defaultBytes + entry.Offset, value))
            continue;
        if (!headerWritten) {
            out += pendingHeader;
            headerWritten = true;
        }
        out += entry.Name;
        out += '=';
        out += value;
        out += "\r\n";
    }
    // The blank is always added, so a record equal to its defaults gives " ".
    out += ' ';
    return out;
}

// Text before the first '[' is ignored. Records beyond the number of pieces are neither defaulted
// nor compiled.
void CompileSections(NameTable table, std::string_view text, void* records, size_t recordSize,
                     size_t count, void (*setDefaults)(void* record)) {
    auto* bytes = static_cast<uint8_t*>(records);
    size_t start = text.find('[');
    for (size_t index = 0; index < count && start != std::string_view::npos; ++index) {
        // The '[' and at most the limit of text after it.
        const size_t next = text.find('[', start + 1);
        // For the last piece, next is npos, so the 1001-character limit applies; start 10 and next
        // 50 give a 40-character piece.
        const std::string_view piece =
            text.substr(start, std::min(next - start, kMaxSectionPiece + 1));
        // `records` is a packed array of `count` records of recordSize bytes each.
        void* record = bytes + index * recordSize;
        setDefaults(record);
        CompileText(table, piece, record);
        start = next;
    }
}

} // namespace brixo
