// The single-instance lock file.
#include "InstanceLock.h"

#include "StringTable.h"

#include <QDir>
#include <QStandardPaths>

namespace brixo {
namespace {

constexpr int kInstanceNameId = 57446;

QString DefaultDirectory() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString LockPath(const QString& directory) {
    return QDir(directory).filePath(Str(kInstanceNameId) + QStringLiteral(".lock"));
}

} // namespace

InstanceLock::InstanceLock() : InstanceLock(DefaultDirectory()) {}

InstanceLock::InstanceLock(const QString& directory) : path_(LockPath(directory)), lock_(path_) {
    // The lock lives as long as the program runs, so its age says nothing: only a lock whose
    // process is gone counts as stale.
    lock_.setStaleLockTime(0);
}

bool InstanceLock::TryAcquire() {
    return lock_.isLocked() || lock_.tryLock(0);
}

} // namespace brixo
