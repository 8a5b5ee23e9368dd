// Choosing the file a round or a record is saved to.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace brixo {

class UserQuestions;

// ".q7s" appended unless the name already ends with that extension (any letter case).
QString WithRoundExtension(const QString& fileName);

// The save dialog for a round file, opening on `proposal`. Returns the name as the user chose
// it; when ".q7s" is still to be appended to it and that file exists, the user has agreed to
// replace it (else the dialog comes again). Nothing when the user cancelled.
std::optional<QString> AskRoundFile(UserQuestions& questions, QWidget* parent,
                                    const QString& proposal);

} // namespace brixo
