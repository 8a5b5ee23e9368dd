// Speed of the landscape preview's work: generating the largest map while a slider is dragged,
// and compiling a scenario text that sets every key.
#include "LandscapeMap.h"
#include "Material.h"
#include "Q7Scenario.h"
#include "TextCompiler.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brixo::bench {
namespace {

constexpr int kLargest = 250;
// Rounds the row length up to a multiple of 4: (250 + 3) / 4 * 4 = 252, so the buffer below holds
// 252 * 250 = 63000 bytes.
constexpr int kPitch = (kLargest + 3) / 4 * 4;
constexpr int kPlayers = 4;
constexpr int kLayerCount = 25;

// The largest landscape: 250 x 250, a rough surface, a liquid level and all ten layer slots.
Q7Scenario LargestLandscape(bool extend) {
    Q7Scenario scenario;
    // Default() runs first so every field not set below keeps its default value.
    scenario.Default();
    scenario.MapWidth.Std = kLargest;
    scenario.MapHeight.Std = kLargest;
    scenario.Amplitude = {60, 20, 0, 100};
    scenario.Phase = {30, 10, 0, 100};
    scenario.Period = {40, 10, 0, 100};
    scenario.Random = {50, 20, 0, 100};
    scenario.LiquidLevel = {45, 10, 0, 100};
    scenario.MapPlayerExtend = extend;
    const char* layers[] = {"Gold", "Coal",  "Rock", "Sulphur", "Crystal",
                            "Ore",  "Ashes", "Sand", "Granite", "Flint"};
    // Each of the ten names gets the same count of 25.
    for (const char* name : layers)
        scenario.Layers.SetCount(name, kLayerCount);
    return scenario;
}

// Arguments: MapPlayerExtend, with layers.
void BM_GenerateLargestMap(benchmark::State& state) {
    const Q7Scenario landscape = LargestLandscape(state.range(0) != 0);
    const bool withLayers = state.range(1) != 0;
    TextureMap textures;
    // The buffer is allocated once, outside the timed loop, and Create writes into it on every
    // iteration with the 252-byte pitch.
    std::vector<uint8_t> buffer(kPitch * kLargest);
    // Seed 1 gives all three argument sets the same random source.
    const RandomSource random = SeededRandom(1);
    LandscapeMap map;
    for (auto _ : state) {
        // After SkipWithError the benchmark's loop ends and the run is reported as an error rather
        // than timed.
        if (!map.Create(buffer, kPitch, landscape, textures, withLayers, kPlayers, random))
            state.SkipWithError("map does not fit");
        // These two calls keep the compiler from dropping the writes to the buffer as unused.
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    // The counter is taken from the map after the last iteration.
    state.counters["pixels"] = map.Width() * map.Height();
}
// Three argument sets: extend off with layers, extend on with layers, and extend off without
// layers.
BENCHMARK(BM_GenerateLargestMap)
    ->ArgNames({"extend", "layers"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

// A scenario whose every key differs from the defaults: every number changed, texts, and every
// id list and material list full.
std::string FullScenarioText() {
    Q7Scenario scenario;
    scenario.Default();
    // This untouched copy is the reference that RecordToText compares the modified record against.
    Q7Scenario defaults = scenario;
    // The name table gives each key's byte offset, so fields are written as raw bytes at those
    // offsets.
    auto* bytes = reinterpret_cast<uint8_t*>(&scenario);
    int serial = 0;
    for (const NameTableEntry& entry : ScenarioNameTable()) {
        uint8_t* field = bytes + entry.Offset;
        switch (entry.Type) {
        case ValueType::Integers:
            for (int i = 0; i < entry.Count; ++i) {
                // serial runs across every integer entry, so the values are 1001, 1002 and so on,
                // and no two integers in the record share a value.
                const int32_t value = 1000 + ++serial;
                std::memcpy(field + 4 * i, &value, 4);
            }
            break;
        case ValueType::String:
            // Count + 1 bytes are zeroed to leave room for the terminator, then at most 40 are set
            // to 'T': a Count of 10 gives ten T's, a Count of 100 gives forty T's followed by
            // zeros.
            std::memset(field, 0, entry.Count + 1);
            std::memset(field, 'T', std::min(entry.Count, 40));
            break;
        case ValueType::IdList: {
            IdList list;
            for (int i = 0; i < IdList::kSlots; ++i)
                list.SetCount(IdFromText("I" + std::to_string(100 + ++serial % 900)), i + 1);
            // The whole list object is copied over the field's bytes.
            std::memcpy(field, &list, sizeof(list));
            break;
        }
        case ValueType::MaterialAmountList: {
            MaterialAmountList list;
            for (int i = 0; i < MaterialAmountList::kSlots; ++i)
                list.SetCount("Material" + std::to_string(i), i + 1);
            std::memcpy(field, &list, sizeof(list));
            break;
        }
        // Types not listed keep their default values.
        default:
            break;
        }
    }
    return RecordToText(ScenarioNameTable(), scenario, defaults);
}

void BM_CompileScenarioText(benchmark::State& state) {
    // The text is built once, outside the timed loop.
    const std::string text = FullScenarioText();
    Q7Scenario scenario;
    for (auto _ : state) {
        // Resetting to defaults on each iteration makes every compile start from the same record.
        scenario.Default();
        CompileText(ScenarioNameTable(), text, scenario);
        benchmark::DoNotOptimize(&scenario);
        benchmark::ClobberMemory();
    }
    // The byte rate counts the input text's length once per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_CompileScenarioText)->Unit(benchmark::kMicrosecond);

void BM_ScenarioToText(benchmark::State& state) {
    const std::string text = FullScenarioText();
    Q7Scenario scenario;
    scenario.Default();
    // The scenario is compiled once from the full text, so only RecordToText is timed.
    CompileText(ScenarioNameTable(), text, scenario);
    Q7Scenario defaults;
    defaults.Default();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordToText(ScenarioNameTable(), scenario, defaults));
    // The rate is based on the compiled input text's length, not on the length of the text
    // produced.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ScenarioToText)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brixo::bench

BENCHMARK_MAIN();
