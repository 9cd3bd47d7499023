#pragma once
// Silent clips of a given length and frame stepping at the headless frame rate.
#include <string>

#include "platform/assets/SoundData.h"
#include "platform/audio/AudioBackend.h"

namespace s30::test {

inline constexpr double frame = 1.0 / 60.0;

// A clip of `seconds` at 600 samples a second: a whole number of samples for every length in tenths
// and sixtieths of a second that the tests use.
inline SoundData MakeClip(std::string name, double seconds) {
    SoundData clip;
    clip.name = name;
    clip.path = "Audio/" + name;
    clip.sampleRate = 600;
    clip.channels = 1;
    clip.samples.assign(std::size_t(seconds * clip.sampleRate + 0.5), 0);
    return clip;
}

template <typename Clock> void RunFrames(Clock& clock, int frames) {
    for (int i = 0; i < frames; ++i)
        clock.Advance(frame);
}

} // namespace s30::test
