// Lines of a control's tooltip that different parts of the program add and take back on their
// own: each line has a key of its own, and changing one keeps the rest of the tooltip. What is
// set with setToolTip, before or after, is the control's own tooltip; the lines follow it.
#pragma once

#include <QString>

class QWidget;

namespace brixo {

// Sets the tooltip line with `key` to `line`; an empty line removes it. The lines follow the
// control's own tooltip, in the order of their keys.
void SetHintLine(QWidget* control, const char* key, const QString& line);

// The line that says why `control` is disabled; an empty reason removes it.
void SetDisabledReason(QWidget* control, const QString& reason);

// Enables `control` when `reason` is empty; else disables it and its tooltip says `reason`.
void EnableUnless(QWidget* control, const QString& reason);

} // namespace brixo
