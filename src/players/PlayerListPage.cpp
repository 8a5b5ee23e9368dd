// The player list page: the roster in a sorted table, the portrait of the selected player and
// the commands on players.
#include "PlayerListPage.h"

#include "AskConfirmation.h"
#include "ColumnSortProxy.h"
#include "ColumnWidths.h"
#include "ConfigKeys.h"
#include "ContextHelp.h"
#include "FocusSelectsRow.h"
#include "PathUtil.h"
#include "PlayerTableModel.h"
#include "PortraitView.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The page's dialog number: DialogText looks up the portrait's accessible name and the button
// captions under it, and the constructor names the page "dlg144" after it.
constexpr int kDialogId = 144;
constexpr int kStateImages = 110;
constexpr int kStateImageWidth = 16;
constexpr QSize kPortraitSize{96, 120};
// These are string-table keys: Str reads the list's accessible name, the read-only message and the
// new player's name and comment from the first four, and AskConfirmation receives the last.
constexpr int kPlayers = 57454;
constexpr int kReadOnlyMedium = 57501;
constexpr int kNewPlayerName = 57450;
constexpr int kNewPlayerComment = 57449;
constexpr int kDeleteQuestion = 57406;

// The commands by control id, in the order of the context menu.
constexpr int kParticipate = 1286;
constexpr int kNew = 1285;
constexpr int kDelete = 1282;
constexpr int kProperties = 1292;

} // namespace

// Builds the table first, because the layout, the connections and the closing SortBy and Refill
// all use list_, sorted_ and model_; the four buttons each run one of the page's command slots.
PlayerListPage::PlayerListPage(PlayerServices services, QWidget* parent)
    : ListPage(parent), services_(std::move(services)) {
    setObjectName(u"dlg144"_s);
    setFont(services_.look.MenuFont());
    // Filled before BuildList passes stateImages_ to the model, so the rows can show their state
    // icons from the first fill on.
    stateImages_.AddMasked(kStateImages, kStateImageWidth);

    BuildList();
    portrait_ = new PortraitView(this);
    portrait_->setObjectName(u"1290"_s);
    portrait_->setFixedSize(kPortraitSize);
    portrait_->setAccessibleName(DialogText(kDialogId, 1290));
    participate_ = AddButton(kParticipate);
    create_ = AddButton(kNew);
    delete_ = AddButton(kDelete);
    properties_ = AddButton(kProperties);
    connect(participate_, &QPushButton::clicked, this, &PlayerListPage::ToggleParticipation);
    connect(create_, &QPushButton::clicked, this, &PlayerListPage::NewPlayer);
    connect(delete_, &QPushButton::clicked, this, &PlayerListPage::DeleteSelected);
    connect(properties_, &QPushButton::clicked, this, &PlayerListPage::OpenProperties);

    auto* side = new QVBoxLayout;
    side->addWidget(portrait_, 0, Qt::AlignHCenter);
    side->addStretch(1);
    for (QPushButton* button : {participate_, create_, delete_, properties_})
        side->addWidget(button);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(side);

    // The help texts stay with the controls, so the window's "What's This?" mode and the
    // tooltips show them.
    ShowHelpOnControls(this, services_.contextHelp);

    // The remembered sort column is applied before the first Refill, so the first rows already
    // come in that order and Refill selects the player where the sort puts it.
    SortBy(sorted_->RememberSortColumn(services_.config, config::playerpage::kSortColumn));
    Refill();
}

// Rows in list_ are proxy indexes of sorted_, not model rows, so any step from a view row to a
// roster entry must go through mapFromSource or RosterIndexRole.
void PlayerListPage::BuildList() {
    model_ = new PlayerTableModel(services_.roster, stateImages_, this);
    // Names and comments ascending, the rank not at all, the numbers and the play time from the
    // largest down.
    sorted_ = new ColumnSortProxy({SortRule::Text, SortRule::None, SortRule::NumberDescending,
                                   SortRule::NumberDescending, SortRule::NumberDescending,
                                   SortRule::NumberDescending, SortRule::NumberDescending,
                                   SortRule::Text},
                                  PlayerTableModel::SortRole, this);
    sorted_->setSourceModel(model_);
    list_ = new QTableView(this);
    list_->setObjectName(u"PlayerList"_s);
    list_->setAccessibleName(Str(kPlayers));
    list_->setModel(sorted_);
    // Focus given to the page passes to the table, so the keys that eventFilter handles reach
    // list_.
    setFocusProxy(list_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    // Tab leaves the table instead of moving from cell to cell.
    list_->setTabKeyNavigation(false);
    list_->setIconSize({kStateImageWidth, kStateImageWidth});
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the larger of the 16-pixel state icon and the font's line height, plus 4: a
    // 13-pixel font gives 20-pixel rows, a 22-pixel font gives 26.
    list_->verticalHeader()->setDefaultSectionSize(
        std::max(kStateImageWidth, list_->fontMetrics().height()) + 4);
    QHeaderView* header = list_->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    // Header clicks sort through SortBy and the proxy's own rules, which also set the sort
    // indicator.
    connect(header, &QHeaderView::sectionClicked, this, &PlayerListPage::SortBy);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlayerListPage::OnSelectionChanged);
    // The press before the double-click has already selected the row, so ToggleParticipation acts
    // on that player through selected_.
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            ToggleParticipation();
    });
    // Sends the table's key presses through eventFilter below before the table sees them.
    list_->installEventFilter(this);
    new FocusSelectsRow(list_);
}

// The control id serves both as the button's id and as the key of its caption in the page's dialog
// texts.
QPushButton* PlayerListPage::AddButton(int id) {
    return services_.look.MakeButton(this, id, DialogText(kDialogId, id));
}

void PlayerListPage::Refill() {
    {
        // Emptying the rows drops the selection; the selected player is chosen again right after.
        const QSignalBlocker blocker(list_->selectionModel());
        model_->Reload();
    }
    // SelectPlayer maps selected_ onto the new rows and falls back to no selection if that entry
    // is gone, as after DeleteSelected sets -1; the columns are fitted once the new content is in.
    SelectPlayer(selected_);
    FitColumns();
}

void PlayerListPage::SelectPlayer(int rosterIndex) {
    QItemSelectionModel* selection = list_->selectionModel();
    // Model row n is taken as roster index n; the proxy then gives that row's sorted position.
    const QModelIndex row = services_.roster.IsValidIndex(rosterIndex)
                                ? sorted_->mapFromSource(model_->index(rosterIndex, 0))
                                : QModelIndex();
    // An index the roster rejects and a row the proxy cannot map both end here, so selected_ is
    // left at -1 and never names a row that is not shown.
    if (!row.isValid()) {
        selection->clearSelection();
        // The current index is cleared too, so the context menu, which opens at the current row,
        // does not point at an unselected row.
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        // Moves the current cell and selects the whole row at once; the selectionChanged this
        // emits already updates selected_ through OnSelectionChanged.
        selection->setCurrentIndex(row,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_->scrollTo(row);
    }
    selected_ = row.isValid() ? rosterIndex : -1;
    ShowSelection();
}

// After re-sorting, the view scrolls to the current row so the selected player stays in sight
// wherever the new order puts it.
void PlayerListPage::SortBy(int column) {
    sorted_->SortBy(column);
    sorted_->ShowSortIndicator(list_->horizontalHeader());
    const QModelIndex current = list_->currentIndex();
    if (current.isValid())
        list_->scrollTo(current);
}

int PlayerListPage::SortColumn() const {
    return sorted_->SortColumn();
}

void PlayerListPage::FitColumns() {
    FitColumnWidths(*list_, *list_->horizontalHeader(), model_->columnCount(),
                    services_.narrowColumns);
}

void PlayerListPage::OnSelectionChanged() {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // The roster index comes from RosterIndexRole, not from the row number, which is only a
    // position in the sorted view; single selection leaves at most one row.
    selected_ = rows.isEmpty() ? -1 : rows.first().data(PlayerTableModel::RosterIndexRole).toInt();
    ShowSelection();
}

// The three commands on a player are enabled only while a valid roster entry is selected; the New
// button stays enabled throughout.
void PlayerListPage::ShowSelection() {
    const bool selected = services_.roster.IsValidIndex(selected_);
    if (selected)
        portrait_->SetPortrait(services_.roster.Entry(selected_).portrait);
    else
        portrait_->Clear();
    participate_->setEnabled(selected);
    delete_->setEnabled(selected);
    properties_->setEnabled(selected);
}

void PlayerListPage::NewPlayer() {
    // On a read-only medium nothing is created, only the stop message is shown.
    if (services_.readOnlyMedium) {
        services_.questions.ShowMessage(this, Str(kReadOnlyMedium), MessageIcon::Stop);
        return;
    }
    bool saved = false;
    // CreatePlayer adds the roster entry whether or not its file is written and reports through
    // `saved` whether writing succeeded.
    const int index = services_.roster.CreatePlayer(services_.files, ToLatin1(Str(kNewPlayerName)),
                                                    ToLatin1(Str(kNewPlayerComment)), saved);
    const QString path = services_.roster.Entry(index).path;
    if (!saved) {
        const bool written = FileExists(path.toStdString());
        // E144.2 when the file exists despite the failure, E144.1 when it is missing; only the
        // missing case removes the entry again.
        ReportFile(written ? "E144.2" : "E144.1", path);
        // A player without a file would vanish at the next start and cannot take part.
        if (!written) {
            services_.roster.Remove(index);
            Refill();
            return;
        }
    }
    // Set before Refill so that Refill selects and scrolls to the new row, and the following
    // ToggleParticipation and properties request act on the new player.
    selected_ = index;
    Refill();
    ToggleParticipation();
    emit PropertiesRequested(index);
}

void PlayerListPage::DeleteSelected() {
    if (!services_.roster.IsValidIndex(selected_))
        return;
    // A declined confirmation leaves the roster and the selection unchanged.
    if (!AskConfirmation(services_.config, services_.questions, kDeleteQuestion, true, this))
        return;
    // The path is read first so that a failed deletion can name the file; on failure the list and
    // the selection stay as they were.
    const QString path = services_.roster.Entry(selected_).path;
    if (!services_.roster.DeletePlayer(selected_)) {
        ReportFile("E144.3", path);
        return;
    }
    // With -1 the Refill ends with no row selected and the player commands disabled.
    selected_ = -1;
    Refill();
}

void PlayerListPage::OpenProperties() {
    if (services_.roster.IsValidIndex(selected_))
        emit PropertiesRequested(selected_);
}

void PlayerListPage::ToggleParticipation() {
    // Passes selected_ to the roster as it stands; only when the roster reports a change does the
    // model refresh that entry's row.
    if (services_.roster.ToggleParticipation(selected_))
        model_->EntryChanged(selected_);
}

void PlayerListPage::ReportFile(const char* key, const QString& path) {
    services_.questions.ShowMessage(this, FormatText(Str(key), {path}), MessageIcon::Exclamation);
}

bool PlayerListPage::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the table are handled here; all other events go to ListPage unchanged.
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return ListPage::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    // A key that typeAhead_ reports as its command toggles participation instead of reaching the
    // table.
    if (typeAhead_.IsCommand(*key)) {
        ToggleParticipation();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Plain Return or Enter falls through to ListPage; only with Alt does it open the
        // properties.
        if (!alt)
            break;
        OpenProperties();
        return true;
    case Qt::Key_Delete:
        DeleteSelected();
        // Handled keys return true so the table does not act on them as well.
        return true;
    case Qt::Key_Insert:
        NewPlayer();
        return true;
    default:
        break;
    }
    return ListPage::eventFilter(watched, event);
}

void PlayerListPage::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.setObjectName(u"PlayerList"_s);
    // The same rule as ShowSelection: participation, delete and properties need a selected player,
    // New is always offered.
    const bool selected = services_.roster.IsValidIndex(selected_);
    const struct {
        int id;
        void (PlayerListPage::*command)();
        bool enabled;
    } items[] = {{kParticipate, &PlayerListPage::ToggleParticipation, selected},
                 {kNew, &PlayerListPage::NewPlayer, true},
                 {kDelete, &PlayerListPage::DeleteSelected, selected},
                 {kProperties, &PlayerListPage::OpenProperties, selected}};
    for (const auto& item : items) {
        // Captions come from the string key "M" plus the control id, as in "M1286" for
        // participation; the actions run the same slots as the buttons.
        QAction* action = menu.addAction(Strings().Text(u"M"_s + QString::number(item.id)));
        action->setObjectName(QString::number(item.id));
        action->setEnabled(item.enabled);
        connect(action, &QAction::triggered, this, item.command);
    }
    // From the keyboard the menu opens at the selected row rather than where the mouse is.
    QPoint at = event->globalPos();
    const QModelIndex current = list_->currentIndex();
    if (event->reason() != QContextMenuEvent::Mouse && current.isValid())
        at = list_->viewport()->mapToGlobal(list_->visualRect(current).bottomLeft());
    menu.exec(at);
}

} // namespace brixo
