// The crew page of the player properties.
#include "CrewPage.h"

#include "AskConfirmation.h"
#include "ColumnSortProxy.h"
#include "ColumnWidths.h"
#include "ConfigKeys.h"
#include "CrewEditing.h"
#include "CrewModel.h"
#include "CrewPropertiesDialog.h"
#include "FocusSelectsRow.h"
#include "PlayerServices.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kPageId = 145;
constexpr int kDismissQuestion = 57403;
constexpr int kStateImagesBitmap = 105;
constexpr int kStateImageWidth = 16;

// The takes-part mark is the left one of the row's two images, drawn as a box. The check state
// only tells assistive technology about it, so no check box of the style is drawn. A click on the
// box toggles that row, as a check box does; keys never toggle a single row behind the page's back
// (the page toggles all selected rows).
class CrewItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The check indicator is removed after the base class fills the option. The style then draws
    // no box, though the check state still reaches assistive technology; the box seen is in the
    // decoration pixmap.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        // Only a left-button release inside the box of a checkable cell is handled. Everything
        // else returns false, so the view's own handling, such as selection, goes on.
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
            !(index.flags() & Qt::ItemIsUserCheckable) ||
            !TakesPartBox(option, index)
                 .contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        const bool takesPart = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // Toggles from the state shown. setData goes through the proxy to CrewModel::setData.
        return model->setData(index, takesPart ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    // The left half of the row's decoration, where the takes-part box is drawn.
    QRect TakesPartBox(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        // Works on a copy filled the way painting fills it, so the decoration rectangle matches
        // where the images were drawn.
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        const QStyle* style = shown.widget ? shown.widget->style() : QApplication::style();
        const QRect images =
            style->subElementRect(QStyle::SE_ItemViewItemDecoration, &shown, shown.widget);
        // Example: a 32 by 16 decoration at (4, 2) gives a 16 by 16 box at (4, 2), which is the
        // state image.
        return {images.topLeft(), QSize(images.width() / 2, images.height())};
    }
};

} // namespace

CrewPage::CrewPage(PlayerServices& services, std::vector<CrewEntry>& crew, QWidget* parent)
    : TabPage(parent), services_(services), crew_(crew) {
    const Skin& look = services.look;
    setFont(look.MenuFont());
    // The state images are loaded before the model is made, because the model keeps a reference to
    // stateImages_.
    stateImages_.AddMasked(kStateImagesBitmap, kStateImageWidth);

    model_ = new CrewModel(crew, look.SmallImages(), stateImages_, this);
    // One rule per column in CrewModel::Column order: the name by text, the three counts
    // descending, all read through SortRole.
    proxy_ = new ColumnSortProxy({SortRule::Text, SortRule::NumberDescending,
                                  SortRule::NumberDescending, SortRule::NumberDescending},
                                 CrewModel::SortRole, this);
    proxy_->setSourceModel(model_);

    list_ = new QTreeView(this);
    list_->setObjectName(u"1045"_s);
    list_->setAccessibleName(DialogText(kPageId, 0));
    list_->setModel(proxy_);
    list_->setItemDelegate(new CrewItemDelegate(list_));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    // Matches the model's 32 by 16 decoration, so both images show unscaled.
    list_->setIconSize({32, 16});
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->header()->setSectionsMovable(true);
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(true);
    // The page sees key presses before the view (see eventFilter).
    list_->installEventFilter(this);
    new FocusSelectsRow(list_);

    toggle_ = look.MakeButton(this, 1047, DialogText(kPageId, 1047));
    dismiss_ = look.MakeButton(this, 1044, DialogText(kPageId, 1044));
    properties_ = look.MakeButton(this, 1048, DialogText(kPageId, 1048));
    auto* buttons = new QHBoxLayout;
    for (QAbstractButton* button : {toggle_, dismiss_, properties_}) {
        button->setMinimumSize(100, 24);
        // Auto-default is off, so a focused button never becomes the default button of an
        // enclosing dialog.
        static_cast<QPushButton*>(button)->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(toggle_, &QAbstractButton::clicked, this, &CrewPage::ToggleParticipation);
    connect(dismiss_, &QAbstractButton::clicked, this, &CrewPage::DismissSelected);
    connect(properties_, &QAbstractButton::clicked, this, &CrewPage::OpenProperties);
    // A double click toggles every selected row, not only the row clicked.
    connect(list_, &QTreeView::doubleClicked, this, &CrewPage::ToggleParticipation);
    connect(list_, &QWidget::customContextMenuRequested, this, &CrewPage::ShowContextMenu);
    connect(list_->header(), &QHeaderView::sectionClicked, this, &CrewPage::SortBy);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CrewPage::UpdateButtons);
    // A reset clears the selection and can change the contents, so the buttons and the column
    // widths are updated after each one.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        FitColumns();
        UpdateButtons();
    });

    // Starts sorted by the column RememberSortColumn gives for the config key; SortBy also shows
    // the indicator.
    SortBy(proxy_->RememberSortColumn(services.config, config::playercrewpage::kSortColumn));
}

int CrewPage::DialogId() const {
    return kPageId;
}

void CrewPage::Fill() {
    // The list shows the crew as it stands; the model's reset fits the columns and the buttons.
    model_->Rebuild([] {});
}

std::vector<int> CrewPage::SelectedMembers() const {
    // selectedRows gives whole rows of the proxy in selection order.
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    // Sorting by proxy row gives the order on screen. CrewIndexRole then maps each row to its crew
    // index: with the list sorted by experience, the first two shown rows may give [4, 2].
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<int> members;
    for (const QModelIndex& row : rows)
        members.push_back(row.data(CrewModel::CrewIndexRole).toInt());
    return members;
}

void CrewPage::ToggleParticipation() {
    const std::vector<int> members = SelectedMembers();
    ToggleCrewParticipation(crew_, members);
    // Only the rows of the toggled members are repainted; no reset happens, so the selection
    // stays.
    for (int member : members)
        model_->MemberChanged(member);
}

void CrewPage::DismissSelected() {
    const std::vector<int> members = SelectedMembers();
    // With nothing selected, no question is asked.
    if (members.empty() ||
        !AskConfirmation(services_.config, services_.questions, kDismissQuestion, true, this))
        return;
    // The indices are from before the removal, which DismissCrewMembers expects. The reset shows
    // the shorter list.
    model_->Rebuild([&] { DismissCrewMembers(crew_, members); });
}

void CrewPage::OpenProperties() {
    const std::vector<int> members = SelectedMembers();
    if (members.empty())
        return;
    // Only the first member in display order is opened; the button and menu enable this only for a
    // single selection.
    const int member = members.front();
    // The dialog only reads the member; the single change, the name, is applied after it closes
    // with OK.
    CrewPropertiesDialog dialog(crew_[static_cast<size_t>(member)].info,
                                services_.files.definitions, services_.files.crewRanks,
                                services_.look, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string typed = dialog.TypedName();
    // Always inside Rebuild, even when RenameCrewMember changes nothing, since a new name can move
    // the row in the sorted list.
    model_->Rebuild([&] { RenameCrewMember(crew_, member, typed); });
}

void CrewPage::ReplaceCrew(const std::vector<CrewEntry>& crew) {
    // Assigns through the reference, so the player's crew list itself is replaced, and views learn
    // of it through the reset.
    model_->Rebuild([&] { crew_ = crew; });
}

void CrewPage::SortBy(int column) {
    proxy_->SortBy(column);
    proxy_->ShowSortIndicator(list_->header());
}

void CrewPage::FitColumns() {
    FitColumnWidths(*list_, *list_->header(), proxy_->columnCount(), services_.narrowColumns);
}

void CrewPage::UpdateButtons() {
    // Counts whole selected rows, not cells.
    const size_t selected = list_->selectionModel()->selectedRows().size();
    toggle_->setEnabled(selected > 0);
    dismiss_->setEnabled(selected > 0);
    properties_->setEnabled(selected == 1);
}

void CrewPage::ShowContextMenu(const QPoint& position) {
    QMenu menu(this);
    menu.setObjectName(u"CrewList"_s);
    const size_t selected = list_->selectionModel()->selectedRows().size();
    // The menu repeats the three buttons. Enabled states are computed once, when the menu opens.
    QAction* toggle = menu.addAction(Str("M1047"), this, &CrewPage::ToggleParticipation);
    QAction* dismiss = menu.addAction(Str("M1044"), this, &CrewPage::DismissSelected);
    QAction* properties = menu.addAction(Str("M1048"), this, &CrewPage::OpenProperties);
    toggle->setEnabled(selected > 0);
    dismiss->setEnabled(selected > 0);
    properties->setEnabled(selected == 1);
    // For a tree view the requested position is in viewport coordinates, hence the mapping from
    // the viewport.
    menu.exec(list_->viewport()->mapToGlobal(position));
}

bool CrewPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // When typeAhead_ takes the key as its command, all selected rows are toggled and the key
        // is swallowed, so the view can't toggle only the current row.
        if (typeAhead_.IsCommand(*key)) {
            ToggleParticipation();
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Only Alt with Return or Enter opens the properties; other keys go on to the base filter
        // and the view.
        if (enter && key->modifiers().testFlag(Qt::AltModifier)) {
            OpenProperties();
            return true;
        }
    }
    return TabPage::eventFilter(watched, event);
}

} // namespace brixo
