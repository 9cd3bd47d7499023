#pragma once
// Reading a whole file given from outside (a configuration, a console script, a level) without
// trusting it: only a regular file is read (a directory, a FIFO or a device is refused before it can
// block or stream forever), and never more than a stated number of bytes.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace s30 {

struct BoundedRead {
    std::optional<std::string> bytes; // the whole file, when it could be read
    std::string error;                // "PATH: why not", when it could not
};

// The whole of `path`, at most `maxBytes` long.
BoundedRead ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace s30
