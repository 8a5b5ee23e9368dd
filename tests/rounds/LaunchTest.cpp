// The round launch without the main window: command lines byte for byte, every refusal, the
// working copy around the engine run and what each exit code of the real engine stand-in leads
// to, and the engine's log in the error dialog.
#include "ConfigKeys.h"
#include "PathUtil.h"
#include "PlayerRoster.h"
#include "Q7Group.h"
#include "QtConfigStore.h"
#include "QtTestApplication.h"
#include "RecordIo.h"
#include "RoundCatalogue.h"
#include "RoundLog.h"
#include "RoundStart.h"
#include "ScriptedUserQuestions.h"
#include "StringTable.h"
#include "TempDir.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

struct ScenarioValues {
    int mode = 0;
    int maxPlayer = 4;
    int replay = 0;
    std::string missionPassword{}; // kept only by the binary record
};

// One player of the roster: name, side and whether it takes part.
struct RosterPlayer {
    const char* name;
    int side;
    bool participating = true;
};

// Scripted answers to the modal dialogs of the launch: the error dialog's log is kept and the
// dialog closed with OK.
class ErrorDialogWatch {
public:
    // The first `runAgain` times the dialog is closed with "Erneut starten" instead.
    explicit ErrorDialogWatch(int runAgain = 0) : runAgain_(runAgain) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != u"dlg135"_s)
                return;
            ++shown;
            log = dialog->findChild<QPlainTextEdit*>(u"1163"_s)->toPlainText();
            title = dialog->windowTitle();
            const bool again = runAgain_-- > 0;
            dialog->findChild<QPushButton*>(again ? u"RunAgain"_s : u"1"_s)->click();
        });
        timer_.start(5);
    }
    int shown = 0;
    QString log, title;

private:
    int runAgain_;
    QTimer timer_;
};

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"game dir", "temp", "log", "records"})
            QDir().mkpath(Path(folder));
        config = std::make_unique<QtConfigStore>(Path("settings.ini"));
        Write(*config, config::general::kLogPath, Path("log/").toStdString());
        // The engine reads its log folder from the same settings file.
        qputenv("BRIXO_SETTINGS_FILE", Path("settings.ini").toUtf8());
        qunsetenv("BRIXO_ENGINE_EXIT");
        AddRound("Solo.q7s", {0, 4});
        AddRound("Melee.q7s", {1, 4});
        AddRound("Team.q7s", {2, 4});
        AddRound("Odd.q7s", {7, 4});
        AddRound("Replay.q7s", {0, 4, 1});
        AddRound("Secret.q7s", {0, 4, 0, "Drache"});
        QDir().mkpath(Path("game dir/Pack.q7f"));
        AddRound("Pack.q7f/Inner.q7s", {0, 4});
        catalogue.Configure(Path("game dir/").toStdString(), "DE");
        catalogue.LoadRoundCatalogue();
        ASSERT_EQ(questions.Count(u"message"_s), 0);
    }
    void TearDown() override { qunsetenv("BRIXO_ENGINE_EXIT"); }

    QString Path(const char* relative) const {
        return QString::fromStdString(dir.root()) + QString::fromUtf8(relative);
    }
    QString GamePath() const { return Path("game dir/"); }
    void InstallEngine() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ENGINE_PATH), GamePath() + u"Brixo.q7x"_s));
    }
    // An engine that is a shell script; "$LOG" in `body` stands for its log file.
    void InstallScriptEngine(const QString& body) {
        QFile engine(GamePath() + u"Brixo.q7x"_s);
        ASSERT_TRUE(engine.open(QIODevice::WriteOnly));
        engine.write("#!/bin/sh\nLOG='" + LogFile().toUtf8() + "'\n" + body.toUtf8() + "\n");
        engine.close();
        engine.setPermissions(engine.permissions() | QFile::ExeOwner);
    }
    QString LogFile() const { return Path("log/Brixo4.log"); }
    void WriteOldLog() {
        QFile old(LogFile());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("Log einer frueheren Runde");
    }

    // A round group in the round folder; a mission password needs the binary record.
    void AddRound(const std::string& fileName, const ScenarioValues& values) {
        Q7Scenario scenario;
        scenario.Default();
        SetFieldText(scenario.Title, fileName);
        scenario.Mode = values.mode;
        scenario.MaxPlayer = values.maxPlayer;
        scenario.Replay = values.replay;
        SetFieldText(scenario.MissionPassword, values.missionPassword);
        Q7Group round;
        ASSERT_TRUE(round.Create((GamePath() + QString::fromStdString(fileName)).toStdString()));
        ASSERT_TRUE(values.missionPassword.empty()
                        ? scenario.Save(round)
                        : AddRecordEntry(round, kScenarioBinaryEntry, &scenario, sizeof scenario));
        ASSERT_TRUE(round.Close());
    }

    int RoundIndex(const std::string& fileName) const {
        for (int i = 0; i < catalogue.RoundCount(); ++i)
            if (GetFilename(catalogue.Round(i)->fileName) == fileName)
                return i;
        return -1;
    }

    void SetRoster(const std::vector<RosterPlayer>& players) {
        for (const RosterPlayer& player : players) {
            PlayerEntry entry;
            entry.info.Side = player.side;
            entry.path = Path("players/") + QString::fromLatin1(player.name) + u".q7p"_s;
            entry.participating = player.participating ? 1 : 0;
            roster.Append(std::move(entry));
        }
    }

    LaunchServices Services() {
        return {{GamePath(), Path("temp/"), Path("log/"), GamePath()},
                catalogue,
                edited,
                roster,
                *config,
                questions,
                [this] {
                    ++editGroupWrites;
                    return EditGroupOutcome{editGroupWritten ? QString() : kWriteFailure};
                }};
    }
    std::optional<PreparedLaunch> Prepare(const std::string& round, bool record = false,
                                          bool fromOptions = false) {
        RoundLauncher launcher(Services());
        return launcher.Prepare({fromOptions, RoundIndex(round), record}, nullptr);
    }
    QString LastMessage() const {
        return questions.AskedQuestions().isEmpty() ? QString()
                                                    : questions.AskedQuestions().back().text;
    }

    TempDir dir;
    std::unique_ptr<QtConfigStore> config;
    ScriptedUserQuestions questions;
    RoundCatalogue catalogue{questions};
    EditedRound edited;
    PlayerRoster roster;
    int editGroupWrites = 0;
    bool editGroupWritten = true;
    const QString kWriteFailure = QStringLiteral("Im Test nicht geschrieben.");
};

// ---- command lines ----

struct CommandCase {
    const char* name;
    const char* round;
    std::vector<RosterPlayer> players;
    const char* recordAnswer; // relative to the test folder; nullptr: not recorded
    const char* expectedTail; // after the game path; $ stands for the test folder
};

class CommandLineTest : public LaunchTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLineTest, IsBuiltByteForByte) {
    const CommandCase& c = GetParam();
    SetRoster(c.players);
    if (c.recordAnswer)
        questions.Queue(Path(c.recordAnswer));
    const std::optional<PreparedLaunch> launch = Prepare(c.round, c.recordAnswer != nullptr);
    ASSERT_TRUE(launch) << LastMessage().toStdString();
    const QString root = QString::fromStdString(dir.root());
    const QString expected = GamePath() + QString::fromUtf8(c.expectedTail).replace(u'$', root);
    EXPECT_EQ(launch->command.text, expected);
    EXPECT_EQ(launch->command.program, GamePath() + u"Brixo.q7x"_s);
    // The arguments are the quoted parts of the text.
    QString rebuilt = launch->command.program;
    for (const QString& argument : launch->command.arguments)
        rebuilt += u" \""_s + argument + u'"';
    EXPECT_EQ(rebuilt, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Launch, CommandLineTest,
    ::testing::Values(
        CommandCase{"SidesThenRosterOrder",
                    "Solo.q7s",
                    {{"Anna", 2}, {"Bert", 0}, {"Carl", 0}, {"Dora", 1, false}, {"Emil", 7}},
                    nullptr,
                    "Brixo.q7x \"$game dir/Solo.q7s\" \"$players/Bert.q7p\" "
                    "\"$players/Carl.q7p\" \"$players/Anna.q7p\""},
        CommandCase{"ReplayWithoutParticipants",
                    "Replay.q7s",
                    {},
                    nullptr,
                    "Brixo.q7x \"$game dir/Replay.q7s\" \"/Replay\""},
        CommandCase{"RecordWithoutExtension",
                    "Melee.q7s",
                    {{"Anna", 3}, {"Bert", 1}},
                    "records/Mein Lauf",
                    "Brixo.q7x \"$game dir/Melee.q7s\" \"$players/Bert.q7p\" "
                    "\"$players/Anna.q7p\" \"/Record:$records/Mein Lauf.q7s\""},
        CommandCase{"RecordWithExtensionInOtherCase",
                    "Solo.q7s",
                    {{"Anna", 0}},
                    "records/Lauf.Q7S",
                    "Brixo.q7x \"$game dir/Solo.q7s\" \"$players/Anna.q7p\" "
                    "\"/Record:$records/Lauf.Q7S\""},
        CommandCase{"RecordedReplay",
                    "Replay.q7s",
                    {},
                    "records/Nochmal.q7s",
                    "Brixo.q7x \"$game dir/Replay.q7s\" \"/Replay\" "
                    "\"/Record:$records/Nochmal.q7s\""},
        CommandCase{"RoundInAFolder",
                    "Inner.q7s",
                    {{"Anna", 0}},
                    nullptr,
                    "Brixo.q7x \"$game dir/Pack.q7f/Inner.q7s\" \"$players/Anna.q7p\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchTest, RoundBeingEditedRunsFromTheWorkingCopyName) {
    SetRoster({{"Anna", 0}});
    edited.round = *catalogue.Round(RoundIndex("Solo.q7s"));
    const std::optional<PreparedLaunch> launch = Prepare("Solo.q7s", false, true);
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->command.text, GamePath() + u"Brixo.q7x \""_s + Path("temp/") +
                                        u"~EditRound.q7s\" \""_s + Path("players/") +
                                        u"Anna.q7p\""_s);
    EXPECT_EQ(editGroupWrites, 1);
}

TEST_F(LaunchTest, RecordOfTheRoundBeingEditedIsProposedUnderTheRoundsOwnName) {
    SetRoster({{"Anna", 0}});
    edited.round = *catalogue.Round(RoundIndex("Melee.q7s"));
    edited.round.scenario.Mode = 0;
    questions.Queue(Path("records/x"));
    ASSERT_TRUE(Prepare("Melee.q7s", true, true));
    RoundLauncher launcher(Services());
    EXPECT_EQ(launcher.ProposedRecordFile(u"/a/b/Melee.q7s"_s),
              GamePath() + u"Melee (Aufnahme).q7s"_s);
    EXPECT_EQ(questions.AskedQuestions().front().kind, u"save"_s);
    EXPECT_EQ(questions.AskedQuestions().front().text, Str(57386));
}

// A second recording of a round is proposed beside the first; choosing the first one again
// replaces it only when the user agrees to.
TEST_F(LaunchTest, RecordIsProposedUnderAFreeNameAndAnExistingOneIsKeptUnlessReplaced) {
    SetRoster({{"Anna", 0}});
    const QString first = GamePath() + u"Solo (Aufnahme).q7s"_s;
    writeFile(first.toStdString(), "erste Aufnahme");
    questions.Queue(first);
    questions.Queue(Answer::No);
    EXPECT_FALSE(Prepare("Solo.q7s", true));
    ASSERT_GE(questions.AskedQuestions().size(), 2);
    EXPECT_EQ(questions.AskedQuestions()[0].proposal, GamePath() + u"Solo (Aufnahme 2).q7s"_s);
    EXPECT_EQ(questions.AskedQuestions()[1].kind, u"replace"_s);
    EXPECT_EQ(readFile(first.toStdString()), toBytes("erste Aufnahme"));

    questions.Queue(first);
    questions.Queue(Answer::Yes);
    const std::optional<PreparedLaunch> replacing = Prepare("Solo.q7s", true);
    ASSERT_TRUE(replacing);
    EXPECT_TRUE(replacing->command.text.endsWith(u" \"/Record:"_s + first + u'"'));
}

TEST(DemoCommandTest, PlaysTheRoundAsAReplay) {
    const EngineCommand command = DemoCommand(u"/spiel ordner/"_s, u"/r/demos.q7f/melee.q7s"_s);
    EXPECT_EQ(command.text, u"/spiel ordner/Brixo.q7x /replay \"/r/demos.q7f/melee.q7s\""_s);
    EXPECT_EQ(command.program, u"/spiel ordner/Brixo.q7x"_s);
    EXPECT_EQ(command.arguments, QStringList({u"/replay"_s, u"/r/demos.q7f/melee.q7s"_s}));
}

// ---- refusals ----

struct RefusalCase {
    const char* name;
    const char* round;
    int participants;
    const char* passwords;
    QString expected; // empty: refused without a message
};

class RefusalTest : public LaunchTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, EndsBeforeAnythingRuns) {
    const RefusalCase& c = GetParam();
    Write(*config, config::general::kMissionPasswords, std::string(c.passwords));
    std::vector<RosterPlayer> players;
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < c.participants; ++i)
        players.push_back({names[i], i % 4});
    SetRoster(players);
    EXPECT_FALSE(Prepare(c.round));
    if (c.expected.isEmpty()) {
        EXPECT_EQ(questions.Count(u"message"_s), 0);
    } else {
        ASSERT_EQ(questions.Count(u"message"_s), 1);
        EXPECT_EQ(LastMessage(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Launch, RefusalTest,
    ::testing::Values(RefusalCase{"LockedMission", "Secret.q7s", 1, "", Str(57429)},
                      RefusalCase{"WrongCaseOfPassword", "Secret.q7s", 1, "drache", Str(57429)},
                      RefusalCase{"NobodyTakesPart", "Solo.q7s", 0, "", Str(57430)},
                      RefusalCase{"OnePlayerInAMelee", "Melee.q7s", 1, "", Str(57431)},
                      RefusalCase{"TwoPlayersInTeamwork", "Team.q7s", 2, "", Str(57432)},
                      RefusalCase{"UnknownModeHasNoMessage", "Odd.q7s", 1, "", QString()},
                      RefusalCase{
                          "FivePlayersForFour", "Solo.q7s", 5, "",
                          u"An dieser Runde können maximal 4 Spieler gleichzeitig teilnehmen."_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchTest, EarnedPasswordOpensTheMission) {
    Write(*config, config::general::kMissionPasswords, std::string("Adler; Drache ;Wolf"));
    SetRoster({{"A", 0}});
    EXPECT_TRUE(Prepare("Secret.q7s"));
    EXPECT_EQ(questions.Count(u"message"_s), 0);
}

TEST_F(LaunchTest, CancelledRecordStartsNothing) {
    SetRoster({{"A", 0}});
    EXPECT_FALSE(Prepare("Solo.q7s", true));
    EXPECT_EQ(questions.Count(u"save"_s), 1);
    EXPECT_EQ(questions.Count(u"message"_s), 0);
}

// ---- the engine run ----

struct Counters {
    int stops = 0, starts = 0, evaluations = 0, reloads = 0;
    std::vector<int> evaluatedPlayers;
};

RoundStartHooks CountingHooks(QWidget* window, Counters& counters) {
    return {window, [&] { ++counters.stops; }, [&] { ++counters.starts; },
            [&](const std::vector<int>& players) {
                ++counters.evaluations;
                counters.evaluatedPlayers = players;
            },
            [&] { ++counters.reloads; }};
}

TEST_F(LaunchTest, ExitCodeOneShowsNothingAndEvaluatesNothing) {
    InstallEngine();
    SetRoster({{"A", 0}});
    qputenv("BRIXO_ENGINE_EXIT", "1");
    QWidget window;
    window.show();
    Counters counters;
    ErrorDialogWatch watch;
    StartRound(Services(), {false, RoundIndex("Solo.q7s"), false},
               CountingHooks(&window, counters));
    EXPECT_EQ(counters.stops, 1);
    EXPECT_EQ(counters.starts, 1);
    EXPECT_EQ(counters.evaluations, 0);
    EXPECT_EQ(counters.reloads, 0);
    EXPECT_EQ(watch.shown, 0);
    EXPECT_EQ(questions.Count(u"message"_s), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LaunchTest, ExitCodeTwoEvaluatesUnlessReplay) {
    InstallEngine();
    qputenv("BRIXO_ENGINE_EXIT", "2");
    // Only the players the engine was given are evaluated: not one whose side is out of range.
    SetRoster({{"A", 7}, {"B", 1}, {"C", 0}});
    QWidget window;
    Counters counters;
    StartRound(Services(), {false, RoundIndex("Solo.q7s"), false},
               CountingHooks(&window, counters));
    EXPECT_EQ(counters.evaluations, 1);
    EXPECT_EQ(counters.evaluatedPlayers, (std::vector<int>{2, 1}));
    StartRound(Services(), {false, RoundIndex("Replay.q7s"), false},
               CountingHooks(&window, counters));
    EXPECT_EQ(counters.evaluations, 1);
}

TEST_F(LaunchTest, WorkingCopyIsRenamedForTheRunAndBack) {
    InstallEngine();
    qputenv("BRIXO_ENGINE_EXIT", "1");
    SetRoster({{"A", 0}});
    edited.round = *catalogue.Round(RoundIndex("Solo.q7s"));
    ASSERT_TRUE(CopyItem((GamePath() + u"Solo.q7s"_s).toStdString(),
                         Path("temp/~EditRound.tmp").toStdString()));
    // A leftover of an interrupted run is erased first.
    QFile leftover(Path("temp/~EditRound.q7s"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    QWidget window;
    Counters counters;
    StartRound(Services(), {true, -1, false}, CountingHooks(&window, counters));
    EXPECT_TRUE(QFile::exists(Path("temp/~EditRound.tmp")));
    EXPECT_FALSE(QFile::exists(Path("temp/~EditRound.q7s")));
    // The engine was given the working copy under its running name, and found it.
    QFile log(Path("log/Brixo4.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("~EditRound.q7s"));
}

TEST_F(LaunchTest, MissingEngineIsNamedAndTheWindowComesBack) {
    SetRoster({{"A", 0}});
    edited.round = *catalogue.Round(RoundIndex("Solo.q7s"));
    ASSERT_TRUE(CopyItem((GamePath() + u"Solo.q7s"_s).toStdString(),
                         Path("temp/~EditRound.tmp").toStdString()));
    QWidget window;
    window.show();
    Counters counters;
    StartRound(Services(), {true, -1, false}, CountingHooks(&window, counters));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(counters.starts, 1);
    EXPECT_EQ(counters.evaluations, 0);
    EXPECT_TRUE(QFile::exists(Path("temp/~EditRound.tmp")));
    EXPECT_EQ(LastMessage(), FormatText(Str("X.EngineNotStarted"), {GamePath() + u"Brixo.q7x"_s}));
}

TEST_F(LaunchTest, EngineWithoutExecutePermissionIsNamed) {
    InstallEngine();
    QFile::setPermissions(GamePath() + u"Brixo.q7x"_s, QFile::ReadOwner | QFile::WriteOwner);
    SetRoster({{"A", 0}});
    QWidget window;
    Counters counters;
    StartRound(Services(), {false, RoundIndex("Solo.q7s"), false},
               CountingHooks(&window, counters));
    EXPECT_EQ(LastMessage(), FormatText(Str("X.EngineNotStarted"), {GamePath() + u"Brixo.q7x"_s}));
}

TEST_F(LaunchTest, FailedRoundShowsTheEnginesLog) {
    InstallEngine();
    // A player file that does not exist makes the engine fail with exit code 0.
    SetRoster({{"Niemand", 0}});
    QWidget window;
    Counters counters;
    ErrorDialogWatch watch;
    StartRound(Services(), {false, RoundIndex("Solo.q7s"), false},
               CountingHooks(&window, counters));
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.title, u"Brixo 4 Fehler"_s);
    EXPECT_TRUE(watch.log.contains(u"Niemand.q7p"_s)) << watch.log.toStdString();
    EXPECT_EQ(counters.evaluations, 0);
}

TEST_F(LaunchTest, RecordedRoundIsInTheReloadedCatalogue) {
    InstallEngine();
    SetRoster({});
    questions.Queue(GamePath() + u"Aufnahme"_s);
    QWidget window;
    Counters counters;
    const int before = catalogue.RoundCount();
    StartRound(Services(), {false, RoundIndex("Replay.q7s"), true},
               CountingHooks(&window, counters));
    EXPECT_EQ(counters.reloads, 1);
    EXPECT_EQ(catalogue.RoundCount(), before + 1);
    EXPECT_GE(RoundIndex("Aufnahme.q7s"), 0);
}

TEST_F(LaunchTest, DemoFailureShowsTheLogAndNothingElse) {
    InstallEngine();
    qputenv("BRIXO_ENGINE_EXIT", "0");
    QWidget dialog;
    dialog.show();
    ErrorDialogWatch watch;
    PlayDemo({GamePath(), Path("temp/"), Path("log/"), GamePath()}, questions,
             MeleeDemoFile(GamePath()), &dialog);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_TRUE(watch.log.contains(u"/replay"_s)) << watch.log.toStdString();
    EXPECT_TRUE(dialog.isVisible());
}

// ---- the log ----

TEST_F(LaunchTest, MissingLogGivesItsMessage) {
    ShowRoundLog(Path("log/Brixo4.log"), {}, questions, nullptr);
    EXPECT_EQ(LastMessage(), Str(57410));
}

TEST_F(LaunchTest, EngineThatWritesNoLogIsNotShownAnEarlierOne) {
    WriteOldLog();
    // An engine that fails (exit code 0) without writing a log.
    InstallScriptEngine(u"exit 0"_s);
    SetRoster({{"A", 0}});
    QWidget window;
    Counters counters;
    ErrorDialogWatch watch;
    StartRound(Services(), {false, RoundIndex("Solo.q7s"), false},
               CountingHooks(&window, counters));
    EXPECT_EQ(watch.shown, 0);
    EXPECT_EQ(LastMessage(), Str(57410));
}

// Gives a file the immutable attribute for its lifetime: not even root can remove or write it.
class ImmutableFile {
public:
    explicit ImmutableFile(const QString& path)
        : path_(path), set_(QProcess::execute(u"chattr"_s, {u"+i"_s, path}) == 0) {}
    ~ImmutableFile() {
        if (set_)
            QProcess::execute(u"chattr"_s, {u"-i"_s, path_});
    }
    bool IsSet() const { return set_; }

private:
    QString path_;
    bool set_;
};

// What the user is shown after an engine run that failed or ended by a signal.
struct RunEndCase {
    const char* name;
    const char* engine;    // the engine script
    bool oldLogStays;      // an earlier run's log that cannot be removed
    const char* dialogLog; // the error dialog's text; nullptr: no dialog
    const char* message;   // the message instead, "$LOG" the log file; nullptr: none
};

class RunEndTest : public LaunchTest, public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(RunEndTest, ShowsOnlyWhatThisRunLeft) {
    const RunEndCase& c = GetParam();
    InstallScriptEngine(QString::fromUtf8(c.engine));
    std::optional<ImmutableFile> oldLog;
    if (c.oldLogStays) {
        WriteOldLog();
        oldLog.emplace(LogFile());
        if (!oldLog->IsSet())
            GTEST_SKIP() << "the file system cannot keep a file from being removed";
    }
    SetRoster({{"A", 0}});
    QWidget window;
    Counters counters;
    ErrorDialogWatch watch;
    StartRound(Services(), {false, RoundIndex("Solo.q7s"), false},
               CountingHooks(&window, counters));
    const QString killed = FormatText(Str("X.EngineSignal"), {u"9"_s, u"SIGKILL"_s}) + u"\n\n"_s;
    const auto expand = [&](const char* text) {
        return QString::fromUtf8(text).replace(u"$KILLED"_s, killed).replace(u"$LOG"_s, LogFile());
    };
    EXPECT_EQ(counters.evaluations, 0);
    EXPECT_EQ(watch.shown, c.dialogLog ? 1 : 0);
    if (c.dialogLog)
        EXPECT_EQ(watch.log, expand(c.dialogLog));
    EXPECT_EQ(LastMessage(), c.message ? expand(c.message) : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Launch, RunEndTest,
    ::testing::Values(
        RunEndCase{"FailedRound", "echo 'Karte fehlt' > \"$LOG\"; exit 0", false, "Karte fehlt\n",
                   nullptr},
        RunEndCase{"KilledWithALog", "echo 'Runde laeuft' > \"$LOG\"; kill -9 $$", false,
                   "$KILLEDRunde laeuft\n", nullptr},
        RunEndCase{"KilledWithoutALog", "kill -9 $$", false, nullptr,
                   "$KILLEDEs ist ein Fehler aufgetreten, aber es wurde kein Log generiert.\n"
                   "Extrem-Debugging! TERROR!!!"},
        RunEndCase{"EmptyLog", ": > \"$LOG\"; exit 0", false, nullptr,
                   "Es ist ein Fehler aufgetreten, aber das Log \"$LOG\" ist leer (ist die "
                   "Platte voll?)."},
        RunEndCase{"EarlierLogThatCannotBeRemoved", "exit 0", true, nullptr,
                   "Es ist ein Fehler aufgetreten, aber es wurde kein Log generiert.\n"
                   "Extrem-Debugging! TERROR!!!"},
        RunEndCase{"OtherExitCodeShowsNothing", "echo 'Ende' > \"$LOG\"; exit 3", false, nullptr,
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A working copy that cannot be written, moved or freed of a leftover refuses the start.
struct WorkingCopyCase {
    const char* name;
    bool written;       // the round's options could be written into it
    bool present;       // "~EditRound.tmp" exists
    bool leftoverStays; // a leftover "~EditRound.q7s" that cannot be erased
};

class WorkingCopyRefusalTest : public LaunchTest,
                               public ::testing::WithParamInterface<WorkingCopyCase> {};

TEST_P(WorkingCopyRefusalTest, StartsNothing) {
    const WorkingCopyCase& c = GetParam();
    InstallEngine();
    SetRoster({{"A", 0}});
    edited.round = *catalogue.Round(RoundIndex("Solo.q7s"));
    editGroupWritten = c.written;
    const QString workingCopy = Path("temp/~EditRound.tmp");
    if (c.present)
        ASSERT_TRUE(
            CopyItem((GamePath() + u"Solo.q7s"_s).toStdString(), workingCopy.toStdString()));
    std::optional<ImmutableFile> leftover;
    if (c.leftoverStays) {
        QFile file(Path("temp/~EditRound.q7s"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Runde eines anderen");
        file.close();
        leftover.emplace(file.fileName());
        if (!leftover->IsSet())
            GTEST_SKIP() << "the file system cannot keep a file from being erased";
    }
    QWidget window;
    window.show();
    Counters counters;
    ErrorDialogWatch watch; // should the engine run after all
    StartRound(Services(), {true, -1, false}, CountingHooks(&window, counters));
    // A copy that could not be written names the cause the write found.
    EXPECT_EQ(LastMessage(), c.written ? FormatText(Str("X.WorkingCopyFailed"), {workingCopy})
                                       : FormatText(Str("X.RoundNotStarted"), {kWriteFailure}));
    EXPECT_EQ(counters.stops, 0);
    EXPECT_FALSE(QFile::exists(LogFile())) << "the engine ran";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QFile::exists(workingCopy), c.present);
}

INSTANTIATE_TEST_SUITE_P(Launch, WorkingCopyRefusalTest,
                         ::testing::Values(WorkingCopyCase{"NotWritten", false, true, false},
                                           WorkingCopyCase{"Missing", true, false, false},
                                           WorkingCopyCase{"LeftoverCannotBeErased", true, true,
                                                           true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchTest, HugeBinaryLogShowsItsBeginningAndItsEnd) {
    static constexpr char kStart[] = "Anfang\r\nZeile \xe4\x00\x01 Ende\n";
    QByteArray bytes(kStart, sizeof kStart - 1);
    bytes += QByteArray(2 * kShownLogBytes, 'x');
    // The end is UTF-8, and the cut falls inside its first character.
    const QByteArray message = "Fehler: Gr\xc3\xbcn\n";
    const QByteArray end =
        "\xc3\xa4" + QByteArray(kShownLogTailBytes - 1 - message.size(), 'y') + message;
    bytes += end;
    QFile file(Path("log/Brixo4.log"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const std::optional<QString> text = ReadRoundLog(file.fileName());
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->startsWith(u"Anfang\r\nZeile ä?? Ende\n"_s)) << text->left(40).toStdString();
    EXPECT_LT(text->size(), kShownLogBytes + 300);
    EXPECT_TRUE(text->endsWith(u"yyyFehler: Grün\n"_s)) << text->right(40).toStdString();
    EXPECT_TRUE(text->contains(
        FormatText(Str("X.LogCut"), {u"192"_s, u"64"_s, QString::number(bytes.size() / 1024)})));
}

TEST_F(LaunchTest, ErrorDialogIsNamedAndKeyboardUsable) {
    RoundErrorDialog dialog(u"Zeile 1\nZeile 2"_s, true, nullptr);
    dialog.show();
    auto* log = dialog.findChild<QPlainTextEdit*>(u"1163"_s);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->isReadOnly());
    EXPECT_EQ(log->toPlainText(), u"Zeile 1\nZeile 2"_s);
    EXPECT_EQ(log->accessibleName(), Str("D135.s1"));
    auto* ok = dialog.findChild<QPushButton*>(u"1"_s);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(log->tabChangesFocus());
    auto* again = dialog.findChild<QPushButton*>(u"RunAgain"_s);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), Str("X.RunAgain"));
    again->click();
    EXPECT_EQ(dialog.result(), RoundErrorDialog::kRunAgain);
}

TEST_F(LaunchTest, FailedRoundIsRunAgainOnRequestAndEveryLogIsKept) {
    InstallEngine();
    SetRoster({{"Niemand", 0}});
    QWidget window;
    Counters counters;
    ErrorDialogWatch watch(1);
    StartRound(Services(), {false, RoundIndex("Solo.q7s"), false},
               CountingHooks(&window, counters));
    EXPECT_EQ(watch.shown, 2);
    EXPECT_EQ(counters.stops, 2);
    const QStringList logs = QDir(Path("log/Logs")).entryList({u"*.log"_s}, QDir::Files);
    ASSERT_EQ(logs.size(), 2);
    EXPECT_TRUE(logs[0].endsWith(u" Solo.q7s.log"_s)) << logs[0].toStdString();
}

TEST_F(LaunchTest, LogHistoryKeepsTheNewestTwenty) {
    QDir().mkpath(Path("log/Logs"));
    for (int i = 0; i < 25; ++i) {
        QFile old(Path("log/Logs/") +
                  u"2026-01-%1 00-00-00-000 Alt.log"_s.arg(i + 1, 2, 10, QChar(u'0')));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    const RunLog run(Path("log/"));
    QFile log(LogFile());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("Runde a/b");
    log.close();
    KeepRoundLog(run, Path("log/"), u"Runde a/b"_s, QDateTime({2026, 12, 13}, {6, 40, 1, 5}));
    const QStringList logs =
        QDir(Path("log/Logs")).entryList({u"*.log"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(logs.size(), kKeptLogs);
    EXPECT_EQ(logs.front(), u"2026-01-07 00-00-00-000 Alt.log"_s);
    EXPECT_EQ(logs.back(), u"2026-12-13 06-40-01-005 Runde a_b.log"_s);
}

TEST_F(LaunchTest, KeptLogIsCutAsTheDialogShowsIt) {
    const RunLog run(Path("log/"));
    const QByteArray bytes = "Anfang\n" + QByteArray(4 * kShownLogBytes, 'x') + "Fehler am Ende\n";
    QFile log(LogFile());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(bytes);
    log.close();
    KeepRoundLog(run, Path("log/"), u"Lang"_s, QDateTime({2026, 12, 13}, {6, 40}));
    QFile kept(Path("log/Logs/2026-12-13 06-40-00-000 Lang.log"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray keptBytes = kept.readAll();
    EXPECT_LT(keptBytes.size(), kShownLogBytes + 300);
    EXPECT_TRUE(keptBytes.startsWith("Anfang\nxxx"));
    EXPECT_TRUE(keptBytes.endsWith("xxxFehler am Ende\n"));
    EXPECT_EQ(QString::fromUtf8(keptBytes), *ReadRoundLog(LogFile()));
}

} // namespace
} // namespace brixo::test
