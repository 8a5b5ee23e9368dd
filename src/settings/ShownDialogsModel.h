// The check list "Dialoge zeigen": the start-up dialogs and the confirmations that can be
// switched off, each with whether it is shown.
#pragma once

#include "ConfigKeys.h"

#include <QAbstractListModel>
#include <QList>

namespace brixo {

class ShownDialogsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Every entry shows its "ShowDlgs" value in the settings file, the start-up dialogs too: the
    // program's own flags are those of its start and may be older than the file.
    explicit ShownDialogsModel(const ConfigStore& config, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool IsShown(int row) const { return rows_.value(row).shown; }
    // Writes 1 for every entry that is checked, else 0.
    void Store(ConfigStore& config) const;

private:
    struct Row {
        int textId;
        config::PatternIntKey key;
        bool shown;
    };
    QList<Row> rows_;
};

} // namespace brixo
