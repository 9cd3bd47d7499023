/*
 * Turns the bytes of a RIFF/WAVE file into a clip. Read loads the file under a size cap and hands
 * the bytes to Parse, which walks the chunks in order, keeps the format in locals and returns at
 * the first data chunk. Problems travel as text, with an empty string for success, and `out` is
 * written only once a data chunk has been accepted.
 */
#include "platform/assets/WavReader.h"

#include "platform/os/BoundedFile.h"

namespace s30 {

namespace {

// Each byte passes through uint8_t first, since a negative char would spread its sign over the
// higher bits. Bytes 44 AC 00 00 read as 44100. The caller makes sure at + 3 is in range.
uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t Le16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

} // namespace

std::string WavReader::Read(const std::filesystem::path& file, SoundData& out, Samples samples) {
    // Far beyond the game's longest clip; a FIFO or a device in the assets is refused, not streamed.
    constexpr std::size_t kMaxWavBytes = 64u << 20;
    BoundedRead read = ReadBoundedFile(file, kMaxWavBytes);
    if (!read.bytes) {
        return read.error;
    }
    std::string problem = Parse(*read.bytes, out, samples);
    return problem.empty() ? "" : file.string() + ": " + problem;
}

std::string WavReader::Parse(const std::string& b, SoundData& out, Samples samples) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        return "not a RIFF/WAVE file";
    }
    bool haveFormat = false;
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        uint32_t size = Le32(b, at + 4);
        size_t body = at + 8;
        // The loop condition keeps body within b.size(), so this subtraction cannot wrap, while
        // body + size could with a 32-bit size_t.
        if (size > b.size() - body) {
            return "chunk \"" + id + "\" runs past the end of the file";
        }
        if (id == "fmt ") {
            if (size < 16) {
                return "format chunk too short";
            }
            if (Le16(b, body) != 1) {
                return "not PCM (format " + std::to_string(Le16(b, body)) + ")";
            }
            channels = Le16(b, body + 2);
            rate = Le32(b, body + 4);
            bits = Le16(b, body + 14);
            if (channels == 0 || rate == 0) {
                return "zero channels or sample rate";
            }
            if (bits != 16) {
                return std::to_string(bits) + "-bit samples (only 16-bit is read)";
            }
            haveFormat = true;
        } else if (id == "data") {
            // The frame count below divides by channels, which is nonzero only after a format
            // chunk was accepted.
            if (!haveFormat) {
                return "data chunk before the format chunk";
            }
            // Only whole frames count: with 2 channels a frame is 4 bytes, so 10 bytes give 2
            // frames and the last 2 bytes are dropped.
            size_t frames = size / (2u * channels);
            out.channels = channels;
            out.sampleRate = int(rate);
            if (samples == Samples::LengthOnly) {
                // Frames() prefers held samples over framesNotHeld, so samples left from earlier
                // use would give the wrong length.
                out.samples.clear();
                out.framesNotHeld = frames;
                return "";
            }
            out.framesNotHeld = 0;
            out.samples.resize(frames * channels);
            for (size_t i = 0; i < out.samples.size(); ++i) {
                out.samples[i] = int16_t(Le16(b, body + 2 * i));
            }
            return "";
        }
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return haveFormat ? "no data chunk" : "no format chunk";
}

} // namespace s30
