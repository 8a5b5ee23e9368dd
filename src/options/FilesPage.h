// The page "Komponenten" (professional mode only): the entries of the round's working copy, to
// which the user adds any file or from which an entry is deleted. It works on the group itself,
// at once; the list always shows what the group holds.
#pragma once

#include "OptionServices.h"
#include "TabPage.h"

class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStringListModel;

namespace brixo {

class FilesPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 158;

    explicit FilesPage(const OptionServices& services, QWidget* parent = nullptr);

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
    // Reads the entry names of the working copy into the list; false when it cannot be opened.
    bool ListEntries();
    void SelectEntry(const QString& name);
    void ReportFailure(const char* messageKey, const QString& name, const std::string& reason);

    const OptionServices services_;
    QStringListModel* entries_;
    QSortFilterProxyModel* sorted_;
    QListView* list_;
    QPushButton* add_;
    QPushButton* delete_;
};

} // namespace brixo
