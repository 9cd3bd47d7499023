#include "platform/prefs/RecordFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace s30 {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

std::string SyncPath(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return ErrnoText("cannot open", path);
    }
    int rc = ::fsync(fd);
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

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

std::vector<fs::path> RecordCompanions(const fs::path& database) {
    return {database, fs::path(database.string() + "-wal"), fs::path(database.string() + "-shm")};
}

MoveAsideResult MoveAside(const fs::path& database, const std::string& label) {
    MoveAsideResult result;
    std::vector<fs::path> sources = RecordCompanions(database);
    std::string base = database.string() + "." + label + "-" + TimeStamp();
    for (int attempt = 1;; ++attempt) {
        std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        std::vector<fs::path> targets = RecordCompanions(name);
        bool taken = false;
        for (const fs::path& target : targets) {
            taken = taken || Exists(target);
        }
        if (taken) {
            continue;
        }
        for (size_t i = 0; i < sources.size(); ++i) {
            if (!Exists(sources[i])) {
                continue;
            }
            // RENAME_NOREPLACE keeps the promise never to replace a file even if one appears meanwhile.
            if (::renameat2(AT_FDCWD, sources[i].c_str(), AT_FDCWD, targets[i].c_str(), RENAME_NOREPLACE) !=
                0) {
                result.error = ErrnoText("cannot move aside", sources[i]);
                return result;
            }
            result.moved.push_back(targets[i]);
        }
        std::string syncError =
            SyncPath(database.parent_path().empty() ? "." : database.parent_path(), O_RDONLY | O_DIRECTORY);
        if (!syncError.empty() && result.error.empty()) {
            result.error = syncError;
        }
        return result;
    }
}

std::string ReplaceDurably(const fs::path& temporary, const fs::path& target) {
    if (std::string error = SyncPath(temporary, O_RDONLY); !error.empty()) {
        return error;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        return ErrnoText("cannot rename to", target);
    }
    return SyncPath(target.parent_path().empty() ? "." : target.parent_path(), O_RDONLY | O_DIRECTORY);
}

std::string CopyDurably(const fs::path& source, const fs::path& target) {
    fs::path temporary = target.string() + ".tmp";
    std::error_code error;
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error);
    if (error) {
        return "cannot copy " + source.string() + " to " + temporary.string() + ": " + error.message();
    }
    return ReplaceDurably(temporary, target);
}

} // namespace s30
