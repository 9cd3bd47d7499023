#pragma once
// Checks the header of a write-ahead log file. SQLite silently ignores a log whose header is
// broken, which would drop every commit since the last checkpoint without a word; the store checks
// the header itself so such a record counts as damaged.
#include <filesystem>
#include <string>

namespace s30 {

// Empty when the log is absent, shorter than a header (nothing committed yet), or well formed;
// otherwise what is wrong with it.
std::string CheckWalHeader(const std::filesystem::path& walPath);

} // namespace s30
