// The loaded object definitions as a table of name, value and description, with their icons.
#pragma once

#include "ObjectId.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

namespace brixo {

class Q7DefList;

class ObjectListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column { Name, Value, Description, Count };
    enum Role {
        IdRole = Qt::UserRole, // the definition's ObjectId
        CategoryRole,          // the definition's category bits
        SortRole,              // the name as text, the value as a number, the description
    };

    // One row per definition in list order. The list must not change while the model lives.
    explicit ObjectListModel(const Q7DefList& definitions, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString Text(int row, Column column) const;

    const Q7DefList& definitions_;
    std::vector<QIcon> icons_; // by row; null for a definition without icon
};

} // namespace brixo
