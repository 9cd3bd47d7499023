#pragma once
// Reads Ogg Vorbis files into SoundData (decoded whole to signed 16-bit PCM, through stb_vorbis).
// The browser build ships its sounds compressed this way; the desktop build keeps the WAVs.
#include "platform/assets/SoundData.h"
#include "platform/assets/WavReader.h"

#include <filesystem>
#include <string>

namespace s30 {

class OggReader {
public:
    // Fills `out` (samples, rate, channels) and returns an empty string, or returns what is wrong.
    static std::string Read(const std::filesystem::path& file, SoundData& out,
                            WavReader::Samples samples = WavReader::Samples::Read);
    static std::string Parse(const std::string& bytes, SoundData& out,
                             WavReader::Samples samples = WavReader::Samples::Read);
};

// A sound file of either kind, told apart by its extension (".ogg", else a WAV).
class SoundFile {
public:
    static std::string Read(const std::filesystem::path& file, SoundData& out,
                            WavReader::Samples samples = WavReader::Samples::Read);
};

} // namespace s30
