#include "platform/os/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace s30 {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / "record.lock";
    // The lock file holds nothing, so an existing one is opened as it is; a link there is refused.
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        problem = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        state = State::Held;
        return;
    }
    state = errno == EWOULDBLOCK ? State::TakenByPeer : State::Unlockable;
    problem = "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
    fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace s30
