// Deleting a file or folder the user made: to the desktop's trash where there is one.
#include "FileTrash.h"

#include "PathUtil.h"

#include <QFile>

namespace brixo {

bool MoveToTrashOrErase(const std::string& path) {
    if (QFile::moveToTrash(QString::fromLocal8Bit(path.data(), qsizetype(path.size()))))
        return true;
    return EraseItem(path);
}

} // namespace brixo
