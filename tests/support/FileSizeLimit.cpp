// Running a piece of a test with a file size limit, in a child process.
#include "FileSizeLimit.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brixo::test {

std::string runWithFileSizeLimit(const TempDir& dir, rlim_t limit,
                                 const std::function<std::string()>& body) {
    const std::string report = dir.path("report.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_FSIZE, &rl);
        const std::string text = body();
        writeFile(report, text);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Bytes text = readFile(report);
    std::filesystem::remove(report);
    return std::string(text.begin(), text.end());
}

} // namespace brixo::test
