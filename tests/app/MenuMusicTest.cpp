// The menu music of the main window: the demo game's tune in an endless loop, the music switch
// acting at once after the settings, stop and start around the engine run going on where the
// music stopped, a missing music group silent; the temporary file goes at shutdown. The skinned
// buttons click with the click sound while the frontend's sounds are on.
#include "AppTesting.h"
#include "MainWindow.h"
#include "MenuMusicPlayer.h"
#include "MidiSequencer.h"
#include "MidiTestSupport.h"
#include "OptionsSheet.h"
#include "SkinnedButton.h"
#include "Song.h"
#include "Sound.h"
#include "TabPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// The demo game's "Frontend.mid": eight bars of four quarters at 108 beats per minute.
constexpr double kTuneSeconds = 8 * 4 * 60.0 / 108;

// Each test builds its own window with a sequencer whose outputs are logged in `outputs`. This way
// the test renders the music itself and can count the opened devices.
class MenuMusicTest : public testing::Test {
protected:
    // The music and sample switches of Song and Sound are process-wide. The window is destroyed
    // first, then both switches are set back on so the next test does not inherit them.
    void TearDown() override {
        window.reset();
        Song::SetMusicOn(true);
        Sound::SetSamplesOn(true);
    }

    // Copies the demo game's music group into the game directory. Without it the window has no
    // tune.
    void WithMusicGroup() {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(GAME_DIR "Music.q7g"), harness.Path("game/Music.q7g")));
    }
    MainWindow& Open() {
        harness.SkipWelcome();
        EXPECT_TRUE(harness.Make().StartUp());
        window = std::make_unique<MainWindow>(*harness.app, &sequencer);
        return *window;
    }
    // Asks the sequencer about the tune by its alias.
    bool Playing() const { return sequencer.IsPlaying(window->Music().Tune().Alias()); }
    // Renders up to `seconds` of audio while handling events, and stops early once `done` returns
    // true. By default it never stops early.
    Rendered Render(
        double seconds, const std::function<bool()>& done = [] { return false; }) {
        return RenderHandlingEvents(*sequencer.Synth(), seconds, done);
    }
    // Writes both frontend switches to the settings. They only act at Open or at ApplySettings.
    void SetSwitches(int music, int samples) {
        harness.config->WriteInt("Sound", "FEMusic", music);
        harness.config->WriteInt("Sound", "FESamples", samples);
    }

    // Switches "Musi&k" off on the sound page of the options sheet and confirms with OK.
    void SwitchMusicOffInTheSheet() {
        // Closes any other dialog that opens first. `seen` stays false if the sheet never opens.
        // Each click lands near the left edge of the control, vertically centred.
        bool seen = false;
        WhenModalOpens([&seen](QWidget* dialog) {
            auto* sheet = qobject_cast<OptionsSheet*>(dialog);
            if (!sheet) {
                dialog->close();
                return;
            }
            seen = true;
            sheet->Tabs()->setCurrentWidget(sheet->Page(143));
            for (const char* id : {"1267", "1"}) {
                auto* button = sheet->findChild<QAbstractButton*>(QString::fromLatin1(id));
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            }
        });
        window->findChild<QAction*>(u"32775"_s)->trigger();
        ASSERT_TRUE(seen);
    }

    AppHarness harness;
    OutputLog outputs;
    MidiSequencer sequencer{PulledOutputs(outputs)};
    std::unique_ptr<MainWindow> window;
};

// The first piece ends after about 8*4*60/108 ≈ 17.78 s, within 0.05 s. The second run also lasts
// the whole tune, and its first second is loud enough to show that it starts from the beginning.
TEST_F(MenuMusicTest, TunePlaysInAnEndlessLoop) {
    WithMusicGroup();
    Open();
    EXPECT_TRUE(window->Music().Tune().Alias().startsWith(u"music"_s));
    ASSERT_TRUE(Playing());
    QSignalSpy ended(&sequencer, &MidiSequencer::PieceEnded);
    const int rate = sequencer.Synth()->SampleRate();

    const Rendered first = Render(2 * kTuneSeconds, [&ended] { return ended.count() > 0; });
    ASSERT_EQ(ended.count(), 1);
    EXPECT_NEAR(first.Seconds(rate), kTuneSeconds, 0.05);
    EXPECT_TRUE(Playing()) << "the window plays the tune again";
    // Again from its start, for its whole length.
    const Rendered second = Render(2 * kTuneSeconds, [&ended] { return ended.count() > 1; });
    ASSERT_EQ(ended.count(), 2);
    EXPECT_NEAR(second.Seconds(rate), kTuneSeconds, 0.05);
    EXPECT_GT(second.Loudness(rate, 0, 1), 0.01);
    EXPECT_TRUE(Playing());
}

// After 5 s, Stop releases the output device. Start goes on from there, so the piece ends after
// about 17.78 − 5 = 12.78 s.
TEST_F(MenuMusicTest, MusicStopsForTheEngineAndGoesOnWhereItStopped) {
    WithMusicGroup();
    Open();
    ASSERT_TRUE(Playing());
    const int rate = sequencer.Synth()->SampleRate();
    Render(5);
    window->Music().Stop();
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(sequencer.HasOutput()) << "the engine gets the sound device";

    window->Music().Start();
    ASSERT_TRUE(Playing());
    QSignalSpy ended(&sequencer, &MidiSequencer::PieceEnded);
    const Rendered rest = Render(2 * kTuneSeconds, [&ended] { return ended.count() > 0; });
    EXPECT_NEAR(rest.Seconds(rate), kTuneSeconds - 5, 0.05);
}

// With both switches off at start, no output is ever opened. Turning both on and applying starts
// the music. Turning only the music off stops it, while the samples stay on.
TEST_F(MenuMusicTest, MusicSwitchActsAtOnceAfterTheSettings) {
    WithMusicGroup();
    SetSwitches(0, 0);
    Open();
    EXPECT_FALSE(harness.app->MenuSounds().music);
    EXPECT_FALSE(Sound::SamplesOn());
    EXPECT_FALSE(Playing());
    EXPECT_EQ(outputs.opened, 0) << "music off plays nothing";

    SetSwitches(1, 1);
    window->Music().ApplySettings();
    EXPECT_TRUE(harness.app->MenuSounds().music);
    EXPECT_TRUE(harness.app->MenuSounds().samples);
    EXPECT_TRUE(Sound::SamplesOn());
    EXPECT_TRUE(Playing());

    SetSwitches(0, 1);
    window->Music().ApplySettings();
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(sequencer.HasOutput());
    EXPECT_TRUE(Sound::SamplesOn());
}

// `soundsBeforeWork` records the played count at the moment `clicked` fires. A value of 1 shows
// that the sound came before the button's work. With the samples off the second click still fires,
// but no sound plays.
TEST_F(MenuMusicTest, SkinnedButtonsClickWithTheSoundSwitch) {
    SetSwitches(0, 1);
    Open();
    SkinnedButton button(u"Weiter"_s);
    QSignalSpy played(&Sound::Click(), &Sound::Played);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    int soundsBeforeWork = -1;
    QObject::connect(&button, &QPushButton::clicked,
                     [&] { soundsBeforeWork = static_cast<int>(played.count()); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(soundsBeforeWork, 1) << "the click sounds before the button's work";

    SetSwitches(0, 0);
    window->Music().ApplySettings();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(played.count(), 1) << "sounds off: the click is silent";
}

// OK in the sheet stores FEMusic as 0 and stops the music with no further message.
TEST_F(MenuMusicTest, MusicSwitchedOffInTheSheetStopsAtOnce) {
    WithMusicGroup();
    Open().show();
    ASSERT_TRUE(Playing());
    const qsizetype shown = harness.Messages().size();
    SwitchMusicOffInTheSheet();
    EXPECT_EQ(harness.Stored(u"Sound/FEMusic"_s).toInt(), 0);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(sequencer.HasOutput());
    EXPECT_EQ(harness.Messages().size(), shown);
}

// The switch holds for the run even where it cannot be saved, and the user is told once.
TEST_F(MenuMusicTest, MusicSwitchedOffStaysOffWhenTheSettingsCannotBeSaved) {
    WithMusicGroup();
    Open().show();
    ASSERT_TRUE(Playing());
    const qsizetype shown = harness.Messages().size();
    harness.BlockSettingsFile();
    SwitchMusicOffInTheSheet();
    EXPECT_FALSE(harness.app->MenuSounds().music);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(sequencer.HasOutput());
    const QStringList messages = harness.Messages().mid(shown);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u'"' + harness.SettingsFile() + u'"'))
        << messages[0].toStdString();

    window->Music().ApplySettings();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(harness.Messages().size(), shown + 1);
}

TEST_F(MenuMusicTest, SettingsLeftUnchangedLetTheMusicGoOn) {
    WithMusicGroup();
    Open();
    const int rate = sequencer.Synth()->SampleRate();
    Render(3);
    window->Music().ApplySettings();
    ASSERT_TRUE(Playing());
    QSignalSpy ended(&sequencer, &MidiSequencer::PieceEnded);
    const Rendered rest = Render(2 * kTuneSeconds, [&ended] { return ended.count() > 0; });
    EXPECT_NEAR(rest.Seconds(rate), kTuneSeconds - 3, 0.05);
}

// Without the music group the tune's alias is empty. Stop, Start and ApplySettings then ask
// nothing and open no output.
TEST_F(MenuMusicTest, MissingMusicGroupLeavesTheWindowSilentWithoutMessage) {
    harness.SkipWelcome();
    ASSERT_TRUE(harness.Make().StartUp());
    const qsizetype asked = harness.questions.AskedQuestions().size();
    window = std::make_unique<MainWindow>(*harness.app, &sequencer);
    EXPECT_TRUE(window->Music().Tune().Alias().isEmpty());
    window->Music().Stop();
    window->Music().Start();
    window->Music().ApplySettings();
    EXPECT_EQ(harness.questions.AskedQuestions().size(), asked);
    EXPECT_EQ(outputs.opened, 0);
}

// The window's music file sits in the temp directory while the window lives. It is gone once the
// window and the application have been shut down.
TEST_F(MenuMusicTest, TemporaryMusicFileGoesAtShutdown) {
    WithMusicGroup();
    Open();
    const QString temp = harness.app->Paths().temp + u"~Music.tmp"_s;
    EXPECT_TRUE(QFile::exists(temp));
    window.reset();
    harness.ShutDown();
    EXPECT_FALSE(QFile::exists(temp));
}

} // namespace
} // namespace brixo::test
