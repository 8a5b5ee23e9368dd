// The process's MIDI sequencer: pieces opened from files under an alias, played one at a time on
// the General MIDI synthesizer, with a notification when a piece has played to its end.
#pragma once

#include "AudioOutput.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

namespace brixo {

class MidiSynth;

class MidiSequencer : public QObject {
    Q_OBJECT

public:
    // `openOutput` opens the sound output when a piece starts; the synthesizer is made with
    // `soundFont` on the first start.
    explicit MidiSequencer(AudioOutputOpener openOutput = OpenSystemAudioOutput,
                           QString soundFont = {});
    ~MidiSequencer() override;

    // The sequencer of the process, playing on the system's sound output.
    static MidiSequencer& Instance();

    // Reads the Standard MIDI File `file` as the piece `alias`, at its start. False when the
    // alias is taken or the file cannot be read or is no MIDI file.
    bool Open(const QString& file, const QString& alias);
    // Stops and forgets the piece.
    void Close(const QString& alias);
    bool IsOpen(const QString& alias) const { return pieces_.contains(alias); }

    // Plays the piece from its position (a piece that has played to its end starts again),
    // after stopping every other piece. With `notify`, PieceEnded follows when it has played
    // to its end. False when the piece is not open or there is no synthesizer, sound font or
    // sound output.
    bool Play(const QString& alias, bool notify);
    // Sets the piece back to its start; a playing piece goes on from there.
    bool Rewind(const QString& alias);
    // Stops every piece where it is and closes the sound output.
    void StopAll();

    bool IsPlaying(const QString& alias) const { return !alias.isEmpty() && alias == playing_; }
    bool HasOutput() const { return output_ != nullptr; }
    // The synthesizer once a piece has been started; null before.
    MidiSynth* Synth() const { return synth_.get(); }

signals:
    // Arrives on the sequencer's thread (queued from the audio thread) when the piece `alias`,
    // played with notification, has played to its end.
    void PieceEnded(const QString& alias);

private:
    struct Piece {
        QByteArray midi;
        int tick = 0;
    };

    bool StartPiece(const QString& alias, Piece& piece, bool notify);
    void StopPlaying();
    void OnEnd(quint64 run);
    bool EnsureSynth();

    AudioOutputOpener openOutput_;
    QString soundFont_;
    std::unique_ptr<MidiSynth> synth_;
    std::unique_ptr<AudioOutput> output_;
    QHash<QString, Piece> pieces_;
    QString playing_;
    bool notify_ = false;
    // Counts the starts, so that the end of a piece that has been stopped or started again in
    // the meantime is not reported.
    quint64 run_ = 0;
};

} // namespace brixo
