// The object selection dialog: picks object definitions of the categories a list accepts, shown
// as large icons or as a sortable detail list, and hands them back as an id list.
#pragma once

#include "ObjectListModel.h"
#include "ValueTypes.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QAbstractItemView;
class QListView;
class QRadioButton;
class QStackedWidget;
class QTreeView;

namespace brixo {

class ConfigStore;
class ObjectSortModel;
class Q7DefList;
class Skin;

class ObjectSelectionDialog : public QDialog {
    Q_OBJECT

public:
    enum class ViewMode { Icons = 0, Details = 1 };

    // Reads the view mode and sort column from the settings; `definitions` must not change
    // while the dialog lives.
    ObjectSelectionDialog(const Q7DefList& definitions, ConfigStore& config, const Skin& skin,
                          QWidget* parent);
    // Writes the view mode and sort column back to the settings.
    ~ObjectSelectionDialog() override;

    // Offers only definitions whose category shares a bit with `mask` (all bits set at first).
    void SetCategoryMask(uint32_t mask);
    // The name of the list the objects are for, shown in the caption.
    void SetListName(const QString& name);

    // Runs the dialog modally: the chosen definitions on OK, none on Cancel.
    std::optional<IdList> Choose();
    // The chosen definitions, each with count 1; empty until OK was pressed.
    const IdList& Result() const { return result_; }

    ViewMode CurrentViewMode() const { return viewMode_; }
    ObjectListModel::Column SortColumn() const;
    // +1 or −1; every dialog starts with +1 and each header click turns it round.
    int SortDirection() const;

    void accept() override;

private:
    void BuildViews(const Skin& skin);
    void BuildControls(const Skin& skin);
    void SetViewMode(ViewMode mode);
    void ApplyView();
    void SortList();
    void ClickColumn(int column);
    void FitColumns();
    QAbstractItemView* CurrentView() const;

    ConfigStore& config_;
    ObjectListModel* model_ = nullptr;
    ObjectSortModel* sorted_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QListView* iconView_ = nullptr;
    QTreeView* detailView_ = nullptr;
    QRadioButton* iconsButton_ = nullptr;
    QRadioButton* detailsButton_ = nullptr;
    ViewMode viewMode_ = ViewMode::Icons;
    bool narrowColumns_ = false;
    IdList result_;
};

} // namespace brixo
