// The settings sheet "Optionen": six pages in tabs with OK and Cancel.
#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QList>
#include <QSet>

class QTabWidget;

namespace brixo {

class TabPage;

class OptionsSheet : public QDialog {
    Q_OBJECT

public:
    OptionsSheet(const SheetServices& services, QWidget* parent);

    // After OK: the values that act at once. Otherwise the program's values as they were.
    const SheetOutcome& Outcome() const { return outcome_; }
    QTabWidget* Tabs() const { return tabs_; }
    // The page of dialog `dialogId` (139 graphics ... 141 mode).
    TabPage* Page(int dialogId) const;

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddPage(TabPage* page, int icon);

    SheetServices services_;
    SheetOutcome outcome_;
    QTabWidget* tabs_;
    QList<TabPage*> pages_;
    // Only pages that were shown take part in OK.
    QSet<TabPage*> opened_;
};

} // namespace brixo
