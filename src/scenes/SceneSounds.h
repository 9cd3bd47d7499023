#pragma once
// The sound wiring the scene builders share: a scene's SoundManager object, with the looping music
// under "Music" and the click source under "Sound", and the binding of its click to buttons.
#include <string_view>

namespace s30 {

class GameObject;
class Scene;
class SoundManager;

namespace widgets {
struct Art;
} // namespace widgets

// The root object "SoundManager" playing `musicClip` in a loop at `musicVolume`.
SoundManager& MakeSoundManager(Scene& scene, const widgets::Art& art, std::string_view musicClip,
                               float musicVolume);
// Binds the click to `root` and every button under it; buttons made afterwards stay silent.
void BindClickSound(GameObject& root, SoundManager& sounds);

} // namespace s30
