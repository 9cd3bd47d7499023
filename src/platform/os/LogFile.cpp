/*
 * Standard error is diverted through StderrCopy, which writes the bytes to the real descriptor and
 * gathers them into lines for a spdlog logger. C's stderr arrives through a custom stream and
 * std::cerr through a replaced buffer; both end in Pass and share one pending line. LogFile sets
 * the logger up fully before it installs the diversion, and removes the diversion before it
 * retires the logger.
 */
#include "platform/os/LogFile.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <unistd.h>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace s30 {

namespace {

// One write may take only part of the data, so the loop goes on from where it stopped; a failure
// drops the rest.
void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0) {
            return;
        }
        data += written;
        size -= std::size_t(written);
    }
}

} // namespace

// Cuts what passes to standard error into lines for the logger; both the C stream and std::cerr
// write through it, and it hands every byte on to the real standard error before anything else.
class LogFile::StderrCopy {
public:
    explicit StderrCopy(std::shared_ptr<spdlog::logger> target)
        : logger(std::move(target)), cerrBuffer(*this) {
        // Only a write callback is given, so closing this stream leaves the real descriptor open.
        cookieStream = fopencookie(this, "w", cookie_io_functions_t{nullptr, &CookieWrite, nullptr, nullptr});
        if (cookieStream) {
            // Without buffering, text reaches Pass as it is written instead of waiting in the
            // stream.
            std::setvbuf(cookieStream, nullptr, _IONBF, 0);
            originalStderr = stderr;
            stderr = cookieStream;
        }
        // std::cerr is diverted even when the C stream could not be made.
        originalCerr = std::cerr.rdbuf(&cerrBuffer);
    }

    ~StderrCopy() {
        // Both streams are put back before the custom one is closed, so that neither still points
        // at something about to go.
        std::cerr.rdbuf(originalCerr);
        if (cookieStream) {
            stderr = originalStderr;
            std::fclose(cookieStream);
        }
        const std::lock_guard lock(mutex);
        // A last line that never got its newline is still logged.
        if (!pending.empty()) {
            logger->log(LevelOf(pending), pending);
        }
    }

    StderrCopy(const StderrCopy&) = delete;
    StderrCopy& operator=(const StderrCopy&) = delete;

    void Pass(const char* data, std::size_t size) {
        // The descriptor is used directly because stderr may now be the custom stream, and writing
        // to that would come straight back here.
        WriteAll(STDERR_FILENO, data, size);
        const std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < size; ++i) {
            // A line may arrive in pieces: "err" and then "or: x\n" are logged once, as "error:
            // x", at the error level. An empty line is logged too, as a warning.
            if (data[i] == '\n') {
                logger->log(LevelOf(pending), pending);
                pending.clear();
            } else {
                pending += data[i];
            }
        }
    }

private:
    class CerrBuffer : public std::streambuf {
    public:
        explicit CerrBuffer(StderrCopy& owner) : copy(owner) {}

    protected:
        // The buffer has no storage of its own, so single characters come here one by one. EOF
        // carries no character, and 0 reports success for it.
        int overflow(int c) override {
            if (c != EOF) {
                const char ch = char(c);
                copy.Pass(&ch, 1);
            }
            return c == EOF ? 0 : c;
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override {
            copy.Pass(s, std::size_t(n));
            return n;
        }

    private:
        StderrCopy& copy;
    };

    static ssize_t CookieWrite(void* self, const char* data, std::size_t size) {
        static_cast<StderrCopy*>(self)->Pass(data, size);
        // The full size is reported whatever became of the real write, so the C stream does not go
        // into its error state.
        return ssize_t(size);
    }

    std::shared_ptr<spdlog::logger> logger;
    CerrBuffer cerrBuffer;
    std::streambuf* originalCerr = nullptr;
    FILE* cookieStream = nullptr;
    FILE* originalStderr = nullptr;
    std::mutex mutex;
    std::string pending;
};

LogFile::LogFile(const std::filesystem::path& file, spdlog::level::level_enum threshold) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> sink;
    // The first try renames the older files; the second, made only if that throws, opens the
    // current file without renaming.
    for (const bool rotate : {true, false}) {
        try {
            sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kMaxBytes,
                                                                          kKeptFiles, rotate);
            break;
        } catch (const spdlog::spdlog_ex& e) {
            // Another copy starting at the same moment may have renamed the files under this one:
            // the run then goes on at the end of the current file.
            openProblem = "cannot write the log file " + file.string() + ": " + e.what();
        }
    }
    // With no sink, standard error stays untouched and logger stays null, which the destructor
    // checks.
    if (!sink) {
        return;
    }
    // A failed first try leaves its message behind even when the second succeeds.
    openProblem.clear();
    logger = std::make_shared<spdlog::logger>("strike30", std::move(sink));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger->set_level(threshold);
    // Trace is the lowest level, so each logged message is flushed at once and is not left in the
    // buffer if the process dies.
    logger->flush_on(spdlog::level::trace);
    // A log that cannot be written says so once on the real standard error, never through itself.
    logger->set_error_handler([reported = false](const std::string& message) mutable {
        if (!reported) {
            reported = true;
            const std::string line = "strike30: log file: " + message + "\n";
            WriteAll(STDERR_FILENO, line.data(), line.size());
        }
    });
    spdlog::set_default_logger(logger);
    // Comes last because from here on any line on standard error goes to the logger, which needs
    // its pattern, threshold and error handler by then.
    copy = std::make_unique<StderrCopy>(logger);
}

LogFile::~LogFile() {
    // This restores the streams and logs an unfinished line, so it must come before the final
    // flush.
    copy.reset();
    if (logger) {
        logger->flush();
        // A logger without sinks: details logged after the run's end go nowhere.
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("strike30-ended"));
    }
}

spdlog::level::level_enum LogFile::LevelOf(std::string_view line) {
    // Only the very start of the line counts, in lower case: " error: x" with a leading space is a
    // warning.
    return line.starts_with("error:") ? spdlog::level::err : spdlog::level::warn;
}

// An unknown word leaves level unchanged, so the caller's earlier value survives.
bool LogFile::ParseLevel(std::string_view word, spdlog::level::level_enum& level) {
    static constexpr std::array<std::pair<std::string_view, spdlog::level::level_enum>, 5> kNames{{
        {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},
        {"warning", spdlog::level::warn},
        {"error", spdlog::level::err},
        {"off", spdlog::level::off},
    }};
    for (const auto& [name, value] : kNames) {
        if (word == name) {
            level = value;
            return true;
        }
    }
    return false;
}

} // namespace s30
