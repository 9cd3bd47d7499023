// A power cut for the game's data folder, preloaded into the game (LD_PRELOAD). It counts every
// call that changes a file or a name in the folder S30_POWER_CUT_DIR: writes, truncations,
// creations, renames, removals and syncs. At call number S30_POWER_CUT_AT it does instead what a
// power cut does: every change not yet synced is dropped and the process stops (SIGKILL).
// S30_POWER_CUT_COUNT names a file that holds the number of calls counted so far.
//
// What survives a cut:
// - a file's content as of its last fsync or fdatasync (or as the run found it); a file created
//   since holds nothing that was not synced;
// - the folder's names as of its last fsync (or as the run found them): files created, renamed
//   or removed since are back as they were;
// - no -shm index (SQLite keeps it in shared memory and rebuilds it).
// Writes through shared memory maps and from other processes are not modelled.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace {

struct Shim {
    std::string folder; // with a trailing '/'
    long cutAt = 0;
    long calls = 0;
    int countFd = -1;
    bool busy = false;
    std::map<std::string, ino_t> durableNames;   // the folder's names as of its last sync
    std::map<ino_t, std::string> durableContent; // content of files changed since their last sync
};

Shim* shim = nullptr;

template <typename F> F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

std::string ReadWhole(const std::string& path) {
    std::string content;
    const int fd = int(syscall(SYS_openat, AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd < 0) {
        return content;
    }
    char buffer[65536];
    for (;;) {
        const long got = syscall(SYS_read, fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        content.append(buffer, size_t(got));
    }
    syscall(SYS_close, fd);
    return content;
}

std::map<std::string, ino_t> Listing(const std::string& folder) {
    std::map<std::string, ino_t> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            struct stat info {};
            if (name != "." && name != ".." && lstat((folder + name).c_str(), &info) == 0 &&
                S_ISREG(info.st_mode)) {
                names[name] = info.st_ino;
            }
        }
        closedir(dir);
    }
    return names;
}

bool InFolder(const std::string& path) {
    return shim && !shim->busy && path.starts_with(shim->folder);
}

std::string FdPath(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

std::string Absolute(int dirFd, const char* path) {
    if (!path) {
        return {};
    }
    if (path[0] == '/') {
        return path;
    }
    char cwd[4096];
    const std::string base =
        dirFd == AT_FDCWD ? std::string(getcwd(cwd, sizeof cwd) ? cwd : "") : FdPath(dirFd);
    return base + "/" + path;
}

// Keeps the synced content of the file at `path` before its first change since its last sync.
void KeepDurable(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        shim->durableContent.count(info.st_ino) != 0) {
        return;
    }
    shim->durableContent[info.st_ino] = ReadWhole(path);
}

void PowerCut() {
    shim->busy = true;
    const std::map<std::string, ino_t> now = Listing(shim->folder);
    std::map<std::string, std::string> survivors;
    for (const auto& [name, inode] : shim->durableNames) {
        if (name.ends_with("-shm")) {
            continue;
        }
        if (auto kept = shim->durableContent.find(inode); kept != shim->durableContent.end()) {
            survivors[name] = kept->second;
            continue;
        }
        for (const auto& [current, currentInode] : now) {
            if (currentInode == inode) {
                survivors[name] = ReadWhole(shim->folder + current);
                break;
            }
        }
    }
    for (const auto& [name, inode] : now) {
        syscall(SYS_unlinkat, AT_FDCWD, (shim->folder + name).c_str(), 0);
    }
    for (const auto& [name, content] : survivors) {
        const int fd = int(syscall(SYS_openat, AT_FDCWD, (shim->folder + name).c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd >= 0) {
            syscall(SYS_write, fd, content.data(), content.size());
            syscall(SYS_close, fd);
        }
    }
    syscall(SYS_sync);
    raise(SIGKILL);
}

// One counted call about to change `path`; cuts the power when it is the chosen one.
void Count() {
    ++shim->calls;
    if (shim->countFd >= 0) {
        const std::string text = std::to_string(shim->calls) + "\n";
        syscall(SYS_pwrite64, shim->countFd, text.data(), text.size(), 0);
    }
    if (shim->calls == shim->cutAt) {
        PowerCut();
    }
}

// A file about to change, or a name about to go (removed, or replaced by a rename): the synced
// content must survive the cut.
void BeforeChange(const std::string& path) {
    if (InFolder(path)) {
        KeepDurable(path);
        Count();
    }
}

void BeforeFdChange(int fd) {
    if (!shim || shim->busy) {
        return;
    }
    const std::string path = FdPath(fd);
    if (path + "/" == shim->folder) {
        Count(); // a sync of the folder itself
    } else {
        BeforeChange(path);
    }
}

void AfterSync(int fd) {
    if (!shim || shim->busy) {
        return;
    }
    const std::string path = FdPath(fd);
    struct stat info {};
    if (path + "/" == shim->folder) {
        shim->durableNames = Listing(shim->folder);
    } else if (InFolder(path) && fstat(fd, &info) == 0) {
        shim->durableContent.erase(info.st_ino);
    }
}

__attribute__((constructor)) void Start() {
    const char* folder = std::getenv("S30_POWER_CUT_DIR");
    if (!folder || !*folder) {
        return;
    }
    shim = new Shim;
    shim->folder = std::string(folder) + "/";
    const char* at = std::getenv("S30_POWER_CUT_AT");
    shim->cutAt = at ? std::atol(at) : 0;
    if (const char* count = std::getenv("S30_POWER_CUT_COUNT")) {
        shim->countFd =
            int(syscall(SYS_openat, AT_FDCWD, count, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    }
    shim->durableNames = Listing(shim->folder);
}

bool OpenCommon(int dirFd, const char* path, int flags) {
    const std::string full = Absolute(dirFd, path);
    if (!InFolder(full)) {
        return false;
    }
    struct stat info {};
    const bool existed = lstat(full.c_str(), &info) == 0;
    if ((flags & O_CREAT) && !existed) {
        Count();
        return true; // created: its synced content is empty
    }
    if ((flags & O_TRUNC) && existed && (flags & O_ACCMODE) != O_RDONLY) {
        BeforeChange(full);
    }
    return false;
}

void AfterCreate(int fd) {
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0) {
        shim->durableContent.emplace(info.st_ino, std::string());
    }
}

int OpenVia(const char* real, int dirFd, const char* path, int flags, mode_t mode, bool relative) {
    const bool created = OpenCommon(dirFd, path, flags);
    const int fd = relative ? Real<int (*)(int, const char*, int, ...)>(real)(dirFd, path, flags, mode)
                            : Real<int (*)(const char*, int, ...)>(real)(path, flags, mode);
    if (created) {
        AfterCreate(fd);
    }
    return fd;
}

} // namespace

extern "C" {

// The mode argument that follows `flags` in an open call that may create the file.
#define S30_OPEN_MODE(flags, mode)                                                                           \
    mode_t mode = 0;                                                                                         \
    if ((flags)&O_CREAT) {                                                                                   \
        va_list args;                                                                                        \
        va_start(args, flags);                                                                               \
        mode = mode_t(va_arg(args, int));                                                                    \
        va_end(args);                                                                                        \
    }

int open(const char* path, int flags, ...) {
    S30_OPEN_MODE(flags, mode);
    return OpenVia("open", AT_FDCWD, path, flags, mode, false);
}

int open64(const char* path, int flags, ...) {
    S30_OPEN_MODE(flags, mode);
    return OpenVia("open64", AT_FDCWD, path, flags, mode, false);
}

int openat(int dirFd, const char* path, int flags, ...) {
    S30_OPEN_MODE(flags, mode);
    return OpenVia("openat", dirFd, path, flags, mode, true);
}

int openat64(int dirFd, const char* path, int flags, ...) {
    S30_OPEN_MODE(flags, mode);
    return OpenVia("openat64", dirFd, path, flags, mode, true);
}

ssize_t write(int fd, const void* data, size_t size) {
    BeforeFdChange(fd);
    return Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    BeforeFdChange(fd);
    return Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    BeforeFdChange(fd);
    return Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    BeforeFdChange(fd);
    return Real<ssize_t (*)(int, const struct iovec*, int)>("writev")(fd, parts, count);
}

int ftruncate(int fd, off_t length) {
    BeforeFdChange(fd);
    return Real<int (*)(int, off_t)>("ftruncate")(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    BeforeFdChange(fd);
    return Real<int (*)(int, off64_t)>("ftruncate64")(fd, length);
}

ssize_t sendfile(int out, int in, off_t* offset, size_t count) {
    BeforeFdChange(out);
    return Real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile")(out, in, offset, count);
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t count,
                        unsigned flags) {
    BeforeFdChange(out);
    return Real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range")(
        in, inOffset, out, outOffset, count, flags);
}

int fsync(int fd) {
    BeforeFdChange(fd);
    const int result = Real<int (*)(int)>("fsync")(fd);
    if (result == 0) {
        AfterSync(fd);
    }
    return result;
}

int fdatasync(int fd) {
    BeforeFdChange(fd);
    const int result = Real<int (*)(int)>("fdatasync")(fd);
    if (result == 0) {
        AfterSync(fd);
    }
    return result;
}

int rename(const char* from, const char* to) {
    BeforeChange(Absolute(AT_FDCWD, to));
    return Real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    BeforeChange(Absolute(toDir, to));
    return Real<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    BeforeChange(Absolute(toDir, to));
    return Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromDir, from, toDir, to,
                                                                                    flags);
}

int unlink(const char* path) {
    BeforeChange(Absolute(AT_FDCWD, path));
    return Real<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int dirFd, const char* path, int flags) {
    BeforeChange(Absolute(dirFd, path));
    return Real<int (*)(int, const char*, int)>("unlinkat")(dirFd, path, flags);
}

} // extern "C"
