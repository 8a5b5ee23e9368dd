// The MIDI sequencer and the songs on it: pieces under aliases, play, stop and go on, rewind,
// the end of a piece told through a queued signal, the music switch, missing music groups and
// sound devices, all silent; the system's sound output on a machine without sound.
#include "Song.h"

#include "MidiSequencer.h"
#include "MidiTestSupport.h"
#include "Q7Group.h"
#include "QtTestApplication.h"
#include "TempDir.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Each test gets its own temporary folder, an output log that counts openings and can refuse them,
// and a sequencer that opens its outputs through that log.
class SongTest : public testing::Test {
protected:
    // The music switch is static, so it is set both before and after each test, keeping a test
    // that turns music off from silencing the ones after it.
    void SetUp() override { Song::SetMusicOn(true); }
    void TearDown() override { Song::SetMusicOn(true); }

    // File names are appended to this folder directly.
    QString Folder() const { return QString::fromStdString(dir.root()); }
    // A music group holding the one-second piece as "Tune.mid".
    QString MusicGroup() {
        // The group has to be written and closed before it is returned, because callers open it
        // again by path.
        const std::string path = dir.path("Music.q7g");
        Q7Group group;
        const QByteArray midi = OneSecondMidi();
        EXPECT_TRUE(group.Create(path));
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a helper that
        // returns a value.
        EXPECT_TRUE(
            group.AddFromMemory("Tune.mid", std::vector<uint8_t>(midi.begin(), midi.end()), false));
        EXPECT_TRUE(group.Close());
        return QString::fromStdString(path);
    }
    QString MidiFile() {
        const QString path = Folder() + u"Tune.mid"_s;
        // The QFile closes when the function returns, so the bytes are on disk before the path is
        // used.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OneSecondMidi());
        return path;
    }
    // Handles events while rendering, so queued end signals arrive during the loop and done can
    // see them.
    Rendered Render(
        double seconds, const std::function<bool()>& done = [] { return false; }) {
        return RenderHandlingEvents(*sequencer.Synth(), seconds, done);
    }

    TempDir dir;
    OutputLog outputs;
    // Declared after dir and outputs, so it is built after them and destroyed before them.
    MidiSequencer sequencer{PulledOutputs(outputs)};
};

TEST_F(SongTest, PieceEndIsToldThroughAQueuedSignal) {
    ASSERT_TRUE(sequencer.Open(MidiFile(), u"tune"_s));
    QSignalSpy ended(&sequencer, &MidiSequencer::PieceEnded);
    ASSERT_TRUE(sequencer.Play(u"tune"_s, true));
    EXPECT_TRUE(sequencer.IsPlaying(u"tune"_s));
    EXPECT_TRUE(sequencer.HasOutput());

    // Rendered on the test's thread without handling events: the end waits in the queue.
    RenderUntil(*sequencer.Synth(), 1.5, [] { return false; });
    EXPECT_EQ(ended.count(), 0);
    // Only now is the queued end delivered.
    QCoreApplication::processEvents();
    ASSERT_EQ(ended.count(), 1);
    // The signal's first argument is the alias of the piece that ended.
    EXPECT_EQ(ended.at(0).at(0).toString(), u"tune"_s);
    EXPECT_FALSE(sequencer.IsPlaying(u"tune"_s));
}

// As with a sound device: the rendering thread runs on while the piece is stopped, started and
// rewound again and again, and the endless loop of a song goes on.
TEST_F(SongTest, SongLoopsWhileItsOutputRendersOnAThreadOfItsOwn) {
    // A second sequencer that renders on a thread of its own, unlike the fixture's, which is
    // pulled from the test's thread.
    MidiSequencer threaded(OpenThreadedOutput);
    Song song(Folder(), threaded);
    ASSERT_TRUE(song.Open(MusicGroup(), u"Tune.mid"_s));
    int loops = 0;
    // Each end rewinds and replays, so the song loops for as long as the test runs.
    QObject::connect(&song, &Song::Finished, [&song, &loops] {
        ++loops;
        song.Rewind();
        song.Play(true);
    });
    ASSERT_TRUE(song.Play(true));
    // Two hundred quick stop-and-play rounds while the thread renders, with a rewind on every
    // third one (i = 0, 3, 6, …).
    for (int i = 0; i < 200; ++i) {
        song.StopAllMusic();
        song.Play(true);
        if (i % 3 == 0)
            song.Rewind();
    }
    // Made after the stress loop, so it counts only ends that come after it.
    QSignalSpy finished(&song, &Song::Finished);
    for (int wanted = 1; wanted <= 3; ++wanted)
        ASSERT_TRUE(finished.count() >= wanted || finished.wait(20000));
    EXPECT_GE(loops, 3);
    // After three ends the loop still plays under the song's alias.
    EXPECT_TRUE(threaded.IsPlaying(song.Alias()));
}

TEST_F(SongTest, PieceWithoutNotificationEndsQuietly) {
    ASSERT_TRUE(sequencer.Open(MidiFile(), u"tune"_s));
    QSignalSpy ended(&sequencer, &MidiSequencer::PieceEnded);
    // Played with false, so the end passes without a signal and the piece is simply no longer
    // playing.
    ASSERT_TRUE(sequencer.Play(u"tune"_s, false));
    Render(1.5);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(sequencer.IsPlaying(u"tune"_s));
}

TEST_F(SongTest, StoppedPieceGoesOnWhereItStoppedAndRewindStartsItAgain) {
    ASSERT_TRUE(sequencer.Open(MidiFile(), u"tune"_s));
    QSignalSpy ended(&sequencer, &MidiSequencer::PieceEnded);
    ASSERT_TRUE(sequencer.Play(u"tune"_s, true));
    Render(0.4);
    // Stopping also gives up the output.
    sequencer.StopAll();
    EXPECT_FALSE(sequencer.IsPlaying(u"tune"_s));
    EXPECT_FALSE(sequencer.HasOutput()) << "the sound device stays free while nothing plays";
    const int rate = sequencer.Synth()->SampleRate();

    ASSERT_TRUE(sequencer.Play(u"tune"_s, true));
    // Resuming opens a second output, one opening for each play.
    EXPECT_EQ(outputs.opened, 2);
    const Rendered rest = Render(2, [&ended] { return ended.count() > 0; });
    ASSERT_EQ(ended.count(), 1);
    // About 1 − 0.4 = 0.6 s remain, which shows that playing goes on from where it stopped.
    EXPECT_NEAR(rest.Seconds(rate), kOneSecondMidiSeconds - 0.4, 0.03);

    // A piece at its end starts from the beginning; Rewind brings it back there at any time.
    ASSERT_TRUE(sequencer.Play(u"tune"_s, true));
    Render(0.3);
    // Rewound after 0.3 s, yet the full second follows, so Rewind goes back to the very start.
    ASSERT_TRUE(sequencer.Rewind(u"tune"_s));
    const Rendered whole = Render(2, [&ended] { return ended.count() > 1; });
    ASSERT_EQ(ended.count(), 2);
    EXPECT_NEAR(whole.Seconds(rate), kOneSecondMidiSeconds, 0.03);
    // The piano sounds in the first half of the piece.
    EXPECT_GT(whole.Loudness(rate, 0.05, 0.45), 0.001);
}

TEST_F(SongTest, EndOfAPieceStoppedInTheMeantimeIsNotTold) {
    ASSERT_TRUE(sequencer.Open(MidiFile(), u"tune"_s));
    QSignalSpy ended(&sequencer, &MidiSequencer::PieceEnded);
    ASSERT_TRUE(sequencer.Play(u"tune"_s, true));
    // Rendering without handling events leaves the end in the queue; StopAll before processEvents
    // means it is never delivered.
    RenderUntil(*sequencer.Synth(), 1.5, [] { return false; });
    sequencer.StopAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(SongTest, PlayingAPieceStopsTheOther) {
    const QString file = MidiFile();
    ASSERT_TRUE(sequencer.Open(file, u"one"_s));
    ASSERT_TRUE(sequencer.Open(file, u"two"_s));
    // A second Open under a taken alias fails even for the same file.
    EXPECT_FALSE(sequencer.Open(file, u"two"_s)) << "an alias is taken only once";
    ASSERT_TRUE(sequencer.Play(u"one"_s, false));
    ASSERT_TRUE(sequencer.Play(u"two"_s, false));
    EXPECT_FALSE(sequencer.IsPlaying(u"one"_s));
    EXPECT_TRUE(sequencer.IsPlaying(u"two"_s));
    // Closing a piece also stops it.
    sequencer.Close(u"two"_s);
    EXPECT_FALSE(sequencer.IsOpen(u"two"_s));
    EXPECT_FALSE(sequencer.IsPlaying(u"two"_s));
}

TEST_F(SongTest, FilesThatAreNoMidiFilesAreNotOpened) {
    EXPECT_FALSE(sequencer.Open(Folder() + u"missing.mid"_s, u"a"_s));
    QFile text(Folder() + u"text.mid"_s);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The header tag alone is not accepted as a MIDI file.
    text.write("MThd is not enough");
    text.close();
    EXPECT_FALSE(sequencer.Open(text.fileName(), u"b"_s));
    // "a" was never opened, so it cannot play.
    EXPECT_FALSE(sequencer.Play(u"a"_s, true));
}

TEST_F(SongTest, WithoutSoundDeviceNothingPlaysAndNothingIsSaid) {
    // Makes every output opening fail; Play reports false and prints nothing to stderr.
    outputs.refuse = true;
    ASSERT_TRUE(sequencer.Open(MidiFile(), u"tune"_s));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sequencer.Play(u"tune"_s, true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(sequencer.IsPlaying(u"tune"_s));
}

TEST_F(SongTest, WithoutSoundFontNothingPlays) {
    // With no sound font, Play fails before any output is opened.
    MidiSequencer withoutFont(PulledOutputs(outputs), u"/nonexistent/none.sf2"_s);
    ASSERT_TRUE(withoutFont.Open(MidiFile(), u"tune"_s));
    EXPECT_FALSE(withoutFont.Play(u"tune"_s, true));
    EXPECT_EQ(outputs.opened, 0);
}

TEST_F(SongTest, SongOpensItsPieceFromTheMusicGroupThroughTheTemporaryFile) {
    Song song(Folder(), sequencer);
    ASSERT_TRUE(song.Open(MusicGroup(), u"Tune.mid"_s));
    // The song writes its piece into "~Music.tmp" in the folder and opens it under an alias that
    // begins with "music".
    EXPECT_TRUE(song.Alias().startsWith(u"music"_s));
    EXPECT_TRUE(sequencer.IsOpen(song.Alias()));
    QFile temp(Folder() + u"~Music.tmp"_s);
    ASSERT_TRUE(temp.open(QIODevice::ReadOnly));
    EXPECT_EQ(temp.readAll(), OneSecondMidi());

    QSignalSpy finished(&song, &Song::Finished);
    ASSERT_TRUE(song.Play(true));
    Render(1.5, [&finished] { return finished.count() > 0; });
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(SongTest, TwoSongsGetDifferentAliases) {
    const QString group = MusicGroup();
    Song first(Folder(), sequencer);
    Song second(Folder(), sequencer);
    ASSERT_TRUE(first.Open(group, u"Tune.mid"_s));
    ASSERT_TRUE(second.Open(group, u"Tune.mid"_s));
    EXPECT_NE(first.Alias(), second.Alias());
    // Another song made after one has gone still gets an alias of its own.
    auto third = std::make_unique<Song>(Folder(), sequencer);
    ASSERT_TRUE(third->Open(group, u"Tune.mid"_s));
    third.reset();
    Song fourth(Folder(), sequencer);
    ASSERT_TRUE(fourth.Open(group, u"Tune.mid"_s));
    EXPECT_NE(fourth.Alias(), second.Alias());
    EXPECT_NE(fourth.Alias(), first.Alias());
    EXPECT_TRUE(sequencer.IsOpen(first.Alias()) && sequencer.IsOpen(second.Alias()));
}

TEST_F(SongTest, DestroyedSongStopsTheMusicAndClosesItsPiece) {
    QString alias;
    {
        // Destroyed at the closing brace while playing; that alone must close the piece and free
        // the output.
        Song song(Folder(), sequencer);
        ASSERT_TRUE(song.Open(MusicGroup(), u"Tune.mid"_s));
        ASSERT_TRUE(song.Play(false));
        alias = song.Alias();
    }
    EXPECT_FALSE(sequencer.IsOpen(alias));
    EXPECT_FALSE(sequencer.HasOutput());
}

TEST_F(SongTest, WithMusicOffPlaySucceedsWithoutPlaying) {
    Song song(Folder(), sequencer);
    ASSERT_TRUE(song.Open(MusicGroup(), u"Tune.mid"_s));
    // With music off, Play still reports success but starts nothing, opens no output and never
    // creates the synthesizer.
    Song::SetMusicOn(false);
    EXPECT_TRUE(song.Play(true));
    EXPECT_FALSE(sequencer.IsPlaying(song.Alias()));
    EXPECT_FALSE(sequencer.HasOutput());
    EXPECT_EQ(outputs.opened, 0);
    EXPECT_EQ(sequencer.Synth(), nullptr) << "the synthesizer is not even made";
}

TEST_F(SongTest, MissingMusicGroupOrPieceLeavesTheSongSilent) {
    Song song(Folder(), sequencer);
    testing::internal::CaptureStderr();
    // MusicGroup() has not run yet, so the group file does not exist; the second Open finds the
    // group but not the entry.
    EXPECT_FALSE(song.Open(Folder() + u"Music.q7g"_s, u"Tune.mid"_s));
    EXPECT_FALSE(song.Open(MusicGroup(), u"Other.mid"_s));
    EXPECT_FALSE(song.Play(true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // After both failures the song has no alias and Play fails.
    EXPECT_TRUE(song.Alias().isEmpty());
    EXPECT_EQ(outputs.opened, 0);
}

// The process's sequencer on the system's sound output, as on a machine without a sound device
// (the tests' environment points PulseAudio nowhere): nothing plays, nothing is printed.
TEST_F(SongTest, SystemOutputWithoutSoundDeviceIsSilent) {
    testing::internal::CaptureStderr();
    // Built without a sequencer, the song uses the process-wide MidiSequencer::Instance().
    Song song(Folder());
    ASSERT_TRUE(song.Open(MusicGroup(), u"Tune.mid"_s));
    EXPECT_FALSE(song.Play(true));
    EXPECT_FALSE(MidiSequencer::Instance().HasOutput());
    MidiSynth synth;
    EXPECT_EQ(OpenSystemAudioOutput(synth), nullptr);
    // The driver variable is saved, set to "none" for one attempt, then written back.
    const QByteArray chosen = qgetenv("BRIXO_AUDIO_DRIVER");
    qputenv("BRIXO_AUDIO_DRIVER", "none");
    EXPECT_EQ(OpenSystemAudioOutput(synth), nullptr);
    qputenv("BRIXO_AUDIO_DRIVER", chosen);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace brixo::test
