#include "platform/os/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace s30 {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a directory, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is a pipe, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a regular file";
    }
    return "is not a regular file";
}

} // namespace

BoundedRead ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
    BoundedRead result;
    const std::string name = path.string();
    // Non-blocking, so opening a FIFO with no writer returns at once; the mode check then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = name + ": cannot be read (" + std::strerror(errno) + ")";
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error =
            name + ": " + (S_ISREG(info.st_mode) ? std::string("cannot be read") : KindOf(info.st_mode));
        ::close(fd);
        return result;
    }
    std::string bytes;
    // Sized once from the file's length: growing by doubling would briefly hold up to three times a
    // large file (a music clip is the peak of a headless run's memory otherwise).
    bytes.reserve(info.st_size > 0 ? std::min(std::size_t(info.st_size), maxBytes) : 0);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.error = name + ": cannot be read (" + std::strerror(errno) + ")";
            ::close(fd);
            return result;
        }
        if (got == 0) {
            break;
        }
        if (bytes.size() + std::size_t(got) > maxBytes) {
            result.error = name + ": larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return result;
        }
        bytes.append(buffer, std::size_t(got));
    }
    ::close(fd);
    result.bytes = std::move(bytes);
    return result;
}

} // namespace s30
