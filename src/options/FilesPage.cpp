// The page "Komponenten": the entries of the round's working copy.
#include "FilesPage.h"

#include "ConfigKeys.h"
#include "FocusSelectsRow.h"
#include "PageControls.h"
#include "Q7Group.h"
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
#include <QSortFilterProxyModel>
#include <QStringListModel>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kAllFilesFilter = 57383;
// Files that belong to object definitions, never to a round.
const QStringList kRefusedNames{u"Q7DefCore.q7b"_s, u"Graphics.bmp"_s};

// A file's name as an entry name: Latin-1, as the group stores it; none when it cannot be one.
std::optional<std::string> EntryNameOf(const QString& fileName) {
    const std::string latin1 = ToLatin1(fileName);
    if (QString::fromLatin1(latin1) != fileName)
        return std::nullopt;
    return latin1;
}

// The list's Delete key does what "Löschen" does.
class DeleteKeyFilter : public QObject {
public:
    DeleteKeyFilter(FilesPage* page, QObject* parent) : QObject(parent), page_(page) {}

protected:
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

FilesPage::FilesPage(const OptionServices& services, QWidget* parent)
    : TabPage(parent), services_(services), entries_(new QStringListModel(this)),
      sorted_(new QSortFilterProxyModel(this)), list_(new QListView(this)) {
    setObjectName(u"dlg158"_s);
    setFont(services.look.MenuFont());
    sorted_->setSourceModel(entries_);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    sorted_->sort(0);
    list_->setObjectName(u"1393"_s);
    list_->setModel(sorted_);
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
    setFocusProxy(list_);
}

void FilesPage::Fill() {
    entries_->setStringList({});
}

void FilesPage::ApplyUserMode(int userMode) {
    if (userMode >= config::general::kProfessionalMode)
        ListEntries();
    else
        entries_->setStringList({});
}

QStringList FilesPage::ShownEntries() const {
    QStringList names;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        names.append(sorted_->index(row, 0).data().toString());
    return names;
}

bool FilesPage::ListEntries() {
    QStringList names;
    Q7Group group;
    const bool opened = group.Open(services_.workingCopy.toStdString());
    if (opened) {
        group.ResetSearch();
        while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
            names.append(QString::fromLatin1(entry->FileName));
    }
    entries_->setStringList(names);
    return opened;
}

void FilesPage::SelectEntry(const QString& name) {
    const QModelIndexList found =
        sorted_->match(sorted_->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchFixedString);
    if (!found.isEmpty())
        list_->setCurrentIndex(found.first());
}

void FilesPage::ReportFailure(const char* messageKey, const QString& name,
                              const std::string& reason) {
    QString text = FormatText(Str(messageKey), {name});
    if (!reason.empty())
        text += u"\n\n"_s + QString::fromStdString(reason);
    services_.questions.ShowMessage(this, text, MessageIcon::Exclamation);
}

void FilesPage::AddFile() {
    const std::optional<QString> path =
        services_.questions.OpenFile(this, Str(kAllFilesFilter), QString());
    if (!path)
        return;
    const QString fileName = QFileInfo(*path).fileName();
    for (const QString& refused : kRefusedNames) {
        if (fileName.compare(refused, Qt::CaseInsensitive) == 0) {
            ReportFailure("X.ComponentRefused", fileName, {});
            return;
        }
    }
    const std::optional<std::string> entryName = EntryNameOf(fileName);
    if (!entryName) {
        ReportFailure("X.ComponentNameNotLatin1", fileName, {});
        return;
    }
    Q7Group group;
    const bool added = group.Open(services_.workingCopy.toStdString()) &&
                       group.Add(path->toStdString(), *entryName) && group.Close();
    if (added)
        emit WorkingCopyChanged();
    else
        ReportFailure("X.ComponentNotAdded", fileName, group.GetError());
    // The list shows what the group holds now, whether the change was made or not.
    ListEntries();
    SelectEntry(fileName);
}

void FilesPage::DeleteSelected() {
    // The current row of a list is not always a chosen one: only a selected entry is deleted.
    const QModelIndexList chosen = list_->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;
    const QModelIndex selected = chosen.first();
    const QString name = selected.data().toString();
    const int row = selected.row();
    Q7Group group;
    const bool deleted = group.Open(services_.workingCopy.toStdString()) &&
                         group.DeleteEntry(ToLatin1(name)) && group.Close();
    if (deleted)
        emit WorkingCopyChanged();
    else
        ReportFailure("X.ComponentNotDeleted", name, group.GetError());
    ListEntries();
    // The next entry takes the place of the deleted one, so Delete can be pressed again.
    const int rows = sorted_->rowCount();
    if (rows > 0)
        list_->setCurrentIndex(sorted_->index(std::min(row, rows - 1), 0));
}

} // namespace brixo
