// The OK and Cancel buttons of a dialog, in the interface's language.
#pragma once

class QDialog;
class QDialogButtonBox;

namespace brixo {

// A button box with OK (control 1, the default, accepts `dialog`) and Cancel (control 2, rejects
// it), owned by `dialog`; the caller places it.
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

} // namespace brixo
