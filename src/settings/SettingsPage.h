// The contract of the pages of the settings sheet: each reads its values when it is made and
// writes them when the sheet is closed with OK.
#pragma once

#include "SheetContext.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace brixo {

class SettingsPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The page's dialog number (138 ...); the tab shows its caption.
    virtual int DialogId() const = 0;
    // Checked before anything is written: the first field whose entry cannot be taken, with the
    // message that says why. The sheet then stays open on that field.
    struct Refusal {
        QWidget* field;
        QString message;
    };
    virtual std::optional<Refusal> Check() const { return std::nullopt; }
    // Writes the page's values and puts what acts at once into `outcome`.
    virtual void Store(SheetOutcome& outcome) = 0;
};

} // namespace brixo
