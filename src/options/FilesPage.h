// The page "Komponenten" (professional mode only): the entries of the round's working copy, to
// which the user adds any file or from which an entry is deleted. Each change goes to the group
// at once (RoundComponents); the list always shows what the group holds, sorted by name as every
// list sorts.
#pragma once

#include "OptionServices.h"
#include "TabPage.h"

class QListView;
class QPushButton;
class QStringListModel;

namespace brixo {

class ColumnSortProxy;

class FilesPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 158;

    explicit FilesPage(OptionServices& services, QWidget* parent = nullptr);

    int DialogId() const override { return kDialogId; }
    // Lists the entries in professional mode; the other modes show none.
    void ApplyUserMode(int userMode) override;

    // The entry names as the list shows them (sorted).
    QStringList ShownEntries() const;
    // "Hinzufügen...": asks for a file and adds it to the round under its own name.
    void AddFile();
    // "Löschen": deletes the selected entry from the round; nothing when no entry is selected.
    void DeleteSelected();

signals:
    // An entry of the working copy was added, replaced or deleted.
    void WorkingCopyChanged();

protected:
    void Fill() override;

private:
    // Lists what the working copy holds now (nothing when it cannot be opened).
    void ListEntries();
    void SelectEntry(const QString& name);
    // Says that `name` could not be added or deleted (message `messageKey`), and the group's
    // reason.
    void ReportFailure(const char* messageKey, const QString& name, const QString& reason);

    OptionServices& services_;
    QStringListModel* entries_;
    ColumnSortProxy* sorted_;
    QListView* list_;
    QPushButton* add_;
    QPushButton* delete_;
};

} // namespace brixo
