/*
 * Tests a voice through its own calls: play, pause, stop, one-shots, pitch, loop, volume and the
 * log they leave. A test typically sets up the fixture's voice, advances the system and asks
 * whether the voice still plays. Where the end of a clip matters, it is pinned by checking one
 * frame before it and again at it. A one-shot runs beside the main clip and is counted by the
 * system, not by the voice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestClips.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/NullAudioBackend.h"

namespace s30 {
namespace {

using test::MakeClip;
using test::RunFrames;

struct AudioVoiceTest : ::testing::Test {
    NullAudioBackend backend;
    AudioSystem system{backend};
    // At 60 frames a second the music lasts 60 frames and the beep 120.
    SoundData music = MakeClip("music", 1.0);
    SoundData beep = MakeClip("beep", 2.0);
    AudioVoice source{system, "Canvas/SuccessMenu"};
};

// 24 frames before the pause and 35 after make 59, so one is left; the 120 paused frames count for
// nothing.
TEST_F(AudioVoiceTest, PauseThenPlayResumesAndPlaysOnlyTheRemainder) {
    source.SetClip(&music);
    source.Play();
    RunFrames(system, 24);
    source.Pause();
    RunFrames(system, 120);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    RunFrames(system, 35);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(system, 1);
    EXPECT_FALSE(source.IsPlaying());
}

enum class MainState { Stopped, Playing, Paused };

// The parameter comes in through WithParamInterface, as TestWithParam would bring a second Test
// base beside the fixture's.
class AudioVoiceOneShotTest : public AudioVoiceTest, public ::testing::WithParamInterface<MainState> {};

TEST_P(AudioVoiceOneShotTest, AOneShotLeavesTheMainClipAndItsStateAlone) {
    source.SetClip(&music);
    if (GetParam() != MainState::Stopped) {
        source.Play();
        RunFrames(system, 18); // 0.3 s into the main clip
    }
    if (GetParam() == MainState::Paused)
        source.Pause();
    const bool wasPlaying = source.IsPlaying();

    source.PlayOneShot(&beep, 0.5f);

    EXPECT_EQ(source.Clip(), &music);
    EXPECT_EQ(source.IsPlaying(), wasPlaying);
    EXPECT_EQ(system.OneShotsSounding(), 1u);
    // A paused clip has to be resumed before its remaining frames can be counted.
    if (GetParam() == MainState::Paused)
        source.Play();
    if (GetParam() != MainState::Stopped) {
        RunFrames(system, 41); // the main clip's last frame: 0.3 s + 41 frames < 1 s
        EXPECT_TRUE(source.IsPlaying());
        RunFrames(system, 1);
        // The beep, 42 frames into its 120, is still sounding here, so IsPlaying must speak for
        // the main clip alone.
        EXPECT_FALSE(source.IsPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(MainStates, AudioVoiceOneShotTest,
                         ::testing::Values(MainState::Stopped, MainState::Playing, MainState::Paused));

// The one-shots start at frames 0 and 30 and end at 60 and 90. The voice has no main clip, which
// one-shots do not need.
TEST_F(AudioVoiceTest, OneShotsOverlapEachOtherAndEndOnTheirOwn) {
    source.PlayOneShot(&music);
    RunFrames(system, 30);
    source.PlayOneShot(&music);
    EXPECT_EQ(system.OneShotsSounding(), 2u);
    RunFrames(system, 30);
    EXPECT_EQ(system.OneShotsSounding(), 1u);
    RunFrames(system, 30);
    EXPECT_EQ(system.OneShotsSounding(), 0u);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioVoiceTest, AOneShotRunsAtTheSourcesPitch) {
    source.SetPitch(2.0f);
    source.PlayOneShot(&music);
    RunFrames(system, 29);
    EXPECT_EQ(system.OneShotsSounding(), 1u);
    RunFrames(system, 1);
    EXPECT_EQ(system.OneShotsSounding(), 0u);
}

TEST_F(AudioVoiceTest, ALoopingSourcePlaysForever) {
    source.SetClip(&music);
    source.SetLoop(true);
    source.Play();
    RunFrames(system, 60 * 600);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioVoiceTest, PitchTwoHalvesHowLongTheClipPlays) {
    source.SetClip(&music);
    source.SetPitch(2.0f);
    source.Play();
    RunFrames(system, 29);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(system, 1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioVoiceTest, StopRewindsSoPlayStartsFromTheBeginning) {
    source.SetClip(&music);
    source.Play();
    RunFrames(system, 45);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // Without the rewind only 15 of the 60 frames would be left after the first 45.
    RunFrames(system, 59);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioVoiceTest, ChangingTheClipStopsTheSource) {
    source.SetClip(&music);
    source.Play();
    source.SetClip(&beep);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    RunFrames(system, 100); // past the old clip's end, within the new one's
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioVoiceTest, VolumeIsKeptBetweenSilenceAndFull) {
    for (auto [given, kept] :
         std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        source.SetVolume(given);
        EXPECT_EQ(source.Volume(), kept) << given;
    }
}

TEST_F(AudioVoiceTest, TheLogRecordsExactlyTheCallsInOrder) {
    AudioVoice music2{system, "Canvas/SettingMenu/Music"};
    source.SetClip(&music);
    music2.SetClip(&beep);

    source.Play();
    music2.PlayOneShot(&music);
    source.Pause();
    music2.Stop();
    source.SetClip(nullptr); // not a call the log records
    source.Play();
    music2.PlayOneShot(nullptr);

    // Calls are logged even when there is nothing to play, with (none) for the clip. Stop names
    // the voice's own clip, not the one-shot it last played, and earlier entries keep the name
    // they had before the clip was set to null.
    const std::vector<AudioLogEntry> expected{
        {AudioVerb::Play, "Canvas/SuccessMenu", "music"},
        {AudioVerb::OneShot, "Canvas/SettingMenu/Music", "music"},
        {AudioVerb::Pause, "Canvas/SuccessMenu", "music"},
        {AudioVerb::Stop, "Canvas/SettingMenu/Music", "beep"},
        {AudioVerb::Play, "Canvas/SuccessMenu", "(none)"},
        {AudioVerb::OneShot, "Canvas/SettingMenu/Music", "(none)"},
    };
    EXPECT_EQ(system.Log().Entries(), expected);

    system.Log().Clear();
    EXPECT_TRUE(system.Log().Entries().empty());
}

// The AudioSource tests spell the same words in their expected log lines, so a renamed verb has to
// be changed there too.
TEST(AudioVerbNameTest, VerbsPrintAsTheConsoleShowsThem) {
    EXPECT_EQ(AudioVerbName(AudioVerb::Play), "play");
    EXPECT_EQ(AudioVerbName(AudioVerb::OneShot), "oneshot");
    EXPECT_EQ(AudioVerbName(AudioVerb::Pause), "pause");
    EXPECT_EQ(AudioVerbName(AudioVerb::Stop), "stop");
}

} // namespace
} // namespace s30
