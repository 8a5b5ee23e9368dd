// Builders that every round options page shares: a captioned value bar, a captioned id list with
// its button strip, and the user mode handed to all bars and lists of a page.
#pragma once

#include "OptionServices.h"

#include <QList>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace brixo {

class IdListBox;
class IdListButtons;
class ValueBar;

// A value bar with its caption: the label shows the string "D<dialog>.<bar>"; the bar is named by
// its control number, and for assistive technology by `name` when given, else by the caption.
// The bar shows its value as a number beside its track.
struct BarRow {
    QLabel* label = nullptr;
    ValueBar* bar = nullptr;
    void SetVisible(bool visible) const;
    // Enables caption and bar when `reason` is empty; else disables them, and their tooltips say
    // why.
    void EnableUnless(const QString& reason) const;
};
BarRow MakeBarRow(QWidget* parent, int dialogId, int barId, const QString& name = {});
// A value bar without a caption of its own (one caption names several bars): named by its
// control number, and by `name` (without '&' and ':') for assistive technology. It shows its
// value as a number beside its track.
ValueBar* MakeValueBar(QWidget* parent, int barId, const QString& name);

// What an id list offers and how it counts.
struct ListSetup {
    uint32_t categoryMask = 0xFFFFFFFFu;
    int titleStringId = 0; // the selection dialog's title
    bool countsShown = true;
    int minimumCount = 1;
};

// An id list with its caption (the string "D<dialog>.<list>") and its button strip.
struct ListRow {
    QLabel* label = nullptr;
    IdListBox* list = nullptr;
    IdListButtons* buttons = nullptr;
    void SetVisible(bool visible) const;
};
ListRow MakeListRow(QWidget* parent, const OptionServices& services, int dialogId, int listId,
                    int buttonsId, const ListSetup& setup);

// The list beside its button strip, the strip at the top, the list taking the width.
QHBoxLayout* MakeListLine(const ListRow& row);

// Puts a bar's caption close above the bar in one cell of the grid, spanning `columns` columns
// from `column`.
void PlaceBarRow(QGridLayout* grid, const BarRow& row, int gridRow, int column = 0,
                 int columns = 1);
// Puts a list's caption above its list in two rows of the grid, spanning `columns` columns from
// `column`.
void PlaceListRow(QGridLayout* grid, const ListRow& row, int gridRow, int column = 0,
                  int columns = 1);

// Gives every value bar below `page` the user mode (the band from mode 1 on).
void ApplyUserModeToBars(QWidget* page, int userMode);

} // namespace brixo
