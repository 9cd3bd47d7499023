/*
 * Tests what the audio system adds over single voices: holding and resuming all sound at once, a
 * limited pool of one-shots, the listener, and a gain for each group of sources. Voices play
 * through the system onto a null back end, and time moves only when a test advances the system.
 * The timings rest mainly on a one-second clip, which lasts 60 frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestClips.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/NullAudioBackend.h"

namespace s30 {
namespace {

using test::MakeClip;
using test::RunFrames;

struct AudioSystemTest : ::testing::Test {
    NullAudioBackend backend;
    // Room for two one-shots, so a third one already overfills the pool.
    AudioSystem system{backend, 2};
    SoundData second = MakeClip("second", 1.0);
    AudioVoice music{system, "Canvas/SettingMenu"};
    AudioVoice clicks{system, "Canvas/SoundManager"};

    void SetUp() override {
        music.SetClip(&second);
        clicks.SetClip(&second);
    }
};

TEST_F(AudioSystemTest, PauseAllHoldsSoundingSourcesWhichStillCountAsPlaying) {
    music.Play();
    RunFrames(system, 18);
    music.PlayOneShot(&second);
    system.PauseAll();
    // The hold lasts 600 frames, far longer than the clip, so any leak of time into it would end
    // the music.
    RunFrames(system, 600);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(system.OneShotsSounding(), 1u);

    system.ResumeAll();
    RunFrames(system, 41); // 0.3 s played before the pause, 0.683 s after
    EXPECT_TRUE(music.IsPlaying());
    RunFrames(system, 1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSystemTest, ASourcePausedBeforePauseAllStaysPausedAfterResume) {
    music.Play();
    music.Pause();
    system.PauseAll();
    system.ResumeAll();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSystemTest, PlayDuringPauseAllStartsHeldAndSoundsAfterResume) {
    system.PauseAll();
    music.Play();
    RunFrames(system, 600);
    EXPECT_TRUE(music.IsPlaying());
    system.ResumeAll();
    RunFrames(system, 59);
    EXPECT_TRUE(music.IsPlaying());
    RunFrames(system, 1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSystemTest, PauseAndStopDuringPauseAllStayInForceAfterResume) {
    music.Play();
    clicks.Play();
    system.PauseAll();
    // Both calls take the source out of what ResumeAll brings back, and IsPlaying turns false at
    // once.
    music.Pause();
    clicks.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(clicks.IsPlaying());
    system.ResumeAll();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(clicks.IsPlaying());
}

// Started at frames 0, 1 and 2, the one-shots have a clear order of age. The third finds the pool
// full and ends the long clip; had a short one been cut instead, the long one would still count
// after 62 frames.
TEST_F(AudioSystemTest, AFullPoolCutsShortTheOldestOneShot) {
    SoundData longClip = MakeClip("long", 10.0);
    music.PlayOneShot(&longClip);
    RunFrames(system, 1);
    music.PlayOneShot(&second);
    RunFrames(system, 1);
    music.PlayOneShot(&second);
    EXPECT_EQ(system.OneShotsSounding(), 2u);
    RunFrames(system, 60); // both short ones have ended; the long one was the one cut
    EXPECT_EQ(system.OneShotsSounding(), 0u);
}

TEST_F(AudioSystemTest, TheListenerReachesTheBackEnd) {
    AudioListener listener;
    listener.position = {1.0f, 2.0f, 3.0f};
    listener.forward = {1.0f, 0.0f, 0.0f};
    system.SetListener(listener);
    EXPECT_EQ(backend.Listener().position, listener.position);
    EXPECT_EQ(backend.Listener().forward, listener.forward);
}

TEST_F(AudioSystemTest, EachPauseAllIsEndedByItsOwnResumeAll) {
    // An ad that closes while the window is still away leaves the sound paused.
    music.Play();
    system.PauseAll();  // the window loses focus
    system.PauseAll();  // an ad covers the game
    system.ResumeAll(); // the ad closes
    EXPECT_TRUE(system.AllPaused());
    RunFrames(system, 120);
    EXPECT_TRUE(music.IsPlaying()) << "held, not played to its end";
    system.ResumeAll(); // focus comes back
    EXPECT_FALSE(system.AllPaused());
    // Pauses are counted, and the count must stop at zero: if it went to -1 here, the next
    // PauseAll would only bring it back to zero and hold nothing.
    system.ResumeAll(); // one too many changes nothing
    system.PauseAll();
    EXPECT_TRUE(system.AllPaused());
}

TEST_F(AudioSystemTest, DestroyingAHeldSourceForgetsIt) {
    {
        AudioVoice shortLived{system, "Temp"};
        shortLived.SetClip(&second);
        shortLived.Play();
        system.PauseAll();
    }
    // The voice died while held, so resuming must not act on its handle.
    system.ResumeAll();
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSystemTest, AGroupsGainScalesItsSourcesAndItsSoundingOneShotsAlone) {
    music.SetGroup(AudioGroup::Music);
    music.SetVolume(0.5f);
    clicks.SetVolume(0.8f);
    system.SetGroupGain(AudioGroup::Effects, 0.5f);
    clicks.PlayOneShot(&second, 0.5f);
    // The test has no handle for the one-shot, so it searches the low ones for a voice that sounds
    // and is neither of the two sources. This needs a single one-shot sounding and small handle
    // numbers.
    VoiceHandle oneShot = 0;
    for (VoiceHandle h = 1; h < 8; ++h)
        if (h != music.Handle() && h != clicks.Handle() && backend.IsPlaying(h))
            oneShot = h;
    ASSERT_NE(oneShot, 0u);
    // Source volume, the one-shot's own volume and the group gain multiply: 0.8 * 0.5 * 0.5 = 0.2.
    // The clicks voice never had its group set, so it sits in Effects.
    EXPECT_FLOAT_EQ(backend.Gain(oneShot), 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(backend.Gain(clicks.Handle()), 0.4f);

    system.SetGroupGain(AudioGroup::Music, 0.4f);
    EXPECT_FLOAT_EQ(backend.Gain(music.Handle()), 0.2f);
    EXPECT_FLOAT_EQ(backend.Gain(clicks.Handle()), 0.4f);

    system.SetGroupGain(AudioGroup::Effects, 1.0f); // the one-shot sounding now follows
    EXPECT_FLOAT_EQ(backend.Gain(oneShot), 0.4f);
    EXPECT_FLOAT_EQ(backend.Gain(clicks.Handle()), 0.8f);

    clicks.SetGroup(AudioGroup::Music); // a source moved to the other group takes its gain
    EXPECT_FLOAT_EQ(backend.Gain(clicks.Handle()), 0.8f * 0.4f);
}

// NaN compares false with both bounds, so a plain range check would let it through; here it has to
// end as 0.
TEST_F(AudioSystemTest, GroupGainsAreKeptWithinZeroToOne) {
    const struct {
        float asked, kept;
    } cases[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        system.SetGroupGain(AudioGroup::Music, c.asked);
        EXPECT_EQ(system.GroupGain(AudioGroup::Music), c.kept) << c.asked;
    }
    EXPECT_EQ(system.GroupGain(AudioGroup::Effects), 1.0f);
}

} // namespace
} // namespace s30
