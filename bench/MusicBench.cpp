// Menu music: how much of one processor the synthesizer takes to play the demo game's menu tune,
// rendered offline in the blocks an audio device asks for, and how long starting a piece takes
// on the interface thread.
#include "MidiSynth.h"
#include "Q7Group.h"

#include <QByteArray>
#include <atomic>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

QByteArray MenuTune() {
    brixo::Q7Group group;
    std::vector<uint8_t> data;
    if (!group.Open(GAME_DIR "Music.q7g") || !group.LoadEntry("Frontend.mid", data))
        return {};
    return QByteArray(reinterpret_cast<const char*>(data.data()),
                      static_cast<qsizetype>(data.size()));
}

// The whole tune up to its end, in blocks of `range(0)` frames.
void BM_RenderMenuTune(benchmark::State& state) {
    const QByteArray tune = MenuTune();
    brixo::MidiSynth synth;
    if (tune.isEmpty() || !synth.Ready()) {
        state.SkipWithError("no menu tune or no sound font");
        return;
    }
    const auto frames = static_cast<int>(state.range(0));
    std::vector<float> left(static_cast<size_t>(frames)), right(left.size());
    float* outputs[] = {left.data(), right.data()};
    double rendered = 0;
    for (auto _ : state) {
        std::atomic<bool> ended = false;
        synth.Start(tune, 0, [&ended] { ended = true; });
        int64_t total = 0;
        while (!ended) {
            synth.Render(frames, 0, nullptr, 2, outputs);
            total += frames;
        }
        benchmark::DoNotOptimize(left.data());
        rendered += static_cast<double>(total) / synth.SampleRate();
    }
    // Seconds of music per second of work: how many times faster than it plays.
    state.counters["realtime_factor"] = benchmark::Counter(rendered, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderMenuTune)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();

// Starting the tune from its middle: what the interface thread does on Play after a stop.
void BM_StartMenuTune(benchmark::State& state) {
    const QByteArray tune = MenuTune();
    brixo::MidiSynth synth;
    if (tune.isEmpty() || !synth.Ready()) {
        state.SkipWithError("no menu tune or no sound font");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(synth.Start(tune, 1536, [] {}));
}
BENCHMARK(BM_StartMenuTune)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
