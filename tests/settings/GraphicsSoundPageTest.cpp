// The pages "Grafik" and "Sound": defaults and written values, the disabled 320x200, the two
// remembered partner states across openings, the menu sound, and the volume control program.
#include "SheetTesting.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Page ids passed to Open and Page.
constexpr int kGraphics = 139, kSound = 143;

QCheckBox* Box(const SheetHarness& h, int id) {
    return h.Find<QCheckBox>(id);
}

// Radio buttons 1255 and 1265 start checked, six boxes start on and 1239 starts off. After two
// radio choices and two toggles, OK writes all nine keys, including those never touched.
TEST(GraphicsPageTest, DefaultsAreShownAndAllNineValuesWritten) {
    SheetHarness h;
    h.Open(kGraphics);
    EXPECT_TRUE(h.Find<QRadioButton>(1255)->isChecked());
    EXPECT_TRUE(h.Find<QRadioButton>(1265)->isChecked());
    for (int id : {1204, 1206, 1238, 1275, 1262, 1207})
        EXPECT_TRUE(Box(h, id)->isChecked()) << id;
    EXPECT_FALSE(Box(h, 1239)->isChecked());

    h.Click(1257);
    h.Click(1266);
    h.Click(1204);
    h.Click(1239);
    h.Ok();
    const QList<QPair<QString, int>> expected{
        {u"Resolution"_s, 3},       {u"Smoke"_s, 2},
        {u"AnnounceDeath"_s, 0},    {u"AnnounceStuck"_s, 1},
        {u"LargeSkydefs"_s, 1},     {u"MergeSplitscreens"_s, 1},
        {u"TrackProjectiles"_s, 1}, {u"ShowBaseCommandOptions"_s, 1},
        {u"ColorAnimation"_s, 1}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(h.Stored(u"Graphics/"_s + name).toInt(), value) << name.toStdString();
    }
}

// A stored resolution of 0 checks 1254 but disables it. Once 1256 is chosen, clicking 1254 has no
// effect, and 2 is stored.
TEST(GraphicsPageTest, StoredLowestResolutionIsShownDisabledAndCannotBeChosenAgain) {
    SheetHarness h;
    h.config->WriteInt("Graphics", "Resolution", 0);
    h.Open(kGraphics);
    QRadioButton* lowest = h.Find<QRadioButton>(1254);
    EXPECT_TRUE(lowest->isChecked());
    EXPECT_FALSE(lowest->isEnabled());
    h.Click(1256);
    h.Click(1254);
    EXPECT_FALSE(lowest->isChecked());
    EXPECT_TRUE(h.Find<QRadioButton>(1256)->isChecked());
    h.Ok();
    EXPECT_EQ(h.Stored(u"Graphics/Resolution"_s).toInt(), 2);
}

// Left alone, the disabled lowest resolution stays stored as 0 after OK.
TEST(GraphicsPageTest, UntouchedLowestResolutionStaysStored) {
    SheetHarness h;
    h.config->WriteInt("Graphics", "Resolution", 0);
    h.Open(kGraphics);
    h.Ok();
    EXPECT_EQ(h.Stored(u"Graphics/Resolution"_s).toInt(), 0);
}

TEST(SoundPageTest, DefaultsAndTheMenuSoundOfTheProgram) {
    SheetHarness h;
    h.config->WriteInt("Sound", "FEMusic", 1);
    // The sheet is built directly so that menuMusic can come from the services and not from the
    // file.
    SheetServices services = h.Services();
    services.menuMusic = false; // the program's value counts, not the file's
    h.sheet = std::make_unique<OptionsSheet>(services, nullptr);
    h.sheet->show();
    h.sheet->Tabs()->setCurrentWidget(h.sheet->Page(kSound));
    for (int id : {1271, 1269, 1270, 1272, 1268})
        EXPECT_TRUE(Box(h, id)->isChecked()) << id;
    EXPECT_FALSE(Box(h, 1273)->isChecked());
    EXPECT_FALSE(Box(h, 1267)->isChecked());
    // Box 1267 turns the menu music on. Outcome reports it, and FEMusic is written as 1.
    h.Click(1267);
    h.Click(1268);
    h.Click(1270);
    h.Ok();
    EXPECT_TRUE(h.sheet->Outcome().menuMusic);
    EXPECT_FALSE(h.sheet->Outcome().menuSamples);
    EXPECT_EQ(h.Stored(u"Sound/FEMusic"_s).toInt(), 1);
    EXPECT_EQ(h.Stored(u"Sound/FESamples"_s).toInt(), 0);
    EXPECT_EQ(h.Stored(u"Sound/RXMusic"_s).toInt(), 0);
    EXPECT_EQ(h.Stored(u"Sound/RXSound"_s).toInt(), 1);
    EXPECT_EQ(h.Stored(u"Sound/RXSoundLoops"_s).toInt(), 1);
    EXPECT_EQ(h.Stored(u"Sound/RXSpeech"_s).toInt(), 1);
    EXPECT_EQ(h.Stored(u"Sound/RXSubtitles"_s).toInt(), 0);
}

// Cancel leaves Outcome with the services' menu music value and writes nothing.
TEST(SoundPageTest, CancelLeavesTheMenuMusicAsItWas) {
    SheetHarness h;
    h.Open(kSound);
    h.Click(1267);
    h.Cancel();
    EXPECT_TRUE(h.sheet->Outcome().menuMusic);
    EXPECT_TRUE(h.StoredKeys().isEmpty());
}

// Turning speech (1272) off forces subtitles on and disables them. Turning speech on again
// restores the earlier unchecked state.
TEST(SoundPageTest, WithoutSpeechSubtitlesAreOnAndComeBackAsTheyWere) {
    SheetHarness h;
    h.Open(kSound);
    QCheckBox* subtitles = Box(h, 1273);
    EXPECT_TRUE(subtitles->isEnabled());
    h.Click(1272);
    EXPECT_TRUE(subtitles->isChecked());
    EXPECT_FALSE(subtitles->isEnabled());
    h.Click(1272);
    EXPECT_FALSE(subtitles->isChecked());
    EXPECT_TRUE(subtitles->isEnabled());
}

// Box 1269 follows the sound effects box 1271. Turning effects off unchecks and disables it, and
// turning effects on restores what was remembered.
TEST(SoundPageTest, LoopStateIsRememberedAcrossOpeningsOfTheSheet) {
    SheetHarness h;
    h.Open(kSound);
    // Loops off by the user, then the sound effects off: the loops' state is remembered.
    h.Click(1269);
    h.Click(1271);
    EXPECT_FALSE(Box(h, 1269)->isChecked());
    EXPECT_FALSE(Box(h, 1269)->isEnabled());
    h.Click(1271);
    EXPECT_FALSE(Box(h, 1269)->isChecked());
    h.Click(1269);
    h.Click(1271); // loops were on: remembered as on
    h.Ok();
    EXPECT_EQ(h.Stored(u"Sound/RXSound"_s).toInt(), 0);
    EXPECT_EQ(h.Stored(u"Sound/RXSoundLoops"_s).toInt(), 0);

    // The next opening reads loops off, yet the sound effects bring back the remembered state.
    h.Open(kSound);
    EXPECT_FALSE(Box(h, 1269)->isChecked());
    EXPECT_TRUE(Box(h, 1269)->isEnabled()); // a new sheet enables both partners
    h.Click(1271);
    EXPECT_TRUE(Box(h, 1269)->isChecked());
    h.Ok();
    EXPECT_EQ(h.Stored(u"Sound/RXSoundLoops"_s).toInt(), 1);
}

// With speech and subtitles both stored as 0, the remembered subtitle state is the one read at
// construction. Speech on therefore leaves subtitles off.
TEST(SoundPageTest, FirstUseRemembersTheStateReadWhenTheSheetWasMade) {
    SheetHarness h;
    h.config->WriteInt("Sound", "RXSpeech", 0);
    h.config->WriteInt("Sound", "RXSubtitles", 0);
    h.Open(kSound);
    h.Click(1272); // speech on: the subtitles take the state read at the start
    EXPECT_FALSE(Box(h, 1273)->isChecked());
}

// PATH holds only a folder of our own for the length of a test.
class VolumeControlTest : public ::testing::Test {
protected:
    // Only programs installed into bin can be found during the test. TearDown puts the old PATH
    // back.
    void SetUp() override {
        oldPath = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.root()));
    }
    void TearDown() override { qputenv("PATH", oldPath); }
    // Installs a shell script that writes its arguments into marker. Owner-only read, write and
    // execute permissions make it runnable.
    void Install(const char* program, const std::string& marker) {
        const std::string path = bin.path(program);
        writeFile(path, "#!/bin/sh\necho \"$@\" > '" + marker + "'\n");
        QFile::setPermissions(QString::fromStdString(path),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray oldPath;
    TempDir bin;
    SheetHarness h;
};

// With only gnome-control-center on PATH, it is started with the argument "sound" and no message
// appears.
TEST_F(VolumeControlTest, OpensTheFirstMixerFound) {
    const std::string marker = bin.path("started");
    Install("gnome-control-center", marker);
    h.Open(kSound);
    h.Click(1274);
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(QString::fromStdString(marker)); }));
    // The marker may exist before echo has filled it, so the test also waits for content.
    ASSERT_TRUE(RunUntil([&] { return !readFile(marker).empty(); }));
    const Bytes started = readFile(marker);
    EXPECT_EQ(std::string(started.begin(), started.end()), "sound\n");
    EXPECT_EQ(h.questions.Count(u"message"_s), 0);
}

// With no mixer on PATH, a single message appears, and its text names pavucontrol.
TEST_F(VolumeControlTest, SaysSoWhenNoneIsInstalled) {
    h.Open(kSound);
    h.Click(1274);
    ASSERT_EQ(h.questions.Count(u"message"_s), 1);
    EXPECT_TRUE(h.questions.AskedQuestions().first().text.contains(u"pavucontrol"_s));
}

} // namespace
} // namespace brixo::test
