// Sorts the round tree by text and filters it by the search field: rounds match by their titles
// in every language, file name and maker; a folder stays while one of its rounds matches.
#pragma once

#include "ColumnSortProxy.h"

namespace brixo {

class RoundFilterModel : public ColumnSortProxy {
    Q_OBJECT

public:
    explicit RoundFilterModel(QObject* parent);

    // Empty text shows the whole tree.
    void SetSearchText(const QString& text);
    bool IsFiltering() const { return !search_.isEmpty(); }

protected:
    bool AcceptsRow(const QModelIndex& firstColumn) const override;

private:
    QString search_;
};

} // namespace brixo
