// The menu music: it plays in an endless loop while the main window is open and music is on.
#pragma once

#include <QObject>

namespace brixo {

class FrontendApp;
class MidiSequencer;
class Song;

class MenuMusicPlayer : public QObject {
    Q_OBJECT

public:
    // Plays on `sequencer`; the song comes from the game folder and is played from a file in the
    // temporary folder, so without a private temporary folder the menu stays silent.
    MenuMusicPlayer(FrontendApp& app, MidiSequencer& sequencer, QObject* parent);

    // The round launch stops the music before the engine runs and starts it again afterwards;
    // it goes on where it stopped. Without music group, sound font or sound device the menu
    // simply stays silent.
    void Start();
    void Stop();
    // After the settings sheet: takes the menu music and sample settings anew and restarts the
    // music, so that a changed setting acts at once.
    void ApplySettings();
    const Song& Tune() const { return *song_; }

private:
    void PlayAgain();

    FrontendApp& app_;
    Song* song_ = nullptr;
};

} // namespace brixo
