// Names proposed in save dialogs.
#include "UnusedFileName.h"

#include "NameWithCounter.h"

#include <QFileInfo>
#include <string>

namespace brixo {

QString UnusedFileName(const QString& stem, const QString& tail) {
    // A path is never shortened: the counter only has to make the name free.
    constexpr size_t kAnyLength = std::string::npos;
    const auto exists = [](const std::string& path) {
        return QFileInfo::exists(QString::fromStdString(path));
    };
    return QString::fromStdString(UnusedName(stem.toStdString(), CounterStyle::Spaced, kAnyLength,
                                             exists, tail.toStdString()));
}

} // namespace brixo
