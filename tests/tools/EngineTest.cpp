// Runs the built engine stand-in on rounds and player files made from the byte layout, and
// checks its reader of the frontend's settings file.
#include "ByteFields.h"
#include "DiskFixtures.h"
#include "FileSizeLimit.h"
#include "GroupBytes.h"
#include "IniSettings.h"
#include "ObjectId.h"
#include "Q7Group.h"
#include "Q7Scenario.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brixo::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Records from the byte layout

constexpr size_t kPlayerBytes = 996;
// The failure test drops the last byte of a player record, giving 995 bytes instead of 996, and
// expects the engine to reject that file as no valid player.
constexpr size_t kCrewBytes = 468;

// Sets the half-open range [from, to) to one byte value. The caller must keep to within the size
// of the bytes, because the iterators are not checked.
void Fill(Bytes& bytes, size_t from, size_t to, uint8_t value) {
    std::fill(bytes.begin() + static_cast<ptrdiff_t>(from),
              bytes.begin() + static_cast<ptrdiff_t>(to), value);
}

// A player record with totals, an old last-round block and reserved bytes that are not zero, so
// that a rewrite touching anything else shows.
Bytes PlayerRecord(std::string_view name, int32_t side) {
    // Starts from zero bytes and then fills every gap between the written fields with a distinct
    // non-zero pattern. FirstDifference can then tell which field a stray write landed in.
    Bytes p(kPlayerBytes, 0);
    // Offset 4 holds 9 here; the failure test writes 8 there to get a record that is rejected as
    // an old version.
    PutInt(p, 4, 9);
    PutText(p, 8, name);
    PutText(p, 39, "Alter Kommentar");
    PutInt(p, 140, 1);
    // Text fields are written as Latin-1 bytes, the same encoding the played-round test expects
    // for the title.
    PutText(p, 144, "Anf\xE4nger");
    PutInt(p, 176, 300);  // Points
    PutInt(p, 180, 5);    // RoundsPlayed
    PutInt(p, 184, 2);    // RoundsWon
    PutInt(p, 188, 3);    // RoundsLost
    PutInt(p, 192, 9000); // TotalPlayTime
    // The 200 bytes between the totals and the title are filled with 0xA5 so that a write spilling
    // past TotalPlayTime shows up.
    Fill(p, 196, 396, 0xA5);
    // This old title is much longer than the round's 12-byte title. The played-round test can
    // therefore see whether the whole 513-byte field is cleared or only the new text is written
    // over it.
    PutText(p, 396, "Eine alte Runde mit einem viel l\xE4ngeren Titel als die neue");
    // Fill bytes sit between the last-round integers at 916, 924, 928, 936 and 940. A write
    // spilling over a field boundary changes a pattern byte that is not on the allowed list.
    Fill(p, 909, 916, 0x11);
    PutInt(p, 916, 777);
    Fill(p, 920, 924, 0x22);
    PutInt(p, 924, 55);
    PutInt(p, 928, 66);
    Fill(p, 932, 936, 0x33);
    PutInt(p, 936, 7);
    PutInt(p, 940, 42);
    Fill(p, 944, 984, 0x44);
    // Color, Control and the side at 992 are the last three integers; 992 + 4 ends the record at
    // kPlayerBytes.
    PutInt(p, 984, 3); // Color
    PutInt(p, 988, 1); // Control
    PutInt(p, 992, side);
    return p;
}

// A crew member whose physical values already hold what training up to rank 1 gives, so that a
// promotion changes rank and rank name only.
Bytes CrewRecord(std::string_view name, int32_t participation, int32_t experience) {
    // The rank at 48 stays zero and the rank name at 52 holds the first rank's name. Promotion can
    // then be checked as 0 becoming 1.
    Bytes c(kCrewBytes, 0);
    PutInt(c, 4, 7);
    PutText(c, 8, "BRXO");
    PutText(c, 12, name);
    PutInt(c, 44, participation);
    PutText(c, 52, "Brixo");
    // Experience starts at 999, one below the 1000 that rank 1 needs, so any gain from a round
    // promotes this member.
    PutInt(c, 84, experience);
    PutInt(c, 88, 4); // Rounds
    PutInt(c, 92, 1); // Deaths
    // The 200 bytes between the deaths counter and Energy are patterned. CrewByteMayChange allows
    // only 48 up to 96, so any write here fails the comparison.
    Fill(c, 96, 296, 0x5A);
    PutInt(c, 296, 200000); // Energy
    // Writes 1 into the twenty integers from offset 300 through 376 that follow Energy.
    for (size_t i = 1; i < 21; ++i)
        PutInt(c, 296 + 4 * i, 1);
    return c;
}

// A player file: the player, a crew member who takes part and is one point short of rank 1, one
// who stays at home, and a portrait.
GroupBytes PlayerGroup(std::string_view name, int32_t side) {
    // The third argument of each add is the entry's time, which later tests compare to show
    // untouched entries keep it. Anna takes part (participation 1) and Bert stays home (0); both
    // hold 999 experience.
    return GroupBytes{}
        .add("Q7Player.q7b", PlayerRecord(name, side), 1000)
        .add("Anna.q7o", CrewRecord("Anna", 1, 999), 1001)
        .add("Bert.q7o", CrewRecord("Bert", 0, 999), 1002)
        .add("Portrait.bmp", "BM not really a bitmap", 1003);
}

std::string ScenarioText(int mode, int maxPlayer = 4, int replay = 0) {
    // The lines end in CRLF and the title is Latin-1. Mode, MaxPlayer and Replay come from the
    // arguments. CreateObjects=HUT1=2 is what ExpectReplayRound reads back as a count of 2.
    return "[Head]\r\nTitle=K\xE4lte am See\r\nMaxPlayer=" + std::to_string(maxPlayer) +
           "\r\nReplay=" + std::to_string(replay) + "\r\n[Game]\r\nMode=" + std::to_string(mode) +
           "\r\nCreateObjects=HUT1=2\r\n";
}

// The map is its own group, stored as the child entry Map.q7g. The record test checks that a
// nested entry is carried over with its content, packed flag and time.
GroupBytes RoundGroup(int mode, int maxPlayer = 4, int replay = 0) {
    GroupBytes map;
    map.add("Landscape.txt", "hills");
    return GroupBytes{}
        .add("Scenario.txt", ScenarioText(mode, maxPlayer, replay), 2000)
        .add("Title.txt", "Ein Titel", 2001)
        .addChild("Map.q7g", map, 2002);
}

// ---------------------------------------------------------------------------------------------
// The fixture: settings, a round, a round folder group and player files in folders with blanks

// Sets or clears an environment variable while it lives; started programs inherit it.
class ScopedEnv {
public:
    // Reads the current value before overwriting it, so the destructor can restore it, or unset it
    // if it was absent.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    // Restores on scope exit. Copying is deleted so that only one object ever restores a given
    // variable.
    ~ScopedEnv() { Set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // setenv with overwrite 1 replaces any existing value. An empty optional removes the variable
    // rather than setting it to an empty text.
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    // The name pointer is kept, not copied, so the text it points to must outlive the object.
    // Every caller in this file passes a string literal.
    const char* name_;
    std::optional<std::string> old_;
};

bool HasLine(const std::string& log, const std::string& line) {
    // Prepending a newline lets the first line match, and the newline required after the searched
    // text makes only whole lines count. For example, "Player files: 2" does not match "Player
    // files: 20", and the log's last line must end with a newline to be found.
    return ("\n" + log).find("\n" + line + "\n") != std::string::npos;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Folder names contain blanks so that argument passing and paths with spaces are exercised
        // on every run.
        std::filesystem::create_directories(Path("Brixo 4/Runden"));
        std::filesystem::create_directories(Path("Brixo 4/Spieler"));
        // LogPath is quoted because the path contains a blank. Rank002 is written in UTF-8 and is
        // the name given for rank 1 (Rank001 matches the rank-0 name already in the crew records),
        // so a promotion should produce the Latin-1 "Kadett J\xF6rg".
        WriteSettings("[%General]\nLogPath=\"" + logDir +
                      "\"\nTempPath=/tmp/\n"
                      "[BrixoRanks]\nRank001=Brixo\nRank002=Kadett J\xC3\xB6rg\n");
        writeGroupFile(round, RoundGroup(1));
        // The round folder group holds the round as its child entry melee.q7s. The command-line
        // table addresses that entry through the .q7f path.
        writeGroupFile(Path("Brixo 4/Runden/Demo Runden.q7f"),
                       GroupBytes{}.addChild("melee.q7s", RoundGroup(1)));
        // The second name is Latin-1. i % 4 gives the five players the sides 0, 1, 2, 3 and 0.
        const std::string names[] = {"Zavize", "M\xFCller", "Otto", "Ida", "Emil"};
        for (int i = 0; i < 5; ++i) {
            players.push_back(Path("Brixo 4/Spieler/Spieler " + std::to_string(i + 1) + ".q7p"));
            writeGroupFile(players.back(), PlayerGroup(names[i], i % 4));
        }
    }

    std::string Path(const std::string& relative) const { return dir.path(relative); }
    void WriteSettings(const std::string& text) const { writeFile(settings, text); }
    ToolRun Run(const std::vector<std::string>& args) const {
        return RunTool(ENGINE_PATH, dir.root(), args);
    }
    std::string Log() const {
        // The log lands in LogPath from the settings, so this works only while the settings file
        // names logDir.
        const Bytes bytes = readFile(logDir + "Brixo4.log");
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<Bytes> PlayerFiles() const {
        std::vector<Bytes> files;
        for (const std::string& player : players)
            files.push_back(readFile(player));
        return files;
    }

    // Members are initialized in declaration order. dir must come before the paths built from it,
    // and settings before the ScopedEnv that exports it.
    TempDir dir;
    const std::string settings = dir.path("Brixo 4.ini");
    const std::string logDir = dir.path("Log Folder/");
    const std::string round = dir.path("Brixo 4/Runden/Erste Runde.q7s");
    std::vector<std::string> players;
    ScopedEnv settingsFile{"BRIXO_SETTINGS_FILE", settings};
    // The engine hooks are cleared for every test, so variables from the calling shell cannot
    // change a run. Tests that need a hook set it in their own scope.
    ScopedEnv seed{"BRIXO_ENGINE_SEED", std::nullopt};
    ScopedEnv forcedExit{"BRIXO_ENGINE_EXIT", std::nullopt};
    ScopedEnv delay{"BRIXO_ENGINE_DELAY_MS", std::nullopt};
    ScopedEnv failWrite{"BRIXO_ENGINE_FAIL_WRITE", std::nullopt};
};

TEST_F(EngineTest, HelpDocumentsFormsHooksAndExitCodes) {
    const ToolRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // The help text must name both command forms, every hook variable, the log name and the exit
    // code section. A missing word is reported by name.
    for (const char* word : {"/replay", "/Record:FILE", "--seed", "BRIXO_SETTINGS_FILE",
                             "BRIXO_ENGINE_SEED", "BRIXO_ENGINE_EXIT", "BRIXO_ENGINE_DELAY_MS",
                             "BRIXO_ENGINE_FAIL_WRITE", "Brixo4.log", "Exit codes"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

// ---------------------------------------------------------------------------------------------
// Command lines

// Placeholders in the table: {R} the round, {F} the round in the round folder group written
// with '\', {F/} the same with '/', {P1}..{P5} player files, {REC} the record file.
struct CommandCase {
    // Shown in SCOPED_TRACE, so a failing expectation names the row.
    const char* name;
    std::vector<std::string> args;
    // In this table, 2 means a round was played and 0 means an invalid command line.
    int exitCode;
    std::vector<std::string> logLines; // each a whole line of the log
    // True when the player files given on the command line must differ afterwards. Files not given
    // must never change.
    bool playersChange;
};

// Rows whose log lines are empty still have their argument echo, the "Invalid command line: "
// marker and the exit code line checked.
TEST_F(EngineTest, CommandLinesAreParsedAsTheLogStates) {
    const std::vector<CommandCase> cases = {
        {"round alone",
         {"{R}"},
         2,
         {"Form: round", "Round file: {R}", "Player files: 0", "Replay: no", "Record file: none"},
         false},
        {"two players",
         {"{R}", "{P1}", "{P2}"},
         2,
         {"Player files: 2", "Player file 1: {P1}", "Player file 2: {P2}", "Replay: no"},
         true},
        {"four players",
         {"{R}", "{P1}", "{P2}", "{P3}", "{P4}"},
         2,
         {"Player files: 4", "Player file 4: {P4}"},
         true},
        {"replay",
         {"{R}", "{P1}", "{P2}", "/Replay"},
         2,
         {"Player files: 2", "Replay: yes", "Replay played; no player file changed"},
         false},
        {"replay in other letter case", {"{R}", "{P1}", "/rEPLAY"}, 2, {"Replay: yes"}, false},
        {"record",
         {"{R}", "{P1}", "/Record:{REC}"},
         2,
         {"Replay: no", "Record file: {REC}", "Record written: {REC}"},
         true},
        {"replay and record",
         {"{R}", "{P1}", "/Replay", "/RECORD:{REC}"},
         2,
         {"Replay: yes", "Record file: {REC}"},
         false},
        {"round in a round folder group",
         {"{F}", "{P1}"},
         2,
         {"Form: round", "Round file: {F}", "Player file 1: {P1}"},
         true},
        {"demo",
         {"/replay", "{F}"},
         2,
         {"Form: demo", "Round file: {F}", "Player files: 0", "Replay: yes"},
         false},
        {"demo in upper case with '/'",
         {"/REPLAY", "{F/}"},
         2,
         {"Form: demo", "Round file: {F/}"},
         false},
        {"nothing", {}, 0, {"Invalid command line: no round file given"}, false},
        {"five players",
         {"{R}", "{P1}", "{P2}", "{P3}", "{P4}", "{P5}"},
         0,
         {"Invalid command line: more than 4 player files"},
         false},
        {"player after the replay switch", {"{R}", "/Replay", "{P1}"}, 0, {}, false},
        {"replay after the record switch",
         {"{R}", "{P1}", "/Record:{REC}", "/Replay"},
         0,
         {},
         false},
        {"record without a file",
         {"{R}", "{P1}", "/Record:"},
         0,
         {"Invalid command line: /Record: needs a file name"},
         false},
        {"switch first", {"/Record:{REC}", "{R}"}, 0, {}, false},
        {"demo without round", {"/replay"}, 0, {}, false},
        {"demo with a player", {"/replay", "{R}", "{P1}"}, 0, {}, false},
    };
    const std::string record = Path("Brixo 4/Runden/Erste Runde (Aufnahme).q7s");
    // Replaces every occurrence of each placeholder. "{F}" cannot match inside "{F/}" because the
    // slash comes before the brace. The loop ends because no substituted path contains a
    // placeholder.
    const auto resolve = [&](std::string text) {
        const std::vector<std::pair<std::string, std::string>> names = {
            {"{R}", round},
            {"{F}", Path("Brixo 4/Runden/Demo Runden.q7f\\melee.q7s")},
            {"{F/}", Path("Brixo 4/Runden/Demo Runden.q7f/melee.q7s")},
            {"{P1}", players[0]},
            {"{P2}", players[1]},
            {"{P3}", players[2]},
            {"{P4}", players[3]},
            {"{P5}", players[4]},
            {"{REC}", record}};
        for (const auto& [name, value] : names)
            for (size_t at; (at = text.find(name)) != std::string::npos;)
                text.replace(at, name.size(), value);
        return text;
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record and the log are removed before each row, so the existence check and the log
        // lines belong to this run alone.
        std::filesystem::remove(record);
        std::filesystem::remove(logDir + "Brixo4.log");
        const std::vector<Bytes> before = PlayerFiles();
        std::vector<std::string> args;
        for (const std::string& arg : c.args)
            args.push_back(resolve(arg));

        // Every run, valid or not, must echo the argument count and each argument in quotes.
        EXPECT_EQ(Run(args).exitCode, c.exitCode);
        const std::string log = Log();
        EXPECT_TRUE(HasLine(log, "Arguments: " + std::to_string(args.size()))) << log;
        for (size_t i = 0; i < args.size(); ++i) {
            EXPECT_TRUE(HasLine(log, "Argument " + std::to_string(i + 1) + ": \"" + args[i] + "\""))
                << log;
        }
        for (const std::string& line : c.logLines) {
            EXPECT_TRUE(HasLine(log, resolve(line))) << resolve(line) << "\n" << log;
        }
        // An exit code of 0 in this table always means a rejected command line, so the marker must
        // be present even in rows that list no log lines.
        if (c.exitCode == 0) {
            EXPECT_NE(log.find("Invalid command line: "), std::string::npos) << log;
        }
        EXPECT_TRUE(HasLine(log, "Exit code " + std::to_string(c.exitCode))) << log;

        const std::vector<Bytes> after = PlayerFiles();
        // Placeholders {P1} and up appear in order in every row, so the count of "{P" arguments is
        // also the number of leading players given. In "two players", for example, used is 2 and
        // players 3 to 5 must stay unchanged.
        const size_t used = std::count_if(c.args.begin(), c.args.end(),
                                          [](const std::string& a) { return a.starts_with("{P"); });
        for (size_t i = 0; i < players.size(); ++i)
            EXPECT_EQ(after[i] != before[i], c.playersChange && i < used) << players[i];
        // A record must exist only when the row named one and the round was played. "replay and
        // record" ends with 2 and leaves a record; "replay after the record switch" ends with 0
        // and leaves none.
        const bool recorded = std::find_if(c.args.begin(), c.args.end(), [](const std::string& a) {
                                  return a.find("{REC}") != std::string::npos;
                              }) != c.args.end();
        EXPECT_EQ(std::filesystem::exists(record), recorded && c.exitCode == 2);
        // The files of the last row are the starting point of the next.
        for (size_t i = 0; i < players.size(); ++i)
            writeFile(players[i], before[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// A played round

// Offsets of the player record that a round rewrites; every other byte stays.
const std::set<size_t> kPlayerResultInts = {176, 180, 184, 188, 192, 916, 924, 928, 936, 940};
// The title field runs from 396 up to 909, which is 513 bytes, the length the played-round test
// reads.
constexpr size_t kTitleOffset = 396, kTitleEnd = 909;
// Offsets of a crew record that a round rewrites: rank, rank name, experience, rounds, deaths.
constexpr size_t kCrewChangedFrom = 48, kCrewChangedTo = 96;

// Rounding down to a multiple of 4 maps every byte of a result integer to its start. For example,
// 918 becomes 916, which is allowed, while 921 becomes 920, a fill byte that must stay.
bool PlayerByteMayChange(size_t offset) {
    if (offset >= kTitleOffset && offset < kTitleEnd)
        return true;
    return kPlayerResultInts.contains(offset & ~size_t{3});
}
// Covers the rank at 48, the rank name from 52, and experience, rounds and deaths at 84, 88 and
// 92.
bool CrewByteMayChange(size_t offset) {
    return offset >= kCrewChangedFrom && offset < kCrewChangedTo;
}

// The first offset where the records differ although they must not.
std::optional<size_t> FirstDifference(const Bytes& now, const Bytes& old,
                                      bool (*mayChange)(size_t)) {
    // Only the common length is compared. Callers assert the record size before calling, so a size
    // change is caught there.
    for (size_t at = 0; at < std::min(now.size(), old.size()); ++at)
        if (now[at] != old[at] && !mayChange(at))
            return at;
    return std::nullopt;
}

TEST_F(EngineTest, APlayedRoundRewritesExactlyTheResultFields) {
    const std::vector<Bytes> before = PlayerFiles();
    // Two players in mode 1, so exactly one of them may win.
    const ToolRun run = Run({round, players[0], players[1]});
    ASSERT_EQ(run.exitCode, 2) << Log();
    EXPECT_TRUE(HasLine(Log(), "Round loaded: \"K\xC3\xA4lte am See\"")) << Log();

    int winners = 0;
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(players[i]);
        // The saved player file is gunzipped before decoding, while the rewritten one is decoded
        // straight from disk.
        const DecodedGroup old = decodeGroupStream(*gunzip(before[i]));
        const DecodedGroup now = decodeGroupFile(players[i]);
        ASSERT_EQ(now.error, "");
        // The entry names must be equal in the same order: the rewrite may neither add, drop nor
        // reorder entries.
        ASSERT_EQ(now.names(), old.names());
        for (const char* unchanged : {"Bert.q7o", "Portrait.bmp"}) {
            EXPECT_EQ(now.find(unchanged)->content, old.find(unchanged)->content) << unchanged;
            EXPECT_EQ(now.find(unchanged)->time, old.find(unchanged)->time) << unchanged;
        }

        const Bytes& p0 = old.find("Q7Player.q7b")->content;
        const Bytes& p = now.find("Q7Player.q7b")->content;
        ASSERT_EQ(p.size(), kPlayerBytes);
        EXPECT_EQ(FirstDifference(p, p0, PlayerByteMayChange), std::nullopt);
        // With the fixture's totals of 5 played, 2 won and 3 lost, a win gives 6, 3 and 3 and a
        // loss gives 6, 2 and 4.
        EXPECT_EQ(IntAt(p, 180), IntAt(p0, 180) + 1); // RoundsPlayed
        const int won = IntAt(p, 184) - IntAt(p0, 184);
        EXPECT_TRUE(won == 0 || won == 1);
        EXPECT_EQ(IntAt(p, 188) - IntAt(p0, 188), 1 - won); // RoundsLost
        winners += won;
        // The round's duration at 916 is added to the 9000 of TotalPlayTime, and its points at 928
        // are added to the 300 of Points.
        const int32_t duration = IntAt(p, 916), points = IntAt(p, 928);
        EXPECT_GT(duration, 0);
        EXPECT_EQ(IntAt(p, 192), IntAt(p0, 192) + duration); // TotalPlayTime
        EXPECT_GT(points, 0);
        EXPECT_EQ(IntAt(p, 176), IntAt(p0, 176) + points);   // Points
        EXPECT_GE(IntAt(p, 924), 0);                         // LastRoundValue
        EXPECT_GE(IntAt(p, 936), 0);                         // LastRoundBonus
        // Only a win pins the level at 100; a loss is checked by the upper bound alone.
        EXPECT_EQ(IntAt(p, 940), won ? 100 : IntAt(p, 940)); // LastRoundLevel
        EXPECT_LE(IntAt(p, 940), 100);
        // The whole title field is rewritten: nothing of the longer old title remains.
        EXPECT_EQ(TextAt(p, kTitleOffset, 513), "K\xE4lte am See");
        // The new title has 12 bytes, so everything from offset 408 to 909 must be zero, including
        // its terminator.
        EXPECT_TRUE(std::all_of(p.begin() + kTitleOffset + 12, p.begin() + kTitleEnd,
                                [](uint8_t b) { return b == 0; }));

        const Bytes& c0 = old.find("Anna.q7o")->content;
        const Bytes& c = now.find("Anna.q7o")->content;
        ASSERT_EQ(c.size(), kCrewBytes);
        EXPECT_EQ(FirstDifference(c, c0, CrewByteMayChange), std::nullopt);
        // Anna's rounds go from 4 to 5 and her experience rises above 999. Deaths may stay at 1 or
        // grow by one.
        EXPECT_EQ(IntAt(c, 88), IntAt(c0, 88) + 1); // Rounds
        EXPECT_GT(IntAt(c, 84), IntAt(c0, 84));     // Experience
        EXPECT_TRUE(IntAt(c, 92) == 1 || IntAt(c, 92) == 2);
        // 999 + anything reaches the 1000 of rank 1; its name comes from the settings (UTF-8
        // there, Latin-1 in the record).
        EXPECT_EQ(IntAt(c, 48), 1);
        EXPECT_EQ(TextAt(c, 52, 31), "Kadett J\xF6rg");
    }
    EXPECT_EQ(winners, 1) << "a melee has one winner";
}

// Mode 0 is all-or-none, mode 1 has one winner, and mode 2 has teams by side. The last two rows
// put the odd player first and last.
TEST_F(EngineTest, WinnersFollowTheMode) {
    struct ModeCase {
        int mode;
        std::vector<int32_t> sides;
    };
    for (const ModeCase& c :
         std::vector<ModeCase>{{0, {0, 1, 2}}, {1, {0, 1, 2}}, {2, {0, 0, 1}}, {2, {1, 0, 1}}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // The round and each player are rewritten for every row, so RoundsWon starts at 2 each
        // time.
        writeGroupFile(round, RoundGroup(c.mode));
        std::vector<std::string> args = {round};
        for (size_t i = 0; i < c.sides.size(); ++i) {
            writeGroupFile(players[i], PlayerGroup("P" + std::to_string(i), c.sides[i]));
            args.push_back(players[i]);
        }
        ASSERT_EQ(Run(args).exitCode, 2) << Log();
        std::vector<bool> won;
        for (size_t i = 0; i < c.sides.size(); ++i)
            won.push_back(IntAt(decodeGroupFile(players[i]).find("Q7Player.q7b")->content, 184) ==
                          3);
        const auto winners = std::count(won.begin(), won.end(), true);
        if (c.mode == 0) {
            EXPECT_TRUE(winners == 0 || winners == 3) << "all win or lose together";
        } else if (c.mode == 1) {
            EXPECT_EQ(winners, 1);
        } else {
            // At least one side must win. Then two players share a result exactly when they share
            // a side.
            ASSERT_GT(winners, 0);
            for (size_t i = 0; i < c.sides.size(); ++i)
                for (size_t j = 0; j < c.sides.size(); ++j)
                    EXPECT_EQ(won[i] == won[j], c.sides[i] == c.sides[j]) << i << " " << j;
        }
    }
}

TEST_F(EngineTest, TheSameSeedGivesTheSameResult) {
    const std::vector<Bytes> before = PlayerFiles();
    // Collects the player record and Anna's record from both files, which are the entries a round
    // rewrites.
    const auto records = [this] {
        std::vector<Bytes> result;
        for (size_t i = 0; i < 2; ++i) {
            const DecodedGroup group = decodeGroupFile(players[i]);
            result.push_back(group.find("Q7Player.q7b")->content);
            result.push_back(group.find("Anna.q7o")->content);
        }
        return result;
    };
    ASSERT_EQ(Run({"--seed", "77", round, players[0], players[1]}).exitCode, 2);
    EXPECT_TRUE(HasLine(Log(), "Seed: 77 (--seed)"));
    const std::vector<Bytes> first = records();
    // The files are restored so the second run starts from the same inputs as the first.
    for (size_t i = 0; i < 2; ++i)
        writeFile(players[i], before[i]);
    {
        // The variable lives only in this block, so it is unset again before the later log check.
        ScopedEnv seedVariable("BRIXO_ENGINE_SEED", "77");
        ASSERT_EQ(Run({round, players[0], players[1]}).exitCode, 2);
    }
    EXPECT_TRUE(HasLine(Log(), "Seed: 77 (BRIXO_ENGINE_SEED)"));
    // The same seed from the option or from the variable must give byte-equal records.
    EXPECT_EQ(records(), first);
}

// ---------------------------------------------------------------------------------------------
// Failed rounds

TEST_F(EngineTest, ARoundOrPlayerThatCannotBeUsedFailsWithALogAndChangesNothing) {
    struct FailureCase {
        const char* name;
        std::optional<GroupBytes> roundGroup; // none: no round file at all
        std::optional<Bytes> secondPlayerRecord;
        std::vector<std::string> args;
        std::string reason;
    };
    // The shortened record and the one with 8 at offset 4 are put into player file 2 by the rows
    // that name them.
    Bytes shortPlayer = PlayerRecord("Kurz", 1);
    shortPlayer.pop_back();
    Bytes oldVersion = PlayerRecord("Alt", 1);
    PutInt(oldVersion, 4, 8);
    const std::vector<FailureCase> cases = {
        {"no round file",
         std::nullopt,
         std::nullopt,
         {round, players[0]},
         "cannot open the round file " + round},
        {"round without scenario",
         GroupBytes{}.add("Title.txt", "x"),
         std::nullopt,
         {round, players[0]},
         "has no valid scenario"},
        {"binary scenario one byte short",
         GroupBytes{}.add("Q7Scenario.q7b", Bytes(sizeof(Q7Scenario) - 1, 0)),
         std::nullopt,
         {round, players[0]},
         "has no valid scenario"},
        {"player record of 995 bytes",
         RoundGroup(1),
         shortPlayer,
         {round, players[0], players[1]},
         "player file 2 (" + players[1] + ") is no valid player"},
        {"player record of version 0.8",
         RoundGroup(1),
         oldVersion,
         {round, players[0], players[1]},
         "is no valid player"},
        {"missing player file",
         RoundGroup(1),
         std::nullopt,
         {round, players[0], Path("Brixo 4/Spieler/Niemand.q7p")},
         "is no valid player"},
        {"player given twice",
         RoundGroup(1),
         std::nullopt,
         {round, players[0], players[0]},
         "is given twice"},
        {"more players than the round takes",
         RoundGroup(1, 1),
         std::nullopt,
         {round, players[0], players[1]},
         "the round takes at most 1 players"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The round is removed for every row and only written back when the row has one, so "no
        // round file" really finds none.
        std::filesystem::remove(round);
        if (c.roundGroup)
            writeGroupFile(round, *c.roundGroup);
        // Player file 2 is rewritten in every row, so a broken record from one row cannot carry
        // into the next.
        writeGroupFile(players[1], c.secondPlayerRecord ? PlayerGroup("x", 1).add(
                                                              "Q7Player.q7b", *c.secondPlayerRecord)
                                                        : PlayerGroup("Zweiter", 1));
        const std::vector<Bytes> before = PlayerFiles();
        // Every failure ends with exit code 0, and no player file may change, not even the valid
        // first one.
        EXPECT_EQ(Run(c.args).exitCode, 0);
        const std::string log = Log();
        EXPECT_NE(log.find("Round failed: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_TRUE(HasLine(log, "Exit code 0")) << log;
        EXPECT_EQ(PlayerFiles(), before);
    }
}

// ---------------------------------------------------------------------------------------------
// Replays and records

TEST_F(EngineTest, ARoundMarkedAsReplayChangesNoPlayerEvenWithoutTheSwitch) {
    // The scenario header holds Replay=1 while no /Replay switch is given.
    writeGroupFile(round, RoundGroup(1, 4, 1));
    const std::vector<Bytes> before = PlayerFiles();
    EXPECT_EQ(Run({round, players[0], players[1]}).exitCode, 2);
    EXPECT_TRUE(HasLine(Log(), "The round's scenario is a replay: it is played as one"));
    EXPECT_EQ(PlayerFiles(), before);
}

// The round group that a record file holds, opened with the project's group code.
void ExpectReplayRound(const std::string& path, int mode) {
    // ASSERT failures return from this helper only, and the calling test goes on. Replay must be 1
    // even when the round played had 0, and the title stays Latin-1.
    Q7Group group;
    ASSERT_TRUE(group.Open(path)) << group.GetError();
    Q7Scenario scenario;
    ASSERT_TRUE(scenario.Load(group));
    EXPECT_EQ(scenario.Replay, 1);
    EXPECT_EQ(scenario.Mode, mode);
    EXPECT_STREQ(scenario.Title.data(), "K\xE4lte am See");
    EXPECT_EQ(scenario.CreateObjects.CountAt(0), 2);
}

TEST_F(EngineTest, ARecordFileIsALoadableReplayOfTheRound) {
    const std::string record = Path("Aufnahme.q7s");
    // One player and a record, so the round is played and the record written, with exit code 2.
    ASSERT_EQ(Run({round, players[0], "/Record:" + record}).exitCode, 2) << Log();
    ExpectReplayRound(record, 1);
    const DecodedGroup decoded = decodeGroupFile(record);
    ASSERT_EQ(decoded.error, "");
    const DecodedGroup original = decodeGroupFile(round);
    // The entries besides the scenario must be copied with equal content, packed flag and time,
    // including the nested map group.
    for (const char* name : {"Title.txt", "Map.q7g"}) {
        ASSERT_NE(decoded.find(name), nullptr) << name;
        EXPECT_EQ(decoded.find(name)->content, original.find(name)->content) << name;
        EXPECT_EQ(decoded.find(name)->packed, original.find(name)->packed) << name;
        EXPECT_EQ(decoded.find(name)->time, original.find(name)->time) << name;
    }
    // The record plays as a demo.
    EXPECT_EQ(Run({"/replay", record}).exitCode, 2) << Log();
}

// A record that cannot be written whole (a full disk) leaves an earlier record of that name as
// it was and nothing half written beside it, and the round counts as failed.
TEST_F(EngineTest, RecordOnAFullDiskKeepsTheEarlierRecord) {
    // A 64 KiB entry makes the record larger than the 16 KiB file size limit, so writing it must
    // fail part way.
    writeGroupFile(round, RoundGroup(1).add("Landscape.bmp", VariedText(64 * 1024)));
    const std::string record = Path("Aufnahme.q7s");
    // An earlier record of the same name whose content must survive the failed write.
    writeFile(record, "erste Aufnahme");
    const std::string exitCode = runWithFileSizeLimit(dir, 16 * 1024, [&] {
        return std::to_string(Run({round, "/Replay", "/Record:" + record}).exitCode);
    });
    // The lambda returns the exit code as text.
    EXPECT_EQ(exitCode, "0");
    EXPECT_NE(Log().find("the record file cannot be written"), std::string::npos) << Log();
    EXPECT_EQ(readFile(record), toBytes("erste Aufnahme"));
    std::set<std::string> names;
    // Only the fixture's three entries and the old record may remain in the folder. A temporary or
    // partial file beside the record would add a name.
    for (const auto& item : std::filesystem::directory_iterator(dir.root()))
        names.insert(item.path().filename().string());
    EXPECT_EQ(names,
              (std::set<std::string>{"Aufnahme.q7s", "Brixo 4", "Brixo 4.ini", "Log Folder"}));
}

TEST_F(EngineTest, RecordsOfBinaryAndFolderRoundsHoldTheTextScenario) {
    Q7Scenario binary;
    // Builds the scenario as its raw in-memory bytes, so the entry's size is exactly
    // sizeof(Q7Scenario).
    binary.Default();
    std::strcpy(binary.Title.data(), "K\xE4lte am See");
    binary.Mode = 2;
    // Gives the same object count that ExpectReplayRound checks for text scenarios.
    binary.CreateObjects.SetCount(IdFromText("HUT1"), 2);
    Bytes bytes(sizeof binary);
    std::memcpy(bytes.data(), &binary, sizeof binary);
    writeGroupFile(round, GroupBytes{}.add("Q7Scenario.q7b", bytes).add("Title.txt", "x"));
    const std::string fromBinary = Path("binary.q7s");
    ASSERT_EQ(Run({round, "/Replay", "/Record:" + fromBinary}).exitCode, 2) << Log();
    ExpectReplayRound(fromBinary, 2);
    // The binary scenario entry is replaced by a text one, which comes after Title.txt.
    EXPECT_EQ(decodeGroupFile(fromBinary).names(),
              (std::vector<std::string>{"Title.txt", "Scenario.txt"}));

    const std::string folder = Path("Brixo 4/Runden/Offen.q7s");
    // A directory named like a round file, with a subfolder, serves as a round given as a folder.
    std::filesystem::create_directories(folder + "/Extra");
    writeFile(folder + "/Scenario.txt", ScenarioText(0));
    writeFile(folder + "/Extra/Notiz.txt", "note");
    const std::string fromFolder = Path("folder.q7s");
    ASSERT_EQ(Run({folder, "/Record:" + fromFolder}).exitCode, 2) << Log();
    ExpectReplayRound(fromFolder, 0);
    const DecodedGroup decoded = decodeGroupFile(fromFolder);
    ASSERT_NE(decoded.find("Extra"), nullptr);
    // The subfolder becomes a child group entry with packed set to 1, and its content decodes as a
    // group stream of its own.
    EXPECT_EQ(decoded.find("Extra")->packed, 1);
    const DecodedGroup extra = decodeGroupStream(decoded.find("Extra")->content);
    ASSERT_EQ(extra.error, "");
    ASSERT_NE(extra.find("Notiz.txt"), nullptr);
    EXPECT_EQ(extra.find("Notiz.txt")->content, toBytes("note"));
}

TEST_F(EngineTest, ARecordThatCannotBeWrittenFailsTheRoundBeforeAnyPlayerChanges) {
    const std::vector<Bytes> before = PlayerFiles();
    // The record path lies in a folder that does not exist. Since player 1 stays unchanged, the
    // record must be written before any player file.
    EXPECT_EQ(Run({round, players[0], "/Record:" + Path("no such folder/r.q7s")}).exitCode, 0);
    EXPECT_NE(Log().find("Round failed: the record file cannot be written"), std::string::npos)
        << Log();
    EXPECT_EQ(PlayerFiles(), before);
}

// ---------------------------------------------------------------------------------------------
// Test hooks and settings

TEST_F(EngineTest, AForcedExitCodeTouchesNoFile) {
    // The forced code 0 and the real success code 2 are both tried, so the result cannot come from
    // an actual round.
    for (const char* code : {"5", "0", "2"}) {
        SCOPED_TRACE(code);
        ScopedEnv exit("BRIXO_ENGINE_EXIT", code);
        const std::vector<Bytes> before = PlayerFiles();
        const std::string record = Path("r.q7s");
        EXPECT_EQ(Run({round, players[0], "/Record:" + record}).exitCode, std::atoi(code));
        // The command line is still parsed and logged, but no record and no player file is
        // written.
        EXPECT_TRUE(HasLine(Log(), "Record file: " + record)) << Log();
        EXPECT_TRUE(
            HasLine(Log(), std::string("Exit code ") + code + " forced by BRIXO_ENGINE_EXIT"))
            << Log();
        EXPECT_EQ(PlayerFiles(), before);
        EXPECT_FALSE(std::filesystem::exists(record));
    }
}

TEST_F(EngineTest, AFailingWriteLeavesThePlayerFilesAndExitsWithZero) {
    // Makes writing of the player files fail. The first player's file is the one named in the log.
    ScopedEnv fail("BRIXO_ENGINE_FAIL_WRITE", "1");
    const std::vector<Bytes> before = PlayerFiles();
    // After the first player file fails, the second must also keep its old bytes.
    EXPECT_EQ(Run({round, players[0], players[1]}).exitCode, 0);
    EXPECT_NE(Log().find("Round failed: player file " + players[0] +
                         " cannot be written: writing is made to fail by "
                         "BRIXO_ENGINE_FAIL_WRITE"),
              std::string::npos)
        << Log();
    EXPECT_EQ(PlayerFiles(), before);
}

TEST_F(EngineTest, ADelayIsLoggedAndTheRoundStillEnds) {
    // One millisecond keeps the run short while still showing the wait in the log.
    ScopedEnv wait("BRIXO_ENGINE_DELAY_MS", "1");
    EXPECT_EQ(Run({round, players[0]}).exitCode, 2);
    EXPECT_TRUE(HasLine(Log(), "Waiting 1 ms (BRIXO_ENGINE_DELAY_MS)")) << Log();
}

TEST_F(EngineTest, WithoutSettingsTheLogGoesToTheTempFolderAndCrewRanksHaveDefaultNames) {
    // TMPDIR points to a folder of its own so the fallback log can be found there.
    const std::string temp = Path("temp");
    std::filesystem::create_directories(temp);
    ScopedEnv tmpdir("TMPDIR", temp);
    ScopedEnv missing("BRIXO_SETTINGS_FILE", Path("none.ini"));
    ASSERT_EQ(Run({round, players[0]}).exitCode, 2);
    const Bytes log = readFile(temp + "/Brixo4.log");
    EXPECT_NE(std::string(log.begin(), log.end()).find("(not readable; defaults used)"),
              std::string::npos);
    const Bytes crew = decodeGroupFile(players[0]).find("Anna.q7o")->content;
    EXPECT_EQ(IntAt(crew, 48), 1);
    // Without settings, the rank-1 name comes from the engine's defaults and is stored as Latin-1.
    EXPECT_EQ(TextAt(crew, 52, 31), "F\xE4hnrich");
}

TEST_F(EngineTest, OptionsOfTheSettingsSheetAreReadAndLogged) {
    // Sets only a few options. The log lines then show these values next to those not in the file,
    // such as LargeSkydefs=1 in the graphics line.
    WriteSettings("[%General]\nLogPath=\"" + logDir +
                  "\"\nRXFontName=DejaVu Sans\nRXFontSize=12\n"
                  "[Graphics]\nResolution=3\nSmoke=2\n"
                  "[Sound]\nRXSubtitles=1\n"
                  "[Controls]\nKbd2Key5=71\nPad1Key6=4\n");
    ASSERT_EQ(Run({round, players[0]}).exitCode, 2);
    const std::string log = Log();
    EXPECT_TRUE(HasLine(log, "Graphics: Resolution=3 Smoke=2 LargeSkydefs=1 MergeSplitscreens=0 "
                             "TrackProjectiles=1 ColorAnimation=1 ShowBaseCommandOptions=1 "
                             "AnnounceDeath=1 AnnounceStuck=1"))
        << log;
    EXPECT_TRUE(HasLine(log, "Sound: RXSound=1 RXSoundLoops=1 RXMusic=1 RXSpeech=1 RXSubtitles=1"))
        << log;
    EXPECT_TRUE(HasLine(log, "Font: DejaVu Sans 12")) << log;
    // Kbd2Key5=71 fills the fifth of the ten slots of keyboard block 2, and the other slots are
    // logged as 0.
    EXPECT_TRUE(HasLine(log, "Keyboard block 2: 0 0 0 0 71 0 0 0 0 0")) << log;
    // Only Pad1Key6=4 is in the settings; the other pairs on the line are not set in the file.
    EXPECT_TRUE(HasLine(
        log, "Gamepad 1: Pad1Key1=1 Pad1Key2=2 Pad1Key3=3 Pad1Key4=7 Pad1Key6=4 Pad1Key10=10"))
        << log;
}

// ---------------------------------------------------------------------------------------------
// The settings file reader

struct IniCase {
    const char* name;
    std::string text;
    std::string section;
    std::string key;
    // Also none when the key is missing, since the test cannot tell these apart.
    std::optional<std::string> value; // none: the value is not a text
};

TEST(IniSettingsTest, ReadsValuesAsQSettingsWritesThem) {
    // Each row gives settings text and the text expected for one section and key. Section names
    // are compared after "%General" and percent-encoding are decoded.
    const std::vector<IniCase> cases = {
        {"group named General", "[%General]\nLogPath=/a/b/\n", "General", "LogPath", "/a/b/"},
        {"keys outside groups", "[General]\nLogPath=/c/\n", "General", "LogPath", "/c/"},
        {"other section after General", "[General]\nA=1\n[PlayerRanks]\nRank001=Neuling\n",
         "PlayerRanks", "Rank001", "Neuling"},
        {"CRLF and blanks", "[BrixoRanks]\r\n  Rank001 = Brixo  \r\n", "BrixoRanks", "Rank001",
         "Brixo"},
        {"quoted blanks, ';', ',' and '='", "[S]\nK=\"  a;b, c=d  \"\n", "S", "K", "  a;b, c=d  "},
        {"escapes", "[S]\nK=a\\tb\\\\c\\\"d\\;e\n", "S", "K", "a\tb\\c\"d;e"},
        {"hex escape to UTF-8", "[S]\nK=M\\xfcller\n", "S", "K", "M\xC3\xBCller"},
        {"hex escape beyond Latin-1", "[S]\nK=\\x20ac\n", "S", "K", "\xE2\x82\xAC"},
        {"raw UTF-8", "[S]\nK=J\xC3\xB6rg\n", "S", "K", "J\xC3\xB6rg"},
        {"percent-encoded section and key", "[Player%20Ranks]\nRank%U00E4=x\n", "Player Ranks",
         "Rank\xC3\xA4", "x"},
        {"backslash in a key opens a group", "[A]\nB\\C=v\n", "A/B", "C", "v"},
        {"comments", "; top\n# hash\n[S]\nK=v ; after\n", "S", "K", "v"},
        {"continued line", "[S]\nK=abc\\\n def\n", "S", "K", "abc def"},
        {"empty value", "[S]\nK=\n", "S", "K", ""},
        {"escaped at sign", "[S]\nK=@@home\n", "S", "K", "@home"},
        {"byte array", "[S]\nK=@ByteArray(raw)\n", "S", "K", "raw"},
        {"list is no text", "[S]\nK=a, b\n", "S", "K", std::nullopt},
        {"variant is no text", "[S]\nK=@Variant(\\0\\0)\n", "S", "K", std::nullopt},
        {"line without '='", "[S]\nK\n", "S", "K", std::nullopt},
        {"last of two wins", "[S]\nK=1\nK=2\n", "S", "K", "2"},
    };
    for (const IniCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> found;
        // The last matching entry wins. "last of two wins" therefore holds whether the parser
        // drops the first K or returns both in order.
        for (const engine::IniValue& value : engine::ParseIni(c.text))
            if (value.section == c.section && value.name == c.key)
                found = value.text;
        EXPECT_EQ(found, c.value);
    }
}

} // namespace
} // namespace brixo::test
