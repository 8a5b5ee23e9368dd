// Small helpers of the player pages and dialogs for their numbered texts and the names their
// controls carry for assistive technology.
#pragma once

#include <QString>

class QWidget;

namespace brixo {

class TransparentStatic;

// A label's caption as a control's name: without the mnemonic mark and the closing colon.
QString NameOfLabel(const QString& caption);
// A transparent text named after control number `id` (0: a label without number).
TransparentStatic* MakeStatic(QWidget* parent, int id, const QString& text = {});

} // namespace brixo
