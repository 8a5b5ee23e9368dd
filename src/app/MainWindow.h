// The main window: three page states in a tab control with Back and Next between them, Save,
// Start and the record box, the menu with settings, import, help and the about box.
#pragma once

#include "Dib.h"
#include "RoundSaving.h"
#include "SheetServices.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QMenu;
class QMenuBar;
class QStackedLayout;

namespace brixo {

class FrontendApp;
class MidiSequencer;
class OptionsView;
class PlayerListPage;
class RoundSelectionPage;
class SkinnedButton;
class Song;
class SkinnedTab;

class MainWindow : public QDialog {
    Q_OBJECT

public:
    enum class PageState { Players = 0, Rounds = 1, RoundOptions = 2 };

    // The menu music plays on `sequencer`, by default the process's one.
    explicit MainWindow(FrontendApp& app, MidiSequencer* sequencer = nullptr);
    ~MainWindow() override;

    PageState State() const { return state_; }
    void ShowPlayerSelection();
    void ShowRoundSelection();
    void ShowRoundOptions();

    // Called by the round selection page: the round `index` of the catalogue (-1 none), whether
    // its options may be edited (its RoundOptions flag, or the user made it) and its title.
    void SetSelectedRound(int index, bool optionsEditable, const QString& title);
    int SelectedRound() const { return selectedRound_; }

    // The page shown for dialog `dialogId` (144 or 151), created on first use.
    QWidget* Page(int dialogId);
    // The page shown now: in the round options state the option page of the selected tab.
    QWidget* CurrentPage() const;
    // The player list page (dialog 144), created on first use.
    PlayerListPage& PlayerPage();
    // The round selection page (dialog 151), created on first use.
    RoundSelectionPage& RoundPage();
    // The round options with their seven pages, created on first use.
    OptionsView& Options();
    int RememberedTab() const { return rememberedTab_; }

    // The settings sheet "Optionen" (menu "&Optionen..."), then what its values change at once.
    void OpenOptions();
    // What the settings sheet is given: the program's values and services.
    SheetServices SheetServicesNow();

    // The menu music: it plays in an endless loop while the main window is open and music is
    // on. The round launch stops it before the engine runs and starts it again afterwards; it
    // goes on where it stopped.
    void StopMenuMusic();
    void StartMenuMusic();
    // After the settings sheet: takes the menu music and sample settings anew and restarts the
    // music, so that a changed setting acts at once.
    void ApplyMenuSettings();
    const Song& MenuMusic() const { return *music_; }

    // Start: the selected round, or the round being edited on the round options.
    void StartRound();
    // Save on the round options: the round being edited as a new round file. True when it was
    // saved.
    bool SaveRound();

    // Escape and the close box: the program ends, unless the round options hold unsaved edits
    // and the user keeps them.
    void reject() override;

signals:
    // The import of Brixo 3 players wrote player files: the players are to be loaded again.
    void PlayersImported();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenu(QMenuBar* menuBar);
    void BuildButtons();
    QWidget* CreatePage(int dialogId);
    void ApplyState(PageState state, const QList<QPair<QString, int>>& tabs);
    void ShowPage(QWidget* page);
    void SetCaption(const QString& title);
    // Leaving the round options: with unsaved edits the user chooses to save them, to discard
    // them or to stay. True when the round options may be left.
    bool MayLeaveRoundOptions();
    void UpdateRoundButtons();
    void OnBack();
    void OnNext();
    void OnTabChanged(int position);
    void ShowOptionTabs();
    void ApplyUserMode();

    void ImportLegacyPlayers();
    void ShowAbout();
    void PlayMenuMusicAgain();
    void EvaluateFinishedRound(const std::vector<int>& players);
    void ShowReloadedCatalogue();
    EditGroupContext EditGroup() const;
    // Writes the round being edited into its working copy before a start.
    EditGroupOutcome WriteEditedRound();

    FrontendApp& app_;
    Song* music_ = nullptr;
    PageState state_ = PageState::Players;
    Dib background_;
    SkinnedTab* tabs_ = nullptr;
    QStackedLayout* pageArea_ = nullptr;
    QMap<int, QWidget*> pages_;
    OptionsView* options_ = nullptr;
    QWidget* currentPage_ = nullptr;
    SkinnedButton* back_ = nullptr;
    SkinnedButton* next_ = nullptr;
    SkinnedButton* save_ = nullptr;
    SkinnedButton* start_ = nullptr;
    QCheckBox* record_ = nullptr;
    QMenu* editMenu_ = nullptr;
    int rememberedTab_ = 0;
    int selectedRound_ = -1;
    bool optionsEditable_ = false;
    QString roundTitle_;
    RememberedSoundStates soundStates_;
};

} // namespace brixo
