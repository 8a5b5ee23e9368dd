// The round selection page (dialog 151): the tree of round folders and rounds with a search
// field, the selected entry's title picture and description, deleting a round and, for expert
// users, reloading the catalogue.
#pragma once

#include "ListPage.h"
#include "RoundPageServices.h"

#include <memory>

class QFrame;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTextBrowser;
class QTreeView;

namespace brixo {

class ImageList;
class RoundCatalogue;
class RoundFilterModel;
class RoundTreeModel;
class TitlePictureView;
struct RoundPresentation;

class RoundSelectionPage : public ListPage {
    Q_OBJECT

public:
    explicit RoundSelectionPage(const RoundPageServices& services, QWidget* parent = nullptr);
    ~RoundSelectionPage() override;

    // The selected round or folder in the catalogue, −1 for none; at most one is selected.
    int SelectedRound() const { return selectedRound_; }
    int SelectedFolder() const { return selectedFolder_; }
    // Whether the options of round `roundIndex` may be edited: its RoundOptions flag is set or
    // the user made it.
    bool OptionsEditable(int roundIndex) const;

    // Empties the tree and fills it from the catalogue; the first item becomes selected.
    void Refill();
    // The next time the tree is filled, the round saved as `file` (a full path) is selected
    // instead of the first item, as after "Speichern..." on the round options.
    void PreferRound(const QString& file) { preferredFile_ = file; }
    // Asks, erases the selected round's file and marks it deleted.
    void DeleteSelectedRound();
    // Reads the catalogue anew and refills the tree.
    void Reload();
    // "Neuladen" is offered in expert mode only.
    void ApplyUserMode(int userMode) override;

signals:
    // The selection changed: the round (−1 for none or a folder), whether its options may be
    // edited, and its title.
    void RoundSelected(int roundIndex, bool optionsEditable, const QString& title);
    // "Starten" of the pop-up menu, Enter or a double click on a round; the pop-up menu's
    // "Rundenoptionen...".
    void StartRequested();
    void OptionsRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ClearTree();
    void FillTree();
    void OnCurrentChanged(const QModelIndex& current);
    void OnSearchChanged(const QString& text);
    void OnExpansion(const QModelIndex& proxyIndex, bool open);
    void ShowContextMenu(const QPoint& position);
    // Enter in the tree: a folder opens or closes, a round starts.
    void OpenCurrentItem();
    void ShowPresentation(const RoundPresentation* presentation, const QString& title);
    void SelectFirstItem();
    // Selects the round whose file is `file`; false when the tree shows none such.
    bool SelectRoundFile(const QString& file);

    const RoundPageServices services_;
    int selectedRound_ = -1;
    int selectedFolder_ = -1;
    int shownLoad_ = -1; // the catalogue load the tree shows
    QString preferredFile_;
    QString descriptionFont_;
    std::unique_ptr<ImageList> icons_;
    RoundTreeModel* model_ = nullptr;
    RoundFilterModel* filter_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTreeView* tree_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* reload_ = nullptr;
    QFrame* pictureFrame_ = nullptr;
    TitlePictureView* picture_ = nullptr;
    QTextBrowser* description_ = nullptr;
};

} // namespace brixo
