// Running command-line tools from tests.
#include "ToolRun.h"

#include "TempDir.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brixo::test {

pid_t StartTool(const std::string& tool, const std::string& workDir,
                const std::vector<std::string>& args, const std::string& outPath,
                const std::string& errPath) {
    // argv is built in the parent before fork so the child allocates nothing; its pointers point
    // into `tool` and `args`, which the child's copy of memory still holds at execv.
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, stdout and stderr are replaced by the two files and the working directory
        // is changed; any failed step ends the child with 127, which the caller sees as its exit
        // code.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
            chdir(workDir.c_str()) != 0)
            _exit(127);
        // execv takes the path as given, without a PATH search, and returns only when it fails.
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

ToolRun RunTool(const std::string& tool, const std::string& workDir,
                const std::vector<std::string>& args) {
    TempDir captures;
    const std::string outPath = captures.path("out"), errPath = captures.path("err");
    const pid_t pid = StartTool(tool, workDir, args, outPath, errPath);
    int status = 0;
    // Blocks until the child ends, so both capture files are complete before they are read;
    // `captures` removes them when RunTool returns.
    waitpid(pid, &status, 0);
    const Bytes out = readFile(outPath), err = readFile(errPath);
    // A child ended by a signal is reported as exit code -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(out.begin(), out.end()),
            std::string(err.begin(), err.end())};
}

} // namespace brixo::test
