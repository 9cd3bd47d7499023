/*
 * Checks the WAV reader against files built in memory, so the input is known to the byte. The
 * builders nest: number encoders feed the format and data chunks, and Riff wraps the joined chunks
 * in a container. The bytes go through Parse in both of its modes, where an empty result means
 * success and anything else is the error message. The last two tests call Read with real paths
 * instead.
 */
#include "platform/assets/WavReader.h"

#include <gtest/gtest.h>

using s30::SoundData;
using s30::WavReader;

namespace {

// WAV numbers are little-endian: each cast keeps the low byte of the shifted value, so 1000
// (0x3E8) becomes E8 03 00 00. The braces build the string from single characters, so zero bytes
// are kept.
std::string Le32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string Le16(uint16_t v) {
    return {char(v), char(v >> 8)};
}

// The body is 2+2+4+4+2+2 = 16 bytes, the size written after the tag. Byte rate and frame size
// follow from the other fields: 22050 Hz, 2 channels and 16 bits give 88200 and 4.
std::string Format(uint16_t kind, uint16_t channels, uint32_t rate, uint16_t bits) {
    return "fmt " + Le32(16) + Le16(kind) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
           Le16(uint16_t(channels * bits / 8)) + Le16(bits);
}

// The size counts the four letters of WAVE as well as the chunks, but not the eight bytes before
// them.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

std::string Data(const std::string& bytes) {
    return "data" + Le32(uint32_t(bytes.size())) + bytes;
}

TEST(WavReader, ReadsSamplesSkippingUnknownChunksAndPadding) {
    // An odd-sized LIST chunk is followed by one pad byte before the next chunk.
    std::string list = "LIST" + Le32(3) + "abc" + std::string(1, '\0');
    std::string bytes = Riff(list + Format(1, 2, 22050, 16) +
                             Data(Le16(1) + Le16(uint16_t(-2)) + Le16(32767) + Le16(0x8000)));
    SoundData sound;
    ASSERT_EQ(WavReader::Parse(bytes, sound), "");
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.sampleRate, 22050);
    EXPECT_EQ(sound.samples, (std::vector<int16_t>{1, -2, 32767, -32768}));
    EXPECT_DOUBLE_EQ(sound.Length(), 2.0 / 22050);

    // Read for its length only: the same shape, no samples.
    SoundData shape;
    ASSERT_EQ(WavReader::Parse(bytes, shape, WavReader::Samples::LengthOnly), "");
    EXPECT_EQ(shape.channels, 2);
    EXPECT_EQ(shape.sampleRate, 22050);
    EXPECT_TRUE(shape.samples.empty());
    EXPECT_EQ(shape.Frames(), 2u);
    EXPECT_DOUBLE_EQ(shape.Length(), sound.Length());
}

struct BadWav {
    const char* what;
    std::string bytes;
    const char* expected; // part of the message
};

class BadWavCases : public testing::TestWithParam<BadWav> {};

// A fresh SoundData each round shows that a refused file leaves no samples and no length in either
// mode.
TEST_P(BadWavCases, MalformedFilesAreReportedNotRead) {
    for (const WavReader::Samples samples : {WavReader::Samples::Read, WavReader::Samples::LengthOnly}) {
        SoundData sound;
        std::string problem = WavReader::Parse(GetParam().bytes, sound, samples);
        EXPECT_NE(problem.find(GetParam().expected), std::string::npos) << GetParam().what << ": " << problem;
        EXPECT_TRUE(sound.samples.empty());
        EXPECT_EQ(sound.Length(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadWavCases,
    testing::Values(BadWav{"empty", "", "not a RIFF"},
                    BadWav{"other container", "RIFX0000WAVE", "not a RIFF"},
                    BadWav{"truncated chunk", Riff(Format(1, 1, 44100, 16) + "data" + Le32(1000) + "ab"),
                           "past the end"},
                    BadWav{"compressed", Riff(Format(3, 1, 44100, 32) + Data("abcd")), "not PCM"},
                    BadWav{"8-bit", Riff(Format(1, 1, 44100, 8) + Data("ab")), "8-bit"},
                    BadWav{"no channels", Riff(Format(1, 0, 44100, 16) + Data("ab")), "zero channels"},
                    BadWav{"data first", Riff(Data("ab") + Format(1, 1, 44100, 16)), "before the format"},
                    BadWav{"no data", Riff(Format(1, 1, 44100, 16)), "no data"},
                    BadWav{"no format", Riff(""), "no format"}));

TEST(WavReader, MissingFileNamesTheFile) {
    SoundData sound;
    EXPECT_NE(WavReader::Read("/nonexistent/x.wav", sound).find("/nonexistent/x.wav"), std::string::npos);
}

// A device or a folder where a clip should be is refused by name, never read without end.
TEST(WavReader, RefusesWhatIsNotARegularFile) {
    for (const char* odd : {"/dev/zero", "/tmp"}) {
        SoundData sound;
        const std::string error = WavReader::Read(odd, sound);
        // Searching backwards from position 0 can match only at the very start, so the message
        // must begin with the path, as in "/tmp: is a".
        EXPECT_EQ(error.rfind(std::string(odd) + ": is a", 0), 0u) << error;
    }
}

} // namespace
