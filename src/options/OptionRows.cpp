// Builders that every round options page shares.
#include "OptionRows.h"

#include "ControlHints.h"
#include "IdListBox.h"
#include "IdListButtons.h"
#include "PageControls.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "UserQuestions.h"
#include "ValueBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace brixo {

void BarRow::SetVisible(bool visible) const {
    label->setVisible(visible);
    bar->setVisible(visible);
}

void BarRow::EnableUnless(const QString& reason) const {
    // The qualified name calls the free function for each widget; an unqualified call inside this
    // member would resolve to the member itself.
    brixo::EnableUnless(label, reason);
    brixo::EnableUnless(bar, reason);
}

BarRow MakeBarRow(QWidget* parent, int dialogId, int barId, const QString& name) {
    const QString caption = DialogText(dialogId, barId);
    BarRow row;
    row.label = MakeStatic(parent, 0, caption);
    // An empty `name` falls back to the caption, so assistive technology always gets a name.
    row.bar = MakeValueBar(parent, barId, name.isEmpty() ? caption : name);
    // With the bar as buddy, the caption's mnemonic moves focus to the bar.
    row.label->setBuddy(row.bar);
    return row;
}

ValueBar* MakeValueBar(QWidget* parent, int barId, const QString& name) {
    auto* bar = new ValueBar(parent);
    // The object name is the control number as text, so bar 12 is found as "12".
    bar->setObjectName(QString::number(barId));
    bar->setAccessibleName(NameOfLabel(name));
    bar->ShowNumber();
    return bar;
}

void ListRow::SetVisible(bool visible) const {
    label->setVisible(visible);
    list->setVisible(visible);
    buttons->setVisible(visible);
}

ListRow MakeListRow(QWidget* parent, const OptionServices& services, int dialogId, int listId,
                    int buttonsId, const ListSetup& setup) {
    const QString text = DialogText(dialogId, listId);
    ListRow row;
    row.label = MakeStatic(parent, 0, text);
    row.list = new IdListBox(services.definitions, services.chooseObjects, parent);
    UserQuestions& questions = services.questions;
    // The list is the context object, so the connection ends with the list; `questions` is
    // captured by reference and must outlive it.
    QObject::connect(row.list, &IdListBox::ChoiceDropped, row.list,
                     [&questions, list = row.list](int count) {
                         // The message is shown over the list and carries the count the list
                         // reports.
                         questions.ShowMessage(list, Formatted(Str("X.ListFull"), count),
                                               MessageIcon::Exclamation);
                     });
    row.list->setObjectName(QString::number(listId));
    row.list->setAccessibleName(NameOfLabel(text));
    row.list->SetCategoryMask(setup.categoryMask);
    // A title id of 0 leaves the list's own title unchanged.
    if (setup.titleStringId != 0)
        row.list->SetTitle(Str(setup.titleStringId));
    row.list->SetCountsShown(setup.countsShown);
    row.list->SetMinimumCount(setup.minimumCount);
    row.buttons = new IdListButtons(row.list, parent);
    row.buttons->setObjectName(QString::number(buttonsId));
    row.buttons->setAccessibleName(NameOfLabel(text));
    // The caption's buddy is the list, not the button strip.
    row.label->setBuddy(row.list);
    return row;
}

QHBoxLayout* MakeListLine(const ListRow& row) {
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    // Stretch 1 gives the list all spare width; the strip keeps its own width.
    line->addWidget(row.list, 1);
    line->addWidget(row.buttons, 0, Qt::AlignTop);
    return line;
}

void PlaceBarRow(QGridLayout* grid, const BarRow& row, int gridRow, int column, int columns) {
    auto* cell = new QVBoxLayout;
    cell->setSpacing(1);
    cell->addWidget(row.label);
    cell->addWidget(row.bar);
    // The grid takes ownership of the cell layout.
    grid->addLayout(cell, gridRow, column, 1, columns);
}

void PlaceListRow(QGridLayout* grid, const ListRow& row, int gridRow, int column, int columns) {
    grid->addWidget(row.label, gridRow, column, 1, columns);
    // The list line goes into row `gridRow + 1`, so callers must leave that row free.
    grid->addLayout(MakeListLine(row), gridRow + 1, column, 1, columns);
}

void ApplyUserModeToBars(QWidget* page, int userMode) {
    // findChildren searches recursively, so bars inside nested layouts and group boxes also get
    // the mode.
    for (ValueBar* bar : page->findChildren<ValueBar*>())
        bar->SetUserMode(userMode);
}

} // namespace brixo
