// Fuzzes loading every record type from arbitrary bytes, stored as the binary entry and as the
// text entry of a group (folders on disk, read the way the game reads a round or a definition).
#include "ActionMap.h"
#include "Invariant.h"
#include "Material.h"
#include "Q7Def.h"
#include "Q7DefCore.h"
#include "Q7Group.h"
#include "Q7PlayerInfo.h"
#include "Q7Scenario.h"
#include "TempDir.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace brixo::fuzz {

using test::TempDir;
using test::writeFile;
namespace {

// Wraps the fuzzer bytes. Version reads the first two int32 values in host byte order as first *
// 10 + second, so {1, 6} gives 16 and inputs shorter than 8 bytes give -1. The int64 result keeps
// a large first value from overflowing.
struct Input {
    const uint8_t* data;
    size_t size;

    int64_t Version() const {
        if (size < 8)
            return -1;
        int32_t ver[2];
        std::memcpy(ver, data, sizeof ver);
        return int64_t{ver[0]} * 10 + ver[1];
    }
    // Reads 4 bytes at offset; callers check that size reaches offset + 4 first, as the definition
    // core's check does with size >= 8.
    int32_t Int(size_t offset) const {
        int32_t value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        return value;
    }
};

void OpenFolder(Q7Group& group, const TempDir& scratch, const std::string& name) {
    if (!group.Open(scratch.path(name)))
        Abort(name + " does not open: " + group.GetError());
}

void Expect(bool condition, const std::string& what) {
    if (!condition)
        Abort(what);
}

// A fixed record must load exactly when its size and version fit, and then hold the bytes.
template <typename Record>
void CheckFixed(const char* what, bool loaded, const Record& record, const Input& input,
                bool versionFits) {
    // Loading must happen exactly when the entry is as large as the record and its version fits.
    // One byte too many or too few must make the load fail.
    const bool expected = input.size == sizeof(Record) && versionFits;
    Expect(loaded == expected, std::string(what) + (loaded ? " loaded" : " did not load"));
    // Compares the record's memory byte for byte, so the record must keep the entry's bytes as
    // they are.
    if (loaded)
        Expect(std::memcmp(&record, input.data, sizeof record) == 0,
               std::string(what) + " does not hold the entry's bytes");
}

void CheckBinary(const TempDir& scratch, const Input& input) {
    // Each binary entry of the folder group gets the same input bytes.
    for (const char* name :
         {"Q7Scenario.q7b", "Q7DefCore.q7b", "ActMap.q7b", "Q7Player.q7b", "Crew.q7o"})
        writeFile(scratch.path(std::string("Binary/") + name), {input.data, input.size});
    Q7Group group;
    OpenFolder(group, scratch, "Binary");

    Q7Scenario scenario;
    CheckFixed("the scenario", scenario.Load(group), scenario, input, input.Version() == 16);
    Q7DefCore core;
    // The core accepts the input when either its first int32 is 1 or its second is 6.
    CheckFixed("the definition core", core.Load(group), core, input,
               input.size >= 8 && (input.Int(0) == 1 || input.Int(4) == 6));
    Q7PlayerInfo player;
    CheckFixed("the player", player.Load(group), player, input, input.Version() == 9);
    Q7ObjectInfo crew;
    // The group's search is reset before the crew member is loaded, so the earlier loads leave no
    // search position behind.
    group.ResetSearch();
    CheckFixed("the crew member", crew.Load(group), crew, input, input.Version() == 7);

    ActionMap actions;
    // Only a whole number of actions, up to kMaxActions, loads. An empty input gives 0 actions and
    // must load.
    const bool whole = input.size % sizeof(Q7Action) == 0 &&
                       input.size / sizeof(Q7Action) <= ActionMap::kMaxActions;
    Expect(actions.Load(group) == whole, "the action map's load does not follow its size");
    Expect(actions.Actions.size() == (whole ? input.size / sizeof(Q7Action) : 0),
           "the action map has another number of actions");
    group.Close();
}

void CheckText(const TempDir& scratch, const Input& input) {
    // Every text entry, including those of the definition folder Def.q7d, gets the same bytes, so
    // each text reader must accept arbitrary text.
    for (const char* name : {"Scenario.txt", "DefCore.txt", "ActMap.txt", "Stone.q7m", "TexMap.txt",
                             "Def.q7d/DefCore.txt", "Def.q7d/ActMap.txt", "Def.q7d/Names.txt",
                             "Def.q7d/DescDE.txt", "Def.q7d/Script.c"})
        writeFile(scratch.path(std::string("Text/") + name), {input.data, input.size});
    Q7Group group;
    OpenFolder(group, scratch, "Text");

    Q7Scenario scenario;
    Expect(scenario.Load(group), "a scenario text does not load");
    Q7DefCore core;
    Expect(core.Load(group), "a definition core text does not load");
    ActionMap actions;
    Expect(actions.Load(group), "an action map text does not load");
    MaterialList materials;
    // The material list reports how many materials it loaded; the one file Stone.q7m must count as
    // one.
    Expect(materials.Load(group) == 1, "a material text does not load");
    TextureMap textures;
    // The result of the texture map's load is not checked; only the indices it keeps must lie in
    // 0..kMaxIndex.
    textures.Load(group, "TexMap.txt");
    for (const TextureMap::Entry& entry : textures.Entries())
        Expect(entry.Index >= 0 && entry.Index <= TextureMap::kMaxIndex,
               "a texture index outside 0..127");

    Q7DefList defs;
    // Loads Def.q7d with its script, German description and action map, and expects exactly one
    // definition.
    Expect(defs.Load(group, DefScript | DefDescription | DefActionMap, "DE") == 1,
           "a definition of texts does not load");
    group.Close();
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo::fuzz;
    static const TempDir scratch("brixo-fuzz-records-");
    // Static, so both folders are created only on the first input. A false result from either
    // creation ends the run.
    static const bool folders = std::filesystem::create_directories(scratch.path("Binary")) &&
                                std::filesystem::create_directories(scratch.path("Text/Def.q7d"));
    if (!folders)
        Abort("cannot create the group folders");
    const Input input{data, size};
    CheckBinary(scratch, input);
    CheckText(scratch, input);
    return 0;
}
