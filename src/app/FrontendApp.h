// The application object: owns everything that lives for the whole run and runs the start-up,
// the main window and the shutdown.
#pragma once

#include "AppEnvironment.h"
#include "ConfigStore.h"
#include "LanguageBundle.h"
#include "OptionServices.h"
#include "PlayerServices.h"
#include "Q7Def.h"
#include "RandomSource.h"
#include "RankNameList.h"
#include "RoundCatalogue.h"
#include "RoundLauncher.h"
#include "RoundPageServices.h"
#include "SheetServices.h"
#include "ToolkitTranslation.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

namespace brixo {

class Clock;
class HelpViewer;
class InstanceLock;
class MainWindow;
class Skin;
class UserQuestions;
class WelcomeDialog;

// Where the program reads and writes; every folder ends with '/'.
struct AppPaths {
    QString game;  // the game's data
    QString start; // the program's own folder: its language bundles
    // The working copy, the music file and the engine's temporary files. Without a folder that
    // only this account can enter (`tempPrivate`), the program writes and erases nothing there:
    // no working copy, no music file.
    QString temp;
    bool tempPrivate = false;
    QString log; // the engine's log: the game folder, or the temporary folder when read-only
    QString player;
    QString round;
    QString helpFile; // the help file in the language of the interface
};

// The menu music and the click of the skinned buttons.
struct MenuSound {
    bool music = true;
    bool samples = true;
};

class FrontendApp {
public:
    FrontendApp(AppEnvironment environment, ConfigStore& config, UserQuestions& questions,
                const Clock& clock, Skin& skin);
    FrontendApp(const FrontendApp&) = delete;
    FrontendApp& operator=(const FrontendApp&) = delete;
    ~FrontendApp();

    // The whole run: start-up, the main window until it is closed, shutdown. Returns the
    // process's exit code.
    int Run();

    // Start-up up to the main window. False when the program is to end at once (another copy
    // is running).
    bool StartUp();
    // Creates the main window; RunMainWindow runs it modally and saves what is to be saved.
    MainWindow& CreateMainWindow();
    void RunMainWindow();
    // Removes the run's temporary files and unloads the language bundle.
    void ShutDown();

    // Where the program reads and writes, settled at start-up.
    const AppPaths& Paths() const { return paths_; }
    // The paths of a round launch: game, temporary, log and round path.
    LaunchPaths EnginePaths() const;
    // The help window of the run's help file, created on first use.
    HelpViewer& Help();

    // The settings of the run: what could not be written to the settings file stays in effect
    // until the program ends.
    ConfigStore& Config() { return config_; }
    UserQuestions& Questions() { return questions_; }
    // Fonts, palette, background pictures and image lists of every window.
    const Skin& Look() const { return skin_; }

    int UserMode() const { return userMode_; }
    // The settings sheet changes the user mode for the rest of the run.
    void SetUserMode(int mode) { userMode_ = mode; }
    // Whether the player folder cannot be written: players cannot be created or changed.
    bool ReadOnlyMedium() const { return readOnlyMedium_; }
    // The menu music and the click (FEMusic, FESamples) as they act now.
    const MenuSound& MenuSounds() const { return menuSound_; }
    // Reads the menu sound settings anew; they act at once on the songs and sounds. The caller
    // restarts the music.
    void ReadMenuSound();
    // The user's name: the maker of saved rounds, at most 30 characters.
    const QString& UserName() const { return userName_; }

    // What each window is handed when it is made, with the values of this moment: every page's
    // services, and those of the player pages, the round selection page, the round options
    // pages and the settings sheet.
    PageServices Services();
    PlayerServices PlayerPages();
    RoundPageServices RoundPages();
    OptionServices OptionPages();
    SheetServices SettingsPages();

    PlayerRoster& Roster() { return roster_; }
    // Empties the roster and loads every player file, names the invalid ones in one message and
    // marks the remembered participants.
    void LoadAllPlayers();
    // The same after an import while the main window is open: the participants chosen in this
    // run are kept, and `showRoster` shows the new roster before the message waits.
    void ReloadPlayers(const std::function<void()>& showRoster);

    RoundCatalogue& Catalogue() { return rounds_; }
    // The round whose options are being edited, set by SelectRoundForEditing.
    EditedRound& RoundBeingEdited() { return editedRound_; }
    // Makes round `roundIndex` of the catalogue the round being edited; false when its working
    // copy cannot be made.
    bool SelectRoundForEditing(int roundIndex);
    const Q7DefList& Definitions() const { return definitions_; }
    // The player ranks, which the evaluation after a round extends.
    RankNameList& PlayerRanks() { return playerRanks_; }

    MainWindow* Window() const { return mainWindow_.get(); }

private:
    void SettlePaths();
    void ReadStartValues();
    void LoadLanguage();
    void CreateLook();
    void ShowWelcome();
    void RemoveLeftovers();
    void RemoveStaleTemporaries() const;
    void CheckVersion();
    void LoadRoundCatalogue();
    void ImportNewObjects();
    void LoadDefinitions();
    void LoadRankNames();
    void CheckColourDepth();
    void ReportUnsavedSettings();
    QStringList ReloadRoster();
    void ShowInvalidPlayers(const QStringList& invalid);
    PlayerFileContext PlayerFiles() const;

    AppEnvironment environment_;
    RunConfigStore config_;
    UserQuestions& questions_;
    const Clock& clock_;
    Skin& skin_;
    RandomSource random_;
    std::unique_ptr<InstanceLock> instanceLock_;
    QDateTime startOfRun_;

    int userMode_ = 0;
    AppPaths paths_;
    QString languageCode_;
    std::vector<Language> languages_;
    LanguageBundle languageBundle_;
    // Qt's own dialog texts in the language the interface speaks.
    ToolkitTranslation toolkitTranslation_;
    QString userName_;
    bool introDialog_ = true, splashScreen_ = true, firstRun_ = true;
    MenuSound menuSound_;
    bool narrowColumns_ = false;
    int storedSerial_ = 0;
    bool readOnlyMedium_ = false;

    PlayerRoster roster_;
    RoundCatalogue rounds_;
    EditedRound editedRound_;
    Q7DefList definitions_;
    RankNameList playerRanks_;
    RankNameList crewRanks_;
    // What the sound page remembers from one opening of the settings sheet to the next.
    RememberedSoundStates soundStates_;

    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<WelcomeDialog> welcome_;
    std::unique_ptr<MainWindow> mainWindow_;
};

} // namespace brixo
