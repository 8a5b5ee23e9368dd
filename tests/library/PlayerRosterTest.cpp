// The player roster without windows: loading, invalid files, new players, properties with the
// file move, deleting, participants and the name helpers.
#include "ConfigKeys.h"
#include "FileSizeLimit.h"
#include "GroupBytes.h"
#include "PathUtil.h"
#include "PlayerNames.h"
#include "PlayerTesting.h"
#include "QtTestApplication.h"
#include "RecordIo.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

TEST(PlayerNames, MakeFileTitleDropsForbiddenCharactersAndBlanks) {
    const struct {
        std::string_view typed, expected;
    } cases[] = {
        {"  A:B*  ", "AB"},
        {"Zavize", "Zavize"},
        {"a\\b\"c/d:e*f?g<h>i|j", "abcdefghij"},
        {"\\/:*?\"<>|", "Namenlos"},
        {"   ", "Namenlos"},
        {"", "Namenlos"},
        {"../../etc", "....etc"},
        {" M\xFCller ", "M\xFCller"},
    };
    // Each failure is labelled with the typed text, so it shows which case broke.
    for (const auto& c : cases)
        EXPECT_EQ(MakeFileTitle(c.typed, "Namenlos"), c.expected) << c.typed;
}

// Hours are not wrapped at 24: 360000 seconds is 100 hours, shown as "100:00:00". 3725 seconds is
// 1 hour, 2 minutes and 5 seconds. A negative time shows as zero.
TEST(PlayerNames, FormatPlayTime) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00:00"},       {59, "00:00:59"},    {3725, "01:02:05"},
                 {360000, "100:00:00"}, {86399, "23:59:59"}, {-5, "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlayTime(c.seconds), QString::fromLatin1(c.shown)) << c.seconds;
}

TEST(PlayerRoster, EmptyFolderGivesEmptyRosterAndNoInvalidFiles) {
    PlayerWorld world;
    PlayerRoster roster;
    // LoadAllPlayers returns the file names it could not load, and that list is empty here.
    EXPECT_TRUE(roster.LoadAllPlayers(world.PlayerFolder()).isEmpty());
    EXPECT_EQ(roster.Count(), 0);
}

// A file that is no group and an empty file are both refused, while the good player beside them
// still loads.
TEST(PlayerRoster, InvalidFilesAreNamedInOneMessageAndKept) {
    PlayerWorld world;
    writeFile(world.PlayerPath("a.q7p"), "no group");
    writeFile(world.PlayerPath("b.q7p"), "");
    ASSERT_TRUE(
        WriteTestPlayer(world.PlayerPath("Good.q7p"), {"Good", 10, {"Kurt"}}, world.playerRanks));
    PlayerRoster roster;
    const QStringList invalid = roster.LoadAllPlayers(world.PlayerFolder());
    // The invalid files come back as bare file names without the folder, in this order.
    EXPECT_EQ(invalid, (QStringList{u"a.q7p"_s, u"b.q7p"_s}));
    // Each name is quoted, the names are joined by ", ", and the text ends with ". " after a fixed
    // first line.
    EXPECT_EQ(InvalidPlayersMessage(invalid),
              u"Folgende ungültige Spieler wurden nicht geladen:\n\"a.q7p\", \"b.q7p\". "_s);
    ASSERT_EQ(roster.Count(), 1);
    EXPECT_EQ(roster.Entry(0).Name(), "Good");
    ASSERT_EQ(roster.Entry(0).crew.size(), 1u);
    // No graphics were written into this world, so the loaded player has no portrait.
    EXPECT_FALSE(roster.Entry(0).portrait.IsValid());
    // Loading only reports an invalid file; it leaves the file on disk.
    EXPECT_TRUE(FileExists(world.PlayerPath("a.q7p")));
}

// The group is well formed, but its player entry holds 995 bytes, and that size alone makes the
// file invalid.
TEST(PlayerRoster, PlayerRecordOfWrongSizeIsInvalid) {
    PlayerWorld world;
    Q7Group group;
    ASSERT_TRUE(group.Create(world.PlayerPath("Short.q7p")));
    group.AddFromMemory("Q7Player.q7b", std::vector<uint8_t>(995, 0), false);
    ASSERT_TRUE(group.Close());
    PlayerRoster roster;
    EXPECT_EQ(roster.LoadAllPlayers(world.PlayerFolder()), QStringList{u"Short.q7p"_s});
}

// WriteGraphics is what gives new players a portrait (compare the next test). Each CreatePlayer
// call returns the new entry's index and sets saved. A repeated name gets " (2)", then " (3)", and
// the file path is the folder, the name and ".q7p".
TEST(PlayerRoster, NewPlayersGetUniqueNamesCrewAndPortrait) {
    PlayerWorld world;
    world.WriteGraphics();
    PlayerRoster roster;
    for (const char* expected : {"Neuer Spieler", "Neuer Spieler (2)", "Neuer Spieler (3)"}) {
        bool saved = false;
        const int index =
            roster.CreatePlayer(world.Context(), "Neuer Spieler", "Ich bin neu hier.", saved);
        EXPECT_TRUE(saved);
        const PlayerEntry& entry = roster.Entry(index);
        EXPECT_EQ(entry.Name(), expected);
        EXPECT_EQ(entry.path, world.PlayerFolder() + QString::fromLatin1(expected) + u".q7p"_s);
        EXPECT_TRUE(entry.portrait.IsValid());
    }
    // What was written loads back as the same players.
    PlayerRoster loaded;
    EXPECT_TRUE(loaded.LoadAllPlayers(world.PlayerFolder()).isEmpty());
    ASSERT_EQ(loaded.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const PlayerEntry& entry = loaded.Entry(i);
        EXPECT_EQ(FieldText(entry.info.Comment), "Ich bin neu hier.");
        EXPECT_EQ(entry.info.Rank, 0);
        EXPECT_EQ(FieldText(entry.info.RankName), "Neuling");
        ASSERT_EQ(entry.crew.size(), 1u);
        EXPECT_EQ(entry.crew[0].info.Rank, 1);
        // The crew member's experience equals exactly the amount crewRanks requires for rank 1.
        EXPECT_EQ(entry.crew[0].info.Experience, world.crewRanks.RequiredForRank(1));
        EXPECT_EQ(FieldText(entry.crew[0].info.RankName), "Gefreiter");
        EXPECT_TRUE(entry.portrait.IsValid());
        Q7Group group;
        // Opening the group directly checks the maker and password that CreatePlayer wrote into
        // each file.
        ASSERT_TRUE(group.Open(entry.path.toStdString()));
        EXPECT_EQ(group.GetMaker(), "Tester");
        EXPECT_EQ(group.GetPassword(), "3160529874");
    }
}

TEST(PlayerRoster, NewPlayerWithoutGraphicsHasNoPortrait) {
    PlayerWorld world;
    PlayerRoster roster;
    bool saved = false;
    // Without graphics the player is still created and saved; only the portrait is missing.
    const int index = roster.CreatePlayer(world.Context(), "Neuer Spieler", "x", saved);
    EXPECT_TRUE(saved);
    EXPECT_FALSE(roster.Entry(index).portrait.IsValid());
}

// Given the folder, MakeUniquePlayerName also avoids files on disk that the roster never loaded.
// Without it, only roster names count, so "Kunibert" stays free.
TEST(PlayerRoster, UniqueNameAvoidsFilesOutsideTheRoster) {
    PlayerWorld world;
    writeFile(world.PlayerPath("Kunibert.q7p"), "foreign file");
    PlayerRoster roster;
    EXPECT_EQ(roster.MakeUniquePlayerName("Kunibert", world.PlayerFolder()), "Kunibert (2)");
    EXPECT_EQ(roster.MakeUniquePlayerName("Kunibert"), "Kunibert");
}

// The roster holds a player named with thirty x's. The wish is 32 characters; cut to 30 it equals
// that taken name. The suffix " (2)" takes 4 characters, so the base is cut to 26, giving 30
// characters in all.
TEST(PlayerRoster, UniqueNameFitsTheRecordWithItsSuffix) {
    PlayerWorld world;
    const std::string thirty(30, 'x');
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath(thirty + ".q7p"), {thirty}, world.playerRanks));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    // The folder argument makes the check cover the file on disk as well.
    const std::string unique = roster.MakeUniquePlayerName(thirty + "yy", world.PlayerFolder());
    EXPECT_EQ(unique, std::string(26, 'x') + " (2)");
    // Renamed to it, the player's record and file carry the same name.
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Kurz.q7p"), {"Kurz"}, world.playerRanks));
    roster.LoadAllPlayers(world.PlayerFolder());
    // The load order of the two players is not assumed, so Kurz's index is looked up.
    const int kurz = roster.Entry(0).Name() == "Kurz" ? 0 : 1;
    // Typing the thirty x's clashes with the other player, so the rename gives the same unique
    // name that MakeUniquePlayerName gave above, and the file is moved to that name.
    roster.ApplyProperties(kurz, {thirty, 0, 0, 0, 0}, {}, world.Context());
    EXPECT_EQ(roster.Entry(kurz).Name(), unique);
    EXPECT_TRUE(FileExists(world.PlayerPath(unique + ".q7p")));
}

TEST(PlayerRoster, RenameMovesTheFileAndAvoidsOtherPlayersNames) {
    PlayerWorld world;
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Anna.q7p"), {"Anna"}, world.playerRanks));
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Bert.q7p"), {"Bert"}, world.playerRanks));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    ASSERT_EQ(roster.Entry(1).Name(), "Bert");

    // " Anna " is trimmed to "Anna". That name belongs to the other player, so this one gets "Anna
    // (2)". The last three values are the colour, control and side checked after the reload below.
    PlayerProperties typed{" Anna ", 0, 3, 2, 1};
    const PropertiesOutcome outcome = roster.ApplyProperties(1, typed, {}, world.Context());
    EXPECT_TRUE(outcome.saved);
    EXPECT_FALSE(outcome.moveFailed);
    EXPECT_EQ(roster.Entry(1).Name(), "Anna (2)");
    // A rename moves the file: the old Bert.q7p is gone, not copied.
    EXPECT_FALSE(FileExists(world.PlayerPath("Bert.q7p")));
    ASSERT_TRUE(FileExists(world.PlayerPath("Anna (2).q7p")));

    PlayerRoster loaded;
    loaded.LoadAllPlayers(world.PlayerFolder());
    ASSERT_EQ(loaded.Count(), 2);
    // Whichever entry is not the untouched "Anna" is the renamed player, whatever the load order.
    const PlayerEntry& renamed =
        loaded.Entry(0).Name() == "Anna" ? loaded.Entry(1) : loaded.Entry(0);
    EXPECT_EQ(renamed.Name(), "Anna (2)");
    EXPECT_EQ(renamed.info.Color, 3);
    EXPECT_EQ(renamed.info.Control, 2);
    EXPECT_EQ(renamed.info.Side, 1);
}

TEST(PlayerRoster, FailedMoveKeepsNameAndFileTogether) {
    PlayerWorld world;
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Anna.q7p"), {"Anna"}, world.playerRanks));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    // The player's file vanished behind the program's back: the move cannot happen.
    EraseItem(world.PlayerPath("Anna.q7p"));
    const PropertiesOutcome outcome =
        roster.ApplyProperties(0, {"Berta", 0, 0, 0, 0}, {}, world.Context());
    // The failed move is reported in moveFailed. The entry keeps its old name, and the player is
    // written again at its old path, so the record's name and the file name still match.
    EXPECT_TRUE(outcome.moveFailed);
    EXPECT_EQ(roster.Entry(0).Name(), "Anna");
    EXPECT_TRUE(FileExists(world.PlayerPath("Anna.q7p")));
    EXPECT_FALSE(FileExists(world.PlayerPath("Berta.q7p")));
}

// The record's name is left as read when loading. The next ApplyProperties passes it through
// MakeFileTitle, so both the record and the file become "....Evil", inside the player folder.
TEST(PlayerRoster, NameWithPathCharactersIsKeptButSavedInsideThePlayerFolder) {
    PlayerWorld world;
    // A foreign player file whose record names a place outside the player folder.
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Evil.q7p"), {"../../Evil"}, world.playerRanks));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    ASSERT_EQ(roster.Count(), 1);
    EXPECT_EQ(roster.Entry(0).Name(), "../../Evil");
    const PropertiesOutcome outcome =
        roster.ApplyProperties(0, {"../../Evil", 0, 0, 0, 0}, {}, world.Context());
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(roster.Entry(0).Name(), "....Evil");
    EXPECT_EQ(roster.Entry(0).path, world.PlayerFolder() + u"....Evil.q7p"_s);
    EXPECT_TRUE(FileExists(world.PlayerPath("....Evil.q7p")));
    // Nothing is written one folder up, and the old file was moved rather than left behind.
    EXPECT_FALSE(FileExists(world.dir.path("../Evil.q7p")));
    EXPECT_FALSE(FileExists(world.PlayerPath("Evil.q7p")));
}

// The copy's file name holds a literal backslash. The loader refuses it, so it never opens the
// player file beside the player folder, and the message quotes the name unchanged.
TEST(PlayerRoster, FileNameWithABackslashIsInvalidAndNotLoaded) {
    PlayerWorld world;
    // A group path takes the backslash as a separator: this name points at the player file
    // beside the player folder.
    ASSERT_TRUE(WriteTestPlayer(world.dir.path("Evil.q7p"), {"Evil"}, world.playerRanks));
    // copy_file takes the name as one file name, so the copy lands in the player folder.
    std::filesystem::copy_file(world.dir.path("Evil.q7p"), world.PlayerPath("..\\Evil.q7p"));
    PlayerRoster roster;
    const QStringList invalid = roster.LoadAllPlayers(world.PlayerFolder());
    EXPECT_EQ(invalid, QStringList{u"..\\Evil.q7p"_s});
    EXPECT_EQ(roster.Count(), 0);
    EXPECT_TRUE(InvalidPlayersMessage(invalid).contains(u"\"..\\Evil.q7p\""_s));
}

// Each crew member is saved as an entry named after it: members of one name, read from entries
// of other names, get names of their own instead of becoming one at the next save.
TEST(PlayerRoster, CrewMembersOfOneNameAreKeptApartOnSave) {
    // Two crew entries, "A.q7o" and "b.q7o", both carry the member name "B".
    PlayerWorld world;
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Anna.q7p"), {"Anna"}, world.playerRanks));
    {
        Q7Group group;
        ASSERT_TRUE(group.Open(world.PlayerPath("Anna.q7p"), true));
        for (const char* entry : {"A.q7o", "b.q7o"}) {
            Q7ObjectInfo member;
            member.Default();
            SetFieldText(member.Name, "B");
            ASSERT_TRUE(AddRecordEntry(group, entry, &member, sizeof member));
        }
        ASSERT_TRUE(group.Close());
    }
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    ASSERT_EQ(roster.Entry(0).crew.size(), 2u);
    // Saving writes each member as an entry named after it. The second "B" is written as "B 2", so
    // neither overwrites the other. Unlike players, crew names get a bare " 2" suffix.
    ASSERT_TRUE(roster.Entry(0).SavePlayerFile({}, "Test"));
    // LoadPlayer reads entry 0 back from its file, so the names checked are the ones on disk.
    ASSERT_TRUE(roster.LoadPlayer({}, 0));
    std::vector<std::string> names;
    for (const CrewEntry& member : roster.Entry(0).crew)
        names.push_back(FieldText(member.info.Name));
    // The crew order after reloading is not assumed, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "B 2"}));
}

// A crew member record as bytes: the name, and the version that this program reads or a newer.
Bytes CrewRecordBytes(const std::string& name, int32_t version = 7) {
    Q7ObjectInfo member;
    member.Default();
    // Version 7 is the one this program reads; the test below passes 8 to make a record that stays
    // unread.
    member.Ver2 = version;
    SetFieldText(member.Name, name);
    // The entry's content is the struct's raw bytes, exactly sizeof member long.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&member);
    return Bytes(bytes, bytes + sizeof member);
}

// A player file written elsewhere: crew names that renaming could not give are made fit when
// read, and crew entries that cannot be read are kept byte for byte by every save, their names
// kept free.
TEST(PlayerRoster, SaveKeepsUnreadCrewEntriesAndFitsForeignNames) {
    PlayerWorld world;
    const std::string path = world.PlayerPath("Anna.q7p");
    ASSERT_TRUE(WriteTestPlayer(path, {"Anna"}, world.playerRanks));
    // The two entries that cannot be read are a record of version 8 and a short text. Both are
    // stored with time 1234, so the test can check that saving keeps their time too.
    const std::map<std::string, Bytes> unread = {
        {"Future.q7o", CrewRecordBytes("Future", 8)}, // a record of a newer version
        {"Short.q7o", toBytes("no record")},
    };
    struct Member {
        const char* entry;
        std::string recordName;
        std::string loadedName;
    };
    // Each member pairs its record name with the name expected after loading. The slash is
    // dropped. "future" clashes with the unread "Future.q7o", which differs only in case, so it
    // becomes "future 2". Blanks become "Namenlos". The colon goes from the 30-character name,
    // leaving 29.
    const std::vector<Member> members = {
        {"Ada.q7o", "Ada/Lovelace", "AdaLovelace"},
        {"Bob.q7o", "future", "future 2"}, // the unread entry keeps its name
        {"Blank.q7o", "  ", "Namenlos"},
        {"Long.q7o", std::string(28, 'x') + ":y", std::string(28, 'x') + "y"},
    };
    {
        Q7Group group;
        ASSERT_TRUE(group.Open(path));
        for (const auto& [entry, bytes] : unread)
            ASSERT_TRUE(group.AddFromMemory(entry, bytes, false, 1234));
        for (const Member& member : members)
            ASSERT_TRUE(
                group.AddFromMemory(member.entry, CrewRecordBytes(member.recordName), false));
        ASSERT_TRUE(group.Close());
    }
    // The names are collected in crew order, and they are compared with the members in the order
    // their entries were added.
    const auto crewNames = [](const PlayerEntry& player) {
        std::vector<std::string> names;
        for (const CrewEntry& member : player.crew)
            names.push_back(FieldText(member.info.Name));
        return names;
    };
    std::vector<std::string> expected;
    for (const Member& member : members)
        expected.push_back(member.loadedName);

    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    ASSERT_EQ(roster.Count(), 1);
    EXPECT_EQ(crewNames(roster.Entry(0)), expected);
    // A save in place, then a rename: each writes the crew anew and keeps the rest.
    ASSERT_TRUE(roster.Entry(0).SavePlayerFile({}, "Test"));
    ASSERT_TRUE(roster.ApplyProperties(0, {"Berta", 0, 0, 0, 0}, {}, world.Context()).saved);
    EXPECT_EQ(listFolder(world.dir.path("players")), std::vector<std::string>{"Berta.q7p"});

    // The file is decoded by the test's own reader, not by the program, and the empty error means
    // the group is well formed.
    const test::DecodedGroup file = test::decodeGroupFile(world.PlayerPath("Berta.q7p"));
    ASSERT_EQ(file.error, "");
    // Each unread entry is kept under its own name, with the same bytes and the same time.
    for (const auto& [entry, bytes] : unread) {
        const test::DecodedEntry* kept = file.find(entry);
        ASSERT_TRUE(kept) << entry;
        EXPECT_EQ(kept->content, bytes) << entry;
        EXPECT_EQ(kept->time, 1234) << entry;
    }
    // A read member is no longer stored under its old entry name, only under its loaded name plus
    // ".q7o", e.g. "Namenlos.q7o" in place of "Blank.q7o".
    for (const Member& member : members) {
        EXPECT_FALSE(file.find(member.entry)) << member.entry;
        EXPECT_TRUE(file.find(member.loadedName + ".q7o")) << member.loadedName;
    }
    // Reading the saved file gives the same names, so the fitting does not change them again on a
    // second load.
    ASSERT_TRUE(roster.LoadPlayer({}, 0));
    EXPECT_EQ(crewNames(roster.Entry(0)), expected);
}

// Runs `act` on a roster of the one player "Anna" with a full disk, in a child process, and
// returns what it reported.
std::string OnFullDisk(PlayerWorld& world,
                       const std::function<std::string(PlayerRoster&, PlayerWorld&)>& act) {
    // The roster is loaded before the size limit applies, so only what act writes runs into the
    // limit.
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    // act runs under a file size limit of 128 inside the child, and its report string is what
    // comes back to the test.
    return runWithFileSizeLimit(world.dir, 128, [&] { return act(roster, world); });
}

// A full disk changes nothing on disk: no empty or half file, no renamed file, the old file as it
// was, and what is reported says so.
TEST(PlayerRoster, AFullDiskLeavesThePlayerFolderAsItWas) {
    struct Case {
        const char* what;
        std::function<std::string(PlayerRoster&, PlayerWorld&)> act;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"save",
         [](PlayerRoster& roster, PlayerWorld&) {
             // Changing the points gives the save something new to write.
             roster.Entry(0).info.Points = 99;
             return std::string(roster.Entry(0).SavePlayerFile({}, "Test") ? "saved" : "not saved");
         },
         "not saved"},
        {"new player",
         [](PlayerRoster& roster, PlayerWorld& world) {
             // saved starts true, so "not saved" proves that CreatePlayer cleared it.
             bool saved = true;
             roster.CreatePlayer(world.Context(), "Neuer Spieler", "neu", saved);
             return std::string(saved ? "saved" : "not saved");
         },
         "not saved"},
        {"rename",
         [](PlayerRoster& roster, PlayerWorld& world) {
             const PropertiesOutcome outcome =
                 roster.ApplyProperties(0, {"Berta", 0, 1, 0, 0}, {}, world.Context());
             // With the expected report "not saved, Anna Anna.q7p", the save failed, no move
             // failure is flagged, and both the entry's name and the last part of its path are
             // unchanged.
             return std::string(outcome.saved ? "saved" : "not saved") +
                    (outcome.moveFailed ? ", not moved " : ", ") + roster.Entry(0).Name() + " " +
                    roster.Entry(0).path.section(u'/', -1).toStdString();
         },
         "not saved, Anna Anna.q7p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh world, so one case's failure cannot leave files behind for the
        // next.
        PlayerWorld world;
        world.WriteGraphics();
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Anna.q7p"), {"Anna", 5, {"Jupp"}},
                                    world.playerRanks));
        const Bytes before = readFile(world.PlayerPath("Anna.q7p"));
        EXPECT_EQ(OnFullDisk(world, c.act), c.report);
        // Only Anna.q7p is in the folder: no new player file, no renamed copy and no partly
        // written file.
        EXPECT_EQ(listFolder(world.dir.path("players")), std::vector<std::string>{"Anna.q7p"});
        EXPECT_EQ(readFile(world.PlayerPath("Anna.q7p")), before);
        PlayerRoster next;
        // The folder still loads with no invalid files.
        EXPECT_TRUE(next.LoadAllPlayers(world.PlayerFolder()).isEmpty());
    }
}

// The portrait is read from face.bmp, 6 pixels wide. Reloading shows it was stored in the player
// file, and the source picture is left where it was.
TEST(PlayerRoster, PortraitChangesReachTheFile) {
    PlayerWorld world;
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Anna.q7p"), {"Anna"}, world.playerRanks));
    writeFile(world.dir.path("face.bmp"), PlayerWorld::SmallBitmap(6));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    roster.ApplyProperties(
        0, {"Anna", 0, 0, 0, 0},
        PortraitChange::FromFile(QString::fromStdString(world.dir.path("face.bmp"))),
        world.Context());
    EXPECT_EQ(roster.Entry(0).portrait.Width(), 6);
    ASSERT_TRUE(roster.LoadPlayer({}, 0));
    EXPECT_EQ(roster.Entry(0).portrait.Width(), 6);
    EXPECT_TRUE(FileExists(world.dir.path("face.bmp")));

    // A picture that vanished after it was chosen, or cannot be read (a folder in its place),
    // costs only the picture, not the save.
    std::filesystem::create_directory(world.dir.path("folder.bmp"));
    // The colour changes on each pass (1, then 2). The reloaded colour thus shows the save went
    // through even though the picture failed, while the old 6-pixel portrait stays.
    int colour = 1;
    for (const char* picture : {"gone.bmp", "folder.bmp"}) {
        const PropertiesOutcome outcome = roster.ApplyProperties(
            0, {"Anna", 0, colour, 0, 0},
            PortraitChange::FromFile(QString::fromStdString(world.dir.path(picture))),
            world.Context());
        EXPECT_TRUE(outcome.portraitMissing) << picture;
        EXPECT_TRUE(outcome.saved) << picture;
        EXPECT_EQ(roster.Entry(0).portrait.Width(), 6) << picture;
        ASSERT_TRUE(roster.LoadPlayer({}, 0));
        EXPECT_EQ(roster.Entry(0).info.Color, colour++) << picture;
        EXPECT_EQ(roster.Entry(0).portrait.Width(), 6) << picture;
    }

    // PortraitChange::Remove clears the portrait in memory and, as the reload shows, in the file
    // as well.
    roster.ApplyProperties(0, {"Anna", 0, 0, 0, 0}, PortraitChange::Remove(), world.Context());
    EXPECT_FALSE(roster.Entry(0).portrait.IsValid());
    ASSERT_TRUE(roster.LoadPlayer({}, 0));
    EXPECT_FALSE(roster.Entry(0).portrait.IsValid());
}

TEST(PlayerRoster, SaveIntoAnUnwritablePlaceIsReported) {
    PlayerWorld world;
    // A plain file stands where a folder would be, so no file can be created under it.
    writeFile(world.dir.path("plain"), "a file, not a folder");
    PlayerEntry entry;
    // The entry is made by hand from default values and never loaded, so only SavePlayerFile is
    // tested.
    entry.info.Default(world.playerRanks);
    entry.path = QString::fromStdString(world.dir.path("plain/Anna.q7p"));
    EXPECT_FALSE(entry.SavePlayerFile({}, "Tester"));
}

// A deleted player's file goes to the desktop's trash, from where the user can take it back.
TEST(PlayerRoster, DeleteMovesTheFileToTheTrashAndShiftsLaterEntries) {
    PlayerWorld world;
    for (const char* name : {"A", "B", "C"})
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath(std::string(name) + ".q7p"), {name},
                                    world.playerRanks));
    const Bytes b = readFile(world.PlayerPath("B.q7p"));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    ASSERT_TRUE(roster.DeletePlayer(1));
    EXPECT_FALSE(FileExists(world.PlayerPath("B.q7p")));
    // The trashed copy holds the same bytes as the deleted file.
    EXPECT_EQ(readFile(world.trash.TrashedItem("B.q7p")), b);
    ASSERT_EQ(roster.Count(), 2);
    EXPECT_EQ(roster.Entry(0).Name(), "A");
    EXPECT_EQ(roster.Entry(1).Name(), "C");
}

// Four toggles mark P1 to P4. The fifth is refused and P5 stays at 0. Toggling index 1 again
// unmarks P2, leaving three. An index of -1 is refused.
TEST(PlayerRoster, AtMostFourTakePartAndParticipantsAreRemembered) {
    PlayerWorld world;
    for (const char* name : {"P1", "P2", "P3", "P4", "P5"})
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath(std::string(name) + ".q7p"), {name},
                                    world.playerRanks));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(roster.ToggleParticipation(i));
    EXPECT_FALSE(roster.ToggleParticipation(4));
    EXPECT_EQ(roster.Entry(4).participating, 0);
    EXPECT_TRUE(roster.ToggleParticipation(1));
    EXPECT_EQ(roster.ParticipantCount(), 3);
    EXPECT_FALSE(roster.ToggleParticipation(-1));

    // SaveParticipants writes the participants' names into slots 0 to 3 in roster order, and an
    // unused slot is left empty.
    roster.SaveParticipants(world.store);
    const auto slot = [&](int i) {
        return config::ReadText(world.store, config::playerpage::Participant(i));
    };
    EXPECT_EQ(slot(0), "P1");
    EXPECT_EQ(slot(1), "P3");
    EXPECT_EQ(slot(2), "P4");
    EXPECT_EQ(slot(3), "");

    PlayerRoster again;
    again.LoadAllPlayers(world.PlayerFolder());
    // Restoring matches the stored names against a freshly loaded roster, so P2 stays unmarked.
    again.RestoreParticipants(world.store);
    EXPECT_EQ(again.ParticipantCount(), 3);
    EXPECT_EQ(again.Entry(1).participating, 0);
}

// All six files hold a player named "Zavize". With fresh settings each would be marked, but
// restoring stops at four.
TEST(PlayerRoster, RestoringMarksAtMostFour) {
    PlayerWorld world;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("copy" + std::to_string(i) + ".q7p"),
                                    {"Zavize"}, world.playerRanks));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    roster.RestoreParticipants(world.store);
    EXPECT_EQ(roster.ParticipantCount(), 4);
}

// With fresh settings, only the player named exactly "Zavize" takes part; "zavize2" and "Kunibert"
// do not.
TEST(PlayerRoster, FreshSettingsLetZavizeTakePart) {
    PlayerWorld world;
    for (const char* name : {"Kunibert", "Zavize", "zavize2"})
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath(std::string(name) + ".q7p"), {name},
                                    world.playerRanks));
    PlayerRoster roster;
    roster.LoadAllPlayers(world.PlayerFolder());
    roster.RestoreParticipants(world.store);
    ASSERT_EQ(roster.ParticipantCount(), 1);
    for (int i = 0; i < roster.Count(); ++i)
        EXPECT_EQ(roster.Entry(i).participating, roster.Entry(i).Name() == "Zavize" ? 1 : 0);
}

} // namespace
} // namespace brixo::test
