/*
 * Redirects the diagnostics of ALSA and OpenAL Soft through an error handler and an environment
 * variable; the browser build does nothing.
 */
#include "platform/audio/SoundLibraryMessages.h"

#ifdef __EMSCRIPTEN__

namespace s30 {

// The browser's audio prints nothing of its own to quiet.
void QuietSoundLibraries(const std::filesystem::path&) {}

} // namespace s30

#else

#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

namespace s30 {

namespace {

void AlsaToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    // Longer messages are cut to 511 characters; vsnprintf still ends the text with a null.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    spdlog::debug("ALSA {}:{} ({}): {}{}{}", file ? file : "?", line, function ? function : "?", text,
                  error ? ": " : "", error ? snd_strerror(error) : "");
}

} // namespace

void QuietSoundLibraries(const std::filesystem::path& logFolder) {
    snd_lib_error_set_handler(&AlsaToLog);
    if (std::getenv("ALSOFT_LOGFILE") == nullptr && std::getenv("ALSOFT_LOGLEVEL") == nullptr) {
        // The error_code overload reports failure without throwing, so a folder that cannot be
        // made just leaves the variable unset.
        std::error_code error;
        std::filesystem::create_directories(logFolder, error);
        if (!error) {
            setenv("ALSOFT_LOGFILE", (logFolder / "openal.log").c_str(), 1);
        }
    }
}

} // namespace s30

#endif
