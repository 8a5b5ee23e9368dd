// The widths of a list's columns, as the NarrowColumns setting asks for them.
#pragma once

class QHeaderView;
class QAbstractItemView;

namespace brixo {

// Fits each of the first `columns` columns of `view` to its contents, and with `narrow` false
// also to its title in `header`.
void FitColumnWidths(const QAbstractItemView& view, QHeaderView& header, int columns, bool narrow);

} // namespace brixo
