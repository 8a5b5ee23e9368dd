// Keeps a list's focused row and its selected row one: when the list gets the keyboard focus with
// no row selected, the row it focuses becomes the selected one.
#pragma once

#include <QObject>

class QAbstractItemView;

namespace brixo {

// Without it a list focused by Tab or at the start of a page shows its focus on a row that is not
// selected: the commands that act on the selection do nothing, and Down goes on to the second
// row. Focus given by a mouse click is left alone, as the click selects its own row.
class FocusSelectsRow : public QObject {
    Q_OBJECT

public:
    // Watches `view` and lives as long as it does.
    explicit FocusSelectsRow(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectFocusedRow();

    QAbstractItemView* view_;
};

} // namespace brixo
