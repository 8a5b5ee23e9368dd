// A preloaded library that makes one chosen file-system call of a program fail, or ends the
// program there as a kill would, so that tests can try every point at which a save can break.
//
// Only calls that change something below the folder Q7_FAULT_ROOT count: opens for writing or
// creating, writes, syncs, truncates, renames, links, unlinks, folder creation and the close of
// a file that was written. Calls on descriptors count when the descriptor was opened below that
// folder (also one opened for reading, as syncing a file or a folder does). Reads never count,
// nor does anything elsewhere (the toolkit's fonts and settings).
//
//   Q7_FAULT_ROOT        the folder whose changes count; without it nothing counts
//   Q7_FAULT_AT          the number (from 1) of the counted call that fails; 0 or unset: none
//   Q7_FAULT_KIND        ENOSPC, EIO, EACCES, EROFS, EDQUOT: the call fails with that error
//                        and changes nothing; crash: the process ends there with exit code
//                        Q7_FAULT_CRASH_CODE (113) and no clean-up, as after kill -9
//   Q7_FAULT_COUNT_FILE  holds the number of counted calls so far (rewritten at each, so that it
//                        is right however the process ends)
//   Q7_FAULT_TRACE       when set, every counted call is written to standard error
//   Q7_FAULT_ARM         "manual": nothing counts until the program calls q7_fault_arm(1), so
//                        that a test program can set up its objects first and count only the
//                        operation under test
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define Q7_FAULT_CRASH_CODE 113
#define MAX_TRACKED_FD 65536

enum { FD_BELOW_ROOT = 1, FD_WRITTEN = 2 };

static char root[PATH_MAX];
static size_t rootLength;
static long faultAt;
static int faultErrno;
static int faultCrash;
static int trace;
static int armed = 1;
static long counted;
static unsigned char fdState[MAX_TRACKED_FD];

#define DECLARE_REAL(ret, name, ...)                                                               \
    static ret (*real_##name)(__VA_ARGS__);                                                        \
    static ret (*Real_##name(void))(__VA_ARGS__) {                                                 \
        if (!real_##name)                                                                          \
            *(void**)&real_##name = dlsym(RTLD_NEXT, #name);                                       \
        return real_##name;                                                                        \
    }

DECLARE_REAL(int, open, const char*, int, ...)
DECLARE_REAL(int, open64, const char*, int, ...)
DECLARE_REAL(int, openat, int, const char*, int, ...)
DECLARE_REAL(int, openat64, int, const char*, int, ...)
DECLARE_REAL(int, __open_2, const char*, int)
DECLARE_REAL(int, __open64_2, const char*, int)
DECLARE_REAL(int, __openat_2, int, const char*, int)
DECLARE_REAL(int, __openat64_2, int, const char*, int)
DECLARE_REAL(int, creat, const char*, mode_t)
DECLARE_REAL(int, creat64, const char*, mode_t)
DECLARE_REAL(ssize_t, write, int, const void*, size_t)
DECLARE_REAL(ssize_t, pwrite, int, const void*, size_t, off_t)
DECLARE_REAL(ssize_t, pwrite64, int, const void*, size_t, off64_t)
DECLARE_REAL(ssize_t, writev, int, const struct iovec*, int)
DECLARE_REAL(int, fsync, int)
DECLARE_REAL(int, fdatasync, int)
DECLARE_REAL(int, ftruncate, int, off_t)
DECLARE_REAL(int, ftruncate64, int, off64_t)
DECLARE_REAL(int, close, int)
DECLARE_REAL(int, rename, const char*, const char*)
DECLARE_REAL(int, renameat, int, const char*, int, const char*)
DECLARE_REAL(int, renameat2, int, const char*, int, const char*, unsigned)
DECLARE_REAL(int, link, const char*, const char*)
DECLARE_REAL(int, linkat, int, const char*, int, const char*, int)
DECLARE_REAL(int, unlink, const char*)
DECLARE_REAL(int, unlinkat, int, const char*, int)
DECLARE_REAL(int, rmdir, const char*)
DECLARE_REAL(int, mkdir, const char*, mode_t)
DECLARE_REAL(int, mkdirat, int, const char*, mode_t)
DECLARE_REAL(FILE*, fopen, const char*, const char*)
DECLARE_REAL(FILE*, fopen64, const char*, const char*)
DECLARE_REAL(size_t, fwrite, const void*, size_t, size_t, FILE*)
DECLARE_REAL(int, fflush, FILE*)
DECLARE_REAL(int, fclose, FILE*)

static int ErrnoNamed(const char* name) {
    static const struct {
        const char* name;
        int code;
    } kinds[] = {
        {"ENOSPC", ENOSPC}, {"EIO", EIO}, {"EACCES", EACCES}, {"EROFS", EROFS}, {"EDQUOT", EDQUOT}};
    for (size_t i = 0; i < sizeof kinds / sizeof kinds[0]; ++i)
        if (strcmp(name, kinds[i].name) == 0)
            return kinds[i].code;
    return EIO;
}

static void WriteCount(void) {
    const char* file = getenv("Q7_FAULT_COUNT_FILE");
    if (!file || !*file)
        return;
    const int fd = Real_open()(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    char text[32];
    const int length = snprintf(text, sizeof text, "%ld\n", __atomic_load_n(&counted, 0));
    if (Real_write()(fd, text, (size_t)length) < 0)
        perror("fault shim: count file");
    Real_close()(fd);
}

__attribute__((constructor)) static void Start(void) {
    const char* folder = getenv("Q7_FAULT_ROOT");
    if (folder && *folder && realpath(folder, root))
        rootLength = strlen(root);
    const char* at = getenv("Q7_FAULT_AT");
    faultAt = at ? strtol(at, NULL, 10) : 0;
    const char* kind = getenv("Q7_FAULT_KIND");
    faultCrash = kind && strcmp(kind, "crash") == 0;
    faultErrno = kind && !faultCrash ? ErrnoNamed(kind) : ENOSPC;
    trace = getenv("Q7_FAULT_TRACE") != NULL;
    const char* arm = getenv("Q7_FAULT_ARM");
    armed = !(arm && strcmp(arm, "manual") == 0);
}

// Starts (1) or stops (0) the counting; see Q7_FAULT_ARM.
void q7_fault_arm(int on) {
    __atomic_store_n(&armed, on, __ATOMIC_SEQ_CST);
}

// Whether the absolute path `path` lies in the root folder or is the folder itself.
static int PathBelowRoot(const char* path) {
    if (rootLength == 0 || strncmp(path, root, rootLength) != 0)
        return 0;
    return path[rootLength] == '\0' || path[rootLength] == '/';
}

// Whether `path`, taken relative to the folder `dirfd` (or the working folder), is below the
// root. The folder is looked up, not the path: a path that does not exist yet counts too.
static int Below(int dirfd, const char* path) {
    if (rootLength == 0 || !path || !__atomic_load_n(&armed, __ATOMIC_SEQ_CST))
        return 0;
    if (path[0] == '/')
        return PathBelowRoot(path);
    char base[PATH_MAX];
    if (dirfd == AT_FDCWD) {
        if (!getcwd(base, sizeof base))
            return 0;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t length = readlink(link, base, sizeof base - 1);
        if (length < 0)
            return 0;
        base[length] = '\0';
    }
    char full[PATH_MAX];
    if ((size_t)snprintf(full, sizeof full, "%s/%s", base, path) >= sizeof full)
        return 0;
    return PathBelowRoot(full);
}

static int TrackedFd(int fd) {
    return __atomic_load_n(&armed, __ATOMIC_SEQ_CST) && fd >= 0 && fd < MAX_TRACKED_FD &&
           (fdState[fd] & FD_BELOW_ROOT);
}

// Counts one changing call; true when it is the one that fails (errno is then set). A crash
// ends the process here.
static int Fault(const char* call, const char* what) {
    const long number = __atomic_add_fetch(&counted, 1, __ATOMIC_SEQ_CST);
    if (trace)
        fprintf(stderr, "fault shim: %ld %s %s\n", number, call, what ? what : "");
    WriteCount();
    if (faultAt <= 0 || number != faultAt)
        return 0;
    if (faultCrash)
        _exit(Q7_FAULT_CRASH_CODE);
    errno = faultErrno;
    return 1;
}

static const char* FdName(int fd) {
    static __thread char name[32];
    snprintf(name, sizeof name, "fd %d", fd);
    return name;
}

static int Changes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 ||
           (flags & __O_TMPFILE) == __O_TMPFILE;
}

static void Track(int fd, int below) {
    if (fd >= 0 && fd < MAX_TRACKED_FD)
        fdState[fd] = below ? FD_BELOW_ROOT : 0;
}

// The open of every kind: counted when it may change the file, tracked when below the root.
// True when it is the call that fails.
static int OpenFaults(const char* call, int dirfd, const char* path, int flags, int* below) {
    *below = Below(dirfd, path);
    return *below && Changes(flags) && Fault(call, path);
}

static int Opened(int fd, int below) {
    Track(fd, below);
    return fd;
}

static mode_t ModeArgument(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(args, mode_t) : 0;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    int below;
    if (OpenFaults("open", AT_FDCWD, path, flags, &below))
        return -1;
    return Opened(Real_open()(path, flags, mode), below);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    int below;
    if (OpenFaults("open64", AT_FDCWD, path, flags, &below))
        return -1;
    return Opened(Real_open64()(path, flags, mode), below);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    int below;
    if (OpenFaults("openat", dirfd, path, flags, &below))
        return -1;
    return Opened(Real_openat()(dirfd, path, flags, mode), below);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    int below;
    if (OpenFaults("openat64", dirfd, path, flags, &below))
        return -1;
    return Opened(Real_openat64()(dirfd, path, flags, mode), below);
}

int __open_2(const char* path, int flags) {
    int below;
    if (OpenFaults("__open_2", AT_FDCWD, path, flags, &below))
        return -1;
    return Opened(Real___open_2()(path, flags), below);
}

int __open64_2(const char* path, int flags) {
    int below;
    if (OpenFaults("__open64_2", AT_FDCWD, path, flags, &below))
        return -1;
    return Opened(Real___open64_2()(path, flags), below);
}

int __openat_2(int dirfd, const char* path, int flags) {
    int below;
    if (OpenFaults("__openat_2", dirfd, path, flags, &below))
        return -1;
    return Opened(Real___openat_2()(dirfd, path, flags), below);
}

int __openat64_2(int dirfd, const char* path, int flags) {
    int below;
    if (OpenFaults("__openat64_2", dirfd, path, flags, &below))
        return -1;
    return Opened(Real___openat64_2()(dirfd, path, flags), below);
}

int creat(const char* path, mode_t mode) {
    int below;
    if (OpenFaults("creat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, &below))
        return -1;
    return Opened(Real_creat()(path, mode), below);
}

int creat64(const char* path, mode_t mode) {
    int below;
    if (OpenFaults("creat64", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, &below))
        return -1;
    return Opened(Real_creat64()(path, mode), below);
}

// A call on a descriptor: counted when the descriptor was opened below the root. True when it
// is the call that fails; otherwise a write marks the descriptor written.
static int FdFaults(const char* call, int fd, int writes) {
    if (!TrackedFd(fd))
        return 0;
    if (Fault(call, FdName(fd)))
        return 1;
    if (writes)
        fdState[fd] |= FD_WRITTEN;
    return 0;
}

ssize_t write(int fd, const void* data, size_t size) {
    return FdFaults("write", fd, 1) ? -1 : Real_write()(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    return FdFaults("pwrite", fd, 1) ? -1 : Real_pwrite()(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    return FdFaults("pwrite64", fd, 1) ? -1 : Real_pwrite64()(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    return FdFaults("writev", fd, 1) ? -1 : Real_writev()(fd, parts, count);
}

int fsync(int fd) {
    return FdFaults("fsync", fd, 0) ? -1 : Real_fsync()(fd);
}

int fdatasync(int fd) {
    return FdFaults("fdatasync", fd, 0) ? -1 : Real_fdatasync()(fd);
}

int ftruncate(int fd, off_t size) {
    return FdFaults("ftruncate", fd, 1) ? -1 : Real_ftruncate()(fd, size);
}

int ftruncate64(int fd, off64_t size) {
    return FdFaults("ftruncate64", fd, 1) ? -1 : Real_ftruncate64()(fd, size);
}

// Closing a written file is where some file systems report a failed write; the descriptor is
// released either way, as the real call does.
int close(int fd) {
    const int counts = TrackedFd(fd) && (fdState[fd] & FD_WRITTEN);
    Track(fd, 0);
    if (counts && Fault("close", FdName(fd))) {
        const int saved = errno;
        Real_close()(fd);
        errno = saved;
        return -1;
    }
    return Real_close()(fd);
}

// A call on names: counted when one of them is below the root. True when it is the call that
// fails.
static int PathFaults(const char* call, int below, const char* what) {
    return below && Fault(call, what);
}

int rename(const char* from, const char* to) {
    if (PathFaults("rename", Below(AT_FDCWD, from) || Below(AT_FDCWD, to), to))
        return -1;
    return Real_rename()(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    if (PathFaults("renameat", Below(fromDir, from) || Below(toDir, to), to))
        return -1;
    return Real_renameat()(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (PathFaults("renameat2", Below(fromDir, from) || Below(toDir, to), to))
        return -1;
    return Real_renameat2()(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
    return PathFaults("link", Below(AT_FDCWD, to), to) ? -1 : Real_link()(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    if (PathFaults("linkat", Below(toDir, to), to))
        return -1;
    return Real_linkat()(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
    return PathFaults("unlink", Below(AT_FDCWD, path), path) ? -1 : Real_unlink()(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    if (PathFaults("unlinkat", Below(dirfd, path), path))
        return -1;
    return Real_unlinkat()(dirfd, path, flags);
}

int rmdir(const char* path) {
    return PathFaults("rmdir", Below(AT_FDCWD, path), path) ? -1 : Real_rmdir()(path);
}

int mkdir(const char* path, mode_t mode) {
    return PathFaults("mkdir", Below(AT_FDCWD, path), path) ? -1 : Real_mkdir()(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    if (PathFaults("mkdirat", Below(dirfd, path), path))
        return -1;
    return Real_mkdirat()(dirfd, path, mode);
}

// The C library's streams call its own internal open, write and close, which a preloaded
// library cannot see; they are counted here instead. A stream counts as one descriptor.
static int StreamChanges(const char* mode) {
    return strpbrk(mode, "wa+") != NULL;
}

static FILE* TrackStream(FILE* file, int below) {
    if (file)
        Track(fileno(file), below);
    return file;
}

FILE* fopen(const char* path, const char* mode) {
    const int below = Below(AT_FDCWD, path);
    if (below && StreamChanges(mode) && Fault("fopen", path))
        return NULL;
    return TrackStream(Real_fopen()(path, mode), below);
}

FILE* fopen64(const char* path, const char* mode) {
    const int below = Below(AT_FDCWD, path);
    if (below && StreamChanges(mode) && Fault("fopen64", path))
        return NULL;
    return TrackStream(Real_fopen64()(path, mode), below);
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* file) {
    const int fd = fileno(file);
    if (TrackedFd(fd)) {
        if (Fault("fwrite", FdName(fd)))
            return 0;
        fdState[fd] |= FD_WRITTEN;
    }
    return Real_fwrite()(data, size, count, file);
}

int fflush(FILE* file) {
    const int fd = file ? fileno(file) : -1;
    if (TrackedFd(fd) && (fdState[fd] & FD_WRITTEN) && Fault("fflush", FdName(fd)))
        return EOF;
    return Real_fflush()(file);
}

int fclose(FILE* file) {
    const int fd = fileno(file);
    const int counts = TrackedFd(fd) && (fdState[fd] & FD_WRITTEN);
    Track(fd, 0);
    if (counts && Fault("fclose", FdName(fd))) {
        const int saved = errno;
        Real_fclose()(file);
        errno = saved;
        return EOF;
    }
    return Real_fclose()(file);
}
