// What the round options changed in the round, by the names the pages show: the list of changes
// ("Landschaft: Breite 100 → 146") and the fields that each page edits, for resetting a page.
#pragma once

#include "Q7Scenario.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace brixo {

// The title of the tab that shows the page of dialog `dialogId`.
using PageTitle = std::function<QString(int dialogId)>;

// One line per value of the round that differs between `before` and `after`: the page, the
// control's caption, the old and the new value as the round's text form writes them. Values that
// no page edits are named by their key.
QStringList DescribeChanges(const Q7Scenario& before, const Q7Scenario& after,
                            const PageTitle& pageTitle);

// Copies from `loaded` into `record` every value that the page of dialog `dialogId` edits.
void ResetPageFields(int dialogId, const Q7Scenario& loaded, Q7Scenario& record);

} // namespace brixo
