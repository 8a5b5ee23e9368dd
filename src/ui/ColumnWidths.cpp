// The widths of a list's columns.
#include "ColumnWidths.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <algorithm>

namespace brixo {

void FitColumnWidths(const QAbstractItemView& view, QHeaderView& header, int columns, bool narrow) {
    for (int column = 0; column < columns; ++column) {
        const int contents = view.sizeHintForColumn(column);
        const int title = narrow ? 0 : header.sectionSizeHint(column);
        // Each section gets the largest of its contents, its title and the header's minimum. For
        // example, contents 40, title 70 and minimum 20 give 70, or 40 when narrow sets the title
        // to 0.
        header.resizeSection(column, std::max({contents, title, header.minimumSectionSize()}));
    }
}

} // namespace brixo
