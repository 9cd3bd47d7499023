// The scene's SoundManager object: the looping menu music under "Music" and the click source under
// "Sound", and the click bound to every button of the scene.
#include "frontend/SoundManager.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

SoundManager& MakeSoundManager(Scene& scene, const Art& art, bool withMusic) {
    GameObject& root = scene.CreateRoot("SoundManager");
    SoundManager& sounds = root.AddComponent<SoundManager>();
    if (withMusic) {
        auto& music = root.AddChild("Music").AddComponent<AudioSource>();
        music.clip = art.assets ? art.assets->Sound("Sounds/Music/MusicMenu") : nullptr;
        music.loop = true;
        music.volume = 0.6f;
        sounds.musicAudioSource = &music;
    }
    sounds.soundAudioSource = &root.AddChild("Sound").AddComponent<AudioSource>();
    sounds.button = art.assets ? art.assets->Sound("Sounds/UI/Click") : nullptr;
    return sounds;
}

void BindClickSound(GameObject& root, SoundManager& sounds) {
    if (auto* button = root.GetComponent<Button>()) {
        SoundManager* manager = &sounds;
        button->onClickEvent.push_back([manager] { manager->ButtonClick(); });
    }
    for (const auto& child : root.Children()) {
        BindClickSound(*child, sounds);
    }
}

} // namespace s30::menu
