// The menu music in its endless loop.
#include "MenuMusicPlayer.h"

#include "FrontendApp.h"
#include "Song.h"
#include "StringTable.h"

namespace brixo {

MenuMusicPlayer::MenuMusicPlayer(FrontendApp& app, MidiSequencer& sequencer, QObject* parent)
    : QObject(parent), app_(app), song_(new Song(app.Paths().temp, sequencer, this)) {
    connect(song_, &Song::Finished, this, &MenuMusicPlayer::PlayAgain);
    // The music is played from a file in the temporary folder, which must be our own.
    if (app.Paths().tempPrivate)
        song_->Open(app.Paths().game + Str(57444), Str(57400));
}

void MenuMusicPlayer::Start() {
    song_->Play(true);
}

void MenuMusicPlayer::Stop() {
    song_->StopAllMusic();
}

void MenuMusicPlayer::ApplySettings() {
    app_.ReadMenuSound();
    Stop();
    Start();
}

void MenuMusicPlayer::PlayAgain() {
    song_->Rewind();
    Start();
}

} // namespace brixo
