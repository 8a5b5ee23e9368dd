// Deleting a file or folder the user made: to the desktop's trash where there is one.
#include "FileTrash.h"

#include "PathUtil.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Whether the user's own trash ($XDG_DATA_HOME/Trash) is there or can be made. Qt makes only its
// last folder; where it cannot, Qt 6.4 moves the item into "files" of the current directory
// instead, so the trash is only asked for where it surely exists.
bool HomeTrashExists() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !dataHome.isEmpty() && QDir().mkpath(dataHome + u"/Trash"_s);
}

} // namespace

bool MoveToTrashOrErase(const std::string& path) {
    if (HomeTrashExists() &&
        QFile::moveToTrash(QString::fromLocal8Bit(path.data(), qsizetype(path.size()))))
        return true;
    return EraseItem(path);
}

} // namespace brixo
