#pragma once
// The sound libraries under OpenAL print their own lines on standard error when there is no sound
// card (ALSA's "cannot find card" and OpenAL Soft's "(EE)" lines), before the game can say in one
// line that it plays without sound. Quieting sends ALSA's lines to the log file at debug level and
// OpenAL Soft's into openal.log in `logFolder`, unless the player chose its log file or level in its
// own environment variables. Call before the first OpenAL call.
#include <filesystem>

namespace s30 {

void QuietSoundLibraries(const std::filesystem::path& logFolder);

} // namespace s30
