// The click of the skinned buttons: it sounds before the button does its work, only while the
// frontend's sounds are on; without a sound device it stays silent, says nothing and the button
// still works.
#include "SkinnedButton.h"
#include "Sound.h"
#include "UiTestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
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

TEST_F(SoundTest, ClickPlaysTheSoundFirstThenTheButtonWorks) {
    Sound::SetSamplesOn(true);
    SkinnedButton button(u"Weiter"_s);
    QSignalSpy played(&SkinnedButton::ClickSound(), &Sound::Played);
    int soundsBeforeWork = -1;
    QObject::connect(&button, &QPushButton::clicked,
                     [&] { soundsBeforeWork = static_cast<int>(played.count()); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(soundsBeforeWork, 1);
    ASSERT_EQ(played.count(), 1);
    // The tests run without a sound device.
    EXPECT_FALSE(played.at(0).at(0).toBool());
}

TEST_F(SoundTest, KeyboardClickSoundsToo) {
    Sound::SetSamplesOn(true);
    SkinnedButton button(u"Weiter"_s);
    QSignalSpy played(&SkinnedButton::ClickSound(), &Sound::Played);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.show();
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(played.count(), 1);
}

TEST_F(SoundTest, WithSoundsOffTheClickIsSilentButStillWorks) {
    Sound::SetSamplesOn(false);
    SkinnedButton button(u"Weiter"_s);
    QSignalSpy played(&SkinnedButton::ClickSound(), &Sound::Played);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(played.count(), 0);
    EXPECT_TRUE(SkinnedButton::ClickSound().Play()) << "sounds off: played without sound";
}

TEST_F(SoundTest, EveryButtonSharesOneClickSound) {
    SkinnedButton first(u"1"_s), second(u"2"_s);
    Sound* shared = &SkinnedButton::ClickSound();
    EXPECT_EQ(shared->parent(), QCoreApplication::instance());
    EXPECT_EQ(&SkinnedButton::ClickSound(), shared);
}

} // namespace
} // namespace brixo::test
