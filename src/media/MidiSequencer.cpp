// The process's MIDI sequencer over the General MIDI synthesizer.
#include "MidiSequencer.h"

#include "MidiSynth.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

namespace brixo {
namespace {

// A MIDI file of the game is small; anything much larger is not one.
constexpr qint64 kMaxMidiSize = 16 * 1024 * 1024;

} // namespace

MidiSequencer::MidiSequencer(AudioOutputOpener openOutput, QString soundFont)
    : openOutput_(std::move(openOutput)), soundFont_(std::move(soundFont)) {}

// Stopping first drops the player and saves the piece's tick while the synthesizer still exists,
// then closes the sound output.
MidiSequencer::~MidiSequencer() {
    StopAll();
}

// When the application object is destroyed, it deletes the sequencer and the QPointer turns null,
// so a later call makes a fresh sequencer.
MidiSequencer& MidiSequencer::Instance() {
    // It lives as long as the application object, so that the sound output closes before Qt
    // shuts down.
    static QPointer<MidiSequencer> instance;
    if (!instance) {
        instance = new MidiSequencer;
        instance->setParent(QCoreApplication::instance());
    }
    return *instance;
}

// An empty alias is refused because IsPlaying treats an empty alias as no piece at all. A taken
// alias is refused rather than replaced. The size check comes before readAll, so no more than
// kMaxMidiSize bytes are ever read into memory.
bool MidiSequencer::Open(const QString& file, const QString& alias) {
    if (alias.isEmpty() || pieces_.contains(alias))
        return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxMidiSize)
        return false;
    Piece piece{in.readAll(), 0};
    if (!MidiSynth::IsMidiFile(piece.midi))
        return false;
    pieces_.insert(alias, std::move(piece));
    return true;
}

// Closing the playing piece stops it and also closes the sound output. An unknown alias changes
// nothing.
void MidiSequencer::Close(const QString& alias) {
    if (IsPlaying(alias))
        StopAll();
    pieces_.remove(alias);
}

// Asking again for the piece that is already playing only updates `notify`; it does not restart.
// Any other piece is stopped at its current tick first, and this one resumes from its stored tick.
// The output stays open across the switch.
bool MidiSequencer::Play(const QString& alias, bool notify) {
    const auto found = pieces_.find(alias);
    if (found == pieces_.end())
        return false;
    if (playing_ == alias) { // it plays on from where it is
        notify_ = notify;
        return true;
    }
    StopPlaying();
    return StartPiece(alias, *found, notify);
}

// The caller has either stopped the previous piece already or, as in Rewind, is restarting this
// same piece; either way synth_->Start replaces the player. When the start fails, nothing plays
// and the output is closed.
bool MidiSequencer::StartPiece(const QString& alias, Piece& piece, bool notify) {
    if (!EnsureSynth())
        return false;
    if (!output_)
        output_ = openOutput_(*synth_);
    if (!output_)
        return false;
    // Each start gets a new run number. For example, if run_ is 3 this start gets 4; if a Stop
    // then raises run_ to 5, a queued OnEnd(4) is ignored. The end callback fires on the rendering
    // thread, so it only queues OnEnd onto the sequencer's thread.
    const quint64 run = ++run_;
    const bool started = synth_->Start(piece.midi, piece.tick, [this, run] {
        QMetaObject::invokeMethod(
            this, [this, run] { OnEnd(run); }, Qt::QueuedConnection);
    });
    if (!started) {
        playing_.clear();
        output_.reset();
        return false;
    }
    playing_ = alias;
    notify_ = notify;
    return true;
}

// A stopped piece simply starts from tick 0 on its next Play. A playing piece is restarted at once
// from tick 0 with its current notify setting.
bool MidiSequencer::Rewind(const QString& alias) {
    const auto found = pieces_.find(alias);
    if (found == pieces_.end())
        return false;
    found->tick = 0;
    if (IsPlaying(alias))
        return StartPiece(alias, *found, notify_);
    return true;
}

void MidiSequencer::StopAll() {
    StopPlaying();
    output_.reset();
}

// playing_ is only set after EnsureSynth succeeded, so synth_ exists here. Raising run_ drops any
// end that is already queued. The reached tick is saved so that Play resumes from it.
void MidiSequencer::StopPlaying() {
    if (playing_.isEmpty())
        return;
    ++run_;
    const int tick = synth_->Stop();
    if (const auto found = pieces_.find(playing_); found != pieces_.end())
        found->tick = tick;
    playing_.clear();
}

// The alias and notify flag are copied before the state is cleared. The tick is reset to 0 so the
// next Play starts over. The signal is emitted last, so its receivers see the piece as already
// stopped. The sound output stays open.
void MidiSequencer::OnEnd(quint64 run) {
    if (run != run_ || playing_.isEmpty())
        return;
    const QString alias = playing_;
    const bool notify = notify_;
    ++run_;
    synth_->Stop();
    if (const auto found = pieces_.find(alias); found != pieces_.end())
        found->tick = 0;
    playing_.clear();
    if (notify)
        emit PieceEnded(alias);
}

// The synthesizer is made once and kept even when its sound font failed to load, in which case
// every start fails. An empty soundFont_ falls back to DefaultSoundFont, which may itself be
// empty.
bool MidiSequencer::EnsureSynth() {
    if (!synth_)
        synth_ = std::make_unique<MidiSynth>(soundFont_.isEmpty() ? MidiSynth::DefaultSoundFont()
                                                                  : soundFont_);
    return synth_->Ready();
}

} // namespace brixo
