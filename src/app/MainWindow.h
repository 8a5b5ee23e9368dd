// The main window: three page states in a tab control with Back and Next between them, Save,
// Start and the record box, the menu with settings, import, help and the about box.
#pragma once

#include "Dib.h"
#include "SheetContext.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QMenuBar;
class QStackedLayout;

namespace brixo {

class FrontendApp;
class SkinnedButton;
class SkinnedTab;

class MainWindow : public QDialog {
    Q_OBJECT

public:
    enum class PageState { Players = 0, Rounds = 1, RoundOptions = 2 };

    explicit MainWindow(FrontendApp& app);
    ~MainWindow() override;

    PageState State() const { return state_; }
    void ShowPlayerSelection();
    void ShowRoundSelection();
    void ShowRoundOptions();

    // Called by the round selection page: the round `index` of the catalogue (-1 none), whether
    // its options may be edited (its RoundOptions flag, or the user made it) and its title.
    void SetSelectedRound(int index, bool optionsEditable, const QString& title);
    int SelectedRound() const { return selectedRound_; }

    // The page shown for dialog `dialogId` (144, 151, 130 ...), created on first use.
    QWidget* Page(int dialogId);
    QWidget* CurrentPage() const { return currentPage_; }
    int RememberedTab() const { return rememberedTab_; }

    // The settings sheet "Optionen" (menu "&Optionen..."), then what its values change at once.
    void OpenOptions();
    // What the settings sheet is given: the program's values and services.
    SheetContext OptionsContext();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenu(QMenuBar* menuBar);
    void BuildButtons();
    void ApplyState(PageState state, const QList<QPair<QString, int>>& tabs);
    void ShowPage(QWidget* page);
    void SetCaption(const QString& title);
    void UpdateRoundButtons();
    void OnBack();
    void OnNext();
    void OnTabChanged(int position);
    void ShowOptionTabs();
    void ApplyUserMode();
    void ShowAbout();
    void ShowContextHelp();

    FrontendApp& app_;
    PageState state_ = PageState::Players;
    Dib background_;
    SkinnedTab* tabs_ = nullptr;
    QStackedLayout* pageArea_ = nullptr;
    QMap<int, QWidget*> pages_;
    QWidget* currentPage_ = nullptr;
    SkinnedButton* back_ = nullptr;
    SkinnedButton* next_ = nullptr;
    SkinnedButton* save_ = nullptr;
    SkinnedButton* start_ = nullptr;
    QCheckBox* record_ = nullptr;
    int rememberedTab_ = 0;
    int selectedRound_ = -1;
    bool optionsEditable_ = false;
    QString roundTitle_;
    RememberedSoundStates soundStates_;
};

} // namespace brixo
