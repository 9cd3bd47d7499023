#pragma once
// The run's log file. While a LogFile lives, every line the process writes on standard error (through
// std::cerr or C's stderr) still goes there at once, and also into a rotating file with its time and
// level: the file of this run, and the few before it renamed with a number (strike30.1.log is the run
// before). It is spdlog's default logger, so a kit can log details to the file only with
// spdlog::debug() and friends.
//
// Levels: a line starting "error:" (a failed command) is an error; any other line on standard error
// is a warning (a problem the game reports and runs on); the start and end of a run are info; the
// sound library's own noise and the commands a run executes are debug.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <spdlog/common.h>

namespace spdlog {
class logger;
}

namespace s30 {

class LogFile {
public:
    static constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kKeptFiles = 4; // older runs kept beside the current file

    // Opens `file` (after renaming the older ones), taking `threshold` and above. On failure the
    // object does nothing and problem() says why.
    LogFile(const std::filesystem::path& file, spdlog::level::level_enum threshold);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& problem() const { return openProblem; }

    // The level a line of standard error is filed under.
    static spdlog::level::level_enum LevelOf(std::string_view line);
    // The threshold a --log-level word (debug, info, warning, error, off) names; false for any other.
    static bool ParseLevel(std::string_view word, spdlog::level::level_enum& level);

    class StderrCopy;

private:
    std::shared_ptr<spdlog::logger> logger;
    std::unique_ptr<StderrCopy> copy;
    std::string openProblem;
};

} // namespace s30
