// A private folder under /tmp for one fuzzer process: the only place the targets write to.
#include "ScratchFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace brixo::fuzz {

// mkdtemp replaces the six trailing X in place and creates the folder with mode 0700, so it needs
// a writable, NUL-terminated buffer.
ScratchFolder::ScratchFolder(const char* prefix) {
    const std::string pattern = std::string("/tmp/") + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        Abort("cannot create a scratch folder from " + pattern + ": " + std::strerror(errno));
    }
    path_ = name.data();
}

// The error_code overload keeps the destructor from throwing; a failed removal is ignored.
ScratchFolder::~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void ScratchFolder::Write(const std::string& name, const uint8_t* data, size_t size) const {
    const std::string path = FilePath(name);
    // Mode 0600 keeps the file private, and O_TRUNC drops any older content.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        Abort("cannot create " + path + ": " + std::strerror(errno));
    }
    size_t done = 0;
    // write may store fewer bytes than asked, so the loop continues from `done`; an interrupted
    // call is retried, and a return of 0 stops the run instead of looping forever.
    while (done < size) {
        const ssize_t written = write(fd, data + done, size - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            Abort("cannot write " + path + ": " + std::strerror(errno));
        }
        done += static_cast<size_t>(written);
    }
    close(fd);
}

void ScratchFolder::Sweep() const {
    std::error_code error;
    // Only the entries are removed, so the folder itself stays for the next input.
    for (const auto& item : std::filesystem::directory_iterator(path_, error)) {
        std::filesystem::remove_all(item.path(), error);
    }
}

void Abort(const std::string& what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
    std::abort();
}

} // namespace brixo::fuzz
