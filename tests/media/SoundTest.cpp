// The program's sounds and the click of the skinned buttons: they sound only while the
// frontend's sounds are on; without a sound device they stay silent and say nothing.
#include "Sound.h"

#include "QtTestApplication.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class SoundTest : public testing::Test {
protected:
    void TearDown() override { Sound::SetSamplesOn(true); }
};

// First in this program, so that it sees the first look for a sound device.
TEST_F(SoundTest, WithoutSoundDeviceTheSoundFailsSilently) {
    Sound::SetSamplesOn(true);
    Sound sound(157);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.Play());
    EXPECT_FALSE(sound.Play());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SoundTest, ClickSoundIsTheProgramsWave157) {
    QFile wave(u":/sounds/157.wav"_s);
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    const QByteArray head = wave.read(12);
    EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE"));
}

TEST_F(SoundTest, WithSoundsOffTheClickIsSilent) {
    Sound::SetSamplesOn(false);
    QSignalSpy played(&Sound::Click(), &Sound::Played);
    EXPECT_TRUE(Sound::Click().Play()) << "sounds off: played without sound";
    EXPECT_EQ(played.count(), 0);
}

TEST_F(SoundTest, TheClickIsOneSoundOfTheApplication) {
    Sound* click = &Sound::Click();
    EXPECT_EQ(click->parent(), QCoreApplication::instance());
    EXPECT_EQ(&Sound::Click(), click);
}

} // namespace
} // namespace brixo::test
