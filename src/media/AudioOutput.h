// Where the synthesizer's sound goes while music plays: the system's sound output through one of
// FluidSynth's audio drivers, which pulls the sound from the synthesizer on its own thread.
#pragma once

#include <functional>
#include <memory>

namespace brixo {

class MidiSynth;

// An open sound output; closing it (destroying it) frees the sound device for other programs.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};

// Opens a sound output for a synthesizer; none when there is no device.
using AudioOutputOpener = std::function<std::unique_ptr<AudioOutput>(MidiSynth&)>;

// The system's sound output for `synth`: the FluidSynth driver named in the environment variable
// BRIXO_AUDIO_DRIVER ("none" for no sound), else PulseAudio (also served by PipeWire), else ALSA
// when the machine has a sound card. None, at once and without a message, when no device can be
// opened.
std::unique_ptr<AudioOutput> OpenSystemAudioOutput(MidiSynth& synth);

} // namespace brixo
