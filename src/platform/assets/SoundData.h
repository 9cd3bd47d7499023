#pragma once
// A decoded sound clip: interleaved signed 16-bit PCM.
#include <cstdint>
#include <string>
#include <vector>

namespace s30 {

struct SoundData {
    std::string name; // the last part of the resource path
    std::string path; // the full resource path
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples; // frames * channels values

    double Length() const {
        return channels > 0 && sampleRate > 0 ? double(samples.size()) / channels / sampleRate : 0.0;
    }
};

} // namespace s30
