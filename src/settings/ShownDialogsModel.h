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
    // The welcome dialog and the splash screen show the program's flags in memory; every
    // confirmation shows its "ShowDlgs" value.
    ShownDialogsModel(const ConfigStore& config, bool introDialog, bool splashScreen,
                      QObject* parent = nullptr);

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
