#pragma once
// A sound clip: interleaved signed 16-bit PCM, or only its shape (rate, channels, length) and the
// file the samples are read from.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace s30 {

struct SoundData {
    std::string name; // the last part of the resource path
    std::string path; // the full resource path
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples; // frames * channels values, when held
    // When the samples are not held: the clip's frames, and the WAV file they are read from when a
    // sound device first needs them (none for a clip read for its length only).
    std::size_t framesNotHeld = 0;
    std::filesystem::path file;

    std::size_t Frames() const {
        return samples.empty() || channels <= 0 ? framesNotHeld : samples.size() / channels;
    }
    double Length() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

} // namespace s30
