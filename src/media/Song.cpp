// One piece of music from a music group.
#include "Song.h"

#include "MidiSequencer.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "StringTable.h"

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Both values are shared by every Song in the process.
bool musicOn = true;
// Every opened piece gets the next number, so no two live songs share an alias.
int openedSongs = 0;

} // namespace

Song::Song(QString tempFolder, MidiSequencer& sequencer, QObject* parent)
    : QObject(parent), tempFolder_(std::move(tempFolder)), sequencer_(sequencer) {
    // Every Song hears every PieceEnded, so each one filters by its own alias. Aliases are never
    // reused, and the sequencer refuses empty ones.
    connect(&sequencer_, &MidiSequencer::PieceEnded, this, [this](const QString& alias) {
        if (alias == alias_)
            emit Finished();
    });
}

Song::Song(QString tempFolder, QObject* parent)
    : Song(std::move(tempFolder), MidiSequencer::Instance(), parent) {}

// This stops whatever the sequencer is playing, whichever Song it belongs to, before this song's
// alias is closed.
Song::~Song() {
    StopAllMusic();
    Close();
}

void Song::SetMusicOn(bool on) {
    musicOn = on;
}

// The sequencer reads the whole file during its Open, so every Song can reuse the same temporary
// file.
bool Song::Open(const QString& groupPath, const QString& entryName) {
    Close();
    const std::string tempFile = (tempFolder_ + Str(57491)).toStdString();
    EraseItem(tempFile);
    Q7Group group;
    if (!group.Open(groupPath.toStdString()))
        return false;
    const bool extracted = group.Extract(ToLatin1(entryName), tempFile);
    group.Close();
    if (!extracted)
        return false;
    // The counter also advances when the sequencer refuses the file. For example, a failed
    // "music3" is followed by "music4".
    alias_ = u"music%1"_s.arg(++openedSongs);
    if (!sequencer_.Open(QString::fromStdString(tempFile), alias_)) {
        alias_.clear();
        return false;
    }
    return true;
}

// With no open piece, alias_ is empty and the sequencer returns false.
bool Song::Play(bool notify) {
    if (!musicOn)
        return true;
    return sequencer_.Play(alias_, notify);
}

bool Song::Rewind() {
    return sequencer_.Rewind(alias_);
}

void Song::StopAllMusic() {
    sequencer_.StopAll();
}

void Song::Close() {
    if (!alias_.isEmpty())
        sequencer_.Close(alias_);
    alias_.clear();
}

} // namespace brixo
