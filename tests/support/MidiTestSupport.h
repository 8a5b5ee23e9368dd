// What the music tests share: a tiny MIDI file, a sound output that the test drives itself, and
// rendering the synthesizer into buffers.
#pragma once

#include "AudioOutput.h"
#include "MidiSynth.h"

#include <QByteArray>
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace brixo::test {

// A Standard MIDI File of one second at 120 beats per minute (96 ticks to the quarter): middle
// C on a piano for the first half, then silence up to the end of the track at tick 192.
inline QByteArray OneSecondMidi() {
    // clang-format off
    const char bytes[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, // format 0, one track, 96 ticks
        'M', 'T', 'r', 'k', 0, 0, 0, 22,                   // the track
        0, '\xFF', 0x51, 3, 0x07, '\xA1', 0x20,            // 500000 us a quarter
        0, '\xC0', 0,                                      // piano
        0, '\x90', 60, 100,                                // note on
        96, '\x80', 60, 64,                                // note off
        96, '\xFF', 0x2F, 0};                              // end of track
    // clang-format on
    return QByteArray(bytes, sizeof bytes);
}
inline constexpr double kOneSecondMidiSeconds = 1.0;
inline constexpr int kOneSecondMidiTicks = 192;

// A sound output whose rendering the test does itself, on its own thread.
class PulledOutput : public AudioOutput {};

// A sound output that, like an audio driver, renders on a thread of its own, block after block,
// many times faster than real time, until it is closed.
class ThreadedOutput : public AudioOutput {
public:
    explicit ThreadedOutput(MidiSynth& synth)
        : thread_([this, &synth] {
              std::vector<float> left(512), right(512);
              float* outputs[] = {left.data(), right.data()};
              while (!closing_) {
                  synth.Render(512, 0, nullptr, 2, outputs);
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    ~ThreadedOutput() override {
        closing_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> closing_ = false;
    std::thread thread_;
};

inline std::unique_ptr<AudioOutput> OpenThreadedOutput(MidiSynth& synth) {
    return std::make_unique<ThreadedOutput>(synth);
}

struct OutputLog {
    int opened = 0;
    bool refuse = false; // as on a machine without sound device
};

inline AudioOutputOpener PulledOutputs(OutputLog& log) {
    return [&log](MidiSynth&) -> std::unique_ptr<AudioOutput> {
        if (log.refuse)
            return nullptr;
        ++log.opened;
        return std::make_unique<PulledOutput>();
    };
}

struct Rendered {
    std::vector<float> left, right;
    double Seconds(int sampleRate) const { return static_cast<double>(left.size()) / sampleRate; }
    // Root mean square of both channels over [from, to) seconds.
    double Loudness(int sampleRate, double from, double to) const {
        const auto first = static_cast<size_t>(from * sampleRate);
        const size_t last = std::min(left.size(), static_cast<size_t>(to * sampleRate));
        double sum = 0;
        for (size_t i = first; i < last; ++i)
            sum += left[i] * left[i] + right[i] * right[i];
        return last > first ? std::sqrt(sum / (2.0 * static_cast<double>(last - first))) : 0;
    }
};

// Renders blocks of `blockFrames` until `done` holds after a block or `maxSeconds` have been
// rendered.
inline Rendered RenderUntil(MidiSynth& synth, double maxSeconds, const std::function<bool()>& done,
                            int blockFrames = 64) {
    Rendered out;
    std::vector<float> left(static_cast<size_t>(blockFrames)), right(left.size());
    const auto limit = static_cast<size_t>(maxSeconds * synth.SampleRate());
    while (out.left.size() < limit) {
        float* outputs[] = {left.data(), right.data()};
        synth.Render(blockFrames, 0, nullptr, 2, outputs);
        out.left.insert(out.left.end(), left.begin(), left.end());
        out.right.insert(out.right.end(), right.begin(), right.end());
        if (done())
            break;
    }
    return out;
}

// Renders as the sound output would, in blocks of about 12 ms, letting queued signals arrive in
// between, until `done` holds or `seconds` have been rendered.
inline Rendered RenderHandlingEvents(
    MidiSynth& synth, double seconds, const std::function<bool()>& done = [] { return false; }) {
    return RenderUntil(
        synth, seconds,
        [&done] {
            QCoreApplication::processEvents();
            return done();
        },
        512);
}

} // namespace brixo::test
