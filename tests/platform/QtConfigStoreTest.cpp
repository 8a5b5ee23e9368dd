// The settings store over the INI file: where the file lies, what it holds for the engine,
// values that are no integers, and writes that cannot reach the file.
#include "QtConfigStore.h"

#include "ConfigKeys.h"
#include "IniSettings.h"
#include "QtTestSupport.h"
#include "RankNameList.h"
#include "TempDir.h"

#include <QFile>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>
#include <vector>

namespace brixo {
namespace {

using test::Q;
using test::ReadAll;
using test::TempDir;

// QSettings settles the user's configuration directory on first use, so the whole program runs
// with its own.
class ConfigHome : public ::testing::Environment {
public:
    void SetUp() override { setenv("XDG_CONFIG_HOME", dir_.path("config").c_str(), 1); }
    const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;
};

ConfigHome* const configHome =
    static_cast<ConfigHome*>(::testing::AddGlobalTestEnvironment(new ConfigHome));

// What the engine stand-in reads from a settings file.
MemoryConfigStore EngineView(const std::string& path) {
    MemoryConfigStore view;
    EXPECT_TRUE(engine::ReadIniFile(path, view)) << path;
    return view;
}

TEST(QtConfigStore, UserFileLiesInTheConfigDirectoryUnderCompanyAndProgram) {
    QtConfigStore store;
    const std::string expected = configHome->Dir().path("config/Tarnhill Works/Brixo 4.ini");
    EXPECT_EQ(store.FilePath().toStdString(), expected);

    ASSERT_TRUE(config::Write(store, config::general::kSerialFEVersion, 14));
    EXPECT_EQ(EngineView(expected).FindInt("General", "SerialFEVersion"), 14);
}

TEST(QtConfigStore, EngineReadsWhatTheFrontendWrites) {
    TempDir dir;
    const std::string path = dir.path("settings.ini");
    QtConfigStore store(Q(path));
    ASSERT_TRUE(config::Write(store, config::general::kTempPath, "/tmp/Brixo Spiel/"));
    ASSERT_TRUE(config::Write(store, config::general::kLogPath, "/home/jürgen/Brixo 4/"));
    ASSERT_TRUE(config::Write(store, config::showdlgs::ShowMessage(57523), 0));
    RankNameList crewRanks(store);
    ASSERT_EQ(crewRanks.Init(kCrewRanksSection, "Brixo|F\xE4hnrich", kCrewRankFactor), 2);

    const MemoryConfigStore engine = EngineView(path);
    EXPECT_EQ(engine.FindText("General", "TempPath"), "/tmp/Brixo Spiel/");
    EXPECT_EQ(engine.FindText("General", "LogPath"), "/home/jürgen/Brixo 4/");
    EXPECT_EQ(engine.FindInt("ShowDlgs", "57523"), 0);
    EXPECT_EQ(engine.FindText("BrixoRanks", "Rank002"), "Fähnrich");
}

TEST(QtConfigStore, ValuesKeepEveryCharacterAndTheIntegerRange) {
    const std::vector<std::string> texts{
        "",
        "  leading and trailing  ",
        "a=b;c,d",
        "\"quoted\"",
        "@Variant(x)",
        "back\\slash",
        "line\nbreak",
        "Jürgen Müller",
    };
    const std::vector<int32_t> numbers{0, -1, 14, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    TempDir dir;
    const std::string path = dir.path("settings.ini");
    {
        QtConfigStore store(Q(path));
        for (size_t i = 0; i < texts.size(); ++i)
            ASSERT_TRUE(store.WriteText("Texts", "T" + std::to_string(i), texts[i]));
        for (size_t i = 0; i < numbers.size(); ++i)
            ASSERT_TRUE(store.WriteInt("Numbers", "N" + std::to_string(i), numbers[i]));
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(store.FindText("Texts", "T" + std::to_string(i)), texts[i]) << i;
    }
    // The file itself, read by an independent parser.
    const MemoryConfigStore engine = EngineView(path);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(engine.FindText("Texts", "T" + std::to_string(i)), texts[i]) << i;
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(engine.FindInt("Numbers", "N" + std::to_string(i)), numbers[i]) << i;
}

TEST(QtConfigStore, StoredValuesThatAreNoIntegerReadAsMissing) {
    struct Case {
        const char* line;
        std::optional<int32_t> integer;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases{
        {"V=42", 42, "42"},
        {"V=-7", -7, "-7"},
        {"V=abc", std::nullopt, "abc"},
        {"V=12abc", std::nullopt, "12abc"},
        {"V=4294967296", std::nullopt, "4294967296"},
        {"V=2147483648", std::nullopt, "2147483648"},
        {"V=0x10", std::nullopt, "0x10"},
        {"V=", std::nullopt, ""},
        {"V=1, 2", std::nullopt, std::nullopt}, // a list, not a text
        {"W=1", std::nullopt, std::nullopt},
    };
    TempDir dir;
    for (size_t i = 0; i < cases.size(); ++i) {
        // A file of its own per case: QSettings shares what it has read of one path.
        const std::string path = dir.path("case" + std::to_string(i) + ".ini");
        test::writeFile(path, std::string("[Sound]\n") + cases[i].line + "\n");
        const QtConfigStore store(Q(path));
        EXPECT_EQ(store.FindInt("Sound", "V"), cases[i].integer) << cases[i].line;
        EXPECT_EQ(store.FindText("Sound", "V"), cases[i].text) << cases[i].line;
        EXPECT_EQ(store.ReadInt("Sound", "V", 5), cases[i].integer.value_or(5)) << cases[i].line;
    }
}

TEST(QtConfigStore, WriteThatCannotReachTheFileFails) {
    TempDir dir;
    test::writeFile(dir.path("blocker"), "a file where a folder should be");
    QtConfigStore store(Q(dir.path("blocker/settings.ini")));

    EXPECT_FALSE(store.WriteInt("General", "FirstRun", 0));
    EXPECT_FALSE(store.WriteText("General", "Language", "EN"));
    EXPECT_EQ(store.FindInt("General", "FirstRun"), std::nullopt);
    EXPECT_EQ(config::ReadText(store, config::general::kLanguage), "DE");
}

// The run's store over a file that cannot be written: every value chosen stays in effect for the
// run, the first failure is reported once, and once the file can be written again it holds what
// is written from then on.
TEST(RunConfigStore, KeepsWhatCouldNotBeWrittenAndReportsTheFirstFailureOnce) {
    TempDir dir;
    test::writeFile(dir.path("blocker"), "a file where a folder should be");
    QtConfigStore file(Q(dir.path("blocker/settings.ini")));
    int reports = 0;
    RunConfigStore store(file, [&reports] { ++reports; });
    EXPECT_EQ(store.Location(), dir.path("blocker/settings.ini"));

    EXPECT_FALSE(store.WriteInt("Sound", "FEMusic", 0));
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(store.WriteText("PlayerPage", "Participant0", "Mathilda"));
    EXPECT_FALSE(store.WriteInt("Sound", "FEMusic", 2));
    EXPECT_EQ(reports, 1) << "one report for the run";
    EXPECT_EQ(config::ReadInt(store, config::sound::kFEMusic), 2);
    EXPECT_EQ(store.ReadText("PlayerPage", "Participant0", "Zavize"), "Mathilda");
    EXPECT_EQ(file.FindInt("Sound", "FEMusic"), std::nullopt);

    std::filesystem::remove(dir.path("blocker"));
    EXPECT_TRUE(store.WriteInt("Sound", "FEMusic", 1));
    EXPECT_EQ(config::ReadInt(store, config::sound::kFEMusic), 1);
    EXPECT_EQ(QtConfigStore(Q(dir.path("blocker/settings.ini"))).FindInt("Sound", "FEMusic"), 1);
    EXPECT_EQ(reports, 1);
}

// Several texts of a section are one write: they all reach the file together, and the run's store
// keeps all of them for the run when the file cannot be written.
TEST(QtConfigStore, SeveralTextsAreWrittenTogether) {
    TempDir dir;
    const ConfigStore::TextValues participants{
        {"Participant0", "Anna"}, {"Participant1", "Ötzi"}, {"Participant2", ""}};
    QtConfigStore file(Q(dir.path("settings.ini")));
    EXPECT_TRUE(file.WriteTexts("PlayerPage", participants));
    const QtConfigStore reread(Q(dir.path("settings.ini")));
    for (const auto& [name, value] : participants)
        EXPECT_EQ(reread.FindText("PlayerPage", name), value) << name;

    test::writeFile(dir.path("blocker"), "a file where a folder should be");
    QtConfigStore blocked(Q(dir.path("blocker/settings.ini")));
    int reports = 0;
    RunConfigStore run(blocked, [&reports] { ++reports; });
    EXPECT_FALSE(run.WriteTexts("PlayerPage", participants));
    EXPECT_EQ(reports, 1);
    for (const auto& [name, value] : participants)
        EXPECT_EQ(run.ReadText("PlayerPage", name, "-"), value) << name;
}

TEST(QtConfigStore, WriteToReadOnlyFileFailsAndLeavesItAlone) {
    TempDir dir;
    const std::string path = dir.path("settings.ini");
    test::writeFile(path, "[%General]\nFirstRun=1\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    if (access(path.c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user may write read-only files";
    QtConfigStore store(Q(path));

    EXPECT_FALSE(store.WriteInt("General", "FirstRun", 0));
    EXPECT_EQ(store.FindInt("General", "FirstRun"), 1);
    EXPECT_EQ(test::readFile(path), test::toBytes("[%General]\nFirstRun=1\n"));
}

} // namespace
} // namespace brixo
