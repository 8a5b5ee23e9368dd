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
#include "ToolkitTranslation.h"

#include <QDateTime>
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

    // Paths, all ending with '/'.
    const QString& GamePath() const { return gamePath_; }
    const QString& StartPath() const { return startPath_; }
    const QString& TempPath() const { return tempPath_; }
    // Whether the temporary folder is one that only this account can enter. Without such a
    // folder the program writes and erases nothing there: no working copy, no music file.
    bool TempPathPrivate() const { return tempPathPrivate_; }
    const QString& LogPath() const { return logPath_; }
    const QString& PlayerPath() const { return playerPath_; }
    const QString& RoundPath() const { return roundPath_; }
    const QString& HelpFile() const { return helpFile_; }
    // The paths of a round launch: game, temporary, log and round path.
    LaunchPaths EnginePaths() const { return {gamePath_, tempPath_, logPath_, roundPath_}; }
    // The help window of the run's help file, created on first use.
    HelpViewer& Help();
    // The help pop-up text of control `id` (empty when the help file has none).
    QString ContextHelpText(int id);

    // The settings of the run: what could not be written to the settings file stays in effect
    // until the program ends.
    ConfigStore& Config() { return config_; }
    UserQuestions& Questions() { return questions_; }
    const Clock& Today() const { return clock_; }
    RandomSource& Random() { return random_; }

    // The version of the common controls as major * 100 + minor, for the windows that look
    // different up to version 4.00. The toolkit's controls have all that the newer versions
    // have (tab images, item rectangles), so it is always 6.00, newer than 4.00.
    static constexpr int CommonControlsVersion() { return 600; }

    int UserMode() const { return userMode_; }
    // The settings sheet changes the user mode for the rest of the run.
    void SetUserMode(int mode) { userMode_ = mode; }
    bool ReadOnlyMedium() const { return readOnlyMedium_; }
    bool NarrowColumns() const { return narrowColumns_; }
    bool MenuMusic() const { return menuMusic_; }
    bool MenuSamples() const { return menuSamples_; }
    // Reads the menu music and sample settings (FEMusic, FESamples) anew; they act at once on
    // the songs and sounds. The caller restarts the music.
    void ReadMenuSound();
    const std::vector<Language>& Languages() const { return languages_; }
    // The user's name: the maker of saved rounds, at most 30 characters.
    const QString& UserName() const { return userName_; }

    // Fonts, palette, background pictures and image lists of every window.
    const Skin& Look() const { return skin_; }

    PlayerRoster& Roster() { return roster_; }
    // Empties the roster and loads every player file, names the invalid ones in one message and
    // marks the remembered participants.
    void LoadAllPlayers();
    // The same in two halves: loading with the participants restored, and the message.
    QStringList ReloadRoster();
    void ShowInvalidPlayers(const QStringList& invalid);
    // What creating and saving player files needs.
    PlayerFileContext PlayerFiles() const;
    // Everything the player pages and dialogs work with.
    // The services every page gets, with the values of this moment.
    PageServices Services();
    PlayerServices Players();
    // Everything the round options pages work with: the round being edited and its working copy.
    OptionServices OptionPages();
    RoundCatalogue& Catalogue() { return rounds_; }
    // The round whose options are being edited, set by SelectRoundForEditing.
    EditedRound& RoundBeingEdited() { return editedRound_; }
    // Makes round `roundIndex` of the catalogue the round being edited; false when its working
    // copy cannot be made.
    bool SelectRoundForEditing(int roundIndex);

    Q7DefList& Definitions() { return definitions_; }
    RankNameList& PlayerRanks() { return playerRanks_; }
    RankNameList& CrewRanks() { return crewRanks_; }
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

    AppEnvironment environment_;
    RunConfigStore config_;
    UserQuestions& questions_;
    const Clock& clock_;
    Skin& skin_;
    RandomSource random_;
    std::unique_ptr<InstanceLock> instanceLock_;
    QDateTime startOfRun_;

    int userMode_ = 0;
    QString gamePath_, startPath_, tempPath_, logPath_, playerPath_, roundPath_, helpFile_;
    bool tempPathPrivate_ = false;
    QString languageCode_;
    std::vector<Language> languages_;
    LanguageBundle languageBundle_;
    // Qt's own dialog texts in the language the interface speaks.
    ToolkitTranslation toolkitTranslation_;
    QString userName_;
    bool introDialog_ = true, splashScreen_ = true, firstRun_ = true;
    bool menuMusic_ = true, menuSamples_ = true, narrowColumns_ = false;
    int storedSerial_ = 0;
    bool readOnlyMedium_ = false;

    PlayerRoster roster_;
    RoundCatalogue rounds_;
    EditedRound editedRound_;
    Q7DefList definitions_;
    RankNameList playerRanks_;
    RankNameList crewRanks_;

    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<WelcomeDialog> welcome_;
    std::unique_ptr<MainWindow> mainWindow_;
};

} // namespace brixo
