/*
 * Moves, copies and creates database files so that an interrupted run does not leave a
 * half-written file under the final name. CopyDurably writes to a name from TemporaryName, opened
 * by CreateFileAnew, and lets ReplaceDurably sync it and rename it into place. MoveAside renames a
 * database together with its log and index. Failures come back as text, empty on success, and
 * RemoveLeftoverTemporaries clears what ended runs left behind.
 */
#include "platform/prefs/RecordFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace s30 {
namespace fs = std::filesystem;
namespace {

// Never replaces a file, even one that appears between the caller's check and the move.
bool MoveWithoutReplacing(const fs::path& source, const fs::path& target) {
#ifdef __EMSCRIPTEN__
    // The page is the only writer of its in-memory file system, so the caller's check still holds.
    return ::rename(source.c_str(), target.c_str()) == 0;
#else
    // RENAME_NOREPLACE makes the test for an existing target and the move one step in the kernel.
    return ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
#endif
}

// Reads errno, so it must be called before another call can overwrite it.
std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

std::string SyncPath(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return ErrnoText("cannot open", path);
    }
    int rc = ::fsync(fd);
    // The message is built before the close, which may change errno.
    std::string error = rc == 0 ? std::string() : ErrnoText("cannot fsync", path);
    ::close(fd);
    return error;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

bool EntryExists(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as existing. An entry whose
    // status cannot be read counts as absent.
    return fs::exists(fs::symlink_status(path, ignored));
}

// The order is relied on: MoveAside pairs sources with targets by index and needs the database
// first.
std::vector<fs::path> RecordCompanions(const fs::path& database) {
    return {database, fs::path(database.string() + "-wal"), fs::path(database.string() + "-shm")};
}

MoveAsideResult MoveAside(const fs::path& database, const std::string& label) {
    MoveAsideResult result;
    std::vector<fs::path> sources = RecordCompanions(database);
    std::string base = database.string() + "." + label + "-" + TimeStamp();
    for (int attempt = 1;; ++attempt) {
        // One existing file of the three makes the whole name taken, so the set keeps a common
        // base; the second attempt ends in -2.
        std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        std::vector<fs::path> targets = RecordCompanions(name);
        bool taken = false;
        for (const fs::path& target : targets) {
            taken = taken || EntryExists(target);
        }
        if (taken) {
            continue;
        }
        // The log and index go first and the database last: a run killed in between leaves the
        // database where it was, to be found and moved again, rather than a log without its database.
        for (size_t i = sources.size(); i-- > 0;) {
            if (!EntryExists(sources[i])) {
                continue;
            }
            if (!MoveWithoutReplacing(sources[i], targets[i])) {
                // Files moved before the failure stay moved and remain listed in result.moved.
                result.error = ErrnoText("cannot move aside", sources[i]);
                return result;
            }
            // Inserting at the front turns the reversed move order back into database, log, index.
            result.moved.insert(result.moved.begin(), targets[i]);
        }
        // The renames are sure to outlast a power cut only after the directory is synced. A bare
        // file name has an empty parent path, so the current directory is used.
        std::string syncError =
            SyncPath(database.parent_path().empty() ? "." : database.parent_path(), O_RDONLY | O_DIRECTORY);
        if (!syncError.empty() && result.error.empty()) {
            result.error = syncError;
        }
        return result;
    }
}

std::string ReplaceDurably(const fs::path& temporary, const fs::path& target) {
    // The content must be on disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    if (std::string error = SyncPath(temporary, O_RDONLY); !error.empty()) {
        return error;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        return ErrnoText("cannot rename to", target);
    }
    // An error from this step comes after the rename, so the target is already the new file.
    return SyncPath(target.parent_path().empty() ? "." : target.parent_path(), O_RDONLY | O_DIRECTORY);
}

std::string CopyDurably(const fs::path& source, const fs::path& target) {
    const fs::path temporary = TemporaryName(target, "tmp");
    // O_NONBLOCK keeps the open from waiting on a FIFO and O_NOFOLLOW refuses a link. The fstat
    // below then judges the file that was really opened, whatever the path names by then.
    const int in = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        return ErrnoText("cannot open", source);
    }
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return "cannot copy " + source.string() + ": not a regular file";
    }
    std::string error;
    const int out = CreateFileAnew(temporary, error);
    if (out < 0) {
        ::close(in);
        return error;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            if (got < 0) {
                error = ErrnoText("cannot read", source);
            }
            break;
        }
        // write may take less than it was offered: if 40000 of 65536 bytes go out, the next call
        // starts at offset 40000. An interrupted call adds nothing and is repeated.
        for (ssize_t done = 0; done < got && error.empty();) {
            const ssize_t wrote = ::write(out, buffer + done, size_t(got - done));
            if (wrote < 0 && errno != EINTR) {
                error = ErrnoText("cannot write", temporary);
            }
            done += wrote > 0 ? wrote : 0;
        }
        if (!error.empty()) {
            break;
        }
    }
    ::close(in);
    // close can report a write error that surfaced late; an earlier error is kept in preference.
    if (::close(out) != 0 && error.empty()) {
        error = ErrnoText("cannot write", temporary);
    }
    if (error.empty()) {
        error = ReplaceDurably(temporary, target);
    }
    // If only the directory sync failed, the temporary has already been renamed and the unlink
    // finds nothing.
    if (!error.empty()) {
        ::unlink(temporary.c_str());
    }
    return error;
}

FileKind OddFileKind(const fs::path& path) {
    struct stat info {};
    // lstat looks at a link itself, not its target. A path that cannot be examined gives the same
    // empty kind as a regular file.
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return {};
    }
    if (S_ISLNK(info.st_mode)) {
        return {"a symbolic link"};
    }
    if (S_ISDIR(info.st_mode)) {
        return {"a directory", true};
    }
    if (S_ISFIFO(info.st_mode)) {
        return {"a FIFO"};
    }
    if (S_ISSOCK(info.st_mode)) {
        return {"a socket"};
    }
    return {"a device"};
}

fs::path TemporaryName(const fs::path& target, const std::string& label) {
    return target.string() + "." + label + "-" + std::to_string(::getpid());
}

int CreateFileAnew(const fs::path& path, std::string& error) {
    // O_EXCL below needs the name to be free, so a leftover is removed first; finding none is no
    // error.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = ErrnoText("cannot remove", path);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText("cannot create", path);
    }
    return fd;
}

void RemoveLeftoverTemporaries(const fs::path& directory) {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        for (const char* prefix : {"record.db.creating", "record.db.tmp", "record.backup.db.tmp"}) {
            const std::string stem(prefix);
            if (name.compare(0, stem.size(), stem) != 0) {
                continue;
            }
            // Names of older builds carry no process id; those with one are left to a process still running.
            const std::string rest = name.substr(stem.size());
            if (rest.size() > 1 && rest[0] == '-' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
                // strtol stops at the first character that is not a digit, so a suffix of
                // -1234-wal is judged by process 1234.
                const long pid = std::strtol(rest.c_str() + 1, nullptr, 10);
                // Signal 0 only tests whether the process exists, and EPERM means it does but
                // belongs to another user. Files with this process's own id count as leftovers, so
                // the cleanup has to run before this process makes temporaries here.
                const bool running =
                    pid > 0 && pid != ::getpid() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
                if (running) {
                    continue;
                }
            } else if (!rest.empty() && rest != "-journal" && rest != "-wal" && rest != "-shm") {
                continue;
            }
            leftovers.push_back(entry.path());
        }
    }
    // Removed after the listing ends, since deleting during the iteration leaves it unspecified
    // which entries are still seen.
    for (const fs::path& path : leftovers) {
        ::unlink(path.c_str());
    }
}

} // namespace s30
