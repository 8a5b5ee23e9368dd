// The object selection dialog: picks object definitions of the categories a list accepts, shown
// as large icons or as a sortable detail list, and hands them back as an id list.
#include "ObjectSelectionDialog.h"

#include "ColumnWidths.h"
#include "ConfigKeys.h"
#include "FocusSelectsRow.h"
#include "ObjectSortModel.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "WindowBackground.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Puts an ObjectSortModel proxy over an ObjectListModel and shows it in two views stacked in one
// QStackedWidget: an icon list and a detail tree. Both views share one selection model. The view
// mode comes from the config at construction and is written back by the destructor; the sort
// column is also restored from the config. Callers may set a category mask and a list name, then
// call Choose(), which runs the dialog and returns the ids that accept() collected. ApplyView()
// runs again after every mode or mask change to show the matching view and button, re-sort, fit
// columns and set a current row.
constexpr QSize kDialogSize{520, 380};
constexpr QSize kIconSize{32, 32};
// Room for an icon and two lines of its name below it.
constexpr QSize kIconGrid{100, 84};

// Only a stored 1 gives the detail list; any other value, including an absent one, gives icons.
ObjectSelectionDialog::ViewMode StoredViewMode(const ConfigStore& config) {
    return config::ReadInt(config, config::unitselectdlg::kViewMode) == 1
               ? ObjectSelectionDialog::ViewMode::Details
               : ObjectSelectionDialog::ViewMode::Icons;
}

} // namespace

ObjectSelectionDialog::ObjectSelectionDialog(const Q7DefList& definitions, ConfigStore& config,
                                             const Skin& skin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      config_(config), viewMode_(StoredViewMode(config)),
      narrowColumns_(config::ReadInt(config, config::general::kNarrowColumns) != 0) {
    setObjectName(u"dlg153"_s);
    resize(kDialogSize);
    new WindowBackground(this, &skin.DialogBackground());
    // The model and the proxy are children of the dialog, so they are deleted with it.
    model_ = new ObjectListModel(definitions, this);
    sorted_ = new ObjectSortModel(this);
    sorted_->setSourceModel(model_);
    // A column the list does not have sorts by name.
    sorted_->SortBy(sorted_->RememberSortColumn(config, config::unitselectdlg::kSortColumn));
    BuildViews(skin);
    BuildControls(skin);
    // An empty name gives the plain caption until a caller names a list.
    SetListName({});
    // This must run after BuildViews and BuildControls, because it uses both views and both radio
    // buttons.
    ApplyView();
}

ObjectSelectionDialog::~ObjectSelectionDialog() {
    // The mode is stored as the number StoredViewMode reads back on the next opening.
    config::Write(config_, config::unitselectdlg::kViewMode, static_cast<int>(viewMode_));
}

void ObjectSelectionDialog::BuildViews(const Skin& skin) {
    views_ = new QStackedWidget(this);
    views_->setObjectName(u"1331"_s);

    iconView_ = new QListView(views_);
    iconView_->setObjectName(u"1331.icons"_s);
    iconView_->setModel(sorted_);
    iconView_->setViewMode(QListView::IconMode);
    iconView_->setMovement(QListView::Static);
    iconView_->setResizeMode(QListView::Adjust);
    iconView_->setIconSize(kIconSize);
    iconView_->setGridSize(kIconGrid);
    iconView_->setWordWrap(true);

    detailView_ = new QTreeView(views_);
    detailView_->setObjectName(u"1331.details"_s);
    detailView_->setModel(sorted_);
    // One selection for both views, so switching the view keeps what is chosen.
    detailView_->setSelectionModel(iconView_->selectionModel());
    detailView_->setRootIsDecorated(false);
    detailView_->setItemsExpandable(false);
    detailView_->setUniformRowHeights(true);
    detailView_->setAllColumnsShowFocus(true);
    detailView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    detailView_->setIconSize(kIconSize);
    QHeaderView* header = detailView_->header();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Without a stretching last section, the column widths are set only by FitColumns.
    header->setStretchLastSection(false);
    header->setFont(skin.MenuFont());
    // A click on a header section toggles the sort through ClickColumn instead of the view's own
    // sorting.
    connect(header, &QHeaderView::sectionClicked, this, &ObjectSelectionDialog::ClickColumn);

    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(iconView_),
                                    static_cast<QAbstractItemView*>(detailView_)}) {
        view->setFont(skin.MenuFont());
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        views_->addWidget(view);
        new FocusSelectsRow(view);
        // A double click on an object chooses what is selected, like OK.
        connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
            if (index.isValid())
                accept();
        });
    }
}

void ObjectSelectionDialog::BuildControls(const Skin& skin) {
    auto* viewLabel = new TransparentStatic(Str("D153.1334"), this);
    viewLabel->setObjectName(u"1334"_s);
    iconsButton_ = new QRadioButton(Str("D153.1332"), this);
    iconsButton_->setObjectName(u"1332"_s);
    detailsButton_ = new QRadioButton(Str("D153.1333"), this);
    detailsButton_->setObjectName(u"1333"_s);
    auto* viewButtons = new QButtonGroup(this);
    viewButtons->addButton(iconsButton_, static_cast<int>(ViewMode::Icons));
    viewButtons->addButton(detailsButton_, static_cast<int>(ViewMode::Details));
    // The view follows the buttons' state, however it changed: by mouse, keyboard or assistive
    // technology.
    connect(viewButtons, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            SetViewMode(static_cast<ViewMode>(id));
    });
    // The label's mnemonic moves focus to the icons button.
    viewLabel->setBuddy(iconsButton_);

    SkinnedButton* ok = skin.MakeButton(this, 1, Str("D153.1"));
    SkinnedButton* cancel = skin.MakeButton(this, 2, Str("D153.2"));
    // Enter in the dialog presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* control : {static_cast<QWidget*>(viewLabel), static_cast<QWidget*>(iconsButton_),
                             static_cast<QWidget*>(detailsButton_)})
        control->setFont(skin.MenuFont());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(viewLabel);
    buttons->addWidget(iconsButton_);
    buttons->addWidget(detailsButton_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(views_, 1);
    layout->addLayout(buttons);

    // Tab goes from the views to the two radio buttons, then OK, then Cancel.
    setTabOrder(iconView_, detailView_);
    setTabOrder(detailView_, iconsButton_);
    setTabOrder(iconsButton_, detailsButton_);
    setTabOrder(detailsButton_, ok);
    setTabOrder(ok, cancel);
}

void ObjectSelectionDialog::SetCategoryMask(uint32_t mask) {
    // A new mask changes which rows are present, so the view is re-sorted and given a current row
    // again.
    sorted_->SetCategoryMask(mask);
    ApplyView();
}

void ObjectSelectionDialog::SetListName(const QString& name) {
    // For example, the name "Truppen" gives the caption D153.0 followed by ": Truppen".
    const QString caption = name.isEmpty() ? Str("D153.0") : Str("D153.0") + u": "_s + name;
    setWindowTitle(caption);
    iconView_->setAccessibleName(caption);
    detailView_->setAccessibleName(caption);
}

std::optional<IdList> ObjectSelectionDialog::Choose() {
    // The call blocks until the dialog closes; result_ is filled only by accept().
    if (exec() != Accepted)
        return std::nullopt;
    return result_;
}

void ObjectSelectionDialog::accept() {
    // Every selected object once, in the order the list shows them; ids beyond the 30 slots
    // are left out.
    result_.Clear();
    // The icon view's selection model is shared with the detail view, so this covers a choice made
    // in either view.
    const QItemSelectionModel* selection = iconView_->selectionModel();
    // Walking the proxy's rows keeps the shown order. Column 0 is selected in both modes, as
    // single cells in icons and as whole rows in details.
    for (int row = 0; row < sorted_->rowCount(); ++row) {
        const QModelIndex index = sorted_->index(row, 0);
        if (selection->isSelected(index))
            result_.Increase(index.data(ObjectListModel::IdRole).toInt());
    }
    QDialog::accept();
}

void ObjectSelectionDialog::SetViewMode(ViewMode mode) {
    // Returning here also stops the loop where ApplyView checks a radio button and that toggle
    // calls back into this method.
    if (mode == viewMode_)
        return;
    viewMode_ = mode;
    QItemSelectionModel* selection = iconView_->selectionModel();
    if (mode == ViewMode::Details) {
        // The icon view selects single cells; the detail view shows whole rows selected.
        selection->select(selection->selection(),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Focus is read before the switch, because the hidden view loses it.
    const bool hadFocus = views_->isAncestorOf(focusWidget());
    ApplyView();
    if (hadFocus)
        CurrentView()->setFocus();
}

QAbstractItemView* ObjectSelectionDialog::CurrentView() const {
    if (viewMode_ == ViewMode::Details)
        return detailView_;
    return iconView_;
}

void ObjectSelectionDialog::ApplyView() {
    // Updates are held off so the view, the sort and the column widths change together on screen.
    setUpdatesEnabled(false);
    views_->setCurrentWidget(CurrentView());
    (viewMode_ == ViewMode::Details ? detailsButton_ : iconsButton_)->setChecked(true);
    SortList();
    if (viewMode_ == ViewMode::Details)
        FitColumns();
    QItemSelectionModel* selection = iconView_->selectionModel();
    // NoUpdate sets the keyboard row without selecting anything.
    if (!selection->currentIndex().isValid() && sorted_->rowCount() > 0)
        selection->setCurrentIndex(sorted_->index(0, 0), QItemSelectionModel::NoUpdate);
    setUpdatesEnabled(true);
}

void ObjectSelectionDialog::SortList() {
    // This re-sorts by the column and direction already in force, for example after the mask has
    // changed the rows.
    sorted_->SortBy(sorted_->SortColumn(), sorted_->sortOrder());
    sorted_->ShowSortIndicator(detailView_->header());
}

void ObjectSelectionDialog::ClickColumn(int column) {
    // Sections outside the model's columns are ignored.
    if (column < 0 || column >= static_cast<int>(ObjectListModel::Column::Count))
        return;
    sorted_->ToggleSortBy(column);
    sorted_->ShowSortIndicator(detailView_->header());
}

ObjectListModel::Column ObjectSelectionDialog::SortColumn() const {
    return static_cast<ObjectListModel::Column>(sorted_->SortColumn());
}

int ObjectSelectionDialog::SortDirection() const {
    // 1 means ascending and -1 means descending.
    return sorted_->sortOrder() == Qt::AscendingOrder ? 1 : -1;
}

void ObjectSelectionDialog::FitColumns() {
    // narrowColumns_ is the general setting read once at construction.
    FitColumnWidths(*detailView_, *detailView_->header(),
                    static_cast<int>(ObjectListModel::Column::Count), narrowColumns_);
}

} // namespace brixo
