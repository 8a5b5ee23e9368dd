// Deleting a file or folder the user made: to the desktop's trash where there is one.
#include "FileTrash.h"

#include "PathUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Where the user's own trash lies ($XDG_DATA_HOME/Trash); empty when there is no data folder
// that could hold one (none at all, or a file in its place).
QString HomeTrashFolder() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || (QFileInfo::exists(dataHome) && !QFileInfo(dataHome).isDir()))
        return {};
    return dataHome + u"/Trash"_s;
}

// Whether `path` lies on the same file system as `folder` (or, while `folder` is not there yet,
// as the nearest folder above it that is).
bool OnSameFileSystem(const std::string& path, QString folder) {
    struct stat item {
    }, trash{};
    if (::lstat(path.c_str(), &item) != 0)
        return false;
    while (::stat(QFile::encodeName(folder).constData(), &trash) != 0) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return false;
        folder = parent;
    }
    return item.st_dev == trash.st_dev;
}

} // namespace

bool MoveToTrashOrErase(const std::string& path) {
    const QString trash = HomeTrashFolder();
    if (trash.isEmpty())
        return EraseItem(path);
    // Qt makes only the trash's last folder; where it cannot, Qt 6.4 moves the item into "files"
    // of the current directory instead, so the trash is only asked for once it surely exists.
    if (QDir().mkpath(trash) &&
        QFile::moveToTrash(QString::fromLocal8Bit(path.data(), qsizetype(path.size()))))
        return true;
    // On the trash's own file system the trash can always take the item: a failure there is the
    // disk refusing (full, failing, read-only), and the item stays where it is rather than being
    // erased for good behind the user's back. An item on another file system that the trash
    // cannot reach is erased, as on a system without a trash.
    if (OnSameFileSystem(path, trash))
        return false;
    return EraseItem(path);
}

} // namespace brixo
