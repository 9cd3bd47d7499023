/*
 * Chooses a reader by file extension and decodes Ogg Vorbis from memory. Read loads the file
 * within a size limit and puts the file name before any problem that Parse returns; an empty
 * string means success.
 */
#include "platform/assets/OggReader.h"

#include <cstdlib>
#include <limits>

#include "platform/os/BoundedFile.h"

// The library's implementation is compiled elsewhere (Debian's libstb, or the browser build's own).
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace s30 {

std::string SoundFile::Read(const std::filesystem::path& file, SoundData& out, WavReader::Samples samples) {
    // The match is exact, so ".OGG" goes to the WAV reader.
    return file.extension() == ".ogg" ? OggReader::Read(file, out, samples)
                                      : WavReader::Read(file, out, samples);
}

std::string OggReader::Read(const std::filesystem::path& file, SoundData& out, WavReader::Samples samples) {
    // Far beyond the game's longest compressed clip; a FIFO or a device is refused, not streamed.
    constexpr std::size_t kMaxOggBytes = 16u << 20;
    BoundedRead read = ReadBoundedFile(file, kMaxOggBytes);
    if (!read.bytes) {
        return read.error;
    }
    std::string problem = Parse(*read.bytes, out, samples);
    return problem.empty() ? "" : file.string() + ": " + problem;
}

std::string OggReader::Parse(const std::string& bytes, SoundData& out, WavReader::Samples samples) {
    if (bytes.size() < 4 || bytes.compare(0, 4, "OggS") != 0) {
        return "not an Ogg file";
    }
    // The decoder takes the length as an int, so this must come before the cast.
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
        return "too large";
    }
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    // Returns frames per channel, negative on failure, and allocates the buffer that each path
    // below must free.
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                int(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || decoded == nullptr) {
        std::free(decoded);
        return "not a readable Ogg Vorbis stream";
    }
    if (channels < 1 || rate < 1) {
        std::free(decoded);
        return "no channels or no sample rate";
    }
    out.channels = channels;
    out.sampleRate = rate;
    // The stream has been decoded in full even here; only the frame count is kept.
    if (samples == WavReader::Samples::LengthOnly) {
        out.samples.clear();
        out.framesNotHeld = std::size_t(frames);
    } else {
        out.framesNotHeld = 0;
        // Samples are interleaved: 44100 stereo frames give 88200 values.
        out.samples.assign(decoded, decoded + std::size_t(frames) * std::size_t(channels));
    }
    std::free(decoded);
    return "";
}

} // namespace s30
