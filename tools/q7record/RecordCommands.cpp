// decompile and compile: records with a text form turned into text and back.
#include "ActionMap.h"
#include "Commands.h"
#include "FieldRecords.h"
#include "Material.h"
#include "PathUtil.h"
#include "Q7DefCore.h"
#include "Q7Scenario.h"
#include "RecordInput.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace brixo::q7record {
namespace {

template <typename Record> void SetDefaults(void* record) {
    Record defaults;
    defaults.Default();
    std::memcpy(record, &defaults, sizeof defaults);
}

// A record type with a text form, as the tool handles it: records are kept as their bytes.
struct TextRecordKind {
    std::string_view type;  // the --type value
    std::string_view title; // for messages
    size_t size;            // bytes of one record
    bool list;              // the action map: any number of records back to back
    NameTable (*table)();
    void (*setDefaults)(void* record);
    // Whether a binary record with this version pair is accepted; none: records carry none.
    bool (*versionAccepted)(int64_t ver1, int64_t ver2);
    std::string_view versionText;
};

const TextRecordKind kTextKinds[] = {
    {"scenario", "a scenario record", sizeof(Q7Scenario), false, ScenarioNameTable,
     SetDefaults<Q7Scenario>, [](int64_t ver1, int64_t ver2) { return ver1 * 10 + ver2 == 16; },
     "1.6"},
    {"defcore", "a definition core", sizeof(Q7DefCore), false, DefCoreNameTable,
     SetDefaults<Q7DefCore>,
     [](int64_t ver1, int64_t ver2) {
         return ver1 == Q7DefCore::kVer1 || ver2 == Q7DefCore::kVer2;
     },
     "Ver1 1 or Ver2 6"},
    {"actmap", "an action map", sizeof(Q7Action), true, ActionNameTable, SetDefaults<Q7Action>,
     nullptr, ""},
    {"material", "a material record", sizeof(Q7Material), false, MaterialNameTable,
     SetDefaults<Q7Material>,
     [](int64_t ver1, int64_t ver2) {
         return ver1 == Q7Material::kVer1 && ver2 == Q7Material::kVer2;
     },
     "0.5"},
};

const TextRecordKind* FindTextKind(std::string_view type) {
    for (const TextRecordKind& kind : kTextKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// Compiles the text form over the defaults: one record, or for a list one record per '['.
bool RecordsFromText(const TextRecordKind& kind, const InputFile& input,
                     std::vector<uint8_t>& records, std::string& error) {
    const std::string text = InputText(input);
    const size_t count = kind.list ? std::count(text.begin(), text.end(), '[') : 1;
    if (count > ActionMap::kMaxActions) {
        error = input.name + ": More than " + std::to_string(ActionMap::kMaxActions) + " sections";
        return false;
    }
    records.assign(count * kind.size, 0);
    if (kind.list) {
        CompileSections(kind.table(), text, records.data(), kind.size, count, kind.setDefaults);
    } else {
        kind.setDefaults(records.data());
        CompileText(kind.table(), text, records.data());
    }
    return true;
}

// Takes the binary record as it stands, after the checks the game's loader makes.
bool RecordsFromBinary(const TextRecordKind& kind, const InputFile& input,
                       std::vector<uint8_t>& records, std::string& error) {
    if (!CheckRecordSize(input, kind.title, kind.size, kind.list, error) ||
        (kind.versionAccepted != nullptr &&
         !CheckRecordVersion(input, kind.title, kind.versionAccepted, kind.versionText, error)))
        return false;
    records = input.bytes;
    return true;
}

// The text form of the records. A list gives one section per record, also for a record that
// equals the defaults, so that compiling the text gives back as many records.
std::string RecordsToText(const TextRecordKind& kind, const std::vector<uint8_t>& records) {
    std::vector<uint8_t> defaults(kind.size);
    kind.setDefaults(defaults.data());
    if (!kind.list)
        return RecordToText(kind.table(), records.data(), defaults.data());
    std::string text;
    for (size_t offset = 0; offset < records.size(); offset += kind.size) {
        std::string section = RecordToText(kind.table(), records.data() + offset, defaults.data());
        if (!section.empty() && section.back() == ' ')
            section.pop_back();
        if (section.empty())
            section = "[" + std::string(kind.table().front().Name) + "]\r\n";
        text += (text.empty() ? "" : "\r\n") + section;
    }
    return text + ' ';
}

} // namespace

int DecompileCommand(const Invocation& call) {
    const std::string& type = call.Value("--type");
    const TextRecordKind* kind = FindTextKind(type);
    if (kind == nullptr && !IsFieldRecordType(type))
        throw UsageError("Unknown record type " + type);
    InputFile input;
    std::string error;
    if (!ReadInput(call.positional[0], input, error))
        return Failure(error);
    if (kind == nullptr)
        return PrintFieldRecord(type, input, std::cout, error) ? kExitSuccess : Failure(error);
    std::vector<uint8_t> records;
    const bool loaded = IsTextInput(input) ? RecordsFromText(*kind, input, records, error)
                                           : RecordsFromBinary(*kind, input, records, error);
    if (!loaded)
        return Failure(error);
    std::cout << Latin1ToUtf8(RecordsToText(*kind, records));
    return kExitSuccess;
}

int CompileCommand(const Invocation& call) {
    const std::string& type = call.Value("--type");
    const TextRecordKind* kind = FindTextKind(type);
    if (kind == nullptr)
        throw UsageError("No text form to compile for record type " + type);
    InputFile input;
    std::vector<uint8_t> records;
    std::string error;
    if (!ReadInput(call.positional[0], input, error) ||
        !RecordsFromText(*kind, input, records, error) ||
        !WriteOutput(call.positional[1], records, error))
        return Failure(error);
    return kExitSuccess;
}

} // namespace brixo::q7record
