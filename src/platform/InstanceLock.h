// Keeps a second copy of the frontend from running at the same time.
#pragma once

#include <QLockFile>
#include <QString>

namespace brixo {

// A lock file named after the instance name (string 57446) + ".lock". Once acquired it is held
// until the object is destroyed or the process ends; the lock of a process that died without
// releasing it is taken over.
class InstanceLock {
public:
    // In the user's runtime directory, else the temporary directory.
    InstanceLock();
    // In `directory` (for tests).
    explicit InstanceLock(const QString& directory);

    // Takes the lock without waiting. False while another live process holds it.
    bool TryAcquire();
    QString FilePath() const { return path_; }

private:
    QString path_;
    QLockFile lock_;
};

} // namespace brixo
