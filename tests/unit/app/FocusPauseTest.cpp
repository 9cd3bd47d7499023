// The window going away holds game audio and tells the game; coming back lets both go, and an ad
// that closes meanwhile does not bring the sound back.
#include <gtest/gtest.h>

#include "app/FocusPause.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace s30::test {

TEST(FocusPauseTest, AudioIsHeldWhileTheWindowIsAway) {
    Engine engine;
    MemoryPreferenceStore prefs;
    NullAudioBackend backend;
    AudioSystem audio(backend, 2);
    engine.Provide<AudioSystem>(&audio);
    SoundData clip;
    clip.name = "Theme";
    clip.sampleRate = 600;
    clip.channels = 1;
    clip.samples.assign(600, 0);
    AudioVoice music(audio, "Canvas/SettingMenu/Music");
    music.SetClip(&clip);
    music.Play();

    FocusPause focus(engine, prefs);
    focus.Set(true);
    EXPECT_TRUE(audio.AllPaused());
    focus.Set(true);   // repeated: still one hold
    audio.PauseAll();  // an ad covers the game meanwhile
    audio.ResumeAll(); // and closes
    EXPECT_TRUE(audio.AllPaused()) << "the ad's close brought the sound back while away";
    focus.Set(false);
    EXPECT_FALSE(audio.AllPaused());
    EXPECT_TRUE(music.IsPlaying());
    engine.Provide<AudioSystem>(nullptr);
}

} // namespace s30::test
