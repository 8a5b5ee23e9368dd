// The help pop-ups of a window's controls: every control named by its number gets the help
// text of that number as its "What's This?" text, and F1 shows the text of the focused control.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace brixo {

// The help text of control number `id`; empty when the help has none.
using ContextHelpText = std::function<QString(int id)>;

// Gives every numbered control of `window` (its descendants) its help text and makes F1 in the
// window show the focused control's text. Call it once the controls exist.
void InstallContextHelp(QWidget* window, const ContextHelpText& textOf);

} // namespace brixo
