#pragma once
// One call recorded by the audio log: what was asked, of which source, with which clip.
#include <string>
#include <string_view>

namespace s30 {

enum class AudioVerb { Play, OneShot, Pause, Stop };

// The verb as the console prints it: "play", "oneshot", "pause", "stop".
std::string_view AudioVerbName(AudioVerb verb);

struct AudioLogEntry {
    AudioVerb verb = AudioVerb::Play;
    std::string owner; // the label the source was given (its object path)
    std::string clip;  // the clip's name, "(none)" when the source had no clip

    bool operator==(const AudioLogEntry&) const = default;
};

} // namespace s30
