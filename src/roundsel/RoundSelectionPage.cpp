// The round selection page: tree, search, picture, description, delete and reload.
#include "RoundSelectionPage.h"

#include "AskConfirmation.h"
#include "ConfigKeys.h"
#include "FileTrash.h"
#include "FocusSelectsRow.h"
#include "ImageList.h"
#include "PathUtil.h"
#include "RecordIo.h"
#include "RoundCatalogue.h"
#include "RoundFilterModel.h"
#include "RoundTreeModel.h"
#include "RtfReader.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TitlePictureView.h"
#include "UserQuestions.h"
#include "WaitCursor.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kRoundImages = 111;
// The same size serves the image list and the tree's icon size, so icons are drawn unscaled.
constexpr int kImageSize = 16;

// It reads KindRole through whichever model owns the index, so it also works on the filter's
// indices.
bool IsFolderItem(const QModelIndex& index) {
    return index.data(RoundTreeModel::KindRole).toInt() ==
           static_cast<int>(RoundTreeModel::Kind::Folder);
}

} // namespace

// The filter must exist before BuildControls, which makes it the tree's model, and ApplyUserMode
// needs the buttons made there.
RoundSelectionPage::RoundSelectionPage(const RoundPageServices& services, QWidget* parent)
    : ListPage(parent), services_(services), icons_(std::make_unique<ImageList>()) {
    setObjectName(u"dlg151"_s);
    // The font name is handed to ReadRtf for each description.
    descriptionFont_ =
        QString::fromStdString(config::ReadText(services.config, config::general::kFEFontName));
    icons_->AddMasked(kRoundImages, kImageSize, kImageSize);
    model_ = new RoundTreeModel(services.catalogue, *icons_, this);
    model_->SetShowExtendedInfo(
        config::ReadInt(services.config, config::roundpage::kShowExtRoundInfo) != 0);
    QFont folderFont = services.look.MenuFont();
    folderFont.setBold(true);
    model_->SetFolderFont(folderFont);
    // The tree shows the filter, not model_, so indices from the view are read through roles
    // rather than used on model_.
    filter_ = new RoundFilterModel(this);
    filter_->setSourceModel(model_);
    BuildControls();
    ApplyUserMode(services.userMode);
    // The tree is filled when the page is first shown (no load is shown yet), so that whoever
    // shows it hears of the first selection.
}

// unique_ptr<ImageList> needs the complete type where it is destroyed, and this file has it
// through ImageList.h.
RoundSelectionPage::~RoundSelectionPage() = default;

void RoundSelectionPage::BuildControls() {
    const QFont& font = services_.look.MenuFont();
    search_ = new QLineEdit(this);
    search_->setObjectName(u"search"_s);
    search_->setClearButtonEnabled(true);
    search_->setFont(font);
    auto* searchLabel = new QLabel(Str("D151.s1"), this);
    // The buddy lets the label's mnemonic move focus to the search field.
    searchLabel->setBuddy(search_);
    searchLabel->setFont(font);

    tree_ = new QTreeView(this);
    tree_->setObjectName(u"1330"_s);
    tree_->setAccessibleName(Str(57475));
    tree_->setModel(filter_);
    // Focus given to the page goes to the tree.
    setFocusProxy(tree_);
    tree_->setHeaderHidden(true);
    tree_->setFont(font);
    tree_->setIconSize(QSize(kImageSize, kImageSize));
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With a custom policy the tree emits customContextMenuRequested in viewport coordinates,
    // which ShowContextMenu maps to global ones.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);

    delete_ = services_.look.MakeButton(this, 1322, DialogText(151, 1322));
    reload_ = services_.look.MakeButton(this, 1328, DialogText(151, 1328));

    pictureFrame_ = new QFrame(this);
    pictureFrame_->setObjectName(u"1327"_s);
    pictureFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    picture_ = new TitlePictureView(pictureFrame_);
    picture_->setObjectName(u"1329"_s);
    auto* pictureLayout = new QHBoxLayout(pictureFrame_);
    pictureLayout->setContentsMargins(1, 1, 1, 1);
    pictureLayout->addWidget(picture_);

    description_ = new QTextBrowser(this);
    description_->setObjectName(u"1324"_s);
    description_->setAccessibleName(Str(57357));
    description_->setFont(font);
    description_->setOpenLinks(false);

    auto* frame = new QFrame(this);
    frame->setObjectName(u"1323"_s);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* right = new QVBoxLayout(frame);
    // The picture keeps its own size and is centred, while the description takes all remaining
    // height.
    right->addWidget(pictureFrame_, 0, Qt::AlignHCenter);
    right->addWidget(description_, 1);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_);
    buttons->addWidget(reload_);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(searchRow);
    left->addWidget(tree_, 1);
    left->addLayout(buttons);
    // Equal stretch gives the tree side and the presentation side half the width each.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(frame, 1);

    setTabOrder(search_, tree_);
    setTabOrder(tree_, delete_);
    setTabOrder(delete_, reload_);
    setTabOrder(reload_, description_);

    // This selection model is the one the tree made for filter_. Setting another model on the tree
    // would replace it and drop this connection.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(current); });
    connect(tree_, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { OnExpansion(index, true); });
    connect(tree_, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { OnExpansion(index, false); });
    connect(tree_, &QWidget::customContextMenuRequested, this,
            &RoundSelectionPage::ShowContextMenu);
    // A double click starts a round; on a folder the tree opens or closes it by itself.
    connect(tree_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!IsFolderItem(index) && selectedRound_ >= 0)
            emit StartRequested();
    });
    connect(search_, &QLineEdit::textChanged, this, &RoundSelectionPage::OnSearchChanged);
    connect(delete_, &QPushButton::clicked, this, &RoundSelectionPage::DeleteSelectedRound);
    connect(reload_, &QPushButton::clicked, this, &RoundSelectionPage::Reload);
    // In the tree, Delete deletes the selected round as the button does, and Enter starts it.
    tree_->installEventFilter(this);
    new FocusSelectsRow(tree_);
}

bool RoundSelectionPage::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the tree are handled here; everything else goes to the base filter.
    if (watched != tree_ || event->type() != QEvent::KeyPress)
        return ListPage::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Delete)) {
        DeleteSelectedRound();
        // Returning true consumes the key so the tree does not act on it as well.
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out so both Enter keys count. Enter
    // with Shift, Ctrl or Alt goes on to the tree.
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        OpenCurrentItem();
        return true;
    }
    return ListPage::eventFilter(watched, event);
}

void RoundSelectionPage::OpenCurrentItem() {
    const QModelIndex current = tree_->currentIndex();
    // A folder toggles open or closed. A round starts only while one is selected, so an invalid
    // current item does nothing.
    if (current.isValid() && IsFolderItem(current))
        tree_->setExpanded(current, !tree_->isExpanded(current));
    else if (selectedRound_ >= 0)
        emit StartRequested();
}

void RoundSelectionPage::ApplyUserMode(int userMode) {
    // Reload is hidden below professional mode.
    reload_->setVisible(userMode >= config::general::kProfessionalMode);
}

bool RoundSelectionPage::OptionsEditable(int roundIndex) const {
    const RoundEntry* round = services_.catalogue.Round(roundIndex);
    // Options may be edited for a round with RoundOptions set, or one whose maker equals the user
    // name. An unknown index gives false.
    return round && (round->scenario.RoundOptions != 0 ||
                     QString::fromLatin1(round->maker) == services_.userName);
}

void RoundSelectionPage::ClearTree() {
    // Updates stay off until FillTree turns them on again, so ClearTree must always be followed by
    // FillTree.
    tree_->setUpdatesEnabled(false);
    ShowPresentation(nullptr, {});
    // The tree holds no catalogue index any more while the catalogue changes. Emptying it is no
    // choice of the user: the selection is made anew when the tree is filled.
    const QSignalBlocker blocker(tree_->selectionModel());
    model_->Clear();
}

void RoundSelectionPage::FillTree() {
    // The recorded load count lets showEvent tell whether the catalogue was read anew since this
    // fill.
    shownLoad_ = services_.catalogue.LoadCount();
    // Both selections are reset here because signals were blocked while clearing, so
    // OnCurrentChanged did not run.
    selectedRound_ = -1;
    selectedFolder_ = -1;
    {
        const QSignalBlocker blocker(tree_->selectionModel());
        model_->Refill();
    }
    // During a search the refilled tree opens every folder so all matches are visible.
    if (filter_->IsFiltering())
        tree_->expandAll();
    tree_->setUpdatesEnabled(true);
    // The preferred file is used once. It is cleared even when it cannot be selected, and then the
    // first item is taken instead.
    const QString preferred = std::exchange(preferredFile_, QString());
    if (preferred.isEmpty() || !SelectRoundFile(preferred))
        SelectFirstItem();
}

bool RoundSelectionPage::SelectRoundFile(const QString& file) {
    const RoundCatalogue& catalogue = services_.catalogue;
    // Paths are compared after QDir::cleanPath, so "a/./b" and "a/b" count as the same file. A
    // folder round's path is its folder path joined with its entry name.
    const QString wanted = QDir::cleanPath(file);
    for (int index = 0; index < catalogue.RoundCount(); ++index) {
        const RoundEntry* round = catalogue.Round(index);
        const RoundFolderEntry* folder = catalogue.Folder(round->folderIndex);
        const QString path = QString::fromStdString(folder ? JoinPath(folder->path, round->fileName)
                                                           : round->fileName);
        // Deleted rounds are skipped, so a deleted file is never selected again.
        if (round->deleted || QDir::cleanPath(path) != wanted)
            continue;
        // The catalogue index is looked up recursively in the filter. A round hidden by the search
        // is not found, and false sends FillTree to the first item.
        const QModelIndexList found =
            filter_->match(filter_->index(0, 0), RoundTreeModel::IndexRole, index, -1,
                           Qt::MatchExactly | Qt::MatchRecursive);
        for (const QModelIndex& item : found) {
            // A folder item carries a folder index in IndexRole, which can equal this round's
            // index, so folder matches are passed over.
            if (IsFolderItem(item))
                continue;
            tree_->setCurrentIndex(item);
            tree_->scrollTo(item);
            return true;
        }
        // Only the first non-deleted round with this path is tried.
        return false;
    }
    return false;
}

void RoundSelectionPage::Refill() {
    ClearTree();
    FillTree();
}

void RoundSelectionPage::SelectFirstItem() {
    QModelIndex first = filter_->index(0, 0);
    // While searching, the first matching round is more useful than its folder.
    if (filter_->IsFiltering() && first.isValid() && IsFolderItem(first))
        first = filter_->index(0, 0, first);
    // When the tree is empty or the first item is already current, the call below still updates
    // the page. An invalid index clears the presentation and reports no round.
    const QModelIndex before = tree_->currentIndex();
    if (first.isValid())
        tree_->setCurrentIndex(first);
    // An unchanged current item reports no change; the page still shows it anew.
    if (tree_->currentIndex() == before)
        OnCurrentChanged(before);
}

void RoundSelectionPage::OnCurrentChanged(const QModelIndex& current) {
    selectedRound_ = -1;
    selectedFolder_ = -1;
    // IndexRole holds a folder index on folder items and a round index on rounds. An invalid
    // current item becomes -1, for which the catalogue returns nullptr.
    const int index = current.isValid() ? current.data(RoundTreeModel::IndexRole).toInt() : -1;
    const bool folderItem = current.isValid() && IsFolderItem(current);
    const RoundFolderEntry* folder = folderItem ? services_.catalogue.Folder(index) : nullptr;
    const RoundEntry* round = folderItem ? nullptr : services_.catalogue.Round(index);
    // Folders, an empty tree and unknown indices all land here. Delete is disabled and listeners
    // hear of no selected round.
    if (!round) {
        selectedFolder_ = folder ? index : -1;
        delete_->setEnabled(false);
        ShowPresentation(folder ? &folder->presentation : nullptr,
                         QString::fromLatin1(services_.catalogue.FolderTitle(index)));
        emit RoundSelected(-1, false, {});
        return;
    }
    selectedRound_ = index;
    const QString title = QString::fromLatin1(FieldText(round->scenario.Title));
    delete_->setEnabled(true);
    ShowPresentation(&round->presentation, title);
    emit RoundSelected(index, OptionsEditable(index), title);
}

void RoundSelectionPage::ShowPresentation(const RoundPresentation* presentation,
                                          const QString& title) {
    // Without a picture the frame is hidden and takes no space in the layout.
    const bool withPicture = presentation && !presentation->titlePicture.isNull();
    picture_->SetPicture(withPicture ? presentation->titlePicture : QImage(), title);
    pictureFrame_->setVisible(withPicture);
    QByteArray bytes;
    // The description bytes are copied as they are; with no presentation an empty text is read.
    if (presentation)
        bytes = QByteArray(reinterpret_cast<const char*>(presentation->description.data()),
                           static_cast<qsizetype>(presentation->description.size()));
    // Each description is a document of its own, a child of the box. The box deletes only the
    // document it made itself; the one made here goes when the next one replaces it.
    QTextDocument* replaced = description_->document();
    const bool madeHere = replaced->parent() == description_;
    description_->setDocument(ReadRtf(bytes, descriptionFont_, description_));
    if (madeHere)
        replaced->deleteLater();
    // Each new description is shown from its beginning.
    description_->moveCursor(QTextCursor::Start);
}

void RoundSelectionPage::OnExpansion(const QModelIndex& proxyIndex, bool open) {
    // Expanded and collapsed signals carry filter indices. The folder's catalogue index is read
    // through IndexRole and passed to the tree model together with the new state.
    if (IsFolderItem(proxyIndex))
        model_->SetFolderOpen(proxyIndex.data(RoundTreeModel::IndexRole).toInt(), open);
}

void RoundSelectionPage::OnSearchChanged(const QString& text) {
    filter_->SetSearchText(text);
    if (filter_->IsFiltering()) {
        tree_->expandAll();
    } else {
        // Leaving the search closes every folder except the one holding the current item.
        tree_->collapseAll();
        // Back in the whole tree, the selected round's folder stays open.
        if (tree_->currentIndex().parent().isValid())
            tree_->expand(tree_->currentIndex().parent());
    }
    // A search leads to a matching round rather than to a folder that only holds one.
    const QModelIndex current = tree_->currentIndex();
    // No current item, or a folder while searching, is replaced by the first item. Otherwise the
    // current item is kept and scrolled into view.
    if (!current.isValid() || (filter_->IsFiltering() && IsFolderItem(current)))
        SelectFirstItem();
    else
        tree_->scrollTo(current);
}

void RoundSelectionPage::ShowContextMenu(const QPoint& position) {
    // Requests outside the viewport open no menu.
    if (!tree_->viewport()->rect().contains(position))
        return;
    QMenu menu(this);
    menu.setFont(services_.look.MenuFont());
    QAction* start =
        menu.addAction(Str("M154.RoundTree.0"), this, &RoundSelectionPage::StartRequested);
    QAction* remove =
        menu.addAction(Str("M154.RoundTree.1"), this, &RoundSelectionPage::DeleteSelectedRound);
    QAction* options =
        menu.addAction(Str("M154.RoundTree.2"), this, &RoundSelectionPage::OptionsRequested);
    // Every action needs a selected round, and options also need OptionsEditable.
    const bool round = selectedRound_ >= 0;
    start->setEnabled(round);
    remove->setEnabled(round);
    options->setEnabled(round && OptionsEditable(selectedRound_));
    menu.exec(tree_->viewport()->mapToGlobal(position));
}

void RoundSelectionPage::DeleteSelectedRound() {
    const WaitCursor wait;
    const RoundEntry* round = services_.catalogue.Round(selectedRound_);
    // Nothing happens without a selected round, and declining the confirmation stops here too.
    if (!round)
        return;
    if (!AskConfirmation(services_.config, services_.questions, 57407, true, this))
        return;
    // A deleted round goes to the desktop's trash, from where it can be had back.
    const RoundFolderEntry* folder = services_.catalogue.Folder(round->folderIndex);
    // A single round is removed by its full path. A folder round is removed only when the folder
    // is a real directory, by joining the entry name to that path.
    if (!folder) {
        if (!MoveToTrashOrErase(round->fileName)) {
            services_.questions.ShowMessage(this, Str(57426), MessageIcon::Exclamation);
            return;
        }
    } else if (!IsFolder(folder->path) ||
               !MoveToTrashOrErase(JoinPath(folder->path, round->fileName))) {
        // A packed folder is one file: its rounds cannot be erased one by one.
        services_.questions.ShowMessage(this, Str(57427), MessageIcon::Exclamation);
        return;
    }
    // The index is kept across ClearTree. The catalogue entry is only marked, so no other index
    // shifts.
    const int deleted = selectedRound_;
    ClearTree();
    // The catalogue changes only while the tree is empty, between ClearTree and FillTree.
    services_.catalogue.MarkRoundDeleted(deleted);
    selectedRound_ = -1;
    // FillTree makes a new selection, since the deleted round can no longer be chosen.
    FillTree();
}

void RoundSelectionPage::Reload() {
    const WaitCursor wait;
    ClearTree();
    // Reading the folder anew invalidates every index, so the tree is emptied before and filled
    // after. Unreadable items are reported with this page as parent.
    services_.catalogue.LoadRoundCatalogue(this);
    FillTree();
}

void RoundSelectionPage::showEvent(QShowEvent* event) {
    // Whenever the recorded load count differs from the catalogue's, the tree is emptied and
    // filled again.
    ListPage::showEvent(event);
    // A catalogue read anew elsewhere (saving, a finished round) has new indices.
    if (shownLoad_ != services_.catalogue.LoadCount())
        Refill();
}

} // namespace brixo
