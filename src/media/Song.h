// One piece of music from a music group, played by the process's MIDI sequencer under an alias
// of its own ("music1", "music2", ...).
#pragma once

#include <QObject>
#include <QString>

namespace brixo {

class MidiSequencer;

class Song : public QObject {
    Q_OBJECT

public:
    // The piece is taken out of its group into `tempFolder` + "~Music.tmp".
    explicit Song(QString tempFolder, MidiSequencer& sequencer, QObject* parent = nullptr);
    explicit Song(QString tempFolder, QObject* parent = nullptr);
    ~Song() override;

    // Whether music plays at all (the menu music setting); Play does nothing while it is off.
    static void SetMusicOn(bool on);

    // Extracts `entryName` from the group `groupPath` to the temporary file and opens it under
    // a new alias. False, without a message, when the group, the entry or the file is missing
    // or the file is no MIDI file.
    bool Open(const QString& groupPath, const QString& entryName);
    // Plays from the current position after stopping all music; with `notify`, Finished follows
    // when the piece has played to its end. True without playing while music is off; false
    // when the piece is not open or there is no sound.
    bool Play(bool notify);
    // Back to the start of the piece.
    bool Rewind();
    const QString& Alias() const { return alias_; }

    // Stops every piece of the sequencer and closes the sound output.
    void StopAllMusic();

signals:
    // The piece played with notification has played to its end.
    void Finished();

private:
    void Close();

    QString tempFolder_;
    MidiSequencer& sequencer_;
    QString alias_;
};

} // namespace brixo
