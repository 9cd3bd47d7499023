/*
 * Tests audio sources as components of a running engine, with a null back end so that only frame
 * time moves playback. The fixture builds a small scene; the tests then call the source, change
 * its public fields or switch objects on and off, and step frames where time matters. Results are
 * read from the source itself, the shared call log and the back end's listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestClips.h"
#include "platform/audio/AudioListenerPoint.h"
#include "platform/audio/AudioRuntime.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace s30 {
namespace {

using Lines = std::vector<std::string>;

// Order matters: members are destroyed from the last to the first, so the runtime goes before the
// engine and audio system it was given, and the clips outlive the sources that point at them.
struct AudioSourceTest : ::testing::Test {
    SoundData theme = test::MakeClip("Theme", 0.5);
    SoundData click = test::MakeClip("Click", 0.1);
    NullAudioBackend backend;
    AudioSystem audio{backend};
    Engine engine;
    std::unique_ptr<AudioRuntime> runtime;
    GameObject* panel = nullptr;
    AudioSource* music = nullptr;

    void SetUp() override {
        runtime = std::make_unique<AudioRuntime>(engine, audio);
        engine.RegisterScene(0, "Menu", [this](Scene& scene) {
            panel = &scene.CreateRoot("Canvas").AddChild("SettingMenu");
            music = &panel->AddChild("Music").AddComponent<AudioSource>();
            music->clip = &theme;
        });
        engine.LoadSceneNow(0);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(test::frame);
        }
    }

    Lines Log() const {
        Lines lines;
        for (const auto& e : audio.Log().Entries()) {
            lines.push_back(std::string(AudioVerbName(e.verb)) + " " + e.owner + " " + e.clip);
        }
        return lines;
    }
};

TEST_F(AudioSourceTest, EveryCallIsLoggedUnderTheObjectPathWithItsClip) {
    music->Play();
    // A one-shot is logged with the clip passed to it, the other calls with the source's own clip.
    music->PlayOneShot(&click);
    music->Pause();
    music->Stop();
    EXPECT_EQ(Log(), (Lines{"play Canvas/SettingMenu/Music Theme", "oneshot Canvas/SettingMenu/Music Click",
                            "pause Canvas/SettingMenu/Music Theme", "stop Canvas/SettingMenu/Music Theme"}));
}

// The theme lasts 0.5 s, or 30 frames: it still sounds after 29 and has ended by 31. Looped, it
// goes on through four full lengths.
TEST_F(AudioSourceTest, ASourcePlaysForTheLengthOfItsClipInFrameTime) {
    music->Play();
    Frames(29);
    EXPECT_TRUE(music->IsPlaying());
    Frames(2);
    EXPECT_FALSE(music->IsPlaying());

    music->loop = true;
    music->Play();
    Frames(120);
    EXPECT_TRUE(music->IsPlaying());
}

// The first frame runs at the old rate and leaves 29 of the clip's 30 frames; at two a frame these
// take 15 more, 16 in all.
TEST_F(AudioSourceTest, ChangingThePitchReachesASoundingSourceByTheEndOfTheFrame) {
    music->Play();
    music->pitch = 2.0f;
    Frames(16); // half a second of clip at twice the rate, after one frame at the old rate
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSourceTest, ASwitchedOffSourceIsSilentAndIgnoresCalls) {
    music->loop = true;
    music->Play();
    panel->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    music->PlayOneShot(&click);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Log(), (Lines{"play Canvas/SettingMenu/Music Theme"}));

    panel->SetActive(true);
    EXPECT_FALSE(music->IsPlaying()) << "switching back on does not resume by itself";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectIsSwitchedOn) {
    GameObject& jingle = panel->AddChild("Jingle");
    // Switched off first, so that the clip and playOnAwake are in place before the object is
    // switched on with its source.
    jingle.SetActive(false);
    auto& source = jingle.AddComponent<AudioSource>();
    source.clip = &click;
    source.playOnAwake = true;
    jingle.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    jingle.SetActive(false);
    jingle.SetActive(true);
    EXPECT_EQ(Log(), (Lines{"play Canvas/SettingMenu/Jingle Click", "play Canvas/SettingMenu/Jingle Click"}));
}

TEST_F(AudioSourceTest, TheListenerFollowsTheLastSwitchedOnListenerPoint) {
    GameObject& first = engine.scene().CreateRoot("Camera");
    first.transform.localPosition = {1.0f, 2.0f, 3.0f};
    first.AddComponent<AudioListenerPoint>();
    GameObject& second = engine.scene().CreateRoot("ZoomCamera");
    second.transform.localPosition = {-4.0f, 0.0f, 0.0f};
    second.AddComponent<AudioListenerPoint>();

    Frames(1);
    EXPECT_EQ(backend.Listener().position, glm::vec3(-4.0f, 0.0f, 0.0f));
    second.SetActive(false);
    Frames(1);
    EXPECT_EQ(backend.Listener().position, glm::vec3(1.0f, 2.0f, 3.0f));
}

} // namespace
} // namespace s30
