// The frontend's MIDI synthesizer over FluidSynth.
#include "MidiSynth.h"

#include <QFileInfo>
#include <algorithm>
#include <fluidsynth.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr double kGain = 0.3;

// FluidSynth reports to the console by default; the frontend's music fails silently instead.
void SilenceFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

void Clear(int frames, int count, float* buffers[]) {
    for (int i = 0; i < count; ++i)
        std::fill_n(buffers[i], frames, 0.f);
}

} // namespace

bool MidiSynth::IsMidiFile(const QByteArray& data) {
    // The header chunk "MThd" with its length, followed by the first track chunk "MTrk".
    constexpr qsizetype kChunkHead = 8;
    if (data.size() < kChunkHead || !data.startsWith("MThd"))
        return false;
    const auto byte = [&data](qsizetype at) { return static_cast<uint8_t>(data[at]); };
    const uint32_t headerLength =
        uint32_t{byte(4)} << 24 | uint32_t{byte(5)} << 16 | uint32_t{byte(6)} << 8 | byte(7);
    constexpr uint32_t kMinHeaderLength = 6;
    if (headerLength < kMinHeaderLength || headerLength > static_cast<uint32_t>(data.size()))
        return false;
    return data.mid(kChunkHead + headerLength, 4) == "MTrk";
}

QString MidiSynth::DefaultSoundFont() {
    for (const QString& path :
         {u"/usr/share/sounds/sf2/TimGM6mb.sf2"_s, u"/usr/share/sounds/sf2/default-GM.sf2"_s}) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

MidiSynth::MidiSynth(const QString& soundFont) {
    SilenceFluidSynth();
    settings_ = new_fluid_settings();
    if (!settings_)
        return;
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    double rate = 0;
    fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    sampleRate_ = static_cast<int>(rate);
    synth_ = new_fluid_synth(settings_);
    if (synth_ && !soundFont.isEmpty()) {
        const int id = fluid_synth_sfload(synth_, QFile::encodeName(soundFont).constData(), 1);
        soundFontId_ = id == FLUID_FAILED ? -1 : id;
    }
}

MidiSynth::~MidiSynth() {
    {
        const std::lock_guard guard(lock_);
        DropPlayer();
    }
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

bool MidiSynth::Start(const QByteArray& midi, int fromTick, std::function<void()> onEnd) {
    if (!Ready() || !IsMidiFile(midi) || fromTick < 0)
        return false;
    // A new player joins the synth's timers, which the rendering thread walks: both happen
    // under the lock.
    const std::lock_guard guard(lock_);
    DropPlayer();
    fluid_player_t* player = new_fluid_player(synth_);
    if (!player)
        return false;
    // The player copies the data; seeking before the start also replays the programme and
    // controller changes up to that tick.
    if (fluid_player_add_mem(player, midi.constData(), static_cast<size_t>(midi.size())) !=
            FLUID_OK ||
        (fromTick > 0 && fluid_player_seek(player, fromTick) != FLUID_OK) ||
        fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        return false;
    }
    player_ = player;
    onEnd_ = std::move(onEnd);
    endReported_ = false;
    return true;
}

int MidiSynth::Stop() {
    const std::lock_guard guard(lock_);
    const int tick = player_ ? fluid_player_get_current_tick(player_) : 0;
    DropPlayer();
    return std::max(tick, 0);
}

bool MidiSynth::Playing() const {
    const std::lock_guard guard(lock_);
    return player_ != nullptr;
}

void MidiSynth::DropPlayer() {
    if (player_) {
        delete_fluid_player(player_);
        player_ = nullptr;
        // The notes of the piece die away instead of hanging on.
        fluid_synth_all_notes_off(synth_, -1);
    }
    onEnd_ = nullptr;
}

void MidiSynth::Render(int frames, int effectCount, float* effects[], int outputCount,
                       float* outputs[]) {
    Clear(frames, outputCount, outputs);
    Clear(frames, effectCount, effects);
    const std::lock_guard guard(lock_);
    if (!synth_ || outputCount < 2)
        return;
    // Without buffers of their own, reverb and chorus are mixed into the left and right output.
    float* mixedEffects[] = {outputs[0], outputs[1], outputs[0], outputs[1]};
    if (effectCount == 0) {
        effects = mixedEffects;
        effectCount = 4;
    }
    fluid_synth_process(synth_, frames, effectCount, effects, outputCount, outputs);
    // The piece ends with its last tick (the end of its last track), not when the player has
    // let the last notes fade, so that a piece played again keeps its bars.
    if (player_ && !endReported_) {
        const int total = fluid_player_get_total_ticks(player_);
        if (total > 0 && fluid_player_get_current_tick(player_) >= total) {
            endReported_ = true;
            if (onEnd_)
                onEnd_();
        }
    }
}

} // namespace brixo
