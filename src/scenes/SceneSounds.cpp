/*
 * Creates a scene's sound manager with separate sources for music and clicks, and attaches the
 * click to buttons that already exist. The manager has to be made first, since binding needs it.
 */
#include "scenes/SceneSounds.h"

#include "frontend/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/Widgets.h"

namespace s30 {

SoundManager& MakeSoundManager(Scene& scene, const widgets::Art& art, std::string_view musicClip,
                               float musicVolume) {
    GameObject& root = scene.CreateRoot("SoundManager");
    SoundManager& sounds = root.AddComponent<SoundManager>();
    auto& music = root.AddChild("Music").AddComponent<AudioSource>();
    music.clip = art.Sound(musicClip);
    music.loop = true;
    music.volume = musicVolume;
    music.group = AudioGroup::Music;
    sounds.musicAudioSource = &music;
    sounds.soundAudioSource = &root.AddChild("Sound").AddComponent<AudioSource>();
    sounds.button = art.Sound("Sounds/UI/Click");
    return sounds;
}

void BindClickSound(GameObject& root, SoundManager& sounds) {
    if (auto* button = root.GetComponent<Button>()) {
        SoundManager* manager = &sounds;
        // The handler is added beside those already there, so binding a button twice plays two
        // clicks per tap. It holds a plain pointer, so the manager must outlive the button's use.
        button->onClickEvent.push_back([manager] { manager->ButtonClick(); });
    }
    for (const auto& child : root.Children()) {
        BindClickSound(*child, sounds);
    }
}

} // namespace s30
