// Start-up of the application object: settings written on a fresh start, paths and their
// fallbacks, the single instance, the downgrade and colour depth hints, what is shown before the
// main window, the object import, the language bundle and the clean-up of temporary files.
#include "AppTesting.h"
#include "ConfigKeys.h"
#include "InstanceLock.h"
#include "LanguageBundle.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "StringTable.h"
#include "WelcomeDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <ctime>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Records every top-level window that is shown.
class ShownWindows : public QObject {
public:
    // The filter is installed on the application, so it sees events of every object. The
    // destructor removes it again so that no later event reaches a destroyed object.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    // Names are appended in showing order. A window shown twice, or two windows with the same
    // object name, appear twice.
    QStringList names;

protected:
    // Returns false so each event still reaches its widget. The filter only observes.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            names.append(widget->objectName());
        return false;
    }
};

// Builds a group file at `path` with one entry named `entry` holding a short text. A fatal failure
// returns only from this helper.
void WriteGroupFile(const QString& path, const std::string& entry) {
    Q7Group group;
    ASSERT_TRUE(group.Create(path.toStdString()));
    ASSERT_TRUE(group.AddFromMemory(entry, toBytes("Hallo"), true));
    ASSERT_TRUE(group.Close());
}

// Returns no names when the group cannot be opened, so a missing file and an empty group look the
// same. The names keep FindNextEntry's order, which the import tests compare exactly.
std::vector<std::string> EntryNames(const QString& path) {
    Q7Group group;
    std::vector<std::string> names;
    if (!group.Open(path.toStdString()))
        return names;
    while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
        names.push_back(entry->FileName);
    return names;
}

TEST(StartUp, FreshSettingsFileHoldsPathsVersionAndKeyboard) {
    AppHarness harness;
    ShownWindows shown;
    // The callback answers the first modal window by clicking the button with that object name, so
    // the start-up can go on past the welcome dialog.
    WhenModalOpens([](QWidget* welcome) {
        EXPECT_EQ(welcome->objectName(), u"dlg134"_s);
        welcome->findChild<QPushButton*>(u"1161"_s)->click();
    });
    ASSERT_TRUE(harness.Make().StartUp());

    // Stored reads the written settings back, so these checks see what a fresh start saved, not
    // what the program holds in memory.
    EXPECT_EQ(harness.Stored(u"General/TempPath"_s).toString(), harness.Path("temp/"));
    EXPECT_EQ(harness.Stored(u"General/LogPath"_s).toString(), harness.Path("game/"));
    EXPECT_EQ(harness.Stored(u"General/SerialFEVersion"_s).toInt(), 14);
    EXPECT_EQ(harness.Stored(u"General/FirstRun"_s).toInt(), 0);
    QSettings stored(harness.SettingsFile(), QSettings::IniFormat);
    stored.beginGroup(u"Controls"_s);
    // A fresh start writes exactly 40 keys into the Controls group. Three of them are checked by
    // value.
    EXPECT_EQ(stored.childKeys().size(), 40);
    EXPECT_EQ(stored.value(u"Kbd1Key10"_s).toInt(), 226);
    EXPECT_EQ(stored.value(u"Kbd3Key6"_s).toInt(), 192);
    EXPECT_EQ(stored.value(u"Kbd4Key10"_s).toInt(), 48);

    // Empty setting paths leave the player and round folders at the game folder.
    EXPECT_EQ(harness.app->Paths().player, harness.Path("game/"));
    EXPECT_EQ(harness.app->Paths().round, harness.Path("game/"));
    EXPECT_FALSE(harness.app->ReadOnlyMedium());
    // The welcome dialog, then the splash screen; an empty game folder has no definitions.
    EXPECT_EQ(shown.names, QStringList({u"dlg134"_s, u"dlg134"_s}));
    EXPECT_FALSE(harness.app->Window());
    // Exactly one message: the one a game folder without object definitions gets.
    ASSERT_EQ(harness.questions.Count(u"message"_s), 1);
    EXPECT_EQ(harness.questions.AskedQuestions()[0].text, Str(57425));
}

TEST(StartUp, UnwritableFoldersFallBack) {
    AppHarness harness;
    harness.SkipWelcome();
    // A folder below a file can neither be written nor created.
    harness.environment.systemTempPath = harness.SettingsFile() + u"/temp/"_s;
    harness.environment.gamePath = harness.SettingsFile() + u"/game/"_s;
    ASSERT_TRUE(harness.Make().StartUp());

    // Both the temporary and the log path end up at this folder below the harness's cache, and the
    // medium counts as read-only.
    const QString fallback = harness.Path("cache/Brixo 4/");
    EXPECT_EQ(harness.app->Paths().temp, fallback);
    EXPECT_TRUE(QDir(fallback).exists());
    EXPECT_EQ(harness.Stored(u"General/TempPath"_s).toString(), fallback);
    EXPECT_EQ(harness.Stored(u"General/LogPath"_s).toString(), fallback);
    EXPECT_TRUE(harness.app->ReadOnlyMedium());
}

TEST(StartUp, TemporaryFolderIsOnlyTheUsersOwn) {
    // A folder of the user's own that others may enter becomes owner-only.
    AppHarness own;
    own.SkipWelcome();
    // The folder belongs to the user but gives others every access before the start-up.
    ASSERT_TRUE(QFile::setPermissions(own.Path("temp"), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::WriteOther | QFile::ExeOther));
    ASSERT_TRUE(own.Make().StartUp());
    EXPECT_EQ(own.app->Paths().temp, own.Path("temp/"));
    // The mask drops the Owner flags, which for the user's own folder repeat the User flags. What
    // remains must be exactly the user's read, write and execute, with nothing for group or
    // others.
    EXPECT_EQ(QFile::permissions(own.Path("temp")) & ~QFile::Permissions(0xF000),
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);

    // A folder of that name held by another account is never used.
    AppHarness foreign;
    foreign.SkipWelcome();
    // Giving a folder to another account needs rights this account usually lacks. The skip then
    // comes after the first half's checks have already counted.
    if (::chown(foreign.Path("temp").toLocal8Bit().constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "this account cannot give a folder to another account";
    ASSERT_TRUE(foreign.Make().StartUp());
    const QString fallback = foreign.Path("cache/Brixo 4/");
    EXPECT_EQ(foreign.app->Paths().temp, fallback);
    EXPECT_EQ(foreign.Stored(u"General/TempPath"_s).toString(), fallback);
    // The fallback that replaces the foreign folder is itself owner-only.
    EXPECT_EQ(QFile::permissions(fallback) & ~QFile::Permissions(0xF000),
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Neither the system's folder nor the fallback is private: another account's open folder, or a
// link to one, is not used as ours. Its files stay, nothing of ours is written there and no round
// can be edited, with the message that says so.
TEST(StartUp, FallbackFolderGetsTheChecksOfTheFirst) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "link to a foreign folder" : "foreign folder");
        AppHarness harness;
        harness.SkipWelcome();
        // The foreign folder is either the fallback path itself or a folder elsewhere, with a link
        // in the fallback's place.
        const QString foreignFolder = harness.Path(linked ? "elsewhere" : "cache/Brixo 4");
        ASSERT_TRUE(QDir().mkpath(foreignFolder));
        ASSERT_TRUE(QDir().mkpath(harness.Path("cache")));
        if (linked)
            ASSERT_TRUE(QFile::link(foreignFolder, harness.Path("cache/Brixo 4")));
        // Names of the kinds that start-up and shut-down remove from a folder of ours in the tests
        // further down.
        const QStringList theirs{u"~Music.tmp"_s, u"~EditRound.q7s"_s, u"~EditRound.tmp"_s,
                                 u"Liste.~q7000"_s};
        for (const QString& name : theirs) {
            const std::string path = (foreignFolder + u'/' + name).toStdString();
            writeFile(path, "");
            // Dated a minute back, like the files that StaleTemporaryFilesOfCutOffSavesAreRemoved
            // expects to be removed. Only the folder's owner differs from that test.
            ASSERT_TRUE(SetFileTime(path, std::time(nullptr) - 60));
        }
        ::chmod(foreignFolder.toLocal8Bit().constData(), 0777);
        // Both the system's folder and the fallback go to the other account, so neither is
        // private.
        if (::chown(harness.Path("temp").toLocal8Bit().constData(), 65534, 65534) != 0 ||
            ::chown(foreignFolder.toLocal8Bit().constData(), 65534, 65534) != 0)
            GTEST_SKIP() << "this account cannot give a folder to another account";
        // A round is added so that SelectRoundForEditing(0) has a round to refuse.
        ASSERT_TRUE(harness.AddRound("Probe.q7s", "Probe"));
        ASSERT_TRUE(harness.Make().StartUp());
        EXPECT_FALSE(harness.app->Paths().tempPrivate);
        EXPECT_FALSE(harness.app->SelectRoundForEditing(0));
        // Checked after shut-down, which also removes temporary files when the folder is ours (see
        // TemporaryFilesOfEarlierRunsAreRemoved).
        harness.ShutDown();
        for (const QString& name : theirs)
            EXPECT_TRUE(QFile::exists(foreignFolder + u'/' + name)) << name.toStdString();
        // Hidden files count too. An equal count means nothing new was written next to the foreign
        // files.
        EXPECT_EQ(QDir(foreignFolder).entryList(QDir::Files | QDir::Hidden).size(), theirs.size());
        EXPECT_EQ(QFile::permissions(foreignFolder) & QFile::WriteOther, QFile::WriteOther);
    }
}

TEST(StartUp, UserNameIsTheAccountsWithoutOneInTheEnvironment) {
    // The variables are restored before the first assertion. A failed ASSERT returns from the
    // test, and would otherwise leave them unset for every later test.
    const QByteArray user = qgetenv("USER"), logname = qgetenv("LOGNAME");
    qunsetenv("USER");
    qunsetenv("LOGNAME");
    AppHarness harness;
    harness.SkipWelcome();
    const bool started = harness.Make().StartUp();
    qputenv("USER", user);
    qputenv("LOGNAME", logname);
    ASSERT_TRUE(started);
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_TRUE(account);
    EXPECT_FALSE(harness.app->UserName().isEmpty());
    // Without USER and LOGNAME, the name must come from the account database entry for the running
    // user id.
    EXPECT_EQ(harness.app->UserName(), QString::fromLocal8Bit(account->pw_name));
}

TEST(StartUp, SettingPathsAreBelowTheGameFolder) {
    AppHarness harness;
    harness.SkipWelcome();
    // One path is given without a trailing slash and one with it. Both end up with a slash, below
    // the game folder, and are created.
    harness.config->WriteText("General", "PlayerPath", "Spieler");
    harness.config->WriteText("General", "RoundPath", "Runden/");
    ASSERT_TRUE(harness.Make().StartUp());
    EXPECT_EQ(harness.app->Paths().player, harness.Path("game/Spieler/"));
    EXPECT_EQ(harness.app->Paths().round, harness.Path("game/Runden/"));
    EXPECT_TRUE(QDir(harness.Path("game/Spieler")).exists());
    EXPECT_TRUE(QDir(harness.Path("game/Runden")).exists());
}

TEST(StartUp, RoundCatalogueIsLoadedFromTheRoundFolder) {
    AppHarness harness;
    harness.SkipWelcome();
    harness.config->WriteText("General", "RoundPath", "Runden");
    QDir().mkpath(harness.Path("game/Runden"));
    Q7Group round;
    ASSERT_TRUE(round.Create(harness.Path("game/Runden/Eins.q7s").toStdString()));
    ASSERT_TRUE(round.AddFromMemory("Scenario.txt", toBytes("[Head]\r\nTitle=Eins\r\n"), false));
    ASSERT_TRUE(round.Close());
    // Not a group file, so loading it as a round fails.
    writeFile(harness.Path("game/Runden/Kaputt.q7s").toStdString(), "no group");
    ASSERT_TRUE(harness.Make().StartUp());
    const RoundCatalogue& catalogue = harness.app->Catalogue();
    EXPECT_EQ(catalogue.RoundPath(), harness.Path("game/Runden/").toStdString());
    // Only the valid round is listed; the broken one is left out, not kept as an empty entry.
    ASSERT_EQ(catalogue.RoundCount(), 1);
    EXPECT_EQ(catalogue.Rounds()[0].fileName, harness.Path("game/Runden/Eins.q7s").toStdString());
    // The invalid round is named before the missing object definitions are reported.
    ASSERT_EQ(harness.questions.Count(u"message"_s), 2);
    // The first message is the string table text followed by the quoted file name of the broken
    // round.
    EXPECT_EQ(harness.questions.AskedQuestions().front().text, Str(57419) + u"\"Kaputt.q7s\". "_s);
}

TEST(StartUp, SecondCopyEndsAtOnceWithoutTouchingTheSettings) {
    TempDir dir;
    const QString root = QString::fromStdString(dir.root());
    // The temporary root is made owner-only before it serves as the second process's runtime
    // folder.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    InstanceLock first(root);
    // The lock is held in the same root that the child receives as XDG_RUNTIME_DIR below.
    ASSERT_TRUE(first.TryAcquire());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, root);
    // A configuration home of its own shows, by its absence afterwards, that the second copy wrote
    // no settings.
    environment.insert(u"XDG_CONFIG_HOME"_s, root + u"config"_s);
    // The offscreen platform lets the child start without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(FRONTEND_PATH), {});
    // Waits at most 60000 ms for the second copy to end by itself.
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QDir(root + u"config"_s).exists());
}

TEST(StartUp, DowngradeIsReportedOnce) {
    AppHarness harness;
    harness.SkipWelcome();
    harness.config->WriteInt("General", "SerialFEVersion", 15);
    ASSERT_TRUE(harness.Make().StartUp());
    // The harness's question record persists across ShutDown and a new Make, so the count stays 1
    // after the second start only if nothing new was asked.
    ASSERT_EQ(harness.questions.Count(u"confirmation"_s), 1);
    EXPECT_EQ(harness.questions.AskedQuestions().front().text, u"57523"_s);
    // The version is written back at once, which is why the second start below asks nothing.
    EXPECT_EQ(harness.Stored(u"General/SerialFEVersion"_s).toInt(), 14);

    harness.ShutDown();
    ASSERT_TRUE(harness.Make().StartUp());
    EXPECT_EQ(harness.questions.Count(u"confirmation"_s), 1);
}

TEST(StartUp, SwitchedOffDowngradeMessageStaysSilent) {
    AppHarness harness;
    harness.SkipWelcome();
    harness.config->WriteInt("General", "SerialFEVersion", 15);
    // The ShowDlgs key is the same string as the question text expected in
    // DowngradeIsReportedOnce.
    harness.config->WriteInt("ShowDlgs", "57523", 0);
    ASSERT_TRUE(harness.Make().StartUp());
    EXPECT_EQ(harness.questions.Count(u"confirmation"_s), 0);
}

TEST(StartUp, ColourDepthHintBelowFifteenBits) {
    // Below 15 bits one confirmation is asked. At 15 and 32 none is, so 15 is the lowest depth
    // that passes quietly.
    for (const auto& [depth, asked] : {std::pair{8, 1}, {15, 0}, {32, 0}}) {
        AppHarness harness;
        harness.SkipWelcome();
        harness.environment.screenDepth = depth;
        ASSERT_TRUE(harness.Make().StartUp());
        EXPECT_EQ(harness.questions.Count(u"confirmation"_s), asked) << depth;
    }
}

TEST(StartUp, WithoutWelcomeAndSplashNoWindowComesFirst) {
    AppHarness harness;
    harness.SkipWelcome();
    ShownWindows shown;
    ASSERT_TRUE(harness.Make().StartUp());
    // The joined names are printed on failure, so an unexpected window can be identified.
    EXPECT_TRUE(shown.names.isEmpty()) << shown.names.join(u' ').toStdString();
}

TEST(StartUp, SplashScreenStaysUpWhileLoading) {
    AppHarness harness;
    harness.config->WriteInt("ShowDlgs", "IntroDlg", 0);
    ShownWindows shown;
    ASSERT_TRUE(harness.Make().StartUp());
    // The splash is shown once, then hidden by the end of the start-up.
    EXPECT_EQ(shown.names, QStringList({u"dlg134"_s}));
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->objectName() == u"dlg134"_s && window->isVisible());
}

// What the window system holds of `window`: the pixels last painted and flushed to it, not a
// fresh rendering. Null when nothing has been painted.
QImage ScreenPixels(QWidget& window) {
    // Both this image and the fresh rendering are converted to RGB32, because QImage's comparison
    // also takes the format into account.
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first visible top-level window with the splash's object name, or null when none is up.
QWidget* Splash() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == u"dlg134"_s && window->isVisible())
            return window;
    return nullptr;
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    // Only this widget's events are watched. Returning false lets each paint through.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

TEST(StartUp, SplashScreenIsPaintedWhileLoading) {
    AppHarness harness;
    harness.config->WriteInt("ShowDlgs", "IntroDlg", 0);
    // The downgrade hint, the object import question and the missing definitions stop the
    // loading at three points; no events are processed while the scripted answers are given.
    harness.config->WriteInt("General", "SerialFEVersion", 15);
    // A valid definition file in the game folder makes the start-up ask the object import question
    // as well.
    WriteGroupFile(harness.Path("game/Neu.q7d"), "DefCore.txt");
    struct Look {
        QImage onScreen, picture;
    };
    QList<Look> seen;
    QList<int> paintCounts;
    std::unique_ptr<PaintCounter> paints;
    harness.questions.WhenAsked([&](const ScriptedUserQuestions::Asked&) {
        QWidget* splash = Splash();
        ASSERT_TRUE(splash);
        // Before the counter exists, 0 is recorded, so paintCounts[0] is always 0. Later entries
        // count paints since the first question.
        paintCounts.append(paints ? paints->count : 0);
        seen.append({ScreenPixels(*splash),
                     splash->grab().toImage().convertToFormat(QImage::Format_RGB32)});
        // The counter is made once, at the first question, which is the downgrade hint.
        if (!paints) {
            // As when a window that covered part of the splash moves away.
            paints = std::make_unique<PaintCounter>(*splash);
            splash->update(QRect(0, 0, 100, 100));
        }
    });
    ASSERT_TRUE(harness.Make().StartUp());

    // One look per blocking question.
    ASSERT_EQ(seen.size(), 3);
    for (const Look& look : seen) {
        // The splash on screen has the same 550 by 413 size as the welcome dialog.
        ASSERT_EQ(look.onScreen.size(), QSize(550, 413));
        // Equal pixels mean the window system holds what a fresh rendering gives, so the
        // invalidated corner was repainted.
        EXPECT_TRUE(look.onScreen == look.picture);
        // Two points of the picture differ, so the splash shows content rather than a flat fill.
        EXPECT_NE(look.picture.pixel(137, 103), look.picture.pixel(275, 403));
    }
    // The repaint asked for during the downgrade hint was done before the next question.
    EXPECT_GE(paintCounts[1], 1);
}

class ObjectImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.SkipWelcome();
        // One valid definition file and one that is not a group at all. Both lie in the game
        // folder when each import test starts.
        WriteGroupFile(harness.Path("game/Neu.q7d"), "DefCore.txt");
        QFile broken(harness.Path("game/Kaputt.q7d"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("kein Gruppenformat");
    }
    AppHarness harness;
};

TEST_F(ObjectImportTest, YesMovesTheDefinitionsIntoTheObjectsGroup) {
    // An existing objects group with one entry, so the import must add to it.
    WriteGroupFile(harness.Path("game/Objects.q7g"), "Alt.q7d");
    harness.questions.Queue(Answer::Yes);
    ASSERT_TRUE(harness.Make().StartUp());
    // The first question asked is the import offer.
    EXPECT_EQ(harness.questions.AskedQuestions().front().text, Str(57394));
    EXPECT_EQ(EntryNames(harness.Path("game/Objects.q7g")),
              (std::vector<std::string>{"Alt.q7d", "Neu.q7d"}));
    EXPECT_FALSE(QFile::exists(harness.Path("game/Neu.q7d")));
    // The unreadable file also disappears on Yes, although it was not added to the group.
    EXPECT_FALSE(QFile::exists(harness.Path("game/Kaputt.q7d")));
    // The failure question of the test below never comes when the import succeeds.
    for (const auto& asked : harness.questions.AskedQuestions())
        EXPECT_NE(asked.text, Str(57395));
}

TEST_F(ObjectImportTest, NoLeavesEverythingAlone) {
    WriteGroupFile(harness.Path("game/Objects.q7g"), "Alt.q7d");
    harness.questions.Queue(Answer::No);
    ASSERT_TRUE(harness.Make().StartUp());
    EXPECT_EQ(EntryNames(harness.Path("game/Objects.q7g")), (std::vector<std::string>{"Alt.q7d"}));
    EXPECT_TRUE(QFile::exists(harness.Path("game/Neu.q7d")));
    EXPECT_TRUE(QFile::exists(harness.Path("game/Kaputt.q7d")));
}

// Without an objects group, Yes leads to a second question reporting the failure. The definition
// file stays, and no group is created.
TEST_F(ObjectImportTest, MissingObjectsGroupIsAFailureThatKeepsTheFiles) {
    harness.questions.Queue(Answer::Yes);
    ASSERT_TRUE(harness.Make().StartUp());
    const auto& asked = harness.questions.AskedQuestions();
    ASSERT_GE(asked.size(), 2);
    EXPECT_EQ(asked[1].text, Str(57395));
    EXPECT_TRUE(QFile::exists(harness.Path("game/Neu.q7d")));
    EXPECT_FALSE(QFile::exists(harness.Path("game/Objects.q7g")));
}

TEST(StartUp, FolderNamedLikeADefinitionMeansNothingToImport) {
    AppHarness harness;
    harness.SkipWelcome();
    QDir().mkpath(harness.Path("game/Alpha.q7d"));
    // Beta.q7d is a valid group, yet the first question is the one an empty game folder gets in
    // the fresh-start test, so no import is offered.
    WriteGroupFile(harness.Path("game/Beta.q7d"), "DefCore.txt");
    ASSERT_TRUE(harness.Make().StartUp());
    EXPECT_EQ(harness.questions.AskedQuestions().front().text, Str(57425));
}

TEST(StartUp, ConfiguredLanguageBundleReplacesTextsForTheRun) {
    AppHarness harness;
    harness.SkipWelcome();
    // The bundle is placed in the start folder, where the configured language code is looked for.
    ASSERT_TRUE(QFile::copy(QStringLiteral(EN_BUNDLE), harness.Path("start/Q7LngEN.rcc")));
    harness.config->WriteText("General", "Language", "EN");
    ASSERT_TRUE(harness.Make().StartUp());
    // Two languages: the built-in one at index 0 and the bundle's at index 1, with its code and
    // name.
    ASSERT_EQ(harness.app->SettingsPages().languages.size(), 2u);
    EXPECT_EQ(harness.app->SettingsPages().languages[1].code, u"EN"_s);
    EXPECT_EQ(harness.app->SettingsPages().languages[1].name, u"English"_s);
    EXPECT_EQ(Str(57359), u"Animals"_s);
    // The help file path changes with the language bundle.
    EXPECT_EQ(harness.app->Paths().helpFile, harness.Path("game/brixo4.html"));
    harness.ShutDown();
    // After shut-down, the built-in text is back, so the bundle holds only for the run.
    EXPECT_EQ(Str(57359), u"Tiere"_s);
}

// Qt's own dialogs speak the language of the interface: German with the built-in texts, also
// when the configured language has no bundle, English with the English bundle.
TEST(StartUp, QtDialogsSpeakTheInterfaceLanguage) {
    struct Case {
        const char* language;
        bool withBundle;
        const char* cancel;
        const char* save;
    };
    // A configured EN without its bundle falls back to the German texts.
    const Case cases[] = {{"DE", false, "Abbrechen", "Speichern"},
                          {"EN", false, "Abbrechen", "Speichern"},
                          {"EN", true, "Cancel", "Save"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.withBundle ? " with bundle" : ""));
        AppHarness harness;
        harness.SkipWelcome();
        if (c.withBundle)
            ASSERT_TRUE(QFile::copy(QStringLiteral(EN_BUNDLE), harness.Path("start/Q7LngEN.rcc")));
        harness.config->WriteText("General", "Language", c.language);
        ASSERT_TRUE(harness.Make().StartUp());
        {
            QFileDialog dialog;
            // A non-native dialog is built from Qt widgets, so its button box can be found with
            // findChild.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            // The '&' mnemonic markers are removed before comparing the button texts.
            EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'),
                      QString::fromLatin1(c.cancel));
            EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text().remove(u'&'),
                      QString::fromLatin1(c.save));
        }
        harness.ShutDown();
        // The program's end leaves Qt's own English.
        const QDialogButtonBox after(QDialogButtonBox::Cancel);
        EXPECT_EQ(after.button(QDialogButtonBox::Cancel)->text(), u"Cancel"_s);
    }
}

TEST(StartUp, TemporaryFilesOfEarlierRunsAreRemoved) {
    AppHarness harness;
    harness.SkipWelcome();
    // The old edit round is a folder with content, so removal must handle non-empty folders.
    QDir().mkpath(harness.Path("temp/~EditRound.q7s/Inhalt"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(harness.Path("temp/~Music.tmp")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(harness.Make().StartUp());
    EXPECT_FALSE(QFileInfo::exists(harness.Path("temp/~EditRound.q7s")));
    EXPECT_FALSE(QFileInfo::exists(harness.Path("temp/~Music.tmp")));

    // Created after start-up, these are left only for the shut-down to remove.
    QDir().mkpath(harness.Path("temp/~EditRound.tmp/Inhalt"));
    QFile(harness.Path("temp/~Music.tmp")).open(QIODevice::WriteOnly);
    harness.ShutDown();
    EXPECT_FALSE(QFileInfo::exists(harness.Path("temp/~EditRound.tmp")));
    EXPECT_FALSE(QFileInfo::exists(harness.Path("temp/~Music.tmp")));
}

// Saves cut off in an earlier run left temporary siblings: start-up removes those of our naming,
// everything of it in the temporary folder, only group files in the folders shared with the
// user's own files.
// Only what carries the mark of our temporary names goes; files of the user that merely end in
// three digits stay, whatever they hold.
TEST(StartUp, StaleTemporaryFilesOfCutOffSavesAreRemoved) {
    AppHarness harness;
    harness.SkipWelcome();
    // The length is given explicitly because the content holds a zero byte, where a plain C-string
    // constructor would stop.
    const std::string gzip("\x1f\x8b\x08\x00", 4);
    const struct {
        const char* path;
        std::string content; // "/" makes a folder
        bool removed;
    } items[] = {
        {"temp/~EditRound.~q7000", "/", true},
        {"temp/~Music.~q7001", "MThd", true},
        {"game/Zavize.~q7000", gzip, true},
        {"game/Welt.q7f/Runde.~q7000", gzip, true},
        {"game/Notizen.001", "the user's own", false},
        {"game/Sicherung.tar.gz.001", gzip, false},
        {"game/Liste.002", "", false},
        {"game/Zavize.000", gzip, false},
        {"game/Welt.q7f/Runde.001", "", false},
        {"game/Zavize.q7p.bak", gzip, false},
    };
    // The round folder must exist before files are written into it.
    QDir().mkpath(harness.Path("game/Welt.q7f"));
    for (const auto& item : items) {
        const QString path = harness.Path(item.path);
        // Folder items get a child folder, so their removal must take the folder's content with
        // them.
        if (item.content == "/")
            QDir().mkpath(path + u"/Inhalt"_s);
        else
            writeFile(path.toStdString(), item.content);
        // Every item, folders included, is dated a minute back before the start-up.
        ASSERT_TRUE(SetFileTime(path.toStdString(), std::time(nullptr) - 60)) << item.path;
    }
    ASSERT_TRUE(harness.Make().StartUp());
    for (const auto& item : items)
        EXPECT_EQ(QFileInfo::exists(harness.Path(item.path)), !item.removed) << item.path;
}

} // namespace
} // namespace brixo::test
