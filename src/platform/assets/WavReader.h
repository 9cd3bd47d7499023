#pragma once
// Reads RIFF/WAVE files holding 16-bit PCM (any channel count and rate) into SoundData. Chunks
// other than "fmt " and "data" are skipped; truncated or malformed files are reported, not read.
#include "platform/assets/SoundData.h"

#include <filesystem>
#include <string>

namespace s30 {

class WavReader {
public:
    enum class Samples { Read, LengthOnly };

    // Fills `out` (samples, rate, channels; with LengthOnly the frame count in place of the samples)
    // and returns an empty string, or returns what is wrong.
    static std::string Read(const std::filesystem::path& file, SoundData& out,
                            Samples samples = Samples::Read);
    static std::string Parse(const std::string& bytes, SoundData& out, Samples samples = Samples::Read);
};

} // namespace s30
