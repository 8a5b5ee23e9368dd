// The system's sound output over FluidSynth's audio drivers.
#include "AudioOutput.h"

#include "MidiSynth.h"

#include <QFile>
#include <QStringList>
#include <fluidsynth.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Owns the driver that OpenSystemAudioOutput opened and deletes it when destroyed.
class FluidAudioOutput : public AudioOutput {
public:
    explicit FluidAudioOutput(fluid_audio_driver_t* driver) : driver_(driver) {}
    ~FluidAudioOutput() override { delete_fluid_audio_driver(driver_); }

private:
    fluid_audio_driver_t* driver_;
};

// The driver calls this with the MidiSynth passed as `data`; the synth renders into the buffers
// itself, and FLUID_OK is returned whatever Render does.
int RenderCallback(void* data, int frames, int effectCount, float* effects[], int outputCount,
                   float* outputs[]) {
    static_cast<MidiSynth*>(data)->Render(frames, effectCount, effects, outputCount, outputs);
    return FLUID_OK;
}

// ALSA is only asked when the kernel knows a sound card: without one the ALSA library reports
// its failure on the console.
bool HasSoundCard() {
    // An unreadable or empty card list, or one starting with "---", counts as no card.
    QFile cards(u"/proc/asound/cards"_s);
    if (!cards.open(QIODevice::ReadOnly))
        return false;
    const QByteArray list = cards.readAll().trimmed();
    return !list.isEmpty() && !list.startsWith("---");
}

QStringList DriverChoice() {
    // When BRIXO_AUDIO_DRIVER is set, that driver is the only one tried; "none" makes
    // OpenSystemAudioOutput open no driver.
    const QString chosen = qEnvironmentVariable("BRIXO_AUDIO_DRIVER");
    if (!chosen.isEmpty())
        return {chosen};
    // Otherwise PulseAudio is tried first and ALSA second.
    QStringList drivers{u"pulseaudio"_s};
    if (HasSoundCard())
        drivers.append(u"alsa"_s);
    return drivers;
}

} // namespace

std::unique_ptr<AudioOutput> OpenSystemAudioOutput(MidiSynth& synth) {
    if (!synth.Settings())
        return nullptr;
    // Drivers are tried in order; one whose name the settings reject or that fails to open is
    // skipped, and nullptr follows when none opens.
    for (const QString& driver : DriverChoice()) {
        if (driver == u"none"_s)
            break;
        if (fluid_settings_setstr(synth.Settings(), "audio.driver", driver.toUtf8().constData()) !=
            FLUID_OK)
            continue;
        // The driver keeps the synth's address, so the synth must outlive the returned output.
        if (fluid_audio_driver_t* opened =
                new_fluid_audio_driver2(synth.Settings(), RenderCallback, &synth))
            return std::make_unique<FluidAudioOutput>(opened);
    }
    return nullptr;
}

} // namespace brixo
