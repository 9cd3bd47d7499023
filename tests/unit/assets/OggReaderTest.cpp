/*
 * Checks Ogg Vorbis decoding against the WAV the fixture was made from, then the reported problems
 * for bytes that are no such stream and for an absent file. Each call returns its problem as text,
 * empty on success, and fills the sound passed to it.
 */
#include "platform/assets/OggReader.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/assets/WavReader.h"

namespace {

namespace fs = std::filesystem;

// data/Click.ogg is data/Click.wav (a generated click) encoded with oggenc -q 4.
fs::path Fixture(const char* name) {
    return fs::path(S30_ASSET_TEST_DATA) / name;
}

TEST(OggReader, DecodesToTheSoundItWasEncodedFrom) {
    s30::SoundData wav;
    ASSERT_EQ(s30::WavReader::Read(Fixture("Click.wav"), wav), "");
    s30::SoundData ogg;
    ASSERT_EQ(s30::OggReader::Read(Fixture("Click.ogg"), ogg), "");
    EXPECT_EQ(ogg.sampleRate, wav.sampleRate);
    EXPECT_EQ(ogg.channels, wav.channels);
    // Must stop the test on a mismatch, because the loop below uses one index for both arrays.
    ASSERT_EQ(ogg.samples.size(), wav.samples.size());
    // Lossy, but the same waveform: the difference is a small part of the signal.
    double signal = 0.0;
    double error = 0.0;
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        signal += double(wav.samples[i]) * wav.samples[i];
        const double d = double(ogg.samples[i]) - wav.samples[i];
        error += d * d;
    }
    ASSERT_GT(signal, 0.0);
    // The root of the energy ratio compares amplitudes: an error energy of 4 percent of the
    // signal's gives exactly 0.2 and already fails.
    EXPECT_LT(std::sqrt(error / signal), 0.2);
}

TEST(OggReader, WhatIsNotOggVorbisIsReportedNotRead) {
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"", "not an Ogg file"},
        {"RIFF\0\0\0\0WAVE", "not an Ogg file"},
        {std::string("OggS") + std::string(60, '\0'), "not a readable Ogg Vorbis stream"},
    };
    for (const auto& c : cases) {
        s30::SoundData out;
        // Parse works on bytes in memory, so no file is needed for these cases.
        EXPECT_EQ(s30::OggReader::Parse(c.bytes, out), c.problem);
        EXPECT_TRUE(out.samples.empty());
    }
}

TEST(OggReader, MissingFileNamesTheFile) {
    s30::SoundData out;
    const std::string problem = s30::OggReader::Read("/nonexistent/Gone.ogg", out);
    EXPECT_NE(problem.find("/nonexistent/Gone.ogg"), std::string::npos) << problem;
}

} // namespace
