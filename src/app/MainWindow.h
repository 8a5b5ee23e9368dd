// The main window: three page states in a tab control with Back and Next between them, Save,
// Start and the record box, the menu with settings, import, help and the about box. The window
// only navigates; the music, the round start, the saving and the import are objects beside it.
#pragma once

#include "Dib.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <memory>

class QCheckBox;
class QMenu;
class QMenuBar;
class QStackedLayout;

namespace brixo {

class EditedRoundWriter;
class FrontendApp;
class ListPage;
class MenuMusicPlayer;
class MidiSequencer;
class OptionsView;
class PlayerListPage;
class RoundSelectionPage;
class RoundStartCommand;
class SkinnedButton;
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

    // The pages, each created on first use: the player list (dialog 144), the round selection
    // (dialog 151) and the round options with their seven pages.
    PlayerListPage& PlayerPage();
    RoundSelectionPage& RoundPage();
    OptionsView& Options();
    // The page shown now: in the round options state the option page of the selected tab.
    QWidget* CurrentPage() const;
    int RememberedTab() const { return rememberedTab_; }

    // The settings sheet "Optionen" (menu "&Optionen..."), then what its values change at once.
    void OpenOptions();
    // The menu music, playing while the window is open and music is on.
    MenuMusicPlayer& Music() { return *music_; }

    // Start: the selected round, or the round being edited on the round options.
    void StartRound();
    // Save on the round options: the round being edited as a new round file. True when it was
    // saved.
    bool SaveRound();

    // Escape and the close box: the program ends, unless the round options hold unsaved edits
    // and the user keeps them.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenu(QMenuBar* menuBar);
    void BuildButtons();
    void AddPage(QWidget* page);
    void AddEditActions();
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
    void ShowReloadedCatalogue();
    EditedRoundWriter& RoundWriter();

    FrontendApp& app_;
    MenuMusicPlayer* music_ = nullptr;
    std::unique_ptr<RoundStartCommand> roundStart_;
    std::unique_ptr<EditedRoundWriter> roundWriter_;
    PageState state_ = PageState::Players;
    Dib background_;
    SkinnedTab* tabs_ = nullptr;
    QStackedLayout* pageArea_ = nullptr;
    PlayerListPage* playerPage_ = nullptr;
    RoundSelectionPage* roundPage_ = nullptr;
    OptionsView* options_ = nullptr;
    // The list pages made so far; each follows a new user mode.
    QList<ListPage*> listPages_;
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
};

} // namespace brixo
