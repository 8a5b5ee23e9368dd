// Filters the object list by category and sorts it the way the object selection dialog does.
#pragma once

#include "ColumnSortProxy.h"

#include <cstdint>

namespace brixo {

// Names in alphabetical order, values from the highest down, descriptions in the definitions'
// list order; every sort turns the direction round.
class ObjectSortModel : public ColumnSortProxy {
    Q_OBJECT

public:
    explicit ObjectSortModel(QObject* parent = nullptr);

    // Rows whose category shares a bit with `mask` pass; all bits set lets everything pass.
    void SetCategoryMask(uint32_t mask);

protected:
    bool AcceptsRow(const QModelIndex& firstColumn) const override;

private:
    uint32_t categoryMask_ = ~uint32_t{0};
};

} // namespace brixo
