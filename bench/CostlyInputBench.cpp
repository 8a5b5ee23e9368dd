// Speed on inputs shaped to cost much: group tables with a '*' name first, with one record
// repeated, libraries of many definitions, long action maps, maps with many ore streaks, texture
// maps of many lines and huge round descriptions. Each should cost in proportion to its size.
#include "ActionMap.h"
#include "GroupFormat.h"
#include "LandscapeMap.h"
#include "Material.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "Q7Scenario.h"
#include "RecordIo.h"
#include "StdFile.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace brixo::bench {
namespace {

namespace fs = std::filesystem;

// The folder for the group files, removed at the end.
const test::TempDir& Scratch() {
    static const test::TempDir scratch("brixo-bench-costly-");
    return scratch;
}

// Writes a gzip group file of entries without content, straight from the byte layout, so that
// names no writer would accept (with '*', repeated) can be made.
std::string WriteRawGroup(const std::string& name, const std::vector<std::string>& names) {
    const std::string path = Scratch().path(name);
    GroupHeader header = NewGroupHeader();
    header.Entries = static_cast<int32_t>(names.size());
    auto headerBytes = EncodeHeader(header);
    ScrambleHeader(headerBytes.data(), headerBytes.size());
    StdFile out;
    bool written = out.Create(path, true) && out.Write(headerBytes.data(), headerBytes.size());
    for (const std::string& entryName : names) {
        GroupEntryRecord record;
        record.FileName = entryName;
        const auto bytes = EncodeEntry(record);
        written = written && out.Write(bytes.data(), bytes.size());
    }
    return out.Close() && written ? path : std::string();
}

std::vector<std::string> NumberedNames(size_t count) {
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i)
        names.push_back("E" + std::to_string(100000 + i) + ".txt");
    return names;
}

void OpenGroup(benchmark::State& state, const std::string& path) {
    if (path.empty()) {
        state.SkipWithError("cannot write the group");
        return;
    }
    for (auto _ : state) {
        Q7Group group;
        if (!group.Open(path))
            state.SkipWithError(group.GetError().c_str());
        benchmark::DoNotOptimize(group.EntryCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Argument: number of entries.
void BM_OpenGroup_PlainNames(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    OpenGroup(state, WriteRawGroup("plain.q7g", NumberedNames(count)));
}
BENCHMARK(BM_OpenGroup_PlainNames)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same names after one named "*".
void BM_OpenGroup_StarNameFirst(benchmark::State& state) {
    std::vector<std::string> names = {"*"};
    for (std::string& name : NumberedNames(static_cast<size_t>(state.range(0))))
        names.push_back(std::move(name));
    OpenGroup(state, WriteRawGroup("star.q7g", names));
}
BENCHMARK(BM_OpenGroup_StarNameFirst)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Names with a '*' that match none of the others, each beside a plain name.
void BM_OpenGroup_ManyStarNames(benchmark::State& state) {
    std::vector<std::string> names;
    for (int64_t i = 0; i < state.range(0) / 2; ++i) {
        names.push_back("S" + std::to_string(10000 + i) + "*.txt");
        names.push_back("P" + std::to_string(10000 + i) + ".q7o");
    }
    OpenGroup(state, WriteRawGroup("stars.q7g", names));
}
BENCHMARK(BM_OpenGroup_ManyStarNames)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One empty name again and again, as a table of zeroed records has it.
void BM_OpenGroup_RepeatedRecord(benchmark::State& state) {
    const std::vector<std::string> names(static_cast<size_t>(state.range(0)));
    OpenGroup(state, WriteRawGroup("repeated.q7g", names));
}
BENCHMARK(BM_OpenGroup_RepeatedRecord)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

std::string ObjectIdText(size_t number) {
    std::string text;
    for (int i = 0; i < 4; ++i, number /= 26)
        text += static_cast<char>('A' + number % 26);
    return text;
}

// A library of definitions with different ids, each a child group with a core text.
std::string WriteLibrary(size_t count) {
    const std::string path = Scratch().path("Library" + std::to_string(count) + ".q7g");
    Q7Group library;
    bool ok = library.Create(path);
    for (size_t i = 0; ok && i < count; ++i) {
        Q7Group def;
        def.OpenInMemory();
        const std::string core = "[DefCore]\r\nid=" + ObjectIdText(i) + "\r\n";
        std::vector<uint8_t> stream;
        ok = def.AddFromMemory("DefCore.txt", {core.begin(), core.end()}, false) &&
             def.CloseToMemory(stream) &&
             library.AddFromMemory("D" + std::to_string(100000 + i) + ".q7d", std::move(stream),
                                   true);
    }
    return library.Close() && ok ? path : std::string();
}

// Argument: number of definitions.
void BM_LoadDefinitions(benchmark::State& state) {
    const std::string path = WriteLibrary(static_cast<size_t>(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("cannot write the library");
        return;
    }
    for (auto _ : state) {
        Q7DefList defs;
        if (defs.LoadFile(path, 0, "DE") != state.range(0))
            state.SkipWithError("not every definition loaded");
        benchmark::DoNotOptimize(defs.GetIndex(defs.At(0)->Core.id));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadDefinitions)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Argument: number of actions, each naming the next one as its follower.
void BM_ResolveActions(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    ActionMap map;
    map.Actions.resize(count);
    for (size_t i = 0; i < count; ++i) {
        map.Actions[i].Default();
        SetFieldText(map.Actions[i].Name, "A" + std::to_string(i));
        SetFieldText(map.Actions[i].NextAction, "A" + std::to_string((i + 1) % count));
    }
    for (auto _ : state) {
        map.Resolve();
        benchmark::DoNotOptimize(map.Actions.back().NextActionIndex);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResolveActions)->Arg(3000)->Arg(ActionMap::kMaxActions)->Unit(benchmark::kMillisecond);

// Generates square maps with ore layers of the given names and counts; the argument is the side.
void GenerateMap(benchmark::State& state,
                 const std::vector<std::pair<const char*, int32_t>>& layers) {
    const auto side = static_cast<int>(state.range(0));
    Q7Scenario landscape;
    landscape.Default();
    landscape.MapWidth = {side, 0, 1, side};
    landscape.MapHeight = {side, 0, 1, side};
    landscape.Amplitude = {40, 10, 0, 100};
    landscape.Random = {50, 10, 0, 100};
    landscape.LiquidLevel = {30, 0, 0, 100};
    for (const auto& [name, count] : layers)
        landscape.Layers.SetCount(name, count);
    std::vector<uint8_t> buffer(static_cast<size_t>(side) * static_cast<size_t>(side));
    TextureMap textures;
    const RandomSource random = SeededRandom(7);
    LandscapeMap map;
    for (auto _ : state) {
        if (!map.Create(buffer, side, landscape, textures, true, 1, random))
            state.SkipWithError("map does not fit");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

// Argument: side of a square map; one ore layer of count 2000.
void BM_GenerateMapWithManyStreaks(benchmark::State& state) {
    GenerateMap(state, {{"Gold", 2000}});
}
BENCHMARK(BM_GenerateMapWithManyStreaks)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);

// Argument: side of a square map; ten ore layers, each with the largest count a round can hold.
void BM_GenerateMapWithHugeLayerCounts(benchmark::State& state) {
    constexpr int32_t kHuge = INT32_MAX;
    GenerateMap(state, {{"Gold", kHuge},
                        {"Coal", kHuge},
                        {"Rock", kHuge},
                        {"Sulphur", kHuge},
                        {"Crystal", kHuge},
                        {"Ore", kHuge},
                        {"Ashes", kHuge},
                        {"Sand", kHuge},
                        {"Granite", kHuge},
                        {"Water", kHuge}});
}
BENCHMARK(BM_GenerateMapWithHugeLayerCounts)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

// Argument: number of lines "=" in the texture map text, each an entry of its own.
void BM_LoadTextureMapOfEquals(benchmark::State& state) {
    const std::string folder = Scratch().path("Material" + std::to_string(state.range(0)));
    fs::create_directories(folder);
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += "=\n";
    StdFile out;
    if (!out.Create(folder + "/TexMap.txt", false) || !out.Write(text.data(), text.size()) ||
        !out.Close()) {
        state.SkipWithError("cannot write the texture map");
        return;
    }
    Q7Group group;
    if (!group.Open(folder)) {
        state.SkipWithError(group.GetError().c_str());
        return;
    }
    for (auto _ : state) {
        TextureMap textures;
        if (textures.Load(group, "TexMap.txt") != state.range(0))
            state.SkipWithError("not every line loaded");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTextureMapOfEquals)->Arg(30000)->Arg(120000)->Unit(benchmark::kMillisecond);

// The most of a description that the round catalogue keeps.
constexpr size_t kDescriptionCap = 256 * 1024;

// A packed round whose description is `megabytes` MB of text without blanks (it packs to about
// a thousandth of that).
std::string WriteRoundWithHugeDescription(int64_t megabytes) {
    const std::string path = Scratch().path("Huge" + std::to_string(megabytes) + ".q7s");
    if (fs::exists(path))
        return path;
    Q7Group round;
    const std::string scenario = "[Head]\r\nTitle=Huge\r\n";
    const bool ok =
        round.Create(path) &&
        round.AddFromMemory("Scenario.txt", {scenario.begin(), scenario.end()}, false) &&
        round.AddFromMemory(
            "DescDE.rtf", std::vector<uint8_t>(static_cast<size_t>(megabytes) << 20, 'x'), false) &&
        round.Close();
    return ok ? path : std::string();
}

// Reads the description of such a round: its first bytes up to the cap as the catalogue does,
// or, as the reference, the whole entry as the catalogue did before.
void LoadDescription(benchmark::State& state, size_t maxBytes) {
    const std::string path = WriteRoundWithHugeDescription(state.range(0));
    if (path.empty()) {
        state.SkipWithError("cannot write the round");
        return;
    }
    for (auto _ : state) {
        Q7Group round;
        std::vector<uint8_t> description;
        if (!round.Open(path) || !round.LoadEntryHead("DescDE.rtf", description, maxBytes))
            state.SkipWithError(round.GetError().c_str());
        benchmark::DoNotOptimize(description.data());
    }
}

// Argument: size of the description in MB.
void BM_LoadDescription_UpToTheCap(benchmark::State& state) {
    LoadDescription(state, kDescriptionCap);
}
void BM_LoadDescription_Whole(benchmark::State& state) {
    LoadDescription(state, SIZE_MAX);
}
BENCHMARK(BM_LoadDescription_UpToTheCap)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDescription_Whole)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brixo::bench

BENCHMARK_MAIN();
