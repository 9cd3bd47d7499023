/*
 * Tests the back end that makes no sound and only keeps time, called directly without the audio
 * system. A voice is created and given a one-second clip before each test; playback then moves
 * only through Advance, so one frame is 1/60 s of clip at pitch 1 and endings can be checked to
 * the frame.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "platform/audio/NullAudioBackend.h"

namespace s30 {
namespace {

using test::MakeClip;
using test::RunFrames;

struct NullAudioBackendTest : ::testing::Test {
    NullAudioBackend backend;
    SoundData second = MakeClip("second", 1.0);
    VoiceHandle voice = backend.CreateVoice();

    void SetUp() override { backend.SetClip(voice, &second); }
};

TEST_F(NullAudioBackendTest, PauseKeepsThePositionAndPlayResumesForTheRemainder) {
    backend.Play(voice);
    RunFrames(backend, 24); // 0.4 s in
    backend.Pause(voice);
    RunFrames(backend, 300);
    EXPECT_FALSE(backend.IsPlaying(voice));
    // The position is a sum of 24 rounded steps, hence the tolerance.
    EXPECT_NEAR(backend.Position(voice), 0.4, 1e-9);

    backend.Play(voice);
    RunFrames(backend, 35); // 0.983 s in: the last frame still sounds
    EXPECT_TRUE(backend.IsPlaying(voice));
    // Sixty rounded steps of 1/60 need not add up to exactly 1.0, yet the clip has to end on the
    // sixtieth frame.
    RunFrames(backend, 1);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(NullAudioBackendTest, StopRewindsSoTheNextPlayLastsTheWholeClip) {
    backend.Play(voice);
    RunFrames(backend, 30);
    backend.Stop(voice);
    EXPECT_EQ(backend.Position(voice), 0.0);
    backend.Play(voice);
    RunFrames(backend, 59);
    EXPECT_TRUE(backend.IsPlaying(voice));
    RunFrames(backend, 1);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(NullAudioBackendTest, PlayWhilePlayingStartsOver) {
    backend.Play(voice);
    RunFrames(backend, 45);
    // Had this call been ignored, the clip would have ended at frame 60, well before the 90 run
    // here.
    backend.Play(voice);
    RunFrames(backend, 45);
    EXPECT_TRUE(backend.IsPlaying(voice));
}

TEST_F(NullAudioBackendTest, ALoopingVoicePlaysUntilStopped) {
    backend.SetLoop(voice, true);
    backend.Play(voice);
    RunFrames(backend, 60 * 60);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

struct PitchCase {
    float pitch;
    int framesSounding; // frames a one-second clip lasts at this pitch
};

class NullAudioBackendPitchTest : public NullAudioBackendTest,
                                  public ::testing::WithParamInterface<PitchCase> {};

// The count is 60 divided by the pitch, so 1.5 gives 40. Checking one frame earlier as well
// catches a clip that ends too soon.
TEST_P(NullAudioBackendPitchTest, PitchScalesHowLongAClipSounds) {
    backend.SetPitch(voice, GetParam().pitch);
    backend.Play(voice);
    RunFrames(backend, GetParam().framesSounding - 1);
    EXPECT_TRUE(backend.IsPlaying(voice));
    RunFrames(backend, 1);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

INSTANTIATE_TEST_SUITE_P(Pitches, NullAudioBackendPitchTest,
                         ::testing::Values(PitchCase{1.0f, 60}, PitchCase{2.0f, 30}, PitchCase{0.5f, 120},
                                           PitchCase{1.5f, 40}));

TEST_F(NullAudioBackendTest, AZeroPitchHoldsThePositionAndKeepsPlaying) {
    backend.SetPitch(voice, 0.0f);
    backend.Play(voice);
    // Time passes, but each frame moves the position by 1/60 * 0, so the end is never reached and
    // the voice counts as playing.
    RunFrames(backend, 600);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.Position(voice), 0.0);
}

TEST_F(NullAudioBackendTest, AVoiceWithoutAClipNeverPlays) {
    backend.SetClip(voice, nullptr);
    backend.Play(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(NullAudioBackendTest, CallsOnUnknownHandlesAreIgnored) {
    backend.DestroyVoice(voice);
    // After DestroyVoice the old handle is as unknown as 0, and setting a clip or playing must not
    // bring it back.
    for (VoiceHandle unknown : {VoiceHandle(0), voice}) {
        backend.SetClip(unknown, &second);
        backend.Play(unknown);
        EXPECT_FALSE(backend.IsPlaying(unknown));
    }
}

} // namespace
} // namespace s30
