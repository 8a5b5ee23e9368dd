// Names proposed in save dialogs.
#include "UnusedFileName.h"

#include <QFileInfo>

namespace brixo {

QString UnusedFileName(const QString& stem, const QString& tail) {
    QString name = stem + tail;
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = stem + u' ' + QString::number(number) + tail;
    return name;
}

} // namespace brixo
