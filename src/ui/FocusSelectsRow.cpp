// Selecting the focused row of a list that gets the keyboard focus.
#include "FocusSelectsRow.h"

#include <QAbstractItemView>
#include <QFocusEvent>

namespace brixo {

FocusSelectsRow::FocusSelectsRow(QAbstractItemView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
}

bool FocusSelectsRow::eventFilter(QObject* watched, QEvent* event) {
    // The filter runs before the view's own focus handling, which would otherwise put the focus
    // on the first row without selecting it.
    if (watched == view_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        SelectFocusedRow();
    return QObject::eventFilter(watched, event);
}

void FocusSelectsRow::SelectFocusedRow() {
    QItemSelectionModel* selection = view_->selectionModel();
    const QAbstractItemModel* model = view_->model();
    if (!selection || !model || selection->hasSelection() ||
        model->rowCount(view_->rootIndex()) == 0)
        return;
    QModelIndex row = view_->currentIndex();
    if (!row.isValid())
        row = model->index(0, 0, view_->rootIndex());
    selection->setCurrentIndex(row,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace brixo
