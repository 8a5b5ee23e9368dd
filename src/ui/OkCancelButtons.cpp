// The OK and Cancel buttons of a dialog.
#include "OkCancelButtons.h"

#include "StringTable.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brixo {

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(Str("D0.1"), QDialogButtonBox::AcceptRole);
    // The buttons take the control numbers 1 and 2 as their object names, the way other controls
    // here are named by number.
    ok->setObjectName(u"1"_s);
    // As the default button, OK is pressed by Enter in the dialog even while another control has
    // the focus.
    ok->setDefault(true);
    buttons->addButton(Str("D0.2"), QDialogButtonBox::RejectRole)->setObjectName(u"2"_s);
    // The box only emits accepted or rejected for the roles; these connections close the dialog
    // with the matching result.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace brixo
