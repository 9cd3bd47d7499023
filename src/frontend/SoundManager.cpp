/*
 * Applies the stored music and sound settings to two audio sources. The music side compares the
 * setting with the source's playing state each frame and acts only where the two disagree, while
 * the click side reads its setting at the moment of the press.
 */
#include "frontend/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

void SoundManager::Update() {
    BackgroundMusic();
}

void SoundManager::BackgroundMusic() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs || !musicAudioSource) {
        return;
    }
    const std::string music = PlayerRecord::Music(*prefs);
    if (music == record::kOn) {
        // Checked first because this runs every frame: Play is not called again on a running tune.
        if (!musicAudioSource->IsPlaying()) {
            musicAudioSource->Play();
        }
    } else if (music == record::kOff && musicAudioSource->IsPlaying()) {
        // Paused, not stopped, so switching back on resumes the tune where it was.
        musicAudioSource->Pause();
    }
}

void SoundManager::ButtonClick() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (prefs && soundAudioSource && PlayerRecord::SoundOn(*prefs)) {
        soundAudioSource->PlayOneShot(button);
    }
}

} // namespace s30
