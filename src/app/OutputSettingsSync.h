#pragma once
// Keeps what the player hears and sees on the record's settings: the music's and the effects' gain
// groups on MusicVolume and SoundVolume, and the effect pools' share of particles on the battery
// saver. Checked at the start of every frame, so a change from the settings pages, the console's
// `set` or `pref set` holds from the next frame on. ("Music" and "Sound" switched off still
// silence their sounds whatever the volume: the game does not play them.)
#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class AudioSystem;
class Effects;
class PreferenceStore;

class OutputSettingsSync final : public EngineSubsystem {
public:
    // Either of `audio` and `effects` may be null (a run without it).
    OutputSettingsSync(const PreferenceStore& prefs, AudioSystem* audio, Effects* effects);

    void PollEvents(double unscaledDelta) override;
    // The same, at once (at start-up, and for tests).
    void Apply();

private:
    const PreferenceStore& prefs;
    AudioSystem* audio;
    Effects* effects;
};

} // namespace s30
