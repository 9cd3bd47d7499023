#pragma once
// The menu's music and click sound. The music follows the record's Music setting every frame
// (playing while "On", paused while "Off", left alone otherwise), so a change on a settings control
// is heard within a frame and a clip that ran out starts again. ButtonClick is bound by the scene to
// the click event of every button; it plays only while Sound is "On".
#include "platform/assets/SoundData.h"
#include "platform/engine/Component.h"

namespace s30 {

class AudioSource;

class SoundManager : public Component {
public:
    AudioSource* musicAudioSource = nullptr;
    AudioSource* soundAudioSource = nullptr;
    const SoundData* button = nullptr;

    // Every frame: applies Music to the music source.
    void Update() override;

    void BackgroundMusic();
    void ButtonClick();
};

} // namespace s30
