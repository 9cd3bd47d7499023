/*
 * Tests the OpenAL back end without needing sound hardware. One test names a device that does not
 * exist and checks that calls do nothing; the others ask for OpenAL Soft's null driver, which
 * plays without output, and skip themselves when it cannot be opened. They look at the state of
 * voices, at the clips the back end holds and at the gains OpenAL itself reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestClips.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/OpenAlBackend.h"

namespace s30 {
namespace {

using test::MakeClip;

TEST(OpenAlBackendTest, NoDeviceMakesEveryCallASilentNoOp) {
    OpenAlBackend backend("no such audio device");
    ASSERT_FALSE(backend.Available());
    AudioSystem system{backend};
    SoundData clip = MakeClip("click", 1.0);
    AudioVoice source{system, "Canvas/MenuUI"};

    source.SetClip(&clip);
    source.SetLoop(true);
    source.SetSpatial(true);
    source.SetPosition({1.0f, 0.0f, 2.0f});
    source.Play();
    source.PlayOneShot(&clip);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(system.OneShotsSounding(), 0u);
    system.PauseAll();
    system.ResumeAll();
    source.Pause();
    source.Stop();
    system.SetListener(AudioListener{});

    EXPECT_EQ(source.Clip(), &clip); // settings are kept for when the engine asks
    // Play, one-shot, pause and stop are logged though nothing sounded; settings and the calls on
    // the whole system are not.
    EXPECT_EQ(system.Log().Entries().size(), 4u);
}

TEST(OpenAlBackendTest, WithTheNullDriverASourcePlaysPausesAndStops) {
    // Set before the back end is built, since OpenAL Soft chooses its driver as it starts up. The
    // last argument, 0, keeps a value already in the environment.
    setenv("ALSOFT_DRIVERS", "null", 0);
    OpenAlBackend backend;
    if (!backend.Available())
        GTEST_SKIP() << "OpenAL could not open its null driver here";
    AudioSystem system{backend};
    SoundData clip = MakeClip("music", 30.0); // long enough that it cannot end during the test
    AudioVoice source{system, "Canvas/SettingMenu"};
    source.SetClip(&clip);

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    system.PauseAll();
    // A hold by the system is not a pause of this source, so it still counts as playing.
    EXPECT_TRUE(source.IsPlaying());
    system.ResumeAll();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(OpenAlBackendTest, WithTheNullDriverALongClipGoesWhenNoVoiceHoldsItAndShortOnesStay) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    OpenAlBackend backend;
    if (!backend.Available())
        GTEST_SKIP() << "OpenAL could not open its null driver here";
    SoundData music = MakeClip("music", 300.0); // 360 KB of samples at the test clips' rate
    SoundData click = MakeClip("click", 0.2);
    // The test rests on this clip being above the limit for clips that are kept: 300 s * 600
    // samples * 2 bytes = 360000.
    ASSERT_GT(music.samples.size() * sizeof(int16_t), OpenAlBackend::kKeptClipBytes);
    const VoiceHandle menu = backend.CreateVoice();
    const VoiceHandle other = backend.CreateVoice();
    backend.SetClip(menu, &music);
    backend.SetClip(other, &music);
    // The click becomes the second clip held; two voices on the same music count as one.
    backend.SetClip(menu, &click);
    EXPECT_EQ(backend.heldClips(), 2u) << "the music is still held by the other voice";
    backend.DestroyVoice(other);
    EXPECT_EQ(backend.heldClips(), 1u) << "nothing holds the music: it goes";
    backend.SetClip(menu, nullptr);
    EXPECT_EQ(backend.heldClips(), 1u) << "a short clip stays for its next play";
    backend.SetClip(menu, &music);
    backend.Play(menu);
    EXPECT_TRUE(backend.IsPlaying(menu)) << "the music is uploaded again when it plays again";
    EXPECT_EQ(backend.heldClips(), 2u);
}

TEST(OpenAlBackendTest, WithTheNullDriverEachGroupsGainReachesItsOpenAlSources) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    OpenAlBackend backend;
    if (!backend.Available())
        GTEST_SKIP() << "OpenAL could not open its null driver here";
    AudioSystem system{backend};
    AudioVoice music{system, "SoundManager/Music"};
    AudioVoice effects{system, "Player/Gunfire"};
    music.SetGroup(AudioGroup::Music);
    music.SetVolume(0.5f);
    // The handle doubles as the OpenAL source name. Gain is never negative, so a -1 still there
    // afterwards means the query failed.
    auto sourceGain = [](const AudioVoice& voice) {
        ALfloat gain = -1.0f;
        alGetSourcef(ALuint(voice.Handle()), AL_GAIN, &gain);
        return gain;
    };
    EXPECT_FLOAT_EQ(sourceGain(music), 0.5f);

    system.SetGroupGain(AudioGroup::Music, 0.25f);
    EXPECT_FLOAT_EQ(sourceGain(music), 0.125f);
    EXPECT_FLOAT_EQ(sourceGain(effects), 1.0f);
    system.SetGroupGain(AudioGroup::Effects, 0.0f);
    EXPECT_FLOAT_EQ(sourceGain(effects), 0.0f);
    EXPECT_FLOAT_EQ(sourceGain(music), 0.125f);
}

} // namespace
} // namespace s30
