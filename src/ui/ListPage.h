// A page of the main window that lists what the user picks from: the players, the rounds. The
// main window hands the user mode to every such page alike when the mode changes.
#pragma once

#include <QWidget>

namespace brixo {

class ListPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows or hides the controls that depend on the user mode (0 beginner, 1 advanced,
    // 2 professional); a page that shows everything in every mode leaves this alone.
    virtual void ApplyUserMode(int /*userMode*/) {}
};

} // namespace brixo
