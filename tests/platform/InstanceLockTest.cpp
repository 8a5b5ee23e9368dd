// The single-instance lock between processes: a held lock keeps others out however old it is,
// a lock left behind by a dead process is taken over.
#include "InstanceLock.h"

#include "TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using test::TempDir;

// This test program doubles as the other process: started with these variables it only takes
// the lock in the given folder and reports.
constexpr const char* kHelperVariable = "BRIXO_LOCK_HELPER";
constexpr const char* kFolderVariable = "BRIXO_LOCK_FOLDER";
constexpr int kAcquired = 0;
constexpr int kRefused = 3;

class LockHelper : public ::testing::Environment {
public:
    void SetUp() override {
        const QString mode = qEnvironmentVariable(kHelperVariable);
        if (mode.isEmpty())
            return;
        InstanceLock lock(qEnvironmentVariable(kFolderVariable));
        if (!lock.TryAcquire())
            std::_Exit(kRefused);
        if (mode == u"hold"_s) {
            // Held until the test closes our input or kills us.
            std::puts("held");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
        }
        std::exit(kAcquired);
    }
};

[[maybe_unused]] ::testing::Environment* const helper =
    ::testing::AddGlobalTestEnvironment(new LockHelper);

void StartHelper(QProcess& process, const QString& mode, const TempDir& dir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHelperVariable), mode);
    environment.insert(QString::fromLatin1(kFolderVariable), QString::fromStdString(dir.root()));
    process.setProcessEnvironment(environment);
    process.start(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath(), {});
}

// Reads the process's output up to the line `line`; false when it ended before.
bool WaitForLine(QProcess& process, const QByteArray& line) {
    for (;;) {
        while (process.canReadLine())
            if (process.readLine().trimmed() == line)
                return true;
        if (!process.waitForReadyRead(-1))
            return false;
    }
}

// Exit code of another process that tries to take the lock.
int OtherProcessTries(const TempDir& dir) {
    QProcess process;
    StartHelper(process, u"try"_s, dir);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

TEST(InstanceLock, FileIsNamedAfterTheInstanceNameInTheRuntimeFolder) {
    TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.root().c_str(), 1);
    InstanceLock lock;
    EXPECT_EQ(lock.FilePath().toStdString(), runtime.path("Brixo4FE_OneInstanceOnly_Mutex.lock"));
    ASSERT_TRUE(lock.TryAcquire());
    EXPECT_TRUE(QFile::exists(lock.FilePath()));
    unsetenv("XDG_RUNTIME_DIR");
}

TEST(InstanceLock, SecondProcessIsRefusedWhileTheFirstHoldsTheLock) {
    TempDir dir;
    {
        InstanceLock lock(QString::fromStdString(dir.root()));
        ASSERT_TRUE(lock.TryAcquire());
        EXPECT_TRUE(lock.TryAcquire()); // holding it already
        EXPECT_EQ(OtherProcessTries(dir), kRefused);

        // However long the first copy has been running.
        const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
        QFile file(lock.FilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(dayAgo, QFileDevice::FileModificationTime));
        file.close();
        EXPECT_EQ(OtherProcessTries(dir), kRefused);
    }
    EXPECT_EQ(OtherProcessTries(dir), kAcquired);
}

TEST(InstanceLock, LockOfAProcessThatDiedIsTakenOver) {
    TempDir dir;
    QProcess holder;
    StartHelper(holder, u"hold"_s, dir);
    ASSERT_TRUE(WaitForLine(holder, "held"));

    InstanceLock lock(QString::fromStdString(dir.root()));
    EXPECT_FALSE(lock.TryAcquire());

    holder.kill(); // no chance to remove its lock file
    ASSERT_TRUE(holder.waitForFinished(-1));
    ASSERT_TRUE(QFile::exists(lock.FilePath()));
    EXPECT_TRUE(lock.TryAcquire());
    EXPECT_EQ(OtherProcessTries(dir), kRefused);
}

} // namespace
} // namespace brixo
