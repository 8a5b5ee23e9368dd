// Fuzzes the text compiler with every record's name table: text to record, the record back to
// text, and that text compiled again must give the same record.
#include "ActionMap.h"
#include "Invariant.h"
#include "Material.h"
#include "Q7DefCore.h"
#include "Q7Scenario.h"
#include "TextCompiler.h"
#include "ValueTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace brixo::fuzz {
namespace {

// The compiler reads lines up to this length; longer lines of a written text are cut.
constexpr size_t kMaxLine = 512;

template <typename Record> void SetDefaults(void* record) {
    Record defaults;
    defaults.Default();
    std::memcpy(record, &defaults, sizeof defaults);
}

struct TableCase {
    const char* name;
    NameTable (*table)();
    size_t size;
    void (*setDefaults)(void* record);
    bool sections; // compiled one record per '[' like the action map
};

const TableCase kTables[] = {
    {"Head", ScenarioNameTable, sizeof(Q7Scenario), SetDefaults<Q7Scenario>, false},
    {"DefCore", DefCoreNameTable, sizeof(Q7DefCore), SetDefaults<Q7DefCore>, false},
    {"Action", ActionNameTable, sizeof(Q7Action), SetDefaults<Q7Action>, true},
    {"Material", MaterialNameTable, sizeof(Q7Material), SetDefaults<Q7Material>, false},
};

using Records = std::vector<uint8_t>;

Records Compile(const TableCase& table, std::string_view text) {
    if (!table.sections) {
        Records record(table.size);
        table.setDefaults(record.data());
        CompileText(table.table(), text, record.data());
        return record;
    }
    const size_t count =
        std::min<size_t>(std::count(text.begin(), text.end(), '['), ActionMap::kMaxActions);
    Records records(count * table.size);
    CompileSections(table.table(), text, records.data(), table.size, count, table.setDefaults);
    return records;
}

// The text of the records; for a list one section per record, as q7record writes it.
std::string ToText(const TableCase& table, const Records& records) {
    Records defaults(table.size);
    table.setDefaults(defaults.data());
    std::string text;
    for (size_t offset = 0; offset < records.size(); offset += table.size) {
        std::string piece = RecordToText(table.table(), records.data() + offset, defaults.data());
        if (piece.empty() || piece.back() != ' ')
            Abort(std::string(table.name) + ": the text does not end with a blank");
        piece.pop_back();
        if (table.sections && piece.empty())
            piece = "[Action]\r\n"; // a record at its defaults still needs its section
        text += (text.empty() ? "" : "\r\n") + piece;
    }
    return text + ' ';
}

// Bytes that no reader sees: behind the NUL of a text, the count of a material slot without a
// name. They stay from earlier values and are cleared before comparing.
void ClearHiddenBytes(const TableCase& table, Records& records) {
    for (size_t offset = 0; offset < records.size(); offset += table.size) {
        for (const NameTableEntry& entry : table.table()) {
            uint8_t* value = records.data() + offset + entry.Offset;
            if (entry.Type == ValueType::String) {
                uint8_t* end = value + entry.Count + 1;
                std::fill(std::find(value, end, uint8_t{0}), end, uint8_t{0});
            } else if (entry.Type == ValueType::MaterialAmountList) {
                MaterialAmountList list;
                std::memcpy(&list, value, sizeof list);
                for (int i = 0; i < MaterialAmountList::kSlots; ++i) {
                    auto& name = list.Names[i];
                    std::fill(std::find(name.begin(), name.end(), '\0'), name.end(), '\0');
                    if (name[0] == '\0')
                        list.Counts[i] = 0;
                }
                std::memcpy(value, &list, sizeof list);
            }
        }
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Values the text form cannot carry: an id of an id list ending in a blank (the item is trimmed
// when read), a material name cut to 30 characters that ends in a blank, and lines longer than
// the compiler reads.
bool TextCanExpress(const TableCase& table, const Records& records, const std::string& text) {
    size_t lineStart = 0;
    for (size_t end; (end = text.find('\n', lineStart)) != std::string::npos; lineStart = end + 1)
        if (end - lineStart > kMaxLine)
            return false;
    for (size_t offset = 0; offset < records.size(); offset += table.size) {
        for (const NameTableEntry& entry : table.table()) {
            const uint8_t* value = records.data() + offset + entry.Offset;
            if (entry.Type == ValueType::IdList) {
                IdList list;
                std::memcpy(&list, value, sizeof list);
                for (const ObjectId id : list.Ids)
                    if (id != 0 && IsBlank(IdToText(id).back()))
                        return false;
            } else if (entry.Type == ValueType::MaterialAmountList) {
                MaterialAmountList list;
                std::memcpy(&list, value, sizeof list);
                for (int i = 0; i < MaterialAmountList::kSlots; ++i) {
                    const std::string name = list.NameAt(i);
                    if (!name.empty() && IsBlank(name.back()))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo::fuzz;
    // The game reads text entries as C strings: the text ends at the first NUL.
    const auto* chars = reinterpret_cast<const char*>(data);
    const std::string_view text(chars, std::find(chars, chars + size, '\0') - chars);
    for (const TableCase& table : kTables) {
        Records first = Compile(table, text);
        const std::string written = ToText(table, first);
        Records second = Compile(table, written);
        if (second.size() != first.size())
            Abort(std::string(table.name) + ": the written text holds another number of records");
        if (!TextCanExpress(table, first, written))
            continue;
        ClearHiddenBytes(table, first);
        ClearHiddenBytes(table, second);
        if (first != second)
            Abort(std::string(table.name) + ": compiling the written text gives another record:\n" +
                  written);
    }
    return 0;
}
