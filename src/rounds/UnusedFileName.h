// Names proposed in save dialogs: a name that does not exist yet, so that accepting the proposal
// never replaces anything.
#pragma once

#include <QString>

namespace brixo {

// The first of `stem` + `tail`, `stem` + " 2" + `tail`, `stem` + " 3" + `tail`, ... that names
// neither a file nor a folder. "/r/Goldrausch" + ".q7s" gives "/r/Goldrausch 2.q7s" when
// "/r/Goldrausch.q7s" exists; "/r/Melee (Aufnahme" + ").q7s" gives "/r/Melee (Aufnahme 2).q7s".
QString UnusedFileName(const QString& stem, const QString& tail);

} // namespace brixo
