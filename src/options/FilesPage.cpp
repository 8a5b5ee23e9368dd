// The page "Komponenten": the entries of the round's working copy.
#include "FilesPage.h"

#include "ColumnSortProxy.h"
#include "ConfigKeys.h"
#include "FocusSelectsRow.h"
#include "PageControls.h"
#include "RoundComponents.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "UserQuestions.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Text id of the filter that the open-file dialog in AddFile offers.
constexpr int kAllFilesFilter = 57383;

// The list's Delete key does what "Löschen" does.
class DeleteKeyFilter : public QObject {
public:
    // The filter is made with the list as its parent, so it lives as long as the list does.
    DeleteKeyFilter(FilesPage* page, QObject* parent) : QObject(parent), page_(page) {}

protected:
    // Only a Delete key press is taken: returning true keeps the list from handling it, and every
    // other event goes on to the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            page_->DeleteSelected();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FilesPage* page_;
};

} // namespace

// The names go into entries_ unsorted; the list reads them through sorted_, which keeps them in
// column 0's order, so rows of the list are proxy rows.
FilesPage::FilesPage(OptionServices& services, QWidget* parent)
    : TabPage(parent), services_(services), entries_(new QStringListModel(this)),
      // The group tells its entries apart without case.
      sorted_(new ColumnSortProxy({SortRule::TextIgnoringCase}, Qt::DisplayRole, this)),
      list_(new QListView(this)) {
    setFont(services.look.MenuFont());
    sorted_->setSourceModel(entries_);
    sorted_->SortBy(0);
    list_->setObjectName(u"1393"_s);
    list_->setModel(sorted_);
    // Names change only through Add and Delete, never by editing in place.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->installEventFilter(new DeleteKeyFilter(this, list_));
    new FocusSelectsRow(list_);

    TransparentStatic* label = MakeStatic(this, 1407, DialogText(kDialogId, 1407));
    list_->setAccessibleName(NameOfLabel(label->text()));
    add_ = services.look.MakeButton(this, 1394, DialogText(kDialogId, 1394));
    delete_ = services.look.MakeButton(this, 1395, DialogText(kDialogId, 1395));
    connect(add_, &QPushButton::clicked, this, &FilesPage::AddFile);
    connect(delete_, &QPushButton::clicked, this, &FilesPage::DeleteSelected);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(list_, 1, 0, 3, 1);
    grid->addWidget(add_, 1, 1);
    grid->addWidget(delete_, 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    // Focus given to the page goes on to the list.
    setFocusProxy(list_);
}

// Filling empties the list; entries appear only when ApplyUserMode lists them in professional
// mode.
void FilesPage::Fill() {
    entries_->setStringList({});
}

void FilesPage::ApplyUserMode(int userMode) {
    if (userMode >= config::general::kProfessionalMode)
        ListEntries();
    else
        entries_->setStringList({});
}

// Reads through the proxy, so the names come in the order the list shows.
QStringList FilesPage::ShownEntries() const {
    QStringList names;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        names.append(sorted_->index(row, 0).data().toString());
    return names;
}

void FilesPage::ListEntries() {
    entries_->setStringList(ListComponents(services_.workingCopy));
}

void FilesPage::SelectEntry(const QString& name) {
    // MatchFixedString compares the whole text without case, and only the first hit from proxy row
    // 0 is kept; with no hit the current row stays as it was.
    const QModelIndexList found =
        sorted_->match(sorted_->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchFixedString);
    if (!found.isEmpty())
        list_->setCurrentIndex(found.first());
}

// The group's reason follows after a blank line, and only when it is not empty.
void FilesPage::ReportFailure(const char* messageKey, const QString& name, const QString& reason) {
    QString text = FormatText(Str(messageKey), {name});
    if (!reason.isEmpty())
        text += u"\n\n"_s + reason;
    services_.questions.ShowMessage(this, text, MessageIcon::Exclamation);
}

void FilesPage::AddFile() {
    const std::optional<QString> path =
        services_.questions.OpenFile(this, Str(kAllFilesFilter), QString());
    // A cancelled dialog gives no path and leaves everything as it was.
    if (!path)
        return;
    // Only the file name counts: it is checked, used as the entry name and selected afterwards.
    const QString fileName = QFileInfo(*path).fileName();
    // A non-empty refusal stops before the working copy is touched, and the list is not reloaded.
    if (const QString refusal = ComponentRefusal(fileName); !refusal.isEmpty()) {
        services_.questions.ShowMessage(this, refusal, MessageIcon::Exclamation);
        return;
    }
    QString error;
    if (AddComponent(services_.workingCopy, *path, error))
        emit WorkingCopyChanged();
    else
        ReportFailure("X.ComponentNotAdded", fileName, error);
    // The list shows what the group holds now, whether the change was made or not.
    ListEntries();
    SelectEntry(fileName);
}

void FilesPage::DeleteSelected() {
    // The current row of a list is not always a chosen one: only a selected entry is deleted.
    const QModelIndexList chosen = list_->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;
    // Single selection, so the first index is the only one.
    const QModelIndex selected = chosen.first();
    const QString name = selected.data().toString();
    // The proxy row is kept before the list is reloaded, because reloading drops the selection.
    const int row = selected.row();
    QString error;
    if (DeleteComponent(services_.workingCopy, name, error))
        emit WorkingCopyChanged();
    else
        ReportFailure("X.ComponentNotDeleted", name, error);
    ListEntries();
    // The next entry takes the place of the deleted one, so Delete can be pressed again.
    const int rows = sorted_->rowCount();
    if (rows > 0)
        list_->setCurrentIndex(sorted_->index(std::min(row, rows - 1), 0));
}

} // namespace brixo
