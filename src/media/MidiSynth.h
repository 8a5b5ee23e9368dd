// The frontend's MIDI synthesizer: FluidSynth with the General MIDI sound font, playing one
// piece at a time from a tick position and telling when the piece's last tick has sounded.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <mutex>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace brixo {

class MidiSynth {
public:
    // Loads `soundFont` (a .sf2 file); without it the synth stays silent and Ready() is false.
    explicit MidiSynth(const QString& soundFont = DefaultSoundFont());
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;
    ~MidiSynth();

    // The General MIDI sound font of the system (timgm6mb-soundfont), or the system's default
    // General MIDI font; empty when neither is installed.
    static QString DefaultSoundFont();
    // Whether `data` begins like a Standard MIDI File: the header chunk, then a track chunk.
    static bool IsMidiFile(const QByteArray& data);

    bool Ready() const { return soundFontId_ >= 0; }
    int SampleRate() const { return sampleRate_; }
    // FluidSynth's settings, for opening an audio driver on them.
    _fluid_hashtable_t* Settings() const { return settings_; }

    // Starts the Standard MIDI File `midi` at `fromTick`, replacing the piece that plays.
    // `onEnd` runs once, on the rendering thread, when the piece's last tick has been rendered.
    // False when the synth is not ready or the data is no MIDI file.
    bool Start(const QByteArray& midi, int fromTick, std::function<void()> onEnd);
    // Stops the piece (its notes die away) and returns the tick it had reached, 0 without one.
    int Stop();
    bool Playing() const;

    // Renders `frames` frames into the `outputs` buffers (left, right, ...) and `effects`
    // buffers (reverb and chorus; without them both go into the first two outputs). The buffers
    // are cleared first. This is the audio driver's callback; it also runs without a driver.
    void Render(int frames, int effectCount, float* effects[], int outputCount, float* outputs[]);

private:
    void DropPlayer();

    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    int soundFontId_ = -1;
    int sampleRate_ = 0;

    // The player is created and deleted here and driven by Render on the audio thread; the
    // lock keeps the two apart.
    mutable std::mutex lock_;
    _fluid_player_t* player_ = nullptr;
    std::function<void()> onEnd_;
    bool endReported_ = false;
};

} // namespace brixo
