// The synthesizer that plays the menu music, rendered into buffers without a sound device: the
// demo game's menu tune really sounds, for exactly its length; a piece starts where it is asked
// to; without a sound font everything stays silent.
#include "MidiSynth.h"

#include "MidiTestSupport.h"
#include "Q7Group.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// The demo game's "Frontend.mid": eight bars of four quarters at 108 beats per minute, 96 ticks
// to the quarter (tools/demogame).
constexpr double kTuneSeconds = 8 * 4 * 60.0 / 108;
constexpr int kTuneTicks = 8 * 4 * 96;
// The end is told after the block that reaches it.
constexpr double kBlockSeconds = 64.0 / 44100;

QByteArray MenuTune() {
    Q7Group group;
    std::vector<uint8_t> data;
    if (!group.Open(GAME_DIR "Music.q7g") || !group.LoadEntry("Frontend.mid", data))
        return {};
    return QByteArray(reinterpret_cast<const char*>(data.data()),
                      static_cast<qsizetype>(data.size()));
}

TEST(MidiSynthTest, MenuTuneSoundsThroughoutAndEndsAfterItsLength) {
    const QByteArray tune = MenuTune();
    ASSERT_TRUE(tune.startsWith("MThd"));
    MidiSynth synth;
    ASSERT_TRUE(synth.Ready()) << "no General MIDI sound font installed";
    std::atomic<int> ends = 0;
    ASSERT_TRUE(synth.Start(tune, 0, [&ends] { ++ends; }));

    const Rendered sound = RenderUntil(synth, 2 * kTuneSeconds, [&ends] { return ends > 0; });
    const int rate = synth.SampleRate();
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(sound.Seconds(rate), kTuneSeconds, 2 * kBlockSeconds);
    // Drums on every eighth: no half second of the piece is silent.
    for (double from = 0; from + 0.5 <= kTuneSeconds; from += 0.5)
        EXPECT_GT(sound.Loudness(rate, from, from + 0.5), 0.01) << "silent from " << from << " s";
    const auto [low, high] = std::minmax_element(sound.left.begin(), sound.left.end());
    EXPECT_LT(std::max(-*low, *high), 1.f) << "the music is clipped";

    // The end is told once; the last notes die away after it.
    const Rendered tail = RenderUntil(synth, 0.5, [] { return false; });
    EXPECT_EQ(ends, 1);
    EXPECT_LT(tail.Loudness(rate, 0.4, 0.5), sound.Loudness(rate, 0, kTuneSeconds) / 10);
}

TEST(MidiSynthTest, PieceStartedFromATickPlaysOnlyTheRest) {
    const QByteArray tune = MenuTune();
    MidiSynth synth;
    ASSERT_TRUE(synth.Ready());
    std::atomic<bool> ended = false;
    ASSERT_TRUE(synth.Start(tune, kTuneTicks / 2, [&ended] { ended = true; }));
    const Rendered sound = RenderUntil(synth, kTuneSeconds, [&ended] { return ended.load(); });
    EXPECT_TRUE(ended);
    EXPECT_NEAR(sound.Seconds(synth.SampleRate()), kTuneSeconds / 2, 2 * kBlockSeconds);
}

TEST(MidiSynthTest, StopSilencesThePieceAndTellsWhereItWas) {
    MidiSynth synth;
    ASSERT_TRUE(synth.Ready());
    bool ended = false;
    ASSERT_TRUE(synth.Start(OneSecondMidi(), 0, [&ended] { ended = true; }));
    RenderUntil(synth, 0.25, [] { return false; });
    const int tick = synth.Stop();
    EXPECT_NEAR(tick, kOneSecondMidiTicks / 4, 2);
    EXPECT_FALSE(synth.Playing());
    const Rendered after = RenderUntil(synth, 2.0, [] { return false; });
    EXPECT_FALSE(ended);
    EXPECT_LT(after.Loudness(synth.SampleRate(), 1.0, 2.0), 1e-4);
}

TEST(MidiSynthTest, WithoutSoundFontNothingStartsAndRenderingIsSilent) {
    MidiSynth synth(u"/nonexistent/none.sf2"_s);
    EXPECT_FALSE(synth.Ready());
    EXPECT_FALSE(synth.Start(OneSecondMidi(), 0, [] {}));
    const Rendered sound = RenderUntil(synth, 0.1, [] { return false; });
    EXPECT_LT(sound.Loudness(synth.SampleRate(), 0, 0.1), 1e-6);
}

TEST(MidiSynthTest, DataThatIsNoMidiFileIsRefused) {
    MidiSynth synth;
    ASSERT_TRUE(synth.Ready());
    for (const QByteArray& data :
         {QByteArray(), QByteArray("RIFF....WAVEfmt "), OneSecondMidi().left(10)})
        EXPECT_FALSE(synth.Start(data, 0, [] {})) << data.toHex().constData();
    EXPECT_FALSE(synth.Start(OneSecondMidi(), -1, [] {}));
    EXPECT_FALSE(synth.Playing());
}

} // namespace
} // namespace brixo::test
