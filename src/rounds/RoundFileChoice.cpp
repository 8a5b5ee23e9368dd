// Choosing the file a round or a record is saved to.
#include "RoundFileChoice.h"

#include "StringTable.h"
#include "UserQuestions.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace brixo {

QString WithRoundExtension(const QString& fileName) {
    if (QFileInfo(fileName).suffix().compare(u"q7s"_s, Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + u".q7s"_s;
}

std::optional<QString> AskRoundFile(UserQuestions& questions, QWidget* parent,
                                    const QString& proposal) {
    QString proposed = proposal;
    for (;;) {
        const std::optional<QString> chosen = questions.SaveFile(parent, Str(57386), proposed);
        if (!chosen)
            return std::nullopt;
        // The dialog asked about the name as it was typed; the file really written is asked
        // about here when the extension makes it another one.
        const QString file = WithRoundExtension(*chosen);
        if (file == *chosen || !QFileInfo::exists(file) || questions.ConfirmReplace(parent, file))
            return chosen;
        proposed = file;
    }
}

} // namespace brixo
